// Board settings files, the hardware manager's settings file, the wiring map and the LED
// lines of a game's controls, the game list of a LED-Wiz folder or a user list, titles.
#include <gtest/gtest.h>

#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/game_list_entries.h"
#include "studio/hardware/model/wiring_map.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

TEST(BoardSettings, LinesOfABoardPage) {
  BoardPage page;
  page.control.fill(kNothing);
  page.intensity.fill("48");
  page.control[6] = "PLAYER 1 START";
  page.control[2] = "";  // a combo that shows no item
  page.intensity[31] = "52";
  page.pulse = 5;
  const Lines lines = BoardSettingsLines(16, page);
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "16/1:<Nothing>,48;5");
  EXPECT_EQ(lines[2], "16/3:,48;5");
  EXPECT_EQ(lines[6], "16/7:PLAYER 1 START,48;5");
  EXPECT_EQ(lines[31], "16/32:<Nothing>,52;5");
  EXPECT_EQ(BoardSettingsFileName(".\\LedWiz", 16), ".\\LedWiz\\LedWiz16.conf");
  EXPECT_EQ(BoardSettingsFileName("/cab/LedWiz/", 3), "/cab/LedWiz/LedWiz3.conf");
}

TEST(BoardSettings, LoadingALine) {
  struct Case {
    const char* line;
    // An output of 0 stands for a line without a usable port. controlIndex is a position in the
    // control list, with the Nothing entry at 0 and -1 for a name that is not in it.
    int output, controlIndex;
    const char* intensity;
    int pulse;
  } cases[] = {
      {"3/7:PLAYER 1 START,48;2", 7, 9, "48", 2},
      {"1/07:PLAYER 1 COIN,48;2", 0, 10, "48", 2},  // "07" is not a port: only the pulse counts
      {"5/3:PLAYER 9 START,40;7", 3, -1, "40", 7},  // an unknown control selects no item
      {"1/32:<Nothing>,52;9", 32, 0, "52", 7},      // the pulse is clamped to 1..7
      {"1/1:<Nothing>,1;0", 1, 0, "1", 1},
      {"1/33:<Nothing>,1;3", 0, 0, "1", 3},
  };
  for (const Case& c : cases) {
    const BoardFileLine line = ParseBoardFileLine(c.line);
    EXPECT_EQ(line.output, c.output) << c.line;
    EXPECT_EQ(line.controlIndex, c.controlIndex) << c.line;
    EXPECT_EQ(line.intensity, c.intensity) << c.line;
    EXPECT_EQ(line.pulse, c.pulse) << c.line;
  }
  // The pulse is the one required part: text in its place, a missing field and an empty line all
  // fail with the conversion error, whereas a bad port or control above is tolerated.
  for (const char* bad : {"1/1:<Nothing>,48;x", "1/1:<Nothing>,48", ""})
    EXPECT_THROW(ParseBoardFileLine(bad), ombrix::studio::ConversionError) << bad;
}

TEST(BoardSettings, HardwareManagerSettingsNeedTwoLines) {
  ScratchFolder dir("wizcfg");
  EXPECT_EQ(ReadHardwareManagerSettings(dir.Path()).ledFolder, "");
  WriteBytes(dir / "lamprigmanager.wizcfg", "/cab/LedWiz\r\n");
  EXPECT_EQ(ReadHardwareManagerSettings(dir.Path()).ledFolder, "");
  WriteHardwareManagerSettings(dir.Path(), {"/cab/LedWiz", "/usr/games/mame"});
  EXPECT_EQ(ReadBytes(dir / "lamprigmanager.wizcfg"), "/cab/LedWiz\r\n/usr/games/mame\r\n");
  const auto read = ReadHardwareManagerSettings(dir.Path());
  EXPECT_EQ(read.ledFolder, "/cab/LedWiz");
  EXPECT_EQ(read.emulatorPath, "/usr/games/mame");
}

TEST(WiringMap, ControlLinesFollowTheMapInBoardOrder) {
  ScratchFolder dir("wiring");
  // One RGB button on boards 1 and 3; board 2 has no file.
  WriteBytes(dir / "LedWiz1.conf",
             "1/1:PLAYER 1 BUTTON 1,48;2\r\n1/2:PLAYER 1 JOYUPRIGHT,30;2\r\n1/3:<Nothing>,48;2\r\n");
  WriteBytes(dir / "LedWiz3.conf", "3/9:PLAYER 1 BUTTON 1,12;4\r\n3/10:PLAYER 1 JOYUP,20;4\r\n");
  WiringMap map;
  ASSERT_TRUE(map.Load(dir.Path()));
  EXPECT_EQ(map.Lines().size(), 5u);
  Lines game;
  // Each wired output adds two lines. 1/1:PLAYER 1 BUTTON 1,48;2 gives PB:1,1;48 with the
  // intensity and SB:1,1 without it; the pulse 2 is not carried over.
  map.AppendControlLines("PLAYER 1 BUTTON 1", game);
  map.AppendControlLines("PLAYER 1 JOYUPRIGHT", game);
  // Only board 3 answers, since the whole control name has to match: board 1's JOYUPRIGHT merely
  // begins with the same text.
  map.AppendControlLines("PLAYER 1 JOYUP", game);
  map.AppendControlLines("PLAYER 2 START", game);  // not wired: nothing
  EXPECT_EQ(game, (Lines{"PLAYER 1 BUTTON 1/PB:1,1;48", "PLAYER 1 BUTTON 1/SB:1,1",
                         "PLAYER 1 BUTTON 1/PB:3,9;12", "PLAYER 1 BUTTON 1/SB:3,9",
                         "PLAYER 1 JOYUPRIGHT/PB:1,2;30", "PLAYER 1 JOYUPRIGHT/SB:1,2",
                         "PLAYER 1 JOYUP/PB:3,10;20", "PLAYER 1 JOYUP/SB:3,10"}));
  RemoveControlLines(game, "PLAYER 1 JOYUP");  // JOYUPRIGHT's lines stay
  RemoveControlLines(game, "PLAYER 1 BUTTON 1");
  EXPECT_EQ(game, (Lines{"PLAYER 1 JOYUPRIGHT/PB:1,2;30", "PLAYER 1 JOYUPRIGHT/SB:1,2"}));
  // A box is enabled when its caption occurs in the map (JOYUP occurs in JOYUPRIGHT's line).
  EXPECT_TRUE(map.IsMapped("PLAYER 1 JOYUP"));
  EXPECT_FALSE(map.IsMapped("PLAYER 2 START"));

  WiringMap none;
  EXPECT_FALSE(none.Load(dir / "missing"));
}

TEST(WiringMap, GameFilesAreOnePathComponent) {
  ScratchFolder dir("game_files");
  EXPECT_TRUE(WriteGameLedFile(dir.Path(), "_Default", {"PLAYER 1 START/PB:1,4;48"}));
  EXPECT_EQ(ReadBytes(dir / "_Default.led"), "PLAYER 1 START/PB:1,4;48\r\n");
  EXPECT_EQ(GameFileControlNames(dir / "_Default.led"), Lines{"PLAYER 1 START"});
  // A name that could lead out of the folder or into a subfolder is refused, not rewritten, and so
  // is an empty one. The backslash is refused too, though it is an ordinary file name character on
  // some platforms.
  for (const char* name : {"../escape", "sub/game", "..", "", "a\\b"})
    EXPECT_FALSE(WriteGameLedFile(dir.Path(), name, {"x"})) << name;
  EXPECT_FALSE(std::filesystem::exists(dir / "../escape.led"));
}

TEST(GameList, FromALedFolder) {
  ScratchFolder dir("led_list");
  EXPECT_EQ(GameListFromLedFolder(dir.Path()), Lines{});
  // The extension is matched in any case and stripped repeatedly, so dkong.led.led becomes dkong;
  // notes.txt is skipped.
  for (const char* file : {"pacman.led", "1942.LED", "dkong.led.led", "notes.txt"}) WriteBytes(dir / file, "");
  EXPECT_EQ(GameListFromLedFolder(dir.Path()), (Lines{"_Default", "1942", "dkong", "pacman"}));
  // An existing default file takes the place of the added _Default entry and keeps its own
  // spelling, so the list does not hold both.
  WriteBytes(dir / "_default.led", "");
  EXPECT_EQ(GameListFromLedFolder(dir.Path()), (Lines{"_default", "1942", "dkong", "pacman"}));
}

TEST(GameList, FromAUserList) {
  // Names with a .zip ending lose it and turn upper case, the others stay as given: zipzap.ZIP
  // becomes ZIPZAP beside zipzap. Sorting ignores case but the two are not merged, and _Default
  // goes in front.
  EXPECT_EQ(GameListFromUserList({"pacman.zip", "zipzap", "MsPacman.Zip", "zipzap.ZIP", "dkong"}),
            (Lines{"_Default", "dkong", "MSPACMAN", "PACMAN", "zipzap", "ZIPZAP"}));
  EXPECT_EQ(GameListFromUserList({"_DEFAULT", "a.zip"}), (Lines{"_DEFAULT", "A"}));
}

TEST(GameList, TitlesOfTheFullList) {
  GameTitles titles;
  titles.SetLines({"heading \"ignored\"", " pacman \"Pac-Man (Midway)\"", "PACMAN \"second\"",
                   "dkong \"Donkey Kong", "no quote"});
  // Lookup ignores case, and the first matching line wins over the later PACMAN.
  EXPECT_EQ(titles.Title("PacMan"), "Pac-Man (Midway)");
  EXPECT_EQ(titles.Title("dkong"), "Donkey Kong");
  // The first line is skipped as a heading, so its name has no title and comes back unchanged, as
  // _Default does below.
  EXPECT_EQ(titles.Title("heading"), "heading");
  EXPECT_EQ(titles.Title("_Default"), "_Default");
}

}  // namespace
