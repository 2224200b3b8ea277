// TExceptionDlg ("Exception Command"): the games of a screen that run with their own command
// line (studio/model/exception_commands.h).
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/exception_commands.h"

// Declares the dialog that lists a screen's exception lines, lets the user add and remove them,
// and saves them on Ok; Setup has to come before FormShow, which loads the lines.
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TExceptionDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TExceptionDlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);

  void FormShow() override;
  void ButtonAddClick();
  void ButtonDelClick();
  void btOkClick();

  const ombrix::studio::ExceptionCommands& Exceptions() const { return exceptions_; }

  QComboBox* ComboBoxListGame;
  QLineEdit* EditCmdLine;
  QPushButton* ButtonAdd;
  QPushButton* ButtonDel;
  QListWidget* ListBoxCommand;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  // Call it after each change to exceptions_, because ButtonDelClick uses the selected list row as
  // the index of the line to remove.
  void FillLines();

  ombrix::studio::ExceptionCommands exceptions_;
};
