// The layout map dialog.
#include "studio/forms/layout_map_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"

using namespace ombrix::studio;

namespace ombrix::studio {

// Keeps only a pointer: the editor must outlive its use here, and rows are read from it at each
// call instead of being copied.
LayoutMapModel::LayoutMapModel(const LayoutMapEditor* editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {}

// A valid parent means a cell, and cells of a flat table have no children, hence 0.
int LayoutMapModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(editor_->Rows().size());
}

int LayoutMapModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant LayoutMapModel::data(const QModelIndex& index, int role) const {
  // The cast turns a negative row into a huge number, so one comparison rejects rows on both sides
  // of the range.
  if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= editor_->Rows().size())
    return {};
  const std::string& row = editor_->Rows()[static_cast<size_t>(index.row())];
  return DisplayText(index.column() == 0 ? LayoutMapRowGame(row) : LayoutMapRowSubLayout(row));
}

// Tells the views to read everything again after the editor's rows changed. A model reset also
// clears the view's selection, so a caller that wants to keep it must restore it.
void LayoutMapModel::Reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace ombrix::studio

TLayoutMapDlg::TLayoutMapDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Layout Mapping"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(
      QStringLiteral("Select Games (multi selection using Shift or Control Key) or use selection filter : "), this));
  model_ = new LayoutMapModel(&editor_, this);
  ValueListEditor1 = MakeLongTableView(this, model_, 18, 150);
  ValueListEditor1->horizontalHeader()->hide();
  ValueListEditor1->setShowGrid(false);
  ValueListEditor1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ValueListEditor1->setAlternatingRowColors(true);
  // Base and AlternateBase are the two colours that setAlternatingRowColors switches between from
  // row to row.
  QPalette colours = ValueListEditor1->palette();
  colours.setColor(QPalette::Base, QColor(0xF4, 0xF8, 0xFF));
  colours.setColor(QPalette::AlternateBase, QColor(0xFF, 0xFB, 0xEE));
  colours.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0xC0));
  colours.setColor(QPalette::HighlightedText, Qt::white);
  colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x00, 0x00, 0xC0));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
  ValueListEditor1->setPalette(colours);
  column->addWidget(ValueListEditor1, 1);

  auto* grid = new QGridLayout;
  ComboSubLayout = new QComboBox(this);
  btApply = new QPushButton(QStringLiteral("Apply"), this);
  ComboFilter = new QComboBox(this);
  btApplyFilter = new QPushButton(QStringLiteral("Add to selection"), this);
  grid->addWidget(new QLabel(QStringLiteral("Sub Layout :"), this), 0, 0);
  grid->addWidget(ComboSubLayout, 0, 1);
  grid->addWidget(btApply, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Filter :"), this), 1, 0);
  grid->addWidget(ComboFilter, 1, 1);
  grid->addWidget(btApplyFilter, 1, 2);
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  btReset = new QPushButton(QStringLiteral("Reset"), this);
  buttons->addWidget(btReset);
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  resize(520, 560);

  connect(btApply, &QPushButton::clicked, this, [this] { btApplyClick(); });
  connect(btApplyFilter, &QPushButton::clicked, this, [this] { btApplyFilterClick(); });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btReset, &QPushButton::clicked, this, [this] { btResetClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Only hands the names to the editor; the controls are filled by FormShow when the dialog is
// shown, so this has to come first.
void TLayoutMapDlg::Setup(const std::string& screenFile, const std::string& screenName,
                          const std::string& projectFolder, const std::string& studioFolder) {
  editor_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

// `shown` starts as false, so if the guarded work breaks off before assigning it, Fill closes the
// dialog.
void TLayoutMapDlg::FormShow() {
  bool shown = false;
  RunGuarded(Prompts(), [&] { shown = editor_.Show(Prompts()); });
  Fill(shown);
}

// Both combo boxes are filled in the order of the editor's lists, because the click handlers use
// the combo index directly as an index into those lists. Index -1 means that nothing is chosen
// yet.
void TLayoutMapDlg::Fill(bool shown) {
  ComboSubLayout->clear();
  for (const auto& choice : editor_.SubLayoutChoices()) ComboSubLayout->addItem(PathDisplay(choice));
  ComboSubLayout->setCurrentIndex(-1);
  ComboFilter->clear();
  for (const auto& choice : editor_.FilterChoices()) ComboFilter->addItem(PathDisplay(choice));
  ComboFilter->setCurrentIndex(-1);
  model_->Reset();
  // Queued because this can run inside the show event, by way of FormShow: the dialog is rejected
  // once control is back in the event loop, not halfway through being shown.
  if (!shown) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The selected rows are collected before the model reset, which would lose them, and are selected
// again afterwards by number so that the user can apply another sub-layout to the same games. With
// no sub-layout chosen the editor is given an empty text.
void TLayoutMapDlg::btApplyClick() {
  const int choice = ComboSubLayout->currentIndex();
  const std::vector<size_t> rows = SelectedRows(ValueListEditor1);
  editor_.Apply(rows, choice < 0 ? std::string() : editor_.SubLayoutChoices()[static_cast<size_t>(choice)]);
  model_->Reset();
  QItemSelection selection;
  for (size_t row : rows) selection.select(model_->index(static_cast<int>(row), 0), model_->index(static_cast<int>(row), 1));
  ValueListEditor1->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TLayoutMapDlg::btApplyFilterClick() {
  const int choice = ComboFilter->currentIndex();
  LayoutMapEditor::SelectionChange change;
  const bool read = RunGuarded(Prompts(), [&] {
    change = editor_.AddToSelection(choice < 0 ? std::string() : editor_.FilterChoices()[static_cast<size_t>(choice)]);
  });
  // After a failed read the current selection is left untouched.
  if (!read) return;
  if (change.unselectAll) {
    ValueListEditor1->clearSelection();
    return;
  }
  // Neighbouring rows go in as one range, so a filter of thousands of games selects at once.
  QItemSelection selection;
  // Each pass extends `last` while the next row number follows directly. For rows 3, 4, 5, 9 the
  // first pass selects the range 3 to 5 and the second the range 9 to 9. Rows that are not in
  // increasing order would still be selected, only in more ranges.
  for (size_t i = 0; i < change.select.size();) {
    size_t last = i;
    while (last + 1 < change.select.size() && change.select[last + 1] == change.select[last] + 1) ++last;
    selection.select(model_->index(static_cast<int>(change.select[i]), 0),
                     model_->index(static_cast<int>(change.select[last]), 1));
    i = last + 1;
  }
  // Select without Clear adds to what is already selected, so several filters can be combined.
  ValueListEditor1->selectionModel()->select(selection, QItemSelectionModel::Select);
}

// The dialog closes only when the guarded write succeeds; otherwise it stays open with the user's
// changes still in the editor.
void TLayoutMapDlg::btOkClick() {
  if (RunGuarded(Prompts(), [&] { editor_.Write(); })) accept();
}

// When Reset returns false or breaks off, the controls keep their contents. After a reset they are
// filled again, and a `shown` that the editor turned to false closes the dialog, as in FormShow.
void TLayoutMapDlg::btResetClick() {
  bool reset = false, shown = true;
  RunGuarded(Prompts(), [&] { reset = editor_.Reset(Prompts(), shown); });
  if (reset) Fill(shown);
}
