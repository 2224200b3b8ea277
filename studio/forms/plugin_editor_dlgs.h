// The two editors of the plug-in attachment dialog. TCodeEditorDlg ("Plugin Code Editor"):
// a plug-in's source, read-only until "Edit Mode", written back with "Save". TPlugCfgDlg
// ("Plugin's config"): the rows of a plug-in's parameter file in a grid, with a button for
// the value a row's key asks for (a captured key's code, a folder, a file;
// studio/model/plugin_attachment.h). Both take their file in FileName before each showing.
#pragma once

#include <string>
#include <vector>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/plugin_attachment.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace ombrix::studio {
class KeyCaptureFilter;
}

class TCodeEditorDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TCodeEditorDlg(QWidget* parent = nullptr);

  std::string FileName;

  void FormShow() override;
  void btEditClick();
  void btSaveClick();

  QPlainTextEdit* MemoCode;
  QPushButton* btEdit;
  QPushButton* btSave;
  QPushButton* btClose;

 private:
  void SetBackground(const QColor& colour);

  std::string loaded_;  // the bytes shown, for the encoding of a save
};

class TPlugCfgDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TPlugCfgDlg(QWidget* parent = nullptr);

  std::string FileName;

  void FormShow() override;
  // A cell selected: the row remembered and the value buttons its key asks for shown.
  void PlugCfgListSelectCell(int row);
  void btChangeKeyCodeClick();
  void btChangeDirectoryClick();
  void btSelectFileClick();
  void btSavePlugParamClick();

  bool Capturing() const;
  // The rows as the grid holds them (the bytes of the file, edits in its encoding).
  const std::vector<ombrix::studio::PlugCfgRow>& Rows() const { return rows_; }

  QTableWidget* PlugCfgList;
  QLabel* LabelPressKey;
  QPushButton* btSavePlugParam;
  QPushButton* btplugparamclose;
  QPushButton* btChangeKeyCode;
  QPushButton* btChangeDirectory;
  QPushButton* btSelectFile;

 private:
  void KeyCaptured(int virtualKey);
  void EndCapture();
  void PlugCfgListEdited(QTableWidgetItem* item);
  void SetValue(const std::string& value);

  std::vector<ombrix::studio::PlugCfgRow> rows_;
  int row_ = -1;
  QString fileFilter_;
  ombrix::studio::KeyCaptureFilter* capture_;
};
