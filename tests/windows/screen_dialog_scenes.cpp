// Scenes of the studio's per-screen dialogs: the check report of a screen with errors,
// warnings and successes, the keys manager on a key file and its press-key prompt, the
// plug-in attachment dialog with its code editor and parameters, the display order of a
// selection screen, parental control, exception commands, an external program launcher and
// the start-up game.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "common/layout_writer.h"
#include "studio/forms/attach_plugin_dlg.h"
#include "studio/forms/check_config_dlg.h"
#include "studio/forms/control_parent_dlg.h"
#include "studio/forms/display_order_dlg.h"
#include "studio/forms/exception_dlg.h"
#include "studio/forms/external_launcher_dlg.h"
#include "studio/forms/keys_manager_dlg.h"
#include "studio/forms/plugin_editor_dlgs.h"
#include "studio/forms/startup_game_dlg.h"
#include "studio/model/keys_manager.h"
#include "tests/windows/window_scene.h"

namespace {

namespace fs = std::filesystem;

using ombrix::windows::WriteBytes;

}  // namespace

OMBRIX_WINDOW_SCENE(studio_check_report) {
  const fs::path studio = scratch / "studio";
  WriteBytes(studio / "roms/pacman.zip", "");
  WriteBytes(studio / "media/snap/pacman.png", "");
  fs::create_directories(studio / "media/marquees");
  ombrix::LayoutWriter layout{ombrix::LayoutHeader{}};
  for (const char* line : {"snap_visible=-1", "marquee_visible=-1", "custom1_visible=-1"}) layout.AddLine(line);
  fs::create_directories(studio / "Projects/Layouts/Arcade");
  layout.WriteFile((studio / "Projects/Layouts/Arcade/layout.cfg").string());
  WriteBytes(studio / "Projects/Arcade/Mame.LIST.CFG",
             "MAMEEXE=/opt/emulators/mame\r\nROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Projects/Layouts/Arcade\r\n"
             "COMMANDLINE=-rompath [ROMDIR] [ROMNAME]\r\nSNAPDIR=media/snap\r\nSNAPEXTENSION=png\r\n"
             "MARQUEEDIR=media/marquees\r\nCUSTOMDIR1=media/custom1\r\n");
  auto* dlg = new TCheckconfigDlg;
  dlg->Setup("Mame.LIST.CFG", (studio / "Projects/Arcade").string(), studio.string());
  return dlg;
}

OMBRIX_WINDOW_SCENE(studio_keys_manager) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  auto* dlg = new TControlDlg;
  dlg->StudioFolder = home.string();
  // Shown once so that the grid is filled, then the DOWN row selected.
  dlg->show();
  dlg->ValueListEditor1->setCurrentCell(7, 0);
  return dlg;
}

OMBRIX_WINDOW_SCENE(studio_attach_plugins) {
  const fs::path studio = scratch / "studio";
  for (const char* plugin : {"Clock.ombplug", "HighScores.ombplug", "KeyLogger.ombplug", "Marquee.ombplug", "Weather.ombplug"})
    WriteBytes(studio / "plugins" / plugin, "");
  WriteBytes(studio / "plugins/Mame.LIST.CFG.plugin.load", "Marquee.ombplug\r\nClock.ombplug\r\n");
  auto* dlg = new TAttachPluginDlg;
  dlg->Setup("Mame.LIST.CFG", "Mame", (studio / "Projects/Arcade").string(), studio.string());
  dlg->show();
  dlg->FileListBoxPlug->setCurrentRow(1);
  return dlg;
}

// The prompt of a double-click on the keys manager's PLAYER1_START row.
OMBRIX_WINDOW_SCENE(studio_press_key) {
  auto* dlg = new TPressKeyDlg;
  const auto text = ombrix::studio::KeyFunctionText("PLAYER1_START");
  dlg->Label2->setText(QString::fromLatin1(text ? text->data() : "PLAYER1_START"));
  return dlg;
}

// The demo's clock plug-in, read-only as it opens.
OMBRIX_WINDOW_SCENE(studio_code_editor) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  auto* dlg = new TCodeEditorDlg;
  dlg->FileName = (home / "plugins/Clock.ombplug").string();
  return dlg;
}

// A plug-in's parameters, its key-code row chosen (the "change key" button shown).
OMBRIX_WINDOW_SCENE(studio_plugin_parameters) {
  const fs::path studio = scratch / "studio";
  WriteBytes(studio / "plugins/Marquee.plugcfg",
             "FONTSIZE=18\r\nSCROLLSPEED=3\r\nPAUSEKEYCODE=80\r\nSKINDIR=/home/cab/skins/neon\r\n"
             "LOGOFILE png=/home/cab/pictures/logo.png\r\nSHOWCLOCK=YES\r\n");
  auto* dlg = new TPlugCfgDlg;
  dlg->FileName = (studio / "plugins/Marquee.plugcfg").string();
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->PlugCfgList->setCurrentCell(2, 1);
    dlg->PlugCfgListSelectCell(2);
  });
  return dlg;
}

// The sub-screens of a selection screen, the third one chosen.
OMBRIX_WINDOW_SCENE(studio_display_order) {
  const fs::path project = scratch / "Projects/Arcade Hall";
  WriteBytes(project / "Menu.SELECTOR.CFG", "ISSELECTIONSCREEN=YES\r\nSORTED2=YES\r\n");
  WriteBytes(project / "Menu.SELECTOR.CFG.CONFLIST",
             "Mame.LIST.CFG\r\nNeo Geo.LIST.CFG\r\nPuzzle Corner.LIST.CFG\r\nConsoles.SELECTOR.CFG\r\n"
             "$run$_Music Player.LIST.CFG\r\n");
  fs::current_path(project);
  auto* dlg = new TChangeDisplayOrderDlg;
  dlg->Setup("Menu.SELECTOR.CFG");
  QTimer::singleShot(0, dlg, [dlg] { dlg->ListBoxConfigList->setCurrentRow(2); });
  return dlg;
}

// A screen behind a code: enabled, the code shown masked.
OMBRIX_WINDOW_SCENE(studio_parental_control) {
  const fs::path project = scratch / "Projects/Arcade Hall";
  WriteBytes(project / "Fighting.LIST.CFG", "ROMDIR=/home/cab/roms/\r\n");
  WriteBytes(project / "Fighting.LIST.CFG.access", "KT%7cs\r\n");
  auto* dlg = new TControlParentDlg;
  dlg->Setup("Fighting.LIST.CFG", "Fighting", project.string(), scratch.string());
  return dlg;
}

// The games of a screen's list, two with their own command line, one about to be added.
OMBRIX_WINDOW_SCENE(studio_exceptions) {
  const fs::path project = scratch / "Projects/Arcade Hall";
  WriteBytes(project / "Mame.LIST.CFG", "GAMELIST=" + (project / "Mame.LIST.CFG.GAMELIST").string() + "\r\n");
  WriteBytes(project / "Mame.LIST.CFG.GAMELIST",
             "pacman.zip\r\ngalaga.zip\r\ndkong.zip\r\nsf2.zip\r\nrobotron.zip\r\ntron.zip\r\n");
  WriteBytes(project / "Mame.LIST.CFG.Exception",
             "sf2=/usr/games/mame -joystick_deadzone 0.1 sf2\r\ntron=/usr/games/mame -mouse tron\r\n");
  auto* dlg = new TExceptionDlg;
  dlg->Setup("Mame.LIST.CFG", "Mame", project.string(), scratch.string());
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->ComboBoxListGame->setCurrentIndex(dlg->ComboBoxListGame->findText(QStringLiteral("robotron")));
    dlg->EditCmdLine->setText(QStringLiteral("/usr/games/mame -joystick_map robotron_twin robotron"));
    dlg->ListBoxCommand->setCurrentRow(0);
  });
  return dlg;
}

// A launcher of the project opened for editing (its name locked).
OMBRIX_WINDOW_SCENE(studio_external_launcher) {
  const fs::path project = scratch / "Projects/Arcade Hall";
  WriteBytes(project / "$run$_Music Player.LIST.CFG",
             "RUN=\"/usr/bin/vlc\" --fullscreen /home/cab/music\r\nNAME=Music Player\r\n");
  auto* dlg = new TExternalLauncherDlg;
  dlg->Setup("$run$_Music Player.LIST.CFG", "Music Player", project.string(), scratch.string());
  dlg->LoadSettings();
  return dlg;
}

// The screen's ROM files, the stored start-up game chosen and run at start.
OMBRIX_WINDOW_SCENE(studio_startup_game) {
  for (const char* rom : {"1942.zip", "dkong.zip", "galaga.zip", "pacman.zip", "robotron.zip", "sf2.zip", "tron.zip"})
    WriteBytes(scratch / "roms" / rom, "");
  const fs::path project = scratch / "Projects/Arcade Hall";
  WriteBytes(project / "Mame.LIST.CFG", "ROMDIR=" + (scratch / "roms").string() +
                                            "/\r\nROMEXTENSION=zip\r\nSTARTGAME=galaga\r\nRUNGAMEATSTART=YES\r\n");
  auto* dlg = new TStartupgamedlg;
  dlg->Setup("Mame.LIST.CFG", project.string(), scratch.string());
  return dlg;
}
