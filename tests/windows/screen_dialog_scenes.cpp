// Scenes of the studio's per-screen dialogs: the check report of a screen with errors,
// warnings and successes, the keys manager on a key file, the plug-in attachment dialog.
#include <QListWidget>
#include <QTableWidget>
#include <filesystem>

#include "common/layout_writer.h"
#include "studio/forms/attach_plugin_dlg.h"
#include "studio/forms/check_config_dlg.h"
#include "studio/forms/keys_manager_dlg.h"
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
