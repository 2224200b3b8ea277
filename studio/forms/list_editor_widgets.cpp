// The list editors' shared pieces.
#include "studio/forms/list_editor_widgets.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <algorithm>

#include "studio/forms/qt_prompts.h"
#include "studio/model/display_names_editor.h"

namespace ombrix::studio {
namespace {

// One chooser for the whole program, created empty on first use; SetFileChooser assigns through
// the returned reference.
FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

}  // namespace

// The vector is not copied: it must outlive the model's use of it.
TextListModel::TextListModel(const std::vector<std::string>* items, QObject* parent, Display display)
    : QAbstractListModel(parent), items_(items), display_(std::move(display)) {}

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_->size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= items_->size())
    return {};
  const std::string& item = (*items_)[static_cast<size_t>(index.row())];
  // `display_` is optional; when it is set, its result still goes through DisplayText.
  return DisplayText(display_ ? display_(item) : item);
}

void TextListModel::Reset() {
  beginResetModel();
  endResetModel();
}

QListView* MakeLongListView(QWidget* parent, bool multiSelection) {
  auto* view = new QListView(parent);
  view->setUniformItemSizes(true);
  view->setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

QTableView* MakeLongTableView(QWidget* parent, QAbstractItemModel* model, int rowHeight, int firstColumnWidth) {
  auto* view = new QTableView(parent);
  // The model has to be set before the column width below, since a header without columns ignores
  // the resize.
  view->setModel(model);
  view->verticalHeader()->hide();
  // The hidden vertical header still decides the row heights; Fixed keeps every row at the default
  // size.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(rowHeight);
  view->horizontalHeader()->setStretchLastSection(true);
  view->setColumnWidth(0, firstColumnWidth);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  return view;
}

std::vector<size_t> SelectedRows(const QAbstractItemView* view) {
  std::vector<size_t> rows;
  // A view has no selection model until a model is set on it.
  if (!view->selectionModel()) return rows;
  // selectedRows reports only rows selected across all their columns, in no promised order, hence
  // the sort below.
  for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows.push_back(static_cast<size_t>(index.row()));
  std::sort(rows.begin(), rows.end());
  return rows;
}

void BarGauge::Start(size_t maximum) {
  bar_->setRange(0, static_cast<int>(maximum));
  bar_->setValue(0);
  bar_->show();
  // The work runs on the interface thread, so events are processed here to get the bar painted.
  // User input is held back, so a click cannot start a second operation in the middle of this one.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// With a maximum of 1000 the bar is redrawn at 0, 512 and 1000; other positions up to there return
// at once.
void BarGauge::Step(size_t position) {
  // A repaint every few hundred rows keeps the bar moving without slowing the work.
  if (position % 512 != 0 && static_cast<int>(position) != bar_->maximum()) return;
  // QProgressBar ignores values outside its range, so a position past the end is cut to the
  // maximum: 1024 of 1000 shows as 1000.
  bar_->setValue(static_cast<int>(std::min<size_t>(position, static_cast<size_t>(bar_->maximum()))));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BarGauge::Finish() { bar_->hide(); }

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) { setFixedSize(64, 64); }

void PieGauge::Start(size_t maximum) {
  maximum_ = maximum;
  position_ = 0;
  update();
}

void PieGauge::Step(size_t position) {
  position_ = position;
  // Paints at once; update() would wait for the event loop, which does not run while the caller is
  // busy.
  repaint();
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The inset of two pixels keeps the outline inside the widget.
  const QRectF disc = QRectF(rect()).adjusted(2, 2, -2, -2);
  painter.setPen(QPen(palette().color(QPalette::Dark), 1));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawEllipse(disc);
  // With a maximum of 0 there is nothing to divide by: the disc is empty at position 0 and full
  // after it. Positions past the maximum count as complete.
  const double done = maximum_ == 0 ? (position_ > 0 ? 1.0 : 0.0)
                                    : std::min(1.0, static_cast<double>(position_) / static_cast<double>(maximum_));
  if (done <= 0) return;
  painter.setBrush(palette().color(QPalette::Highlight));
  // Qt counts angles in sixteenths of a degree, with 0 at three o'clock and positive values
  // running counter-clockwise. The slice therefore starts at twelve o'clock and grows clockwise:
  // 25 of 100 gives a span of -1440, a quarter of the disc.
  painter.drawPie(disc, 90 * 16, -static_cast<int>(done * 360 * 16));
}

std::string EncodedLike(const std::string& original, const QString& text) {
  return IsUtf8Text(original) ? text.toUtf8().toStdString() : FileText(text);
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathDisplay(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

QString ChooseFileToOpen(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) {
  if (Chooser()) return Chooser()(owner, caption, folder, filter);
  return QFileDialog::getOpenFileName(owner, caption, folder, filter, nullptr, QFileDialog::DontUseNativeDialog);
}

QString ChooseProgramToOpen(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) {
  if (Chooser()) return Chooser()(owner, caption, folder, filter);
  QFileDialog dialog(owner, caption, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Must come before exec(), which shows the dialog.
  ListProgramsOnly(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void ListProgramsOnly(QFileDialog& dialog) {
  // The file model's own executable filter lists nothing (it filters before it knows a
  // file's permissions): the dialog's view goes through this proxy instead.
  class ProgramsOnly : public QSortFilterProxyModel {
   public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

   protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
      const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
      // Permissions can only be read through the file system model; over another source no row is
      // hidden.
      if (files == nullptr) return true;
      const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
      // Folders are kept so that the user can still walk through them.
      return info.isDir() || info.isExecutable();
    }
  };
  // A proxy model has no effect on a native dialog, so Qt's own is required.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The dialog is the proxy's parent and deletes it.
  dialog.setProxyModel(new ProgramsOnly(&dialog));
}

QString ChooseFileToSave(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) {
  if (Chooser()) return Chooser()(owner, caption, folder, filter);
  return QFileDialog::getSaveFileName(owner, caption, folder, filter, nullptr, QFileDialog::DontUseNativeDialog);
}

// The chooser also stands in for ChooseProgramToOpen and stays in force until the next call.
void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

}  // namespace ombrix::studio
