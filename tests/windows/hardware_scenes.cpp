// Scenes of the hardware manager: the folder page, the board page with a board's wiring loaded, the control
// mapping (game) page with a game's controls ticked, by ROM name and by title, the animation
// script page on a loaded script, the GP-Wiz49 page with the modes generated from the
// emulator's list; and the per-screen LED-Wiz and GP-Wiz49 option dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/gp49_dlg.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/forms/ledwiz_options_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/led_autogeneration.h"
#include "studio/hardware/model/led_script_lines.h"
#include "tests/studio/silent_prompts.h"
#include "tests/windows/window_scene.h"

namespace {

using namespace ombrix::hardware;
namespace stdfs = std::filesystem;

studio_test::SilentPrompts gSilent;

// An installation with two wired boards, the emulator's list and its LED files.
TLedWizDlg* HardwareManager(const stdfs::path& scratch, int page) {
  setenv("OMBRIX_HOME", scratch.c_str(), 1);
  const std::string led = (scratch / "LedWiz").string();
  stdfs::create_directories(led);
  const char* wired[] = {"COIN", "START", "BUTTON 1", "BUTTON 2", "BUTTON 3", "BUTTON 4",
                         "JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"};
  for (int board = 1; board <= 2; ++board) {
    BoardPage boardPage;
    boardPage.control.fill(kNothing);
    boardPage.intensity.fill("48");
    for (size_t k = 0; k < std::size(wired); ++k) {
      boardPage.control[k] = "PLAYER " + std::to_string(board) + " " + wired[k];
      boardPage.intensity[k] = std::to_string(20 + 3 * k);
    }
    boardPage.control[12] = boardPage.control[13] = "PLAYER " + std::to_string(board + 2) + " START";
    boardPage.pulse = 3;
    WriteLineFile(BoardSettingsFileName(led, board), BoardSettingsLines(board, boardPage));
  }
  const std::string xml = (scratch / "OmbrixMame.Xml").string();
  stdfs::copy_file(stdfs::path(OMBRIX_SOURCE_DIR) / "tests/studio_hardware/data/listxml_0251_trimmed.xml", xml);
  WiringMap map;
  map.Load(led);
  EmulatorXmlList list;
  ReadEmulatorXml(xml, list);
  GenerateGameLedFiles(list, map, led, false, {});
  stdfs::create_directories(scratch / "metadata");
  WriteLineFile((scratch / "metadata/fulllist.txt").string(),
                {"Name \"Title\"", "pacman \"Pac-Man (Midway)\"", "sf2 \"Street Fighter II: The World Warrior\"",
                 "kchamp \"Karate Champ (US)\"", "robotron \"Robotron: 2084\""});

  auto* dialog = new TLedWizDlg;
  dialog->SetPrompts(&gSilent);
  dialog->FLedFolder = led;
  dialog->EditLedWizFolder->setText(QString::fromStdString(led));
  dialog->FXmlPath = xml;
  dialog->PageControl->setCurrentIndex(page);
  return dialog;
}

}  // namespace

// The folders: the boards' files and the emulator whose list the LED files come from.
OMBRIX_WINDOW_SCENE(hardware_folder_page) {
  TLedWizDlg* dialog = HardwareManager(scratch, 0);
  dialog->EditMame->setText(QStringLiteral("/usr/games/mame"));
  return dialog;
}

OMBRIX_WINDOW_SCENE(hardware_board_page) { return HardwareManager(scratch, 1); }

OMBRIX_WINDOW_SCENE(hardware_control_mapping_page) {
  TLedWizDlg* dialog = HardwareManager(scratch, 2);
  // The page fills its list when it is shown; a game is chosen then.
  QTimer::singleShot(100, dialog, [dialog] {
    const auto found = dialog->ListBoxGameList->findItems(QStringLiteral("sf2"), Qt::MatchExactly);
    if (!found.isEmpty()) dialog->ListBoxGameList->setCurrentItem(found.front());
  });
  return dialog;
}

// The game page with the titles of the installation's game list shown in place of the ROM
// names.
OMBRIX_WINDOW_SCENE(hardware_game_page) {
  TLedWizDlg* dialog = HardwareManager(scratch, 2);
  QTimer::singleShot(100, dialog, [dialog] {
    dialog->CheckBoxRomToTitle->setChecked(true);
    dialog->CheckBoxRomToTitleClick();
    for (int i = 0; i < dialog->ListBoxGameList->count(); ++i)
      if (dialog->ListBoxGameList->item(i)->text().startsWith(QStringLiteral("Robotron")))
        dialog->ListBoxGameList->setCurrentRow(i);
  });
  return dialog;
}

namespace {

// A chase over the first eight outputs of board 1, faded in and out.
std::vector<std::string> ChaseScript() {
  std::vector<std::string> lines;
  std::string fade = "FAD:1";
  for (int k = 0; k < 32; ++k) fade += "," + std::to_string(k < 8 ? 48 : 0);
  lines.push_back(fade);
  lines.push_back(FadeDelayLine("40"));
  for (int k = 0; k < 8; ++k) {
    OutputStates on{};
    on[static_cast<size_t>(k)] = true;
    lines.push_back(StateLine("1", on, 2));
    lines.push_back(WaitLine("150"));
  }
  lines.push_back("SBA:1,0,0,0,0,2");
  return lines;
}

}  // namespace

// The animation script page with a script loaded, its fifth line chosen.
OMBRIX_WINDOW_SCENE(hardware_script_page) {
  TLedWizDlg* dialog = HardwareManager(scratch, 3);
  const std::string script = (scratch / "LedWiz/chase.seq").string();
  WriteLineFile(script, ChaseScript());
  QTimer::singleShot(100, dialog, [dialog, script] {
    SetFileChooser([script](QWidget*, const FileDialogRequest&) { return QString::fromStdString(script); });
    dialog->btLoadAnimClick();
    SetFileChooser({});
    dialog->ListBoxSequence->setCurrentRow(4);
  });
  return dialog;
}

// The GP-Wiz49 page with every game's joystick mode generated from the emulator's list.
OMBRIX_WINDOW_SCENE(hardware_gpwiz_page) {
  TLedWizDlg* dialog = HardwareManager(scratch, 4);
  QTimer::singleShot(100, dialog, [dialog] { dialog->btGenerateGPWizClick(); });
  return dialog;
}

// A screen's LED-Wiz options: enabled, its modes, two event scripts.
OMBRIX_WINDOW_SCENE(hardware_ledwiz_options) {
  ombrix::windows::WriteBytes(
      scratch / "Projects/Arcade Hall/Mame.LIST.CFG",
      "LEDWIZENABLED=YES\r\nLEDWIZDIR=" + (scratch / "LedWiz").string() +
          "/\r\nLEDWIZMODESELECT=3\r\nLEDWIZMODESCREENSAVER=9\r\nLEDWIZMODESCREENSAVERSCRIPT=attract.seq\r\n"
          "LEDWIZMODEJEU=2\r\nLEDWIZEVENT1=YES\r\nLEDWIZEVENT1SCRIPT=coin.seq\r\nLEDWIZEVENT3=YES\r\n"
          "LEDWIZEVENT3SCRIPT=back.seq\r\nLEDWIZSCREENSAVERDELAYLOW=200\r\nLEDWIZSCREENSAVERDELAYHIGH=1500\r\n");
  auto* dialog = new TLedWizOptionsDlg;
  dialog->SetPrompts(&gSilent);
  dialog->Setup("Mame.LIST.CFG", "Mame", (scratch / "Projects/Arcade Hall").string(), scratch.string());
  dialog->LoadSettings();
  return dialog;
}

// A screen's GP-Wiz49 options: enabled, the front end's joystick mode chosen.
OMBRIX_WINDOW_SCENE(hardware_gp49_options) {
  ombrix::windows::WriteBytes(scratch / "Projects/Arcade Hall/Mame.LIST.CFG",
                              "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=4\r\nGPWIZFRONTENDMODEIDX=4\r\n");
  auto* dialog = new TGP49Dlg;
  dialog->SetPrompts(&gSilent);
  dialog->Setup("Mame.LIST.CFG", "Mame", (scratch / "Projects/Arcade Hall").string(), scratch.string());
  return dialog;
}
