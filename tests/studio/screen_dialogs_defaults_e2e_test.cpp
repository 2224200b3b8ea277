// New list screens made only through the studio's dialogs, then the real front end on them,
// headless: a screen without a template ("_[Others]_") starts its games as "<game>.zip", and
// a screen of the shipped MAME template passes its own Check Screen and starts its games.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "studio/forms/folder_browser.h"
#include "studio/forms/screen_properties_dlg.h"
#include "studio/model/configuration_check.h"
#include "studio/model/game_list_editor.h"
#include "studio/model/studio_project.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using e2e::ReadFile;
using e2e::WriteFile;

// A studio folder as installed (templates and layouts), its project "Arcade" and a ROM
// folder; the screen "Mame.LIST.CFG" made through New Screen's properties dialog with the
// template `templateName`, the fake emulator chosen and the ROM folder picked in the folder
// dialog.
struct NewScreen {
  NewScreen(const char* name, const char* templateName) : studio(name) {
    const stdfs::path demo = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects";
    stdfs::create_directories(studio / "Projects");
    for (const char* sub : {"EmulatorTemplates", "Layouts"})
      stdfs::copy(demo / sub, studio / ("Projects/" + std::string(sub)), stdfs::copy_options::recursive);
    for (const char* rom : {"astro_miner.zip", "bolt_runner.zip"}) studio_test::WriteBytes(Roms() + "/" + rom, "");
    StudioProject project(studio.Path(), prompts);
    EXPECT_EQ(project.CreateProject("Arcade"), NewProjectResult::Created);
    projectFolder = project.ProjectFolder();

    TSimplePropertiesDlg dlg;
    dlg.Setup("Mame.LIST.CFG", "Mame", projectFolder, studio.Path());
    dlg.show();
    const int index = dlg.ComboBoxEmulator->findText(QString::fromLatin1(templateName));
    EXPECT_GE(index, 0) << templateName;
    dlg.ComboBoxEmulator->setCurrentIndex(index);
    emit dlg.ComboBoxEmulator->activated(index);
    dlg.EditEmulator->setText(QStringLiteral(FAKE_EMULATOR_PATH));
    SetFolderChooser([this](QWidget*, const QString&) { return QString::fromStdString(Roms()); });
    dlg.btbrowserom->click();
    SetFolderChooser({});
    dlg.btOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
  std::string Roms() const { return studio / "roms"; }
  std::string Screen() const { return projectFolder + "/Mame.LIST.CFG"; }

  // The front end started on the screen; the second game of the list is started
  // (PLAYER1_START), then Escape. What the emulator got.
  std::string RunSecondGame() const {
    const std::string home = studio.Path();
    WriteFile(home, "config.ombrix", "ConfigName=" + Screen() + "\r\n");
    WriteFile(home, "Ombrixfe.key", "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\nPLAYER1_START=49\r\n");
    WriteFile(home, "input.txt", "1500 key 40\n2000 key 49\n4000 key 27\n");
    const std::string record = home + "/launched.txt";
    const auto result = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                                 {"OMBRIX_MAX_SECONDS", "8"},
                                                 {"OMBRIX_DEBUG_LOG", home + "/debug.log"},
                                                 {"FAKE_EMU_OUT", record}});
    EXPECT_TRUE(result.ended);
    return ReadFile(record) + "\n" + ReadFile(home + "/debug.log");
  }

  studio_test::ScratchFolder studio;
  studio_test::RecordingPrompts prompts;
  std::string projectFolder;
};

TEST(NewScreenWithTheFrontEnd, WithoutATemplateItsGamesStartAsZipFiles) {
  NewScreen s("new_others", "_[Others]_");
  const std::string screen = ReadFile(s.Screen());
  EXPECT_NE(screen.find("USEROMEXTENSION=YES\r\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("MULTIEXTENSION=NO\r\n"), std::string::npos) << screen;
  const std::string launched = s.RunSecondGame();
  EXPECT_EQ(e2e::FindInOrder(launched, {"arg \"" FAKE_EMULATOR_PATH "\"", "arg \"" + s.Roms() + "/bolt_runner.zip\"", "end"}),
            -1)
      << launched;
}

TEST(NewScreenWithTheFrontEnd, OfTheMameTemplatePassesItsCheckAndStartsItsGames) {
  NewScreen s("new_mame", "MAME");
  // The game list, as the game-list editor writes it: every ROM of the folder.
  GameListEditor editor(s.studio.Path());
  editor.Setup("Mame.LIST.CFG", "Mame", s.projectFolder, s.studio.Path());
  ASSERT_TRUE(editor.Show(s.prompts));
  editor.AddFiltered(s.prompts);
  editor.WriteGameList();
  editor.Close();

  const std::vector<std::string> report = CheckScreenFile(s.Screen(), s.studio.Path());
  std::string errors;
  for (const std::string& line : report)
    if (KindOfReportLine(line) == ReportLineKind::Error) errors += line + "\n";
  EXPECT_EQ(errors, "") << ReadFile(s.Screen());
  // The template's command line with options is not quoted, and needs not be.
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "S: Command Line not Quoted , but no space detected in paths => ok :-rompath [ROMDIR] [ROMNAME]"),
            report.end());

  const std::string launched = s.RunSecondGame();
  EXPECT_EQ(e2e::FindInOrder(launched, {"arg \"" FAKE_EMULATOR_PATH "\"", "arg \"-rompath\"", "arg \"" + s.Roms() + "/\"",
                                        "arg \"bolt_runner\"", "end"}),
            -1)
      << launched;
}

}  // namespace
