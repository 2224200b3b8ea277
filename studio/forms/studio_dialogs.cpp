// The studio's windows, made once and registered with the main form. One line a dialog.
#include "studio/forms/studio_dialogs.h"

#include "studio/forms/attach_plugin_dlg.h"
#include "studio/forms/check_config_dlg.h"
#include "studio/forms/control_parent_dlg.h"
#include "studio/forms/display_names_dialog.h"
#include "studio/forms/display_order_dlg.h"
#include "studio/forms/exception_dlg.h"
#include "studio/forms/external_launcher_dlg.h"
#include "studio/forms/game_list_dialog.h"
#include "studio/forms/global_properties_dlg.h"
#include "studio/forms/help_dlgs.h"
#include "studio/forms/init_convert_dialog.h"
#include "studio/forms/keys_manager_dlg.h"
#include "studio/forms/layout_folder_dlg.h"
#include "studio/forms/layout_map_dialog.h"
#include "studio/forms/multi_emu_list_dialog.h"
#include "studio/forms/ombrix_wiz_dialog.h"
#include "studio/forms/open_project_dlg.h"
#include "studio/forms/options_dlg.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/project_dialogs.h"
#include "studio/forms/screen_properties_dlg.h"
#include "studio/forms/select_layout_dlg.h"
#include "studio/forms/startup_game_dlg.h"
#include "studio/forms/studio_main.h"
#include "studio/model/choice_frames_keys.h"
#include "studio/model/game_list_attachment.h"

using namespace ombrix::studio;
using D = StudioDialog;

namespace {

// The prompts of the main form for a dialog that asks through them.
template <class Dialog>
Dialog* WithPrompts(Dialog* dialog, TOmbrixStudioMain& main) {
  dialog->SetPrompts(&main.Prompts());
  return dialog;
}

// The name is copied into the call only after OK, so a cancelled dialog leaves the call as it
// came; the other runners that give something back keep to the same rule.
DialogRunner NewProjectRunner(TNewProjectDlg* dialog) {
  return [dialog](DialogCall& call) {
    if (dialog->exec() != QDialog::Accepted) return false;
    call.name = dialog->ProjectName();
    return true;
  };
}

DialogRunner OpenProjectRunner(TOpenProjectDlg* dialog) {
  return [dialog](DialogCall& call) {
    if (dialog->exec() != QDialog::Accepted) return false;
    call.name = dialog->ProjectFolderName;
    return true;
  };
}

DialogRunner NewScreenRunner(TNewScreenDlg* dialog, TOmbrixStudioMain& main) {
  // Set once, but main.Project() is asked anew at each check, so a name is tested against the
  // project as it is then.
  dialog->checkName = [&main](const std::string& name) { return main.Project().CheckNewScreenName(name); };
  return [dialog](DialogCall& call) {
    if (dialog->exec() != QDialog::Accepted) return false;
    call.name = dialog->ScreenName();
    // DialogCall::choice is a plain int because it carries a NewScreenKind here and a GameListKind
    // in GameListTypeRunner(); the reader casts it back.
    call.choice = static_cast<int>(dialog->Kind());
    return true;
  };
}

DialogRunner SelectModulesRunner(TSelectModuleDlg* dialog) {
  return [dialog](DialogCall& call) {
    dialog->Setup(call.studioFolder);
    if (dialog->exec() != QDialog::Accepted) return false;
    call.names = dialog->SelectedModules();
    return true;
  };
}

DialogRunner GameListTypeRunner(TGameListTypeDlg* dialog) {
  return [dialog](DialogCall& call) {
    if (dialog->exec() != QDialog::Accepted) return false;
    // The first flag that is true decides, in this order. With only EnhancedListChosen set the
    // choice is OtherScreens; with none set an accepted dialog still returns true, with
    // GameListKind::None.
    call.choice = static_cast<int>(dialog->SimpleListChosen     ? GameListKind::Simple
                                   : dialog->EnhancedListChosen ? GameListKind::OtherScreens
                                   : dialog->ExternalListChosen ? GameListKind::ListFile
                                                                : GameListKind::None);
    return true;
  };
}

DialogRunner GameListRunner(TGameListDlg* dialog, bool excludeMode) {
  return [dialog, excludeMode](DialogCall& call) {
    dialog->Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder);
    // One dialog serves both the game list and the exclusion list, so the mode has to be set
    // before each exec(); otherwise the mode of the last use could remain.
    dialog->ExcludeMode() = excludeMode;
    return dialog->exec() == QDialog::Accepted;
  };
}

DialogRunner IniConvertorRunner(TInitConvertDialog* dialog) {
  return [dialog](DialogCall& call) {
    dialog->SetStudioFolder(call.studioFolder);
    return dialog->exec() == QDialog::Accepted;
  };
}

LayoutChooser LayoutChooserOf(TSelectLayoutDlg* dialog) {
  // The widget argument is ignored, since the dialog already has the main form as its parent. An
  // empty optional means cancelled, while an empty string inside it means Select was pressed with
  // no layout clicked.
  return [dialog](QWidget*, const std::string& studioFolder) -> std::optional<std::string> {
    dialog->SetStudioFolder(studioFolder);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->LayoutFolder();
  };
}

DialogRunner LayoutFolderRunner(TLayoutFolderDlg* dialog, UserPrompts& prompts) {
  // A Setup() that returns false stops the && before exec(): the dialog never appears and the
  // caller sees the same false as for Cancel.
  return [dialog, &prompts](DialogCall& call) {
    return dialog->Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder,
                         call.selectionScreen, prompts) &&
           dialog->exec() == QDialog::Accepted;
  };
}

// A dialog set up from one file (the project's global file, the screen file).
template <class Dialog>
DialogRunner FileDialogRunner(Dialog* dialog, UserPrompts& prompts, std::string (DialogCall::*file)() const) {
  // The path is worked out from each call, not at registration. With &DialogCall::ScreenPath,
  // project folder P and screen file S give P joined with S; with &DialogCall::GlobalFile the
  // screen file plays no part.
  return [dialog, &prompts, file](DialogCall& call) {
    return dialog->Setup((call.*file)(), prompts) && dialog->exec() == QDialog::Accepted;
  };
}

// A properties dialog: set up, loaded from the screen file unless it makes the file.
template <class Dialog>
bool ShowProperties(Dialog& dialog, DialogCall& call, UserPrompts& prompts) {
  // Takes a reference so that it serves both a dialog kept for the whole run and one living on the
  // stack. For a new screen there is no file to read yet, so loading is skipped; a failed load
  // ends here without showing the dialog.
  dialog.Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder);
  if (!call.newScreen && !dialog.LoadFromFile(prompts)) return false;
  return dialog.exec() == QDialog::Accepted;
}

// The per-screen dialogs whose set-up takes other values than SetupAndShow's.
void InstallScreenDialogs(TOmbrixStudioMain& main) {
  auto* check = WithPrompts(new TCheckconfigDlg(&main), main);
  main.SetDialog(D::CheckScreen, [check](DialogCall& call) {
    check->Setup(call.screenFile, call.projectFolder, call.studioFolder);
    return check->exec() == QDialog::Accepted;
  });
  auto* order = WithPrompts(new TChangeDisplayOrderDlg(&main), main);
  main.SetDialog(D::DisplayOrder, [order](DialogCall& call) {
    order->Setup(call.ScreenPath());
    return order->exec() == QDialog::Accepted;
  });
  main.SetDialog(D::Exceptions, SetupAndShow(WithPrompts(new TExceptionDlg(&main), main)));
  auto* startup = WithPrompts(new TStartupgamedlg(&main), main);
  main.SetDialog(D::StartupGame, [startup](DialogCall& call) {
    startup->Setup(call.screenFile, call.projectFolder, call.studioFolder);
    return startup->exec() == QDialog::Accepted;
  });
  main.SetDialog(D::ParentalControl, SetupAndShow(WithPrompts(new TControlParentDlg(&main), main)));
  main.SetDialog(D::AttachPlugins, SetupAndShow(WithPrompts(new TAttachPluginDlg(&main), main)));
  auto* launcher = WithPrompts(new TExternalLauncherDlg(&main), main);
  // One dialog object stands behind both launcher entries, so each runner prepares it before
  // exec(): Setup() and LoadSettings() to edit, SetupNew() to create.
  main.SetDialog(D::LauncherProperties, [launcher](DialogCall& call) {
    launcher->Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder);
    launcher->LoadSettings();
    return launcher->exec() == QDialog::Accepted;
  });
  main.SetDialog(D::NewLauncher, [launcher](DialogCall& call) {
    launcher->SetupNew(call.projectFolder, call.studioFolder);
    // Acceptance alone is not enough: without a saved launcher there is no file or name to give
    // back.
    if (launcher->exec() != QDialog::Accepted || !launcher->Saved()) return false;
    call.file = launcher->LauncherFile();
    call.name = launcher->LauncherName();
    return true;
  });
}

// The keys manager and the two help windows.
void InstallStudioWindows(TOmbrixStudioMain& main) {
  auto* keys = WithPrompts(new TControlDlg(&main), main);
  main.SetDialog(D::KeysManager, [keys](DialogCall& call) {
    keys->StudioFolder = call.studioFolder;
    return keys->exec() == QDialog::Accepted;
  });
  auto* help = new THelpDlg(&main);
  const DialogRunner showHelp = [help](DialogCall& call) {
    help->SetStudioFolder(call.studioFolder);
    // show() does nothing to a window that is already visible, so its content is renewed by hand
    // for the folder just set.
    if (help->isVisible()) help->FormShow();
    help->show();
    help->raise();
    // Returns at once with the window still open, so true here means shown, not closed with OK.
    return true;
  };
  main.SetDialog(D::Help, showHelp);
  // The daily page's button opens the local help's English start page.
  auto* daily = new THelpOmbrixDlg(&main);
  main.SetDialog(D::DailyHelp, [daily, showHelp](DialogCall& call) {
    daily->SetStudioFolder(call.studioFolder);
    const bool accepted = daily->exec() == QDialog::Accepted;
    // Asked after exec() has returned, when the modal page no longer blocks input to the help
    // window, and whatever way the page was closed.
    if (daily->HelpChosen()) showHelp(call);
    return accepted;
  });
  auto* wizard = new TOmbrixWizDialog(&main);
  main.SetDialog(D::TestWizard, [wizard, &main](DialogCall& call) {
    return wizard->Setup(ombrix::JoinPathText(call.studioFolder, kWizardTestFile), main.Prompts()) &&
           wizard->exec() == QDialog::Accepted;
  });
}

}  // namespace

// The runners keep bare pointers to the dialogs. Both hang on the main form: it stores the runners
// and, as parent, deletes the dialogs.
void InstallStudioDialogs(TOmbrixStudioMain& main) {
  main.SetDialog(D::NewProject, NewProjectRunner(new TNewProjectDlg(&main)));
  main.SetDialog(D::OpenProject, OpenProjectRunner(new TOpenProjectDlg(&main)));
  main.SetDialog(D::NewScreen, NewScreenRunner(new TNewScreenDlg(&main), main));
  main.SetDialog(D::SelectModules, SelectModulesRunner(new TSelectModuleDlg(&main)));
  main.SetDialog(D::GameListType, GameListTypeRunner(new TGameListTypeDlg(&main)));
  auto* gameList = WithPrompts(new TGameListDlg(main.StudioFolder(), &main), main);
  main.SetDialog(D::GameList, GameListRunner(gameList, false));
  main.SetDialog(D::ExcludeList, GameListRunner(gameList, true));
  main.SetDialog(D::MultiEmuList, SetupAndShow(WithPrompts(new TMultiEmuListDlg(&main), main)));
  main.SetDialog(D::DisplayNames, SetupAndShow(WithPrompts(new TDisplayNamesDlg(&main), main)));
  main.SetDialog(D::LayoutMapping, SetupAndShow(WithPrompts(new TLayoutMapDlg(&main), main)));
  main.SetDialog(D::IniConvertor, IniConvertorRunner(WithPrompts(new TInitConvertDialog(&main), main)));
  main.SetDialog(D::LayoutFolders, LayoutFolderRunner(new TLayoutFolderDlg(&main), main.Prompts()));
  // The password dialog is made first because the properties dialog takes it in its constructor;
  // the main form is the parent of both.
  main.SetDialog(D::GlobalProperties, FileDialogRunner(new TGlobalPropertiesDlg(new TPasswordDlg(&main), &main),
                                                       main.Prompts(), &DialogCall::GlobalFile));
  main.SetDialog(D::Options, FileDialogRunner(new TOptionsDlg(&main), main.Prompts(), &DialogCall::ScreenPath));
  auto* selectionScreen = new TSelectionScreenDlg(&main);
  main.SetDialog(D::SelectionScreenProperties, [selectionScreen, &main](DialogCall& call) {
    return ShowProperties(*selectionScreen, call, main.Prompts());
  });
  // Made fresh for each use.
  main.SetDialog(D::SimpleProperties, [&main](DialogCall& call) {
    // On the stack, so nothing typed in an earlier use survives; it leaves the main form's
    // children again when the lambda ends.
    TSimplePropertiesDlg dialog(&main);
    return ShowProperties(dialog, call, main.Prompts());
  });
  auto* selectLayout = new TSelectLayoutDlg(&main);
  selectLayout->SetPrompts(&main.Prompts());
  SetLayoutChooser(LayoutChooserOf(selectLayout));
  // The chooser is registered outside the main form and captures the dialog's pointer, so it is
  // taken back when the dialog is destroyed and is not called on a dead object.
  QObject::connect(selectLayout, &QObject::destroyed, [] { SetLayoutChooser(nullptr); });
  InstallScreenDialogs(main);
  InstallStudioWindows(main);
}
