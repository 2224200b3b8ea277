// TLayoutMapDlg: "Layout Mapping" over studio/model/layout_map.h. The rows show in a table
// view (no widget per row): the game in a column 150 pixels wide, its sub-layout after it,
// rows alternating between two pale colours, selected rows blue with white text; several
// rows can be selected.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/layout_map.h"

class QComboBox;
class QPushButton;
class QTableView;

namespace ombrix::studio {

// The rows as two columns: game and sub-layout (LayoutMapRowGame, LayoutMapRowSubLayout).
class LayoutMapModel : public QAbstractTableModel {
 public:
  LayoutMapModel(const LayoutMapEditor* editor, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset();

 private:
  const LayoutMapEditor* editor_;
};

}  // namespace ombrix::studio

class TLayoutMapDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TLayoutMapDlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);

  void FormShow() override;
  void btApplyClick();
  void btApplyFilterClick();
  void btOkClick();
  void btResetClick();

  const ombrix::studio::LayoutMapEditor& Editor() const { return editor_; }

  QTableView* ValueListEditor1;
  QComboBox* ComboSubLayout;
  QPushButton* btApply;
  QComboBox* ComboFilter;
  QPushButton* btApplyFilter;
  QPushButton* btOk;
  QPushButton* btReset;
  QPushButton* btCancel;

 private:
  // Fills the controls from the editor; closes the dialog when `shown` is false.
  void Fill(bool shown);

  ombrix::studio::LayoutMapEditor editor_;
  ombrix::studio::LayoutMapModel* model_;
};
