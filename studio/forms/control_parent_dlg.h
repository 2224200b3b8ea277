// TControlParentDlg ("Parental Control"): locks a screen behind a six-key code captured by
// TPasswordDlg (studio/model/parental_control.h). The code is shown only as mask characters
// and never logged; a capture closed early keeps the code shown before.
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TPasswordDlg;

class TControlParentDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TControlParentDlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);

  void FormShow() override;
  void BtDefinePwdClick();
  // "Ok": writes or deletes the ".access" file and closes; an enabled empty code is refused
  // and the dialog stays open.
  void Button1Click();

  QCheckBox* CheckBoxEnabled;
  QLineEdit* EditPASSWORD;
  QPushButton* BtDefinePwd;
  QPushButton* Button1;
  QPushButton* ButtonCancel;

 private:
  void ShowCode();

  std::string screenPath_;
  std::string code_;
  TPasswordDlg* passwordDlg_;
};
