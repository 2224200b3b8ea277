// The studio's dialogs on a copy of demo/ with a project made in it, as a cabinet owner
// has it: the screen files keep the demo's own paths, relative to the installation folder,
// and the project folder is current (as the studio keeps it).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/fs.h"
#include "studio/model/exception_commands.h"
#include "studio/model/filter_files.h"
#include "studio/model/game_list_editor.h"
#include "studio/model/layout_map.h"
#include "studio/model/startup_game.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
using Names = std::vector<std::string>;

// demo/ copied to a scratch folder, with the project "Demo" holding the demo's game-list
// screen as it stands.
struct DemoCopy {
  explicit DemoCopy(const std::string& name) : scratch(name) {
    stdfs::copy(OMBRIX_SOURCE_DIR "/demo", home, stdfs::copy_options::recursive);
    stdfs::create_directories(project);
    stdfs::copy_file(home + "/Demo.LIST.CFG", project + "/Demo.LIST.CFG");
    ombrix::fs::SetCurrentFolder(project);
  }
  ~DemoCopy() { ombrix::fs::SetCurrentFolder(scratch.Path()); }
  ScratchFolder scratch;
  std::string home = scratch / "home";
  std::string project = home + "/Projects/Demo";
};

TEST(DemoCopy, LayoutMapOfTheArcadeScreenListsItsSubLayoutsAndGames) {
  DemoCopy demo("demo_layout_map");
  LayoutMapEditor editor;
  RecordingPrompts prompts;
  editor.Setup("Demo.LIST.CFG", "Demo", demo.project, demo.home);
  ASSERT_TRUE(editor.Show(prompts)) << (prompts.messages.empty() ? "" : prompts.messages[0]);
  EXPECT_EQ(editor.SubLayoutChoices(), (Names{"[_Default_]", "[marquees]", "[snap]"}));
  EXPECT_EQ(editor.Rows(), (Names{"astro_miner \"astro_miner\"", "brick_bounce \"brick_bounce\"",
                                  "cave_runner \"cave_runner\""}));
  editor.Apply({1}, "[snap]");
  editor.Write();
  EXPECT_EQ(ReadBytes(demo.project + "/Demo.LIST.CFG.layoutmap"),
            "astro_miner \"astro_miner\"\r\nbrick_bounce \"snap\"\r\ncave_runner \"cave_runner\"\r\n");
}

TEST(DemoCopy, ExceptionsOfferTheGamesOfAGameListUnderTheInstallation) {
  DemoCopy demo("demo_exceptions");
  WriteBytes(demo.home + "/lists/Arcade.GAMELIST", "cave_runner.zip\r\nastro_miner.zip\r\n");
  WriteBytes(demo.project + "/Demo.LIST.CFG",
             ReadBytes(demo.project + "/Demo.LIST.CFG") + "GAMELIST=lists\\Arcade.GAMELIST\r\n");
  ExceptionCommands exceptions;
  exceptions.Setup("Demo.LIST.CFG", "Demo", demo.project, demo.home);
  exceptions.Show();
  EXPECT_EQ(exceptions.Games(), (Names{"astro_miner", "cave_runner"}));
}

// Filters made from an ini file of the installation's "metadata" (the conversion's default
// folder) with the project folder current land in the shipped "Projects/Filters", where the
// game-list editor offers them and moves their games.
TEST(DemoCopy, FiltersMadeFromAnIniFileAreOfferedByTheGameListEditor) {
  DemoCopy demo("demo_filters");
  ASSERT_TRUE(stdfs::is_directory(demo.home + "/Projects/Filters"));
  WriteBytes(demo.home + "/metadata/Genre.ini", "[Shooter]\r\nastro_miner\r\n[Maze]\r\ncave_runner\r\n");
  RecordingPrompts prompts;
  struct : Gauge {
    void Start(size_t) override {}
    void Step(size_t) override {}
  } gauge;
  const std::string folder = IniFolder(demo.home, "metadata");
  ASSERT_EQ(IniFiles(folder), (Names{"Genre.ini"}));
  ASSERT_TRUE(ConvertIniFiles(demo.home, folder, {"Genre.ini"}, prompts, gauge));

  GameListEditor editor(demo.home);
  editor.Setup("Demo.LIST.CFG", "Demo", demo.project, demo.home);
  ASSERT_TRUE(editor.Show(prompts)) << prompts.messages.back();
  EXPECT_EQ(editor.Roms(), (Names{"astro_miner.zip", "brick_bounce.zip", "cave_runner.zip"}));
  EXPECT_EQ(editor.FilterChoices(), (Names{"(Genre)[Maze]", "(Genre)[Shooter]", "[No Filter]"}));
  editor.ChooseFilter("(Genre)[Shooter]");
  editor.AddFiltered(prompts);
  EXPECT_EQ(editor.GameList(), (Names{"astro_miner.zip"}));
}

// The start-up game lists the demo's ROM folder; on a screen whose file is gone, nothing
// is written.
TEST(DemoCopy, StartupGameListsTheDemosRomsAndMakesNoStrayScreen) {
  DemoCopy demo("demo_startup");
  StartupGame game;
  game.Setup("Demo.LIST.CFG", demo.project, demo.home);
  game.Show();
  EXPECT_EQ(game.Roms(), (Names{"astro_miner.zip", "brick_bounce.zip", "cave_runner.zip"}));
  game.Save(true, false, 2);
  const std::string screen = ReadBytes(demo.project + "/Demo.LIST.CFG");
  EXPECT_NE(screen.find("\r\nRUNGAMEATSTART=YES\r\nRANDOMSTART=NO\r\nSTARTGAME=cave_runner\r\n"), std::string::npos);

  stdfs::remove(demo.project + "/Demo.LIST.CFG");
  EXPECT_THROW(game.Save(true, false, 0), std::exception);
  EXPECT_TRUE(studio_test::NamesIn(demo.project).empty());
}

}  // namespace
