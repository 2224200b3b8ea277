// The hardware manager's windows, made once and registered with the main form.
#include "studio/hardware/forms/hardware_dialogs.h"

#include "studio/forms/studio_dialogs.h"
#include "studio/forms/studio_main.h"
#include "studio/hardware/forms/gp49_dlg.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/forms/ledwiz_options_dlg.h"

using namespace ombrix::studio;

void InstallHardwareDialogs(TOmbrixStudioMain& main) {
  auto* manager = new TLedWizDlg(&main);
  main.SetDialog(StudioDialog::HardwareManager,
                 [manager](DialogCall&) { return manager->exec() == QDialog::Accepted; });
  // The option dialogs ask through the main form: a screen file's error shows before them.
  auto* ledWiz = new TLedWizOptionsDlg(&main);
  ledWiz->SetPrompts(&main.Prompts());
  main.SetDialog(StudioDialog::LedWizOptions, [ledWiz](DialogCall& call) {
    ledWiz->Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder);
    return ledWiz->LoadSettings() && ledWiz->exec() == QDialog::Accepted;
  });
  auto* gp49 = new TGP49Dlg(&main);
  gp49->SetPrompts(&main.Prompts());
  main.SetDialog(StudioDialog::GP49Options, SetupAndShow(gp49));
}
