// The filter grid, layout media, media name fall-back and the screen saver's bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "common/layout_scramble.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/built_in_screens.h"
#include "frontend/app/layout_media.h"
#include "frontend/app/media_lookup.h"
#include "frontend/app/screen_saver.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/app/screen_state.h"
#include "frontend/scripting/scripting_services.h"
#include "frontend/app/window_messages.h"
#include "frontend/display/display_engine.h"
#include "platform/input/input.h"
#include "platform/video/display.h"
#include "platform/win/clock.h"
#include "tests/media/media_files.h"

namespace {

namespace fs = std::filesystem;

// The screen savers' timing is read on the virtual clock.
const bool kVirtualClock = [] {
  // Done while the globals are initialised, so the variable is set before the first test can read
  // the clock. The constant exists only for this side effect.
  setenv("OMBRIX_CLOCK", "virtual", 1);
  return true;
}();

// The random suffix keeps runs apart. The slash at the end is part of the result: callers append
// file names directly, and the tested code gets the same string as its folder setting.
std::string MakeFolder(const std::string& name) {
  const fs::path p = fs::path(::testing::TempDir()) /
                     ("ombrix_screens_" + name + "_" + std::to_string(std::random_device{}()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string() + "/";
}

void Write(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the tested code can read the file
  // at once. A file already there is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, just like an empty one; where the difference matters
// the tests ask fs::exists as well.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Subtracts the constant from each byte modulo 256, so the conversion under test has to add it
// back. Small bytes wrap round to high values, and the same addition restores them.
std::string Scramble(std::string bytes) {
  for (char& c : bytes) c = static_cast<char>(static_cast<uint8_t>(c) - ombrix::kPictureScrambleConstant);
  return bytes;
}

// The expected cells follow from row * 12 + column. Numbers 0 to 9 are digits and higher ones
// count on from 'A': (1, 0) is 12, so 'C', and (2, 11) is 35, so 'Z'. Row 3 goes on past the
// letters, from '[' at 36 to '`' at 41; these characters stand for the commands.
TEST(FilterGrid, CellsHoldDigitsLettersAndCommands) {
  EXPECT_EQ(FilterCellChar(0, 0), '0');
  EXPECT_EQ(FilterCellChar(0, 9), '9');
  EXPECT_EQ(FilterCellChar(0, 10), 'A');
  EXPECT_EQ(FilterCellChar(1, 0), 'C');
  EXPECT_EQ(FilterCellChar(2, 11), 'Z');
  EXPECT_EQ(FilterCellChar(3, 0), '[');
  EXPECT_EQ(FilterCellChar(3, 5), '`');
}

// Rows 0 to 2 have twelve cells and row 3 has six, so going down from (2, 8) lands on (3, 5).
// Going down from row 3 leads to row 0 one column further right, (3, 5) to (0, 6), with column 11
// wrapping to 0. Up from row 0 ends on the last cell. Right and left treat the grid as one line of
// cells joined at its ends.
TEST(FilterGrid, CursorMovesWrapAsTheGridDoes) {
  struct Case {
    void (*move)();
    int row, column, toRow, toColumn;
  };
  const Case cases[] = {
      {FilterCursorDown, 2, 8, 3, 5},  {FilterCursorDown, 2, 9, 3, 5},
      {FilterCursorDown, 3, 5, 0, 6},  {FilterCursorDown, 3, 5 + 6, 0, 0},
      {FilterCursorUp, 0, 0, 3, 5},    {FilterCursorUp, 0, 9, 3, 5},
      {FilterCursorUp, 2, 4, 1, 4},    {FilterCursorRight, 3, 5, 0, 0},
      {FilterCursorRight, 0, 11, 1, 0}, {FilterCursorLeft, 0, 0, 3, 5},
      {FilterCursorLeft, 1, 0, 0, 11}, {FilterCursorLeft, 2, 3, 2, 2},
  };
  for (const Case& c : cases) {
    // The moves take no arguments and work on these two globals, so each case sets both first.
    FilterCursorRow = c.row;
    FilterCursorColumn = c.column;
    c.move();
    EXPECT_EQ(FilterCursorRow, c.toRow) << c.row << "," << c.column;
    EXPECT_EQ(FilterCursorColumn, c.toColumn) << c.row << "," << c.column;
  }
}

TEST(CreditsLine, InsertCoinOnlyForZero) {
  EXPECT_EQ(CreditsLineText("0"), "Insert Coin");
  EXPECT_EQ(CreditsLineText("3"), "Credits:3");
  EXPECT_EQ(CreditsLineText("-1"), "Credits:-1");
}

TEST(LayoutMedia, ScrambledPicturesComeBackByteForByteAndGoOnlyWithTheirTwin) {
  auto& c = FrontEndConfig;
  const std::string folder = MakeFolder("convert");
  // The signature holds CR, LF and 0x1A, bytes that a text mode conversion could change.
  std::string png = "\x89PNG\r\n\x1a\n";
  // Multiples of 7 modulo 256 run through all 256 byte values, so the wrap in the scramble is
  // tested for each of them.
  for (int i = 0; i < 10000; ++i) png += static_cast<char>(i * 7);  // more than two blocks
  Write(folder + "Layout.omb", Scramble(png));
  Write(folder + "Custom0.omb", "");
  Write(folder + "Custom3.png", "plain");  // no scrambled twin
  c.TEMPLATEDIR = folder;
  ResolveLayoutPictures();
  // Two files are converted, Layout and the empty Custom0, yet 1 is expected: the value acts as a
  // flag and not as a count.
  EXPECT_EQ(PicturesConverted, 1);
  EXPECT_EQ(Read(folder + "Layout.png"), png);
  ASSERT_TRUE(fs::exists(folder + "Custom0.png"));
  EXPECT_EQ(fs::file_size(folder + "Custom0.png"), 0u);

  // Opening the exit password screen keeps them; the exit removes them.
  PasswordScreenOpen = 1;
  DeleteConvertedLayoutPictures();
  EXPECT_TRUE(fs::exists(folder + "Layout.png"));
  PasswordScreenOpen = 0;

  // Removed only in the folder they were made in, even after a switch to another layout.
  const std::string other = MakeFolder("other");
  // This folder has a scrambled file and its twin as well, so a deletion that followed the current
  // TEMPLATEDIR would take Layout.png from here.
  Write(other + "Layout.omb", "x");
  Write(other + "Layout.png", "kept");
  c.TEMPLATEDIR = other;
  DeleteConvertedLayoutPictures();
  EXPECT_FALSE(fs::exists(folder + "Layout.png"));
  EXPECT_FALSE(fs::exists(folder + "Custom0.png"));
  EXPECT_TRUE(fs::exists(folder + "Custom3.png"));
  EXPECT_TRUE(fs::exists(folder + "Layout.omb"));
  EXPECT_EQ(Read(other + "Layout.png"), "kept");

  // Nothing scrambled: nothing converted.
  const std::string plain = MakeFolder("plain");
  c.TEMPLATEDIR = plain;
  ResolveLayoutPictures();
  EXPECT_EQ(PicturesConverted, 0);
}

TEST(LayoutMedia, OlderLayoutCheckListsEveryMissingFileInOneBox) {
  auto& c = FrontEndConfig;
  const std::string folder = MakeFolder("check");
  const std::string log = folder + "messages.log";
  setenv("OMBRIX_VIDEO", "headless", 1);
  setenv("OMBRIX_MESSAGE_LOG", log.c_str(), 1);
  Write(folder + "FullList.txt", "");
  Write(folder + "Layout.omb", Scramble("png"));
  Write(folder + "Layout.cfg", "");
  Write(folder + "ListSelection.png", "");
  c.METADATADIR = folder;
  c.TEMPLATEDIR = folder;
  // SNAP and CUSTOM1 are on while their fall-back pictures are missing, and the saver's folder was
  // never created; each accounts for one expected line.
  c.LIST_VISIBLE = "NO";
  c.MARQUEE_VISIBLE = "NO";
  c.SNAP_VISIBLE = "YES";
  c.LISTTXT_VISIBLE = "YES";
  c.CUSTOM1_VISIBLE = "YES";
  c.CUSTOM2_VISIBLE = c.CUSTOM3_VISIBLE = c.CUSTOM0_VISIBLE = c.CUSTOM4_VISIBLE = "NO";
  c.SCREENSAVER = "YES";
  c.SCREENSAVERDIR = folder + "saver/";
  c.SCREENSAVEREXTENSION = "png";
  EXPECT_EQ(CheckConfigFiles(), 0);
  const std::string text = Read(log);
  // The search wants these lines in this order with nothing between them, so an extra missing file
  // among them breaks the match. What stands before them, such as the box's caption, is left open.
  const std::string expected = folder + "missingSnapShot.png does not exist.\r\n" + folder +
                               "ListBkGround.png does not exist.\r\n" + folder +
                               "MissingCustom1.png does not exist.\r\n" + folder +
                               "saver/ no Picture found.\r\n" +
                               "Please check your Config File using OmbrixManager.exe.";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  // The scrambled layout picture was converted on the way.
  EXPECT_EQ(Read(folder + "Layout.png"), "png");
  EXPECT_EQ(PicturesConverted, 1);

  // Folders written with "/" that the reader gave a "\\": the lines name the files natively.
  fs::remove(log);
  c.METADATADIR = c.TEMPLATEDIR = folder + "\\";
  c.SCREENSAVERDIR = folder + "saver/\\";
  EXPECT_EQ(CheckConfigFiles(), 0);
  // The same text as before: the added backslash must neither hide the files that exist nor show
  // up in the lines.
  EXPECT_NE(Read(log).find(expected), std::string::npos) << Read(log);
  c.METADATADIR = c.TEMPLATEDIR = folder;

  // Everything there: no box.
  Write(folder + "missingSnapShot.png", "");
  Write(folder + "ListBkGround.png", "");
  Write(folder + "MissingCustom1.png", "");
  // The saver's folder still has no picture, so its check is switched off for the case without a
  // box.
  c.SCREENSAVER = "NO";
  // With the old log gone, a new one can only come from another box.
  fs::remove(log);
  EXPECT_EQ(CheckConfigFiles(), 1);
  EXPECT_FALSE(fs::exists(log));
  unsetenv("OMBRIX_MESSAGE_LOG");
}

TEST(MediaLookup, CloneWithoutPictureTakesItsParentsOnlyWithTheCloneList) {
  auto& c = FrontEndConfig;
  const std::string folder = MakeFolder("clones");
  Write(folder + "pacman.png", "");
  Write(folder + "mspacman.png", "");
  c.SNAPEXTENSION = "png";
  const std::string list = folder + "clonelist.txt";
  // The names are in capitals and without extension, while the lookups below use names like
  // "puckman.png"; the lookup has to bridge both.
  Write(list, "PUCKMAN \"pacman\"\r\nMSPACMAN \"pacman\"\r\nPACMANF \"pacman\"\r\n"
              "HANGLYMAN \"pacman\"\r\n");
  CloneMap.LoadByName(list);
  struct Case {
    bool loaded;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {true, "puckman.png", "pacman.png"},   // clone without a picture
      {true, "mspacman.png", "mspacman.png"},  // a clone with its own picture
      {true, "galaga.png", "galaga.png"},    // not a clone
      {false, "puckman.png", "puckman.png"},  // no clone list
  };
  for (const Case& k : cases) {
    // CloneMap stays filled for all cases and only this flag changes, so the last case shows that
    // its entries are ignored while the flag is 0.
    CloneListLoaded = k.loaded ? 1 : 0;
    EXPECT_EQ(ResolveMediaName(folder, k.name), k.expected) << k.name << " " << k.loaded;
  }
  CloneListLoaded = 0;
}

TEST(ScreenSaver, VideoSaversWithoutVideosOrZonesReturnAtOnce) {
  auto& c = FrontEndConfig;
  GameListStore.SaverVideos.Clear();
  // Above the upper bound on purpose: after the calls the configuration itself must hold 15.
  c.SCREENSAVERVIDEOMAX = 20;
  for (int mode : {0, 1, 2}) {
    c.SCREENSAVERVIDEOMODE = mode;
    StartScreenSaver();  // would never end without a video
  }
  EXPECT_EQ(c.SCREENSAVERVIDEOMAX, 15);
}

TEST(ScreenSaver, VideoZonesKeepTheListFrameRateAndEndOnATap) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  // FrontEndConfig is shared by the tests of this process, so what earlier ones left in it is
  // reset first.
  c.ResetDefaults();
  c.RESOLUTIONX = c.LayoutWidth = 320;
  c.RESOLUTIONY = c.LayoutHeight = 240;
  d.UseFlipChain = false;
  d.SetPresentSize(320, 240);
  ASSERT_TRUE(d.InitDirectDraw(320, 240, 16, 0x0C));
  const std::string folder = MakeFolder("video_zones");
  fs::copy_file(media_test::SplitThenGreenVideo(), folder + "a.avi");
  c.SCREENSAVERVIDEODIR = folder;
  c.SCREENSAVERUSEVIDEOSOUND = "NO";
  GameListStore.SaverVideos.Assign({"a.avi"});
  // A tap (down and up at once) of an end key 1000 ms into each run; a limit in case it is missed.
  const std::string script = folder + "input.txt";
  Write(script, "1000 key 40\n");
  setenv("OMBRIX_INPUT_SCRIPT", script.c_str(), 1);
  // The limit is a reading of the clock and not a span from here, so the seconds already gone are
  // added: a tick count of 45000 gives 45 + 20 = 65.
  setenv("OMBRIX_MAX_SECONDS", std::to_string(ombrix::win::GetTickCount() / 1000 + 20).c_str(), 1);
  for (const int mode : {1, 2}) {
    c.SCREENSAVERVIDEOMODE = mode;
    c.SCREENSAVERVIDEOMAX = 15;
    // The script's 1000 ms count anew for each mode. That takes fresh input state, a new start and
    // a new mark for the start of the loop, all before the saver runs.
    ombrix::input::ResetInputForTest();
    ombrix::input::StartInput();
    ombrix::input::MarkMessageLoopStart();
    ResetWindowMessagesForTest();
    const uint32_t start = ombrix::win::GetTickCount();
    // The counter goes on from earlier frames, so only its growth during the saver is used.
    const uint64_t frames = ombrix::video::GetDisplay().PresentedFrameCount();
    StartScreenSaver();
    const uint32_t elapsed = ombrix::win::GetTickCount() - start;
    const uint64_t presented = ombrix::video::GetDisplay().PresentedFrameCount() - frames;
    EXPECT_GE(elapsed, 1000u) << mode;
    // The tap comes at 1000 ms and is noticed one idle pass of 16 ms later at most.
    EXPECT_LE(elapsed, 1016u) << mode;
    // One frame per idle pass of 16 ms, as the list screen.
    EXPECT_GE(presented + 1, elapsed / 16) << mode;
  }
  // Environment, input state and display outlive the test, so they are put back for the tests that
  // follow.
  unsetenv("OMBRIX_INPUT_SCRIPT");
  unsetenv("OMBRIX_MAX_SECONDS");
  ombrix::input::ResetInputForTest();
  ResetWindowMessagesForTest();
  d.ReleaseSurfaces();
  fs::remove_all(folder);
}

TEST(ScreenSaver, BouncingZonesTurnAtTheEdges) {
  struct Case {
    // In the direction the low bit means left and the next one up: 0 is right and down, 1 left and
    // down, 2 right and up, 3 left and up. A side edge flips the low bit, the top or bottom flips
    // the other.
    int x, y, direction, toDirection;
  };
  // 320 x 240 screen, zone size 100, speed 4 x 3.
  const Case cases[] = {
      {219, 50, 0, 1},   // right edge moving right and down: left and down
      {2, 50, 1, 0},     // left edge: right and down
      {50, 139, 0, 2},   // bottom: right and up
      {50, 1, 3, 1},     // top moving left and up: left and down
      {219, 139, 0, 3},  // corner: both turns
      {100, 100, 2, 2},  // free
  };
  for (const Case& k : cases) {
    int x = k.x, y = k.y, direction = k.direction;
    // The zone's corner can go as far as 320 - 100 = 220 and 240 - 100 = 140. From (219, 139) the
    // step would lead to (223, 142), past both limits, so direction 0 becomes 3 in a single call.
    MoveBouncingZone(x, y, direction, 4, 3, 100, 320, 240);
    EXPECT_EQ(direction, k.toDirection) << k.x << "," << k.y;
  }
}

TEST(MediaLookup, PluginGetsTheSelectedGamesNames) {
  auto& c = FrontEndConfig;
  PictureListActive = 0;
  NoGamesFound = 0;
  MainListClear(false);
  MainListAddItem(false, "puckman.png", "Puck Man");
  GameListStore.GameNames.Clear();
  GameListStore.GameNames.Add("puckman");
  // With several extensions switched off, the one in ROMEXTENSION is joined to the game's name,
  // which gives puckman.zip below.
  c.MULTIEXTENSION = "NO";
  c.ROMEXTENSION = "zip";
  c.MAMEEXE = "C:\\Emu\\mame.exe";
  c.USETRANSFILE = "NO";
  c.CONFIGNAME = "";
  ActiveScreenFile = "Screens\\Arcade.cfg";
  PluginSlot& slot = PluginSlots[3];
  slot.Loaded = 1;
  UpdatePluginGameVariables(3);
  // A reference into the slot, so the checks after the second update see the new values.
  const CScriptObject& o = slot.Object;
  EXPECT_EQ(o.ROM, "puckman");
  EXPECT_EQ(o.ROMFILENAME, "puckman.zip");
  EXPECT_EQ(o.ROMTITLE, "Puck Man");
  EXPECT_EQ(o.CONFIGNAME, "Arcade.cfg");
  EXPECT_EQ(o.CONFIGTITLE, "Arcade.cfg");
  // The screen's path is kept whole here and cut to its last part for CONFIGNAME. MAMEEXE is split
  // in the same way into a folder without its final backslash and the program's name.
  EXPECT_EQ(o.CONFIGFILENAME, "Screens\\Arcade.cfg");
  EXPECT_EQ(o.EMULATORDIR, "C:\\Emu");
  EXPECT_EQ(o.EMULATOREXE, "mame.exe");
  // With translation off, scripts get this fixed sentence instead of a name.
  EXPECT_EQ(o.TRANSLATEDROM, "CONFIG DOESN'T USE ROMNAME TRANSLATOR");
  EXPECT_EQ(o.NBITEM, 1);
  EXPECT_EQ(o.NBSELECTEDITEMINDEX, 0);
  EXPECT_EQ(o.SlotNumber, 3);
  // The translation of the game's name (the list key is "puckman.png").
  const std::string folder = MakeFolder("translation");
  Write(folder + "trans.txt", "puckman \"pacman\"\r\n");
  RomNameMap.LoadByName(folder + "trans.txt");
  c.USETRANSFILE = "YES";
  UpdatePluginGameVariables(3);
  EXPECT_EQ(o.TRANSLATEDROM, "pacman");
  RomNameMap.LoadByName("");
  c.USETRANSFILE = "NO";
  fs::remove_all(folder);
  // An unloaded slot is left alone.
  PluginSlots[4].Loaded = 0;
  UpdatePluginGameVariables(4);
  EXPECT_EQ(PluginSlots[4].Object.ROM, "");
  // PluginSlots is shared as well, so the slot is handed back as unloaded.
  slot.Loaded = 0;
}

}  // namespace
