// TDisplayNamesDlg: the "Display Names Editor" over studio/model/display_names_editor.h. The
// grid is a table view over the editor's rows (no widget per row): the ROM name, and the
// display name, which the user edits in place.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <memory>
#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/display_names_editor.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace ombrix::studio {
class BarGauge;

// The editor's rows as two columns, "Rom File" and "Display Name". A kept line shows in the
// first column, greyed, and cannot be edited. An edited name is written in the encoding its
// old value had (UTF-8 stays UTF-8).
class DisplayNamesModel : public QAbstractTableModel {
 public:
  DisplayNamesModel(DisplayNamesEditor* editor, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void Reset();

 private:
  DisplayNamesEditor* editor_;
};

}  // namespace ombrix::studio

class TDisplayNamesDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TDisplayNamesDlg(QWidget* parent = nullptr);
  ~TDisplayNamesDlg() override;

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);

  void FormShow() override;
  void ButtonRefreshListClick();
  void Button1Click();
  void btPerformRemoveClick();
  void btPerformReplaceClick();
  void BtImportFromDatClick();
  void btOkClick();

  const ombrix::studio::DisplayNamesEditor& Editor() const { return editor_; }

  QTableView* NameListEditor;
  QPushButton* ButtonRefreshList;
  QPushButton* Button1;
  QLineEdit* EditSequenceStart;
  QPushButton* btPerformRemove;
  QLineEdit* EditReplace;
  QLineEdit* EditBy;
  QPushButton* btPerformReplace;
  QPushButton* BtImportFromDat;
  QProgressBar* Gauge;
  QPushButton* btSave;
  QPushButton* btCancel;

 private:
  ombrix::studio::DisplayNamesEditor editor_;
  ombrix::studio::DisplayNamesModel* model_;
  std::unique_ptr<ombrix::studio::BarGauge> gauge_;
};
