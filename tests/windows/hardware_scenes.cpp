// Scenes of the hardware manager: the board page with a board's wiring loaded, and the
// control mapping page with a game's controls ticked.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/led_autogeneration.h"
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
