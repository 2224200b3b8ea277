/*
 * Hosts seven option frames as tabs over one key list and writes that list back to the screen file
 * on OK. Setup loads the frames and records two snapshots, the lines as read and the lines an
 * immediate OK would produce. btOkClick compares against both, so Setup has to succeed before the
 * dialog is shown.
 */
#include "studio/forms/options_dlg.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/forms/options_command_frames.h"
#include "studio/forms/options_display_frames.h"
#include "studio/forms/option_controls.h"
#include "studio/model/key_value_file.h"
#include "studio/model/options_front_end_defaults.h"
#include "studio/model/wizard_frame_keys.h"

TOptionsDlg::TOptionsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setWindowTitle(QStringLiteral("Options"));
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  Option1Frame = new TOption1Frame(PageControl);
  Option2Frame = new TOption2Frame(PageControl);
  Options4Frame = new TOptions4Frame(PageControl);
  AutomaticCommandFrame = new TAutomaticCommandFrame(PageControl);
  UserCommandFrame = new TUserCommandFrame(PageControl);
  HQVideoFrame = new THQVideoFrame(PageControl);
  EmulatorOptionFrame = new TEmulatorOptionFrame(PageControl);
  PageControl->addTab(Option1Frame, QStringLiteral("Miscellaneous"));
  PageControl->addTab(Option2Frame, QStringLiteral("Display options"));
  PageControl->addTab(Options4Frame, QStringLiteral("Smart Text"));
  PageControl->addTab(AutomaticCommandFrame, QStringLiteral("Auto External Command"));
  PageControl->addTab(UserCommandFrame, QStringLiteral("User External Command"));
  PageControl->addTab(HQVideoFrame, QStringLiteral("HQVideo "));
  PageControl->addTab(EmulatorOptionFrame, QStringLiteral("Emulator options"));
  layout->addWidget(PageControl);
  // Errors that btOkClick raises are shown by the guard around this callback, so the click needs
  // no handling of its own.
  const auto buttons = ombrix::studio::AddOkCancel(this, layout, "Ok", [this](auto&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  // Loading and saving follow this order, not that of the tabs: the automatic commands come last
  // here but fourth on screen.
  frames_ = {Option1Frame, Option2Frame, Options4Frame, UserCommandFrame, HQVideoFrame, EmulatorOptionFrame,
             AutomaticCommandFrame};
  host_ = std::make_unique<ombrix::studio::WizardFrameHost>(frames_);
  resize(960, 620);
}

bool TOptionsDlg::Setup(const std::string& screenFile, ombrix::studio::UserPrompts& prompts) {
  if (!host_->SetUp(screenFile, prompts)) return false;
  ombrix::KeyLines& keys = Option1Frame->KeyList();
  // Copied before the trial save below, which runs SaveFrames on this same list.
  loaded_ = keys;
  untouched_ = ombrix::studio::SavedWithoutChange(keys, [this] { SaveFrames(); });
  return true;
}

void TOptionsDlg::SaveFrames() {
  for (TOmbrixWizardFrame* frame : frames_) frame->SaveSettings();
}

void TOptionsDlg::btOkClick() {
  ombrix::KeyLines& keys = Option1Frame->KeyList();
  SaveFrames();
  // Needs the frames saved first and has to run before the write. For a file without
  // CUSTOM1COMMAND, an untouched edit still matches untouched_ and the key is left out; an edited
  // one differs and is written.
  ombrix::studio::LeaveOutUntouchedNewKeys(loaded_, untouched_, keys, ombrix::studio::KeepsLastScreensValue);
  ombrix::studio::WriteKeyLines(host_->FileName(), keys);
  // Not reached when the write raises, which keeps the dialog open.
  accept();
}
