// Files written by the list editors, then the real front end, headless, on them: the list a
// screen shows, the emulator each game of a multi-emulator list starts with, and the
// sub-layout a layout map gives a game.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/video/picture.h"
#include "studio/model/display_names_editor.h"
#include "studio/model/game_list_editor.h"
#include "studio/model/layout_map.h"
#include "studio/model/multi_emulator_list.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::WriteBytes;

// The installation's own list layout: a text list of 9 rows of 40 pixels at (30, 70),
// 260 wide, the snapshot, marquee and info zones on the right.
const stdfs::path kListLayout = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/Layouts/default_list";
constexpr uint16_t kRed = 0xF800;

// The keys every screen of these tests has besides its list keys.
std::string DisplayKeys(const ListEditorFolders& f, const std::string& layoutFolder = "default_list") {
  return "TEMPLATEDIR=" + (f.studio / ("Projects/Layouts/" + layoutFolder)) +
         "\r\nRESOLUTIONX=640\r\nRESOLUTIONY=480\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=640\r\n"
         "WINDOWHEIGHT=480\r\nMUSICENABLED=NO\r\nSOUNDENABLED=NO\r\nSCREENSAVER=NO\r\nGLOBAL=NO\r\n"
         "CREDITS=NO\r\nTESTFOLDERTIME=NO\r\n";
}

// An installation in the studio folder: the list layout, the keys and "config.ombrix"
// naming the project's screen `screen`.
void MakeInstallation(const ListEditorFolders& f, const std::string& screen) {
  stdfs::create_directories(f.studio / "Projects/Layouts");
  stdfs::copy(kListLayout, f.studio / "Projects/Layouts/default_list", stdfs::copy_options::recursive);
  WriteBytes(f.studio / "config.ombrix", "ConfigName=" + f.Screen(screen) + "\r\n");
  WriteBytes(f.studio / "Ombrixfe.key", "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\nPLAYER1_START=49\r\n");
}

struct FrontEndRun {
  std::string frames;
  std::string messages;
};

FrontEndRun RunFrontEnd(const ListEditorFolders& f, const std::string& script,
                const std::map<std::string, std::string>& env = {}) {
  FrontEndRun run{f.studio / "frames", {}};
  stdfs::create_directories(run.frames);
  WriteBytes(f.studio / "input.txt", script);
  std::map<std::string, std::string> all = {{"OMBRIX_INPUT_SCRIPT", f.studio / "input.txt"},
                                            {"OMBRIX_FRAME_DUMP", run.frames},
                                            {"OMBRIX_MESSAGE_LOG", f.studio / "messages.log"},
                                            {"OMBRIX_MAX_SECONDS", "30"}};
  all.insert(env.begin(), env.end());
  const auto result = e2e::RunOmbrix(f.studio.Path(), "", all, 60000);
  EXPECT_TRUE(result.started && result.ended);
  run.messages = ReadBytes(f.studio / "messages.log");
  return run;
}

std::optional<ombrix::video::Picture> Frame(const FrontEndRun& run, const std::string& name) {
  return ombrix::video::LoadPicture(run.frames + "/" + name + ".png");
}

// The game list, the exclusion list and the dictionary are made by the editors on a folder
// of six games; a second installation holds only the four games left in its folder and a
// dictionary written by hand. Both show the same frame: the list's four rows with the titles.
TEST(ListEditorsE2E, ListExclusionAndTitlesWrittenByTheEditorsAreWhatTheScreenShows) {
  ListEditorFolders edited("e2e_edited");
  MakeInstallation(edited, "Arcade.LIST.CFG");
  edited.AddRoms({"1942.zip", "dkong.zip", "galaga.zip", "mappy.zip", "pacman.zip", "xevious.zip"});
  edited.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + edited.Roms() + "/\r\nROMEXTENSION=zip\r\n" + DisplayKeys(edited));
  edited.WriteFilter("Picks", "DKONG\r\ngalaga\r\npacman\r\nxevious\r\n");
  WriteBytes(edited.studio / "metadata/fulllist.txt",
             "Name:             Description:\r\n1942              \"1942 (Revision B)\"\r\n"
             "dkong             \"Donkey Kong (US set 1)\"\r\npacman            \"Pac-Man (Midway)\"\r\n"
             "xevious           \"X\xc3\xa9vious (Namco)\"\r\n");
  RecordingPrompts prompts;
  {
    GameListEditor games(edited.studio.Path());
    games.Setup("Arcade.LIST.CFG", "Arcade", edited.Project(), edited.studio.Path());
    ASSERT_TRUE(games.Show(prompts));
    games.ChooseFilter("Picks");
    games.AddFiltered(prompts);
    games.AddSelected({0});  // 1942.zip
    games.WriteGameList();
    games.ExcludeMode = true;
    ASSERT_TRUE(games.Show(prompts));
    games.AddSelected({2});  // galaga.zip
    games.WriteExcludeList();
  }
  {
    DisplayNamesEditor names;
    names.Setup("Arcade.LIST.CFG", "Arcade", edited.Project(), edited.studio.Path());
    names.Show(prompts);
    Gauge gauge;
    names.FindMatchingNames(prompts, gauge);
    names.ReplaceInValues({" (us set 1)", " (us set 1)"}, {"", ""});
    names.Save();
  }
  ASSERT_TRUE(prompts.messages.empty());
  const std::string screen = edited.Screen("Arcade.LIST.CFG");
  ASSERT_EQ(ReadBytes(screen + ".GAMELIST"), "1942.zip\r\ndkong.zip\r\ngalaga.zip\r\npacman.zip\r\nxevious.zip\r\n");
  ASSERT_EQ(ReadBytes(screen + ".EXCLUDELIST"), "galaga.zip\r\n");

  ListEditorFolders byHand("e2e_by_hand");
  MakeInstallation(byHand, "Arcade.LIST.CFG");
  byHand.AddRoms({"1942.zip", "dkong.zip", "pacman.zip", "xevious.zip"});
  WriteBytes(byHand.Project() + "/titles.txt",
             "1942 \"1942 (Revision B)\"\r\ndkong \"Donkey Kong\"\r\npacman \"Pac-Man (Midway)\"\r\n"
             "xevious \"X\xc3\xa9vious (Namco)\"\r\n");
  byHand.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + byHand.Roms() + "/\r\nROMEXTENSION=zip\r\nDICTIONNARY=" +
                                            byHand.Project() + "/titles.txt\r\n" + DisplayKeys(byHand));

  const char* script = "1900 snap list\n2000 key 27\n";
  const FrontEndRun editedRun = RunFrontEnd(edited, script);
  const FrontEndRun byHandRun = RunFrontEnd(byHand, script);
  EXPECT_EQ(editedRun.messages, "");
  const auto shown = Frame(editedRun, "list");
  const auto expected = Frame(byHandRun, "list");
  const auto background = ombrix::video::LoadPicture((kListLayout / "background.png").string());
  ASSERT_TRUE(shown && expected && background);
  ASSERT_EQ(shown->width, 640);
  EXPECT_TRUE(shown->pixels == expected->pixels);
  // Four rows hold a title; below them the background shows through.
  for (int row = 0; row < 9; ++row) {
    int drawn = 0;
    for (int y = 70 + 40 * row; y < 110 + 40 * row; ++y)
      for (int x = 30; x < 290; ++x) drawn += shown->At(x, y) != background->At(x, y);
    EXPECT_EQ(drawn > 100, row < 4) << "row " << row << ": " << drawn;
  }
}

// A screen gathering games of two other screens: each game starts with the emulator of the
// screen it came from.
TEST(ListEditorsE2E, MultiEmulatorListStartsEachGameWithItsOwnScreensEmulator) {
  ListEditorFolders f("e2e_multi");
  MakeInstallation(f, "Multi.LIST.CFG");
  for (const char* emulator : {"nes/nes_emulator", "arcade/arcade_emulator"}) {
    stdfs::create_directories(stdfs::path(f.studio / ("emulators/" + std::string(emulator))).parent_path());
    stdfs::copy_file(FAKE_EMULATOR_PATH, f.studio / ("emulators/" + std::string(emulator)));
  }
  WriteBytes(f.studio / "nes/zelda.nes", "");
  WriteBytes(f.studio / "nes/metroid.nes", "");
  f.AddRoms({"pacman.zip"});
  f.WriteScreen("Nes.LIST.CFG", "ROMDIR=" + (f.studio / "nes/") + "\r\nROMEXTENSION=nes\r\nMAMEEXE=" +
                                    (f.studio / "emulators/nes/nes_emulator") + "\r\nCOMMANDLINE=[ROMNAME]\r\n" +
                                    DisplayKeys(f));
  f.WriteScreen("Nes.LIST.CFG.DICO", "zelda \"The Legend of Zelda\"\r\n");
  WriteBytes(f.Project() + "/arcade.txt", "pacman.zip\r\n");
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "/\r\nUseGameList=YES\r\nGAMELIST=" + f.Project() +
                                       "/arcade.txt\r\nMAMEEXE=" + (f.studio / "emulators/arcade/arcade_emulator") +
                                       "\r\nCOMMANDLINE=-rom [ROMNAME]\r\n" + DisplayKeys(f));
  f.WriteScreen("Multi.LIST.CFG", "ROMDIR=" + f.Roms() + "/\r\nMAMEEXE=" + (f.studio / "emulators/none") +
                                      "\r\nCOMMANDLINE=[ROMNAME]\r\n" + DisplayKeys(f));
  MultiEmulatorListEditor editor;
  editor.Setup("Multi.LIST.CFG", "Multi", f.Project(), f.studio.Path());
  editor.Show();
  editor.ChooseOrigin(f.Screen("Nes.LIST.CFG"));
  ASSERT_EQ(editor.Available(), (std::vector<std::string>{"metroid.nes", "zelda.nes"}));
  editor.AddOne(1);
  editor.ChooseOrigin(f.Screen("Arcade.LIST.CFG"));
  editor.AddSmartText = true;
  editor.SmartText = "Arcade";
  editor.AddAll();
  editor.Write();
  ASSERT_EQ(ReadBytes(f.Screen("Multi.LIST.CFG.MULTILIST")),
            "The Legend of Zelda[:]" + f.Screen("Nes.LIST.CFG") + "[/]futureuse[;]zelda.nes\r\npacman(Arcade)[:]" +
                f.Screen("Arcade.LIST.CFG") + "[/]futureuse[;]pacman.zip\r\n");

  const std::string record = f.studio / "emulator_runs.txt";
  const FrontEndRun run = RunFrontEnd(f, "1900 key 49\n2500 key 40\n3000 key 49\n3600 key 27\n", {{"FAKE_EMU_OUT", record}});
  EXPECT_EQ(run.messages, "");
  const std::string runs = ReadBytes(record);
  const std::string zelda = "arg \"" + (f.studio / "emulators/nes/nes_emulator") + "\"\narg \"zelda\"\ncwd";
  const std::string pacman =
      "arg \"" + (f.studio / "emulators/arcade/arcade_emulator") + "\"\narg \"-rom\"\narg \"pacman\"\ncwd";
  const size_t first = runs.find(zelda);
  EXPECT_NE(first, std::string::npos) << runs;
  EXPECT_NE(runs.find(pacman, first), std::string::npos) << runs;
}

// A layout map that gives galaga the sub-layout Neon, whose background is red: the frame is
// red while galaga is selected, and the screen's own layout shows for the other games.
TEST(ListEditorsE2E, LayoutMapGivesAGameItsSubLayout) {
  ListEditorFolders f("e2e_map");
  MakeInstallation(f, "Arcade.LIST.CFG");
  const stdfs::path layouts = f.studio / "Projects/Layouts";
  stdfs::copy(kListLayout, layouts / "Games", stdfs::copy_options::recursive);
  stdfs::copy(kListLayout, layouts / "Games/Neon", stdfs::copy_options::recursive);
  ombrix::video::RgbImage red{640, 480, {}};
  for (int i = 0; i < 640 * 480; ++i) red.rgb.insert(red.rgb.end(), {255, 0, 0});
  ASSERT_TRUE(ombrix::video::SavePng((layouts / "Games/Neon/background.png").string(), red));
  f.AddRoms({"dkong.zip", "galaga.zip", "pacman.zip"});
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "/\r\nROMEXTENSION=zip\r\n" + DisplayKeys(f, "Games"));
  LayoutMapEditor editor;
  editor.Setup("Arcade.LIST.CFG", "Arcade", f.Project(), f.studio.Path());
  RecordingPrompts prompts;
  ASSERT_TRUE(editor.Show(prompts));
  ASSERT_EQ(editor.SubLayoutChoices(), (std::vector<std::string>{"[_Default_]", "[Neon]"}));
  editor.Apply({1}, "[Neon]");
  editor.Write();
  ASSERT_EQ(ReadBytes(editor.MapPath()), "dkong \"dkong\"\r\ngalaga \"Neon\"\r\npacman \"pacman\"\r\n");

  const FrontEndRun run = RunFrontEnd(f, "1900 snap dkong\n2000 key 40\n3900 snap galaga\n4000 key 40\n"
                                 "5900 snap pacman\n6000 key 27\n");
  EXPECT_EQ(run.messages, "");
  const auto dkong = Frame(run, "dkong"), galaga = Frame(run, "galaga"), pacman = Frame(run, "pacman");
  ASSERT_TRUE(dkong && galaga && pacman);
  EXPECT_NE(dkong->At(5, 5), kRed);
  EXPECT_EQ(galaga->At(5, 5), kRed);
  EXPECT_NE(pacman->At(5, 5), kRed);
}

}  // namespace
