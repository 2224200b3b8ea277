// How the main form opens the studio's other windows.
//
// Every dialog is made once, with the main form as its parent, and registered under its
// StudioDialog with a runner: a function that sets the dialog up from a DialogCall, shows
// it modally and returns once it has closed, true when it closed with OK. The main form
// disables every menu entry, popup entry and button whose dialog has no runner, so a
// dialog is wired in by one line of InstallStudioDialogs (studio_dialogs.cpp):
//
//   main.SetDialog(StudioDialog::LayoutMap, SetupAndShow(new TLayoutMapDlg(&main)));
//
// SetupAndShow covers the common pattern (Setup(screen file, screen name, project folder,
// studio folder), then exec()); a dialog with more steps gets a lambda there. Tests
// register their own runners to see what a dialog would have been given.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "common/path_text.h"

namespace ombrix::studio {

enum class StudioDialog {
  // Per-screen dialogs (the screen fields of the call are set).
  SelectionScreenProperties,  // TSelectionScreenDlg: Setup, LoadFromFile unless newScreen
  SimpleProperties,           // a fresh TSimplePropertiesDlg: Setup, LoadFromFile unless newScreen
  LauncherProperties,         // TExternalLauncherDlg editing: Setup, LoadSettings
  GameListType,               // TGameListTypeDlg: sets `choice` (GameListKind)
  GameList,                   // TGameListDlg in game-list mode
  ExcludeList,                // TGameListDlg in exclusion-list mode
  MultiEmuList,               // TMultiEmuListDlg
  DisplayNames,               // TDisplayNamesDlg
  LayoutFolders,              // TLayoutFolderDlg (selectionScreen given)
  LayoutMapping,              // TLayoutMapDlg
  Options,                    // TOptionsDlg, set up with ScreenPath()
  AttachPlugins,              // TAttachPluginDlg
  DisplayOrder,               // TChangeDisplayOrderDlg
  LedWizOptions,              // TLedWizOptionsDlg: Setup, LoadSettings
  GP49Options,                // TGP49Dlg
  ParentalControl,            // TControlParentDlg
  Exceptions,                 // TExceptionDlg
  StartupGame,                // TStartupgamedlg
  CheckScreen,                // TCheckconfigDlg
  // Project and studio windows (the screen fields are empty).
  NewProject,          // TNewProjectDlg: sets `name`
  OpenProject,         // TOpenProjectDlg (studio folder current): sets `name`
  NewScreen,           // TNewScreenDlg: sets `name` and `choice` (NewScreenKind)
  SelectModules,       // TSelectModuleDlg: sets `names`
  NewLauncher,         // TExternalLauncherDlg for a new launcher: sets `file` and `name`
  GlobalProperties,    // TGlobalPropertiesDlg, set up with GlobalFile()
  KeysManager,         // TControlDlg, given the studio folder
  HardwareManager,     // TLedWizDlg
  IniConvertor,        // TInitConvertDialog, given the studio folder
  Help,                // THelpDlg, given the studio folder, shown without blocking
  DailyHelp,           // THelpOmbrixDlg, shown at start when IsDailyHelpDue
  TestWizard,          // TOmbrixWizDialog on the studio folder's kWizardTestFile
};

// What a runner is given, and what it gives back.
struct DialogCall {
  std::string screenFile;     // the screen file, relative to the project folder
  std::string screenName;     // the screen's name as the list shows it
  std::string projectFolder;  // full path
  std::string studioFolder;   // full path
  bool selectionScreen = false;
  bool newScreen = false;  // the properties dialog makes the file (no load from it)

  // Set by the runner, as its entry above says.
  int choice = 0;                  // a GameListKind, a NewScreenKind
  std::string name;                // a typed name, the chosen project's folder name
  std::string file;                // a file made by the dialog (relative to the project folder)
  std::vector<std::string> names;  // the chosen entries of a list

  // The screen file's full path; the project's global file.
  std::string ScreenPath() const { return JoinPathText(projectFolder, screenFile); }
  std::string GlobalFile() const { return JoinPathText(projectFolder, "OmbrixGlobal.cfg"); }
};

using DialogRunner = std::function<bool(DialogCall& call)>;

// The runner of a dialog with the common set-up: Setup(screen file, screen name, project
// folder, studio folder), then shown modally; true when accepted.
template <class Dialog>
DialogRunner SetupAndShow(Dialog* dialog) {
  return [dialog](DialogCall& call) {
    dialog->Setup(call.screenFile, call.screenName, call.projectFolder, call.studioFolder);
    return dialog->exec() == QDialog::Accepted;
  };
}

}  // namespace ombrix::studio

class TOmbrixStudioMain;

// Makes the studio's dialogs and registers them with the main form (the program calls it
// once, after the main form is made).
void InstallStudioDialogs(TOmbrixStudioMain& main);
