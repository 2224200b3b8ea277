// TGlobalPropertiesDlg: "Global Settings", the project-wide global file ("OmbrixGlobal.cfg")
// through its four frames on one key list.
#pragma once

#include <QDialog>
#include <string>

#include "common/key_value_lines.h"

class QPushButton;
class QTabWidget;
class TGlobalSettingsFrame;
class TInputOptionFrame;
class TPasswordDlg;
class TScreenSaver2Frame;
class Toption3Frame;

namespace ombrix::studio {
class UserPrompts;
}

class TGlobalPropertiesDlg : public QDialog {
  Q_OBJECT

 public:
  // `passwordDlg`: the studio's capture dialog for the exit password (see Toption3Frame).
  explicit TGlobalPropertiesDlg(TPasswordDlg* passwordDlg = nullptr, QWidget* parent = nullptr);

  // Before each showing, given the global file's full path: a new key list (the file read,
  // or created empty at once when missing), the four frames attached and loaded in the
  // order global settings, options, screen saver, input. False when a number in the file is
  // not one: the error is shown through `prompts` and the dialog must not be shown. A file
  // that cannot be created raises FileError.
  bool Setup(const std::string& globalFile, ombrix::studio::UserPrompts& prompts);

  // "Ok": the frames saved in the same order, the list written once, closed with OK. A key
  // the file lacked is left out while its control shows what it showed after the set-up:
  // the global file replaces every screen's value of each key it names, so a value the
  // user never chose must not land there; nor is a key it lacks added with an empty value.
  // Raises FileError when the file cannot be written
  // (the dialog stays open).
  void btOkClick();
  void btCancelClick() { reject(); }

  QTabWidget* PageControl;
  TGlobalSettingsFrame* GlobalSettingsFrame;
  Toption3Frame* Option3Frame;
  TScreenSaver2Frame* ScreenSaver2Frame;
  TInputOptionFrame* InputOptionFrame;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  void SaveFrames();

  std::string fileName_;
  ombrix::KeyLines keys_;
  ombrix::KeyLines loaded_;     // the lines as read
  ombrix::KeyLines untouched_;  // what an "Ok" right after the set-up writes
};
