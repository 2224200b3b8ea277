// TOmbrixWizDialog ("OmbrixWizDialog"): the test wizard, opened only by the main form's
// hidden "Test" button on a fixed test file (kWizardTestFile of the studio folder). It hosts
// the five single-choice frames (studio/forms/choice_frames.h) as pages shown one at a time,
// in the order emulator, game list, exclusion list, ROM folder, dictionary file, and follows
// the hosting protocol of every frame dialog: set up before each showing (the file read, or
// created empty), every frame loaded; "Finish" saves every frame in that order and writes
// the file once; closing otherwise writes nothing.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "studio/forms/wizard_host.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TEmulatorFrame;
class TExcludeListFrame;
class TGameListFrame;
class TMetaFileFrame;
class TRomDirFrame;

namespace ombrix::studio {
class UserPrompts;
}

class TOmbrixWizDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TOmbrixWizDialog(QWidget* parent = nullptr);

  // Before each showing, given the file's full path: the hosting protocol, then the first
  // page. False when a frame cannot be loaded (the error was shown through `prompts`): the
  // dialog must not be shown. A file that cannot be created raises FileError.
  bool Setup(const std::string& fileName, ombrix::studio::UserPrompts& prompts);

  // "Previous" and "Next": the page before or after the current one (none before the first
  // or after the last; the buttons are disabled there).
  void btPreviousClick();
  void btNextClick();
  // "Finish": the frames saved, the file written once, closed with OK. Raises FileError when
  // the file cannot be written (the dialog stays open).
  void btFinishClick();

  // The page shown, 0 to PageCount() - 1.
  int CurrentPage() const;
  int PageCount() const;

  QStackedWidget* Pages;
  QLabel* LabelStep;
  TEmulatorFrame* EmulatorFrame;
  TGameListFrame* GameListFrame;
  TExcludeListFrame* ExcludeListFrame;
  TRomDirFrame* RomDirFrame;
  TMetaFileFrame* MetaFileFrame;
  QPushButton* btPrevious;
  QPushButton* btNext;
  QPushButton* btFinish;

 private:
  void ShowPage(int page);
  std::unique_ptr<ombrix::studio::WizardFrameHost> host_;
};
