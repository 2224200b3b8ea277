// Pieces the list editors' dialogs share: a list view model over a vector of texts (no item
// or widget per row, so lists of tens of thousands of games stay responsive), the two
// progress gauges, and the file dialog with the chooser a test may put in its place.
#pragma once

#include <QAbstractListModel>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "studio/model/gauge.h"

class QAbstractItemView;
class QFileDialog;
class QListView;
class QTableView;

namespace ombrix::studio {

// The texts of a vector the dialog's model owns, shown through DisplayText (or `display`).
// Call Reset() after the vector changed.
class TextListModel : public QAbstractListModel {
 public:
  using Display = std::function<std::string(const std::string&)>;
  TextListModel(const std::vector<std::string>* items, QObject* parent, Display display = {});
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset();

 private:
  const std::vector<std::string>* items_;
  Display display_;
};

// A list view for long lists: uniform rows (never measured one by one), the given selection
// mode.
QListView* MakeLongListView(QWidget* parent, bool multiSelection);
// A table view for long grids over `model`: rows of `rowHeight` pixels (never measured one
// by one), no row header, the first column `firstColumnWidth` pixels wide, the last one
// filling the rest, whole rows selected.
QTableView* MakeLongTableView(QWidget* parent, QAbstractItemModel* model, int rowHeight, int firstColumnWidth);
// The rows selected in a view, in increasing order.
std::vector<size_t> SelectedRows(const QAbstractItemView* view);

// A bar gauge hidden except while an operation runs.
class BarGauge : public Gauge {
 public:
  explicit BarGauge(QProgressBar* bar) : bar_(bar) {}
  void Start(size_t maximum) override;
  void Step(size_t position) override;
  void Finish() override;

 private:
  QProgressBar* bar_;
};

// A pie-shaped gauge, always shown: the part done is drawn as a slice of a disc.
class PieGauge : public QWidget, public Gauge {
 public:
  explicit PieGauge(QWidget* parent);
  void Start(size_t maximum) override;
  void Step(size_t position) override;
  size_t Position() const { return position_; }
  size_t Maximum() const { return maximum_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  size_t maximum_ = 0;
  size_t position_ = 0;
};

// The bytes of an edited text, in the encoding of the text it replaces: UTF-8 when that was
// UTF-8 text (IsUtf8Text), else FileText's.
std::string EncodedLike(const std::string& original, const QString& text);

// A path as the file system names it (the bytes of a name on disk), and back.
std::string PathBytes(const QString& path);
QString PathDisplay(const std::string& path);

// The studio's dialogs are Qt's own on every desktop, never the desktop's: a GTK file dialog
// matches "*.cfg" and "*.png" with regard to case and hides "Demo.LIST.CFG" and "SNAP.PNG".
// A file to open: Qt's standard file dialog owned by `owner`, starting in `folder`, with
// the name filter `filter` ("Dat Files (*.dat)"); the chosen file (absolute, "/"
// separators) or an empty text when the user cancels.
QString ChooseFileToOpen(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
using FileChooser = std::function<QString(QWidget* owner, const QString& caption, const QString& folder,
                                          const QString& filter)>;
// A program to open, as ChooseFileToOpen, in a dialog that lists the folders and every
// executable file (ListProgramsOnly): `filter` only names what it shows.
QString ChooseProgramToOpen(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
// Makes a file dialog list folders and executable files only: Linux programs have no ".exe".
void ListProgramsOnly(QFileDialog& dialog);
// A file to save, as ChooseFileToOpen (the same chooser stands in for it in tests).
QString ChooseFileToSave(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
// The chooser ChooseFileToOpen and ChooseFileToSave use; an empty function means the real
// dialog.
void SetFileChooser(FileChooser chooser);

}  // namespace ombrix::studio
