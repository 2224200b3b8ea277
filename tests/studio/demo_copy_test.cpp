// The studio's dialogs on a copy of demo/ with a project made in it, as a cabinet owner
// has it: the screen files keep the demo's own paths, relative to the installation folder,
// and the project folder is current (as the studio keeps it).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/fs.h"
#include "studio/model/exception_commands.h"
#include "studio/model/layout_map.h"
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

}  // namespace
