// The display-name editor.
#include "studio/forms/display_names_dialog.h"

#include <QBrush>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"

using namespace ombrix::studio;

namespace ombrix::studio {
namespace {

// Shows the rows of editor_ in a table and runs bulk edits on them. The table model keeps no copy:
// it reads the editor's rows whenever the view asks. The editor does not tell the view about its
// changes, so the handlers that change rows in bulk end with model_->Reset(), while a single cell
// edit goes through setData. Setup must come before FormShow, which loads the rows, and btOkClick
// saves them. Search texts pass through Typed, which gives the editor each one both as file text
// and as UTF-8.
TypedText Typed(const QString& text) { return {FileText(text), text.toUtf8().toStdString()}; }

}  // namespace

DisplayNamesModel::DisplayNamesModel(DisplayNamesEditor* editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {}

int DisplayNamesModel::rowCount(const QModelIndex& parent) const {
  // The table is flat. A valid parent is a cell, which has no children, so it must report 0 rows;
  // the real count belongs to the invalid root index.
  return parent.isValid() ? 0 : static_cast<int>(editor_->Rows().size());
}

int DisplayNamesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant DisplayNamesModel::data(const QModelIndex& index, int role) const {
  // The row is checked against the editor's present size, because the editor can shorten its rows
  // before Reset has told the view to drop its old indexes.
  if (!index.isValid() || static_cast<size_t>(index.row()) >= editor_->Rows().size()) return {};
  const DisplayNameRow& row = editor_->Rows()[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (index.column() == 0) return DisplayText(row.key);
    // A kept row has its text in the key, so the name column stays empty for it.
    return row.kept ? QVariant() : QVariant(DisplayText(row.value));
  }
  if (role == Qt::ForegroundRole && row.kept) return QBrush(Qt::gray);
  return {};
}

bool DisplayNamesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Edits are taken for the name column alone. Kept rows are held back by flags(), which does not
  // mark them editable, so the two methods have to be changed together.
  if (role != Qt::EditRole || index.column() != 1 || static_cast<size_t>(index.row()) >= editor_->Rows().size())
    return false;
  const size_t row = static_cast<size_t>(index.row());
  // The old value is still needed here to pick the encoding, so the new bytes are built before
  // SetValue replaces it.
  editor_->SetValue(row, EncodedLike(editor_->Rows()[row].value, value.toString()));
  // Views repaint the cell on this signal; without it they could go on showing the old name.
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags DisplayNamesModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 1 && !editor_->Rows()[static_cast<size_t>(index.row())].kept) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant DisplayNamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return section == 0 ? QStringLiteral("Rom File") : QStringLiteral("Display Name");
}

// Nothing stands between the two calls because the rows live in the editor, not here. The pair
// makes attached views drop their indexes and selection and ask again for the counts and cells.
void DisplayNamesModel::Reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace ombrix::studio

TDisplayNamesDlg::TDisplayNamesDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Display Names Editor"));
  auto* column = new QVBoxLayout(this);
  // The model keeps this pointer to editor_, a member of the dialog, so the address holds for as
  // long as the dialog is in use.
  model_ = new DisplayNamesModel(&editor_, this);
  NameListEditor = MakeLongTableView(this, model_, 20, 180);
  NameListEditor->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
  column->addWidget(NameListEditor, 1);

  auto* tools = new QHBoxLayout;
  ButtonRefreshList = new QPushButton(QStringLiteral("Refresh List"), this);
  Button1 = new QPushButton(QStringLiteral("Find Matching Mame Names"), this);
  BtImportFromDat = new QPushButton(QStringLiteral("Import from DAT"), this);
  tools->addWidget(ButtonRefreshList);
  tools->addWidget(Button1);
  tools->addWidget(BtImportFromDat);
  tools->addStretch();
  column->addLayout(tools);

  auto* special = new QGroupBox(QStringLiteral("Special Processes"), this);
  auto* grid = new QGridLayout(special);
  EditSequenceStart = new QLineEdit(QStringLiteral("["), special);
  btPerformRemove = new QPushButton(QStringLiteral("Perform"), special);
  EditReplace = new QLineEdit(special);
  EditBy = new QLineEdit(special);
  btPerformReplace = new QPushButton(QStringLiteral("Perform"), special);
  grid->addWidget(new QLabel(QStringLiteral("Remove all characters from : "), special), 0, 0);
  grid->addWidget(EditSequenceStart, 0, 1);
  grid->addWidget(btPerformRemove, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("Replace"), special), 1, 0);
  grid->addWidget(EditReplace, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("by"), special), 1, 2);
  grid->addWidget(EditBy, 1, 3);
  grid->addWidget(btPerformReplace, 1, 4);
  column->addWidget(special);

  Gauge = new QProgressBar(this);
  Gauge->hide();
  gauge_ = std::make_unique<BarGauge>(Gauge);
  column->addWidget(Gauge);

  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Save", "Cancel"});
  btSave = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  resize(640, 600);

  connect(ButtonRefreshList, &QPushButton::clicked, this, [this] { ButtonRefreshListClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btPerformRemove, &QPushButton::clicked, this, [this] { btPerformRemoveClick(); });
  connect(btPerformReplace, &QPushButton::clicked, this, [this] { btPerformReplaceClick(); });
  connect(BtImportFromDat, &QPushButton::clicked, this, [this] { BtImportFromDatClick(); });
  connect(btSave, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defaulted here and not in the header, where BarGauge is only forward-declared: deleting the
// unique_ptr's object needs the complete type.
TDisplayNamesDlg::~TDisplayNamesDlg() = default;

void TDisplayNamesDlg::Setup(const std::string& screenFile, const std::string& screenName,
                             const std::string& projectFolder, const std::string& studioFolder) {
  editor_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TDisplayNamesDlg::FormShow() {
  // The result is not used: after a failed load the dialog stays open with the rows the editor
  // holds, and the lines below still bring the button and table into step with it.
  RunGuarded(Prompts(), [&] { editor_.Show(Prompts()); });
  ButtonRefreshList->setVisible(editor_.RefreshOffered());
  model_->Reset();
}

void TDisplayNamesDlg::ButtonRefreshListClick() {
  RunGuarded(Prompts(), [&] { editor_.Refresh(Prompts()); });
  model_->Reset();
}

void TDisplayNamesDlg::Button1Click() {
  RunGuarded(Prompts(), [&] { editor_.FindMatchingNames(Prompts(), *gauge_); });
  // Reset runs whether or not the search succeeded, since the editor may have changed some rows
  // before an error stopped it.
  model_->Reset();
}

void TDisplayNamesDlg::btPerformRemoveClick() {
  Prompts().BeginWait();
  editor_.CutValuesAt(Typed(EditSequenceStart->text()), *gauge_);
  Prompts().EndWait();
  model_->Reset();
}

void TDisplayNamesDlg::btPerformReplaceClick() {
  editor_.ReplaceInValues(Typed(EditReplace->text()), Typed(EditBy->text()));
  model_->Reset();
}

void TDisplayNamesDlg::BtImportFromDatClick() {
  const QString file = ChooseFileToOpen(this, QStringLiteral("Import from DAT"), QString(),
                                        QStringLiteral("Dat Files (*.dat)"));
  // A cancelled file dialog gives an empty name, and the rows and the gauge are left as they were.
  if (file.isEmpty()) return;
  RunGuarded(Prompts(), [&] { editor_.ImportDat(PathBytes(file), Prompts(), *gauge_); });
  // Finish stands outside the guarded call, so the gauge is also ended when the import stops with
  // an error.
  gauge_->Finish();
  model_->Reset();
}

void TDisplayNamesDlg::btOkClick() {
  // The dialog closes only after Save has gone through; on an error it stays open and the edited
  // names are kept for another try.
  if (RunGuarded(Prompts(), [&] { editor_.Save(); })) accept();
}
