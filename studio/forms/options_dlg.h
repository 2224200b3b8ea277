// TOptionsDlg: "Options", a screen file's display, browsing, video, smart-text, command and
// emulator options through seven frames on one key list.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "studio/forms/wizard_host.h"

class QPushButton;
class QTabWidget;
class TOmbrixWizardFrame;
class TAutomaticCommandFrame;
class TEmulatorOptionFrame;
class THQVideoFrame;
class TOption1Frame;
class TOption2Frame;
class TOptions4Frame;
class TUserCommandFrame;

namespace ombrix::studio {
class UserPrompts;
}

class TOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TOptionsDlg(QWidget* parent = nullptr);

  // Before each showing, given the screen file's full path: the hosting protocol (the file
  // read, or created empty when missing), the frames loaded in the order miscellaneous,
  // display, smart text, user commands, HQ videos, emulator, automatic commands. A key the
  // file lacks shows the front end's value for it. False when a number in the file is not
  // one: the error is shown through `prompts` and the dialog must not be shown. A file that
  // cannot be created raises FileError.
  bool Setup(const std::string& screenFile, ombrix::studio::UserPrompts& prompts);

  // "Ok": the frames saved in the same order, the list written once, closed with OK. A key
  // the file lacked whose front-end value is the last screen's (the user commands) is left
  // out while its control shows what it showed after the set-up. Raises FileError when the
  // file cannot be written (the dialog stays open).
  void btOkClick();

  QTabWidget* PageControl;
  TOption1Frame* Option1Frame;
  TOption2Frame* Option2Frame;
  TOptions4Frame* Options4Frame;
  TAutomaticCommandFrame* AutomaticCommandFrame;
  TUserCommandFrame* UserCommandFrame;
  THQVideoFrame* HQVideoFrame;
  TEmulatorOptionFrame* EmulatorOptionFrame;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  void SaveFrames();

  std::vector<TOmbrixWizardFrame*> frames_;  // in the order of the set-up
  std::unique_ptr<ombrix::studio::WizardFrameHost> host_;
  ombrix::KeyLines loaded_;     // the lines as read
  ombrix::KeyLines untouched_;  // what an "Ok" right after the set-up writes
};
