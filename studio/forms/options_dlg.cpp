#include "studio/forms/options_dlg.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/forms/options_command_frames.h"
#include "studio/forms/options_display_frames.h"
#include "studio/forms/option_controls.h"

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
  const auto buttons = ombrix::studio::AddOkCancel(this, layout, "Ok", [this](auto&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  host_ = std::make_unique<ombrix::studio::WizardFrameHost>(std::vector<TOmbrixWizardFrame*>{
      Option1Frame, Option2Frame, Options4Frame, UserCommandFrame, HQVideoFrame,
      EmulatorOptionFrame, AutomaticCommandFrame});
  resize(960, 620);
}

bool TOptionsDlg::Setup(const std::string& screenFile, ombrix::studio::UserPrompts& prompts) {
  return host_->SetUp(screenFile, prompts);
}

void TOptionsDlg::btOkClick() {
  host_->Save();
  accept();
}
