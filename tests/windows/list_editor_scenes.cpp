// Scenes of the studio's list editors: the game-list editor and the display-name grid on
// every machine of the emulator package (the machine list that tests/lists made at
// configure time; made-up names without it), and the other list dialogs on small projects.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "studio/forms/display_names_dialog.h"
#include "studio/forms/game_list_dialog.h"
#include "studio/forms/init_convert_dialog.h"
#include "studio/forms/layout_map_dialog.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/multi_emu_list_dialog.h"
#include "tests/windows/window_scene.h"

namespace {

namespace fs = std::filesystem;

using ombrix::windows::WriteBytes;

// The machine list's lines after its header ("name   "title""), or made-up ones.
std::vector<std::string> MachineLines() {
  std::vector<std::string> lines;
  if (ombrix::ReadTextLines(OMBRIX_MAME_LISTFULL, lines) && lines.size() > 1000) {
    lines.erase(lines.begin());
    return lines;
  }
  lines.clear();
  for (int i = 0; i < 45294; ++i) lines.push_back("game" + std::to_string(i) + " \"Game " + std::to_string(i) + "\"");
  return lines;
}

std::string NameOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// A project "Projects/Arcade" in `scratch` whose screen "Mame.LIST.CFG" has a ROM file for
// every machine; `keys` go into the screen file.
std::string MakeMachineProject(const fs::path& scratch, const std::vector<std::string>& lines, const std::string& keys) {
  fs::create_directories(scratch / "roms");
  for (const auto& line : lines) std::ofstream(scratch / "roms" / (NameOf(line) + ".zip"));
  const fs::path project = scratch / "Projects" / "Arcade";
  WriteBytes(project / "Mame.LIST.CFG", "ROMDIR=" + (scratch / "roms").string() + "/\r\nROMEXTENSION=zip\r\n" + keys);
  return project.string();
}

}  // namespace

// Every machine available; the games whose name begins with "pac" already in the list, the
// filter that picked them chosen.
OMBRIX_WINDOW_SCENE(studio_game_list_editor) {
  const std::vector<std::string> lines = MachineLines();
  std::string list, filter;
  for (const auto& line : lines) {
    if (NameOf(line).rfind("pac", 0) != 0) continue;
    list += NameOf(line) + ".zip\r\n";
    filter += NameOf(line) + "\r\n";
  }
  const std::string project = MakeMachineProject(scratch, lines, "GAMELIST=" + (scratch / "pac.txt").string() + "\r\n");
  WriteBytes(scratch / "pac.txt", list);
  WriteBytes(scratch / "Projects" / "Filters" / "Pac games.fil", filter);
  WriteBytes(scratch / "Projects" / "Filters" / "(Genre)[Shooter].fil", "galaga\r\n");
  auto* dialog = new TGameListDlg(scratch.string());
  dialog->Setup("Mame.LIST.CFG", "Mame", project, scratch.string());
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->ComboBoxFilter->setCurrentIndex(dialog->ComboBoxFilter->findText(QStringLiteral("Pac games")));
    dialog->ListBoxRoms->setCurrentIndex(dialog->ListBoxRoms->model()->index(3, 0));
  });
  return dialog;
}

// The grid of every machine's title, scrolled to titles written in UTF-8.
OMBRIX_WINDOW_SCENE(studio_display_names) {
  const std::vector<std::string> lines = MachineLines();
  std::string dictionary = "// titles of the emulator package\r\n";
  for (const auto& line : lines) dictionary += line + "\r\n";
  const std::string project =
      MakeMachineProject(scratch, {}, "DICTIONNARY=" + (scratch / "Projects/Arcade/Mame.DICO").string() + "\r\n");
  WriteBytes(scratch / "Projects" / "Arcade" / "Mame.DICO", dictionary);
  auto* dialog = new TDisplayNamesDlg;
  dialog->Setup("Mame.LIST.CFG", "Mame", project, scratch.string());
  QTimer::singleShot(0, dialog, [dialog] {
    QAbstractItemModel* model = dialog->NameListEditor->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      if (model->index(row, 0).data().toString().trimmed() != QStringLiteral("attache")) continue;
      dialog->NameListEditor->selectRow(row);
      dialog->NameListEditor->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtCenter);
      break;
    }
  });
  return dialog;
}

// The games of a console screen gathered into a screen of several emulators.
OMBRIX_WINDOW_SCENE(studio_multi_emulator_list) {
  for (const char* rom : {"zelda.nes", "metroid.nes", "kirby.nes", "tetris.nes"}) WriteBytes(scratch / "nes" / rom, "");
  const fs::path project = scratch / "Projects" / "Arcade";
  WriteBytes(project / "Nes.LIST.CFG", "ROMDIR=" + (scratch / "nes").string() + "\r\n");
  WriteBytes(project / "Nes.LIST.CFG.DICO", "zelda \"The Legend of Zelda\"\r\nmetroid \"Metroid\"\r\nkirby \"Kirby's Adventure\"\r\n");
  const std::string tail = "[:]" + (project / "Nes.LIST.CFG").string() + "[/]futureuse[;]";
  WriteBytes(project / "Multi.LIST.CFG.MULTILIST", "Metroid (NES)" + tail + "metroid.nes\r\nPac-Man (Arcade)[:]" +
                                                       (project / "Mame.LIST.CFG").string() + "[/]futureuse[;]pacman.zip\r\n");
  auto* dialog = new TMultiEmuListDlg;
  dialog->Setup("Multi.LIST.CFG", "Multi", project.string(), scratch.string());
  QTimer::singleShot(0, dialog, [dialog, project] {
    dialog->EditSmartTextToAdd->setText(QStringLiteral("NES"));
    ombrix::studio::SetFileChooser([project](QWidget*, const QString&, const QString&, const QString&) {
      return QString::fromStdString((project / "Nes.LIST.CFG").string());
    });
    dialog->BtConfigOriginClick();
    ombrix::studio::SetFileChooser({});
  });
  return dialog;
}

// A screen's games mapped to the sub-layouts of its layout folder.
OMBRIX_WINDOW_SCENE(studio_layout_map) {
  for (const char* rom : {"pacman.zip", "mspacman.zip", "galaga.zip", "dkong.zip", "1942.zip", "xevious.zip"})
    WriteBytes(scratch / "roms" / rom, "");
  for (const char* folder : {"Neon", "Retro", "Vertical"}) fs::create_directories(scratch / "Layouts" / "Main" / folder);
  const fs::path project = scratch / "Projects" / "Arcade";
  WriteBytes(project / "Arcade.LIST.CFG", "ROMDIR=" + (scratch / "roms").string() + "\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=" +
                                              (scratch / "Layouts" / "Main").string() + "\r\n");
  WriteBytes(project / "Arcade.LIST.CFG.layoutmap",
             "1942 \"Vertical\"\r\ndkong \"Retro\"\r\ngalaga \"Vertical\"\r\nmspacman \"Neon\"\r\npacman \"Neon\"\r\n"
             "xevious \"_Default_\"\r\n");
  WriteBytes(scratch / "Projects" / "Filters" / "pac.fil", "pac\r\n");
  auto* dialog = new TLayoutMapDlg;
  dialog->Setup("Arcade.LIST.CFG", "Arcade", project.string(), scratch.string());
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->ComboFilter->setCurrentIndex(dialog->ComboFilter->findText(QStringLiteral("pac")));
    dialog->btApplyFilterClick();
    dialog->ComboSubLayout->setCurrentIndex(dialog->ComboSubLayout->findText(QStringLiteral("[Neon]")));
  });
  return dialog;
}

// Two ini files of categories, one selected.
OMBRIX_WINDOW_SCENE(studio_ini_convert) {
  WriteBytes(scratch / "metadata" / "Genre.ini", "[Shooter]\r\ngalaga\r\n");
  WriteBytes(scratch / "metadata" / "Players.ini", "[2P]\r\ndkong\r\n");
  WriteBytes(scratch / "metadata" / "Version.ini", "[0.37]\r\npacman\r\n");
  auto* dialog = new TInitConvertDialog;
  dialog->EditFolder->setText(QString::fromStdString((scratch / "metadata").string()));
  dialog->ListIniFiles();
  dialog->ListIni->item(0)->setSelected(true);
  dialog->ListIni->item(1)->setSelected(true);
  return dialog;
}

OMBRIX_WINDOW_SCENE(studio_game_list_type) { return new TGameListTypeDlg; }

// "Modify / Details" of one entry of a multi-emulator list.
OMBRIX_WINDOW_SCENE(studio_game_details) {
  auto* dialog = new TGAMEDetailsDlg;
  dialog->EditEnhDescrption->setText(QStringLiteral("Metroid (NES)"));
  dialog->EditEnhROM->setText(QStringLiteral("metroid.nes"));
  dialog->EditEnhConfig->setText(QString::fromStdString((scratch / "Projects/Arcade/Nes.LIST.CFG").string()));
  return dialog;
}
