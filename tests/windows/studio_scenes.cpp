// Scenes of the studio's dialogs: the project chooser, the new project and new screen
// dialogs, the plug'n'play module chooser, the selection screen's properties, the help
// windows and the test wizard.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include "studio/forms/choice_frames.h"
#include "studio/forms/help_dlgs.h"
#include "studio/forms/ombrix_wiz_dialog.h"
#include "studio/forms/open_project_dlg.h"
#include "studio/forms/project_dialogs.h"
#include "studio/forms/screen_properties_dlg.h"
#include "tests/studio/silent_prompts.h"
#include "tests/windows/window_scene.h"

namespace {

namespace fs = std::filesystem;
using ombrix::windows::WriteBytes;

studio_test::SilentPrompts gSilent;

}  // namespace

// The project chooser over the demo installation's projects folder (which holds the
// studio's icons, layouts, emulator templates and help pages) with a few projects and a
// filters folder added, one project chosen.
OMBRIX_WINDOW_SCENE(studio_open_project) {
  const auto home = ombrix::windows::InstallDemoCopy(scratch);
  for (const char* folder : {"Arcade Hall", "Classic Consoles", "Filters", "Pinball Room",
                             "Old layouts backup"})
    std::filesystem::create_directories(home / "Projects" / folder);
  auto* dlg = new TOpenProjectDlg;
  // The list is filled when the dialog is shown; the choice is made just after.
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->ListBoxProjects->setCurrentRow(1);
    dlg->ListBoxProjectsClick(dlg->ListBoxProjects->item(1));
  });
  return dlg;
}

// A name typed for the new project.
OMBRIX_WINDOW_SCENE(studio_new_project) {
  auto* dlg = new TNewProjectDlg;
  dlg->EditName->setText(QStringLiteral("Arcade Hall"));
  return dlg;
}

// A new game-list screen being named.
OMBRIX_WINDOW_SCENE(studio_new_screen) {
  auto* dlg = new TNewScreenDlg;
  dlg->EditName->setText(QStringLiteral("Neo Geo"));
  dlg->RadioGameList->setChecked(true);
  return dlg;
}

// The plug'n'play modules of the installation, enabled and disabled ones, two chosen.
OMBRIX_WINDOW_SCENE(studio_select_modules) {
  for (const char* module : {"ArcadeClassics.pnp", "Consoles.pnx", "Jukebox.pnp", "Pinball.pnx", "Shooters.pnp"})
    WriteBytes(scratch / "plugnplay" / module, "ConfigName=plugnplay\\plugnplay.cfg\r\n");
  auto* dlg = new TSelectModuleDlg;
  dlg->Setup(scratch.string());
  dlg->ListModules->item(0)->setSelected(true);
  dlg->ListModules->item(2)->setSelected(true);
  return dlg;
}

// The selection screen of the demo with its layout and a vertical orientation.
OMBRIX_WINDOW_SCENE(studio_selection_screen) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  const fs::path project = home / "Projects/Arcade Hall";
  WriteBytes(project / "Arcade Classics.SELECTOR.CFG",
             "ISSELECTIONSCREEN=YES\r\nTEMPLATEDIR=" + (home / "Projects/Layouts/default_selection").string() +
                 "/\r\nLAYOUTORIENTATION=2\r\n");
  auto* dlg = new TSelectionScreenDlg;
  dlg->Setup("Arcade Classics.SELECTOR.CFG", "Arcade Classics", project.string(), home.string());
  dlg->LoadFromFile(gSilent);
  return dlg;
}

// The installation's local help, in English.
OMBRIX_WINDOW_SCENE(studio_help) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  auto* dlg = new THelpDlg;
  dlg->SetStudioFolder(home.string());
  return dlg;
}

// The daily help page as it opens at the studio's start.
OMBRIX_WINDOW_SCENE(studio_daily_help) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  auto* dlg = new THelpOmbrixDlg;
  dlg->SetStudioFolder(home.string());
  return dlg;
}

namespace {

// The test wizard on its file in a studio folder: an emulator with an option, the game
// list, exclusion list, ROM folder and dictionary file of the file; shown on `page`.
TOmbrixWizDialog* TestWizard(const fs::path& scratch, int page) {
  const fs::path studio = scratch / "studio";
  WriteBytes(studio / "metadata/titles.ini",
             "pacman=Pac-Man (Midway)\r\nmspacman=Ms. Pac-Man\r\ngalaga=Galaga (Namco rev. B)\r\n"
             "dkong=Donkey Kong (US set 1)\r\nsf2=Street Fighter II: The World Warrior\r\nrobotron=Robotron: 2084\r\n"
             "tron=Tron (8/9)\r\n1942=1942 (Revision B)\r\n");
  WriteBytes(studio / "WizardTest.cfg",
             "MAMEEXE=/usr/games/mame\r\nGAMELIST=" + (studio / "lists/arcade.gamelist").string() +
                 "\r\nUSEGAMELIST=YES\r\nEXCLUDELIST=" + (studio / "lists/clones.gamelist").string() + "\r\nROMDIR=" +
                 (studio / "roms").string() + "/\r\nMETAFILE=" + (studio / "metadata/titles.ini").string() +
                 "\r\nUSEMETAFILE=YES\r\n");
  auto* dlg = new TOmbrixWizDialog;
  dlg->Setup((studio / "WizardTest.cfg").string(), gSilent);
  dlg->EmulatorFrame->EditParameters->setText(QStringLiteral("-skip_gameinfo -window"));
  dlg->MetaFileFrame->ShowDictionary((studio / "metadata/titles.ini").string());
  for (int i = 0; i < page; ++i) dlg->btNextClick();
  return dlg;
}

}  // namespace

OMBRIX_WINDOW_SCENE(studio_test_wizard) { return TestWizard(scratch, 0); }
OMBRIX_WINDOW_SCENE(studio_test_wizard_dictionary) { return TestWizard(scratch, 4); }
