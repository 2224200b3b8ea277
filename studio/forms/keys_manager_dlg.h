// TControlDlg ("Ombrix Keys Manager"): the front end's key file written from captured keys
// (studio/model/keys_manager.h). "New method": the file's rows in a grid, a double-click
// captures one key for a row with TPressKeyDlg ("Ombrix Keys", closed by the first key
// pressed). "Old method": "Start", then the 18 keys in turn, each taken when it is released
// (auto-repeated events of a held key are ignored); "Save and close" writes the 18 lines.
// Keys are taken as the front end's virtual-key codes; keys without one are refused.
#pragma once

#include <optional>
#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/keys_manager.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ombrix::studio {
class KeyCaptureFilter;
}

class TPressKeyDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPressKeyDlg(QWidget* parent = nullptr);

  // Shows the dialog modally with the function's text; the code of the key pressed, or
  // nothing when the dialog was closed without one.
  std::optional<int> Capture(const QString& functionText);

  int KeyCode = 0;
  QLabel* Label1;
  QLabel* Label2;

 private:
  ombrix::studio::KeyCaptureFilter* capture_;
};

class TControlDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TControlDlg(QWidget* parent = nullptr);

  // Set by the main form before each showing: the installation folder.
  std::string StudioFolder;

  void FormShow() override;
  // New method.
  void ValueListEditor1SelectCell(int row);
  void ValueListEditor1DblClick(int row);
  void ButtonClearClick();
  void Button4Click();
  // Old method.
  void Button1Click();
  void Button2Click();

  const ombrix::studio::KeysManager& Keys() const { return keys_; }
  TPressKeyDlg* PressKey() const { return pressKey_; }

  QTabWidget* PageControl1;
  QTableWidget* ValueListEditor1;
  QLabel* Label6;
  QLabel* Label7;
  QPushButton* ButtonClear;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;

 private:
  void FillGrid();
  void OldMethodKey(int virtualKey, bool pressed);
  void ShowStep();
  void SetLabel1Held(bool held);

  ombrix::studio::KeysManager keys_;
  TPressKeyDlg* pressKey_;
  ombrix::studio::KeyCaptureFilter* capture_;
};
