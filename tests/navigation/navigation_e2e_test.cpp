// The real front end, headless, driven by input scripts: joystick, trackball and mouse
// input, moves by item, page and initial letter, favourites, per-game sub-layouts and the
// return through the configuration history. The list position file written at the exit
// says where the selection ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/layout_writer.h"
#include "frontend/lists/list_position_file.h"
#include "tests/e2e/e2e_support.h"

namespace {

using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

const std::vector<std::string> kGames = {"alpha", "apple", "bravo", "bronco",
                                         "charlie", "delta", "echo", "foxtrot"};

struct ZoneSetup {
  int left, top, width, height;
  std::string action;
};

// A current-syntax layout of 320 x 240 with a text list of `rows` rows at `listTop` and the
// click zones.
std::string LayoutBytes(int rows, int listTop, const std::vector<ZoneSetup>& zones) {
  ombrix::LayoutHeader header;
  header.resolutionX = 320;
  header.resolutionY = 240;
  ombrix::LayoutWriter layout(header);
  for (const auto& object : ombrix::kLayoutObjectNames) {
    bool visible = object == "listtxt";
    for (size_t k = 0; k < zones.size(); ++k)
      if (object == "clickzone" + std::to_string(k + 1)) visible = true;
    layout.AddProperty(object, "visible", visible ? -1 : 0);
  }
  layout.AddProperty("listtxt", "fixselection", 0);
  layout.AddProperty("listtxt", "nbitems", rows);
  layout.AddProperty("listtxt", "top", listTop);
  layout.AddProperty("listtxt", "left", 10);
  layout.AddProperty("listtxt", "width", 300);
  layout.AddProperty("listtxt", "height", 200);
  for (size_t k = 0; k < zones.size(); ++k) {
    const std::string name = "clickzone" + std::to_string(k + 1);
    layout.AddProperty(name, "left", zones[k].left);
    layout.AddProperty(name, "top", zones[k].top);
    layout.AddProperty(name, "width", zones[k].width);
    layout.AddProperty(name, "height", zones[k].height);
    layout.AddProperty(name, "action", zones[k].action);
  }
  return layout.FileBytes();
}

// An installation whose start screen "Games.cfg" lists kGames, with favourites
// ("Games.cfg.fav"), PAGEJUMP 3 and the extra screen keys `extra`.
std::string MakeGames(const std::string& name, const std::string& extra,
                      const std::vector<ZoneSetup>& zones = {}) {
  const std::string home = e2e::MakeInstallation(name);
  WriteFile(home, "config.ombrix", "CONFIGNAME=Games.cfg\r\n");
  WriteFile(home, "Games.cfg",
            "ROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Games\r\nRESOLUTIONX=320\r\n"
            "RESOLUTIONY=240\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=320\r\nWINDOWHEIGHT=240\r\n"
            "MUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\nUSEUSERLIST=YES\r\nUSERLIST=fav\r\n"
            "PAGEJUMP=3\r\n" + extra);
  std::filesystem::create_directories(home + "/Layouts/Games");
  WriteFile(home + "/Layouts/Games", "Layout.cfg", LayoutBytes(8, 20, zones));
  std::filesystem::create_directories(home + "/roms");
  for (const auto& game : kGames) WriteFile(home + "/roms", game + ".zip", "");
  return home;
}

struct RunOutcome {
  std::string log;
  int index = -1;  // row + first shown item of the position saved at the exit
};

// Runs `script` (an Escape at 5000 ms ends it) and reads the position file `memFile`.
RunOutcome RunScript(const std::string& home, const std::string& script,
              const std::string& memFile = "Games.cfg.mem") {
  WriteFile(home, "input.txt", script + "5000 key 27\n");
  const std::string debug = home + "/debug.log";
  std::filesystem::remove(debug);
  std::filesystem::remove(home + "/" + memFile);
  const auto result = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                           {"OMBRIX_DEBUG_LOG", debug},
                                           {"OMBRIX_MAX_SECONDS", "20"}});
  EXPECT_TRUE(result.ended);
  RunOutcome run;
  run.log = ReadFile(debug);
  ListPosition position;
  if (DecodeListPosition(ReadFile(home + "/" + memFile), position))
    run.index = position.Row + position.Offset;
  return run;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Navigation, KeysMoveByItemPageAndLetter) {
  struct Case {
    const char* name;
    std::string extra;
    std::string script;
    int index;
  };
  const Case cases[] = {
      {"items", "", "100 key 40\n200 key 40\n300 key 40\n400 key 38\n", 2},
      {"end_clamps", "", "100 key 38\n", 0},
      // 8 - 1 > 3: three rows down; back up three.
      {"pages", "", "100 key 39\n200 key 39\n300 key 37\n", 3},
      // alpha, apple | bravo, bronco | charlie: down to bravo, then charlie; back to bronco
      // (the last of the previous initial). Page mode would give 6 and 3.
      {"letters", "PAGEJUMPLETTER=YES\r\n", "100 key 39\n200 key 39\n", 4},
      {"letters_back", "PAGEJUMPLETTER=YES\r\n", "100 key 39\n200 key 39\n300 key 37\n", 3},
      // foxtrot is the last group: a jump forward stays on it.
      {"letters_last_group", "PAGEJUMPLETTER=YES\r\n", "100 key 39\n200 key 39\n300 key 39\n400 key 39\n500 key 39\n600 key 39\n", 7},
      {"letters_need_exact_yes", "PAGEJUMPLETTER=yes\r\n", "100 key 39\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeGames(std::string("keys_") + c.name, c.extra);
    const RunOutcome run = RunScript(home, c.script);
    EXPECT_EQ(run.index, c.index) << run.log;
  }
}

// The joystick acts on every poll while held; the number of polls depends on the pacing, so
// each case checks the moves against the input names the log counts.
TEST(Navigation, JoystickMovesPagesAndButtons) {
  struct Case {
    const char* name;
    std::string extra;
    std::string script;
    const char* input;
    int perInput;  // items moved per input name
  };
  const Case cases[] = {
      {"down", "", "100 joy axis Y 65535\n230 joy axis Y 32767\n", "INPUT:PLAYER1_DOWN", 1},
      // Fully down in analog mode: level 3, three items (each with its own input name).
      {"analog", "JOYANALOGMODE=YES\r\n", "100 joy axis Y 65535\n150 joy axis Y 32767\n",
       "INPUT:PLAYER1_DOWN", 1},
      {"right_pages", "", "100 joy axis X 65535\n150 joy axis X 32767\n", "INPUT:PLAYER1_RIGHT", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeGames(std::string("joy_") + c.name, c.extra);
    const RunOutcome run = RunScript(home, c.script);
    const int inputs = static_cast<int>(Count(run.log, c.input));
    ASSERT_GE(inputs, 1) << run.log;
    EXPECT_EQ(run.index, std::min(7, inputs * c.perInput)) << run.log;
    if (std::string(c.name) == "analog") {
      EXPECT_EQ(inputs % 3, 0) << run.log;
    }
  }
  // IGNOREJOYSTICK other than "NO": the stick does nothing.
  const std::string home = MakeGames("joy_ignored", "IGNOREJOYSTICK=YES\r\n");
  const RunOutcome run = RunScript(home, "100 joy axis Y 65535\n300 joy axis Y 32767\n");
  EXPECT_EQ(run.index, 0) << run.log;
  EXPECT_EQ(Count(run.log, "INPUT:PLAYER1_DOWN"), 0u) << run.log;
}

// A trackball along Y: one item per poll beyond MOUSESENSITIVITY, whatever the distance.
TEST(Navigation, TrackballStepsBeyondItsSensitivity) {
  struct Case {
    const char* name;
    std::string extra;
    std::string script;
    int index;
  };
  const Case cases[] = {
      {"eleven", "MOUSETYPE=2\r\nMOUSESENSITIVITY=10\r\n", "100 mouse move 0 11\n", 1},
      {"ten", "MOUSETYPE=2\r\nMOUSESENSITIVITY=10\r\n", "100 mouse move 0 10\n", 0},
      {"far", "MOUSETYPE=2\r\nMOUSESENSITIVITY=10\r\n", "100 mouse move 0 500\n", 1},
      {"sideways_only", "MOUSETYPE=1\r\nMOUSESENSITIVITY=10\r\n",
       "100 mouse move 0 50\n400 mouse move 50 0\n700 mouse move 50 0\n", 2},
      {"off", "MOUSESENSITIVITY=10\r\n", "100 mouse move 0 50\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeGames(std::string("ball_") + c.name, c.extra);
    const RunOutcome run = RunScript(home, c.script);
    EXPECT_EQ(run.index, c.index) << run.log;
  }
}

// Clicks at (x, y): the first zone holding the point decides, an empty action stops the
// search, NEXTPAGE moves a page back.
TEST(Navigation, ClickZonesRunTheirActions) {
  const std::vector<ZoneSetup> zones = {
      {0, 0, 50, 50, "NEXTPAGE"},    // 1
      {0, 0, 100, 100, "NEXTGAME"},  // 2: under zone 1 at its corner
      {200, 0, 50, 50, ""},          // 3: empty
      {200, 0, 100, 100, "NEXTGAME"},
      {100, 150, 50, 50, "PREVPAGE"},
  };
  struct Case {
    const char* name;
    std::string script;
    int index;
  };
  auto click = [](int t, int dx, int dy) {
    return std::to_string(t) + " mouse move " + std::to_string(dx) + " " + std::to_string(dy) +
           "\n" + std::to_string(t + 10) + " mouse button left down\n" + std::to_string(t + 20) +
           " mouse button left up\n";
  };
  const Case cases[] = {
      {"next_twice", click(100, 70, 70) + click(300, 0, 0), 2},
      // Zone 2 only moves from 0 to 1; zone 1 (left and top inclusive) wins at (49, 49).
      {"overlap", click(100, 70, 70) + click(300, -21, -21), 0},
      {"right_edge_exclusive", click(100, 100, 10), 0},
      {"empty_action_stops", click(100, 210, 10), 0},
      {"later_zone", click(100, 260, 60), 1},
      {"prevpage_goes_forward", click(100, 120, 160), 3},
      {"outside", click(100, 300, 230), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeGames(std::string("click_") + c.name, "", zones);
    const RunOutcome run = RunScript(home, c.script);
    EXPECT_EQ(run.index, c.index) << run.log;
  }
}

// Favourites: added from the full list (once per game), shown, removed from the user list;
// the user list file holds one "name.extension" line per favourite.
TEST(Navigation, FavouritesAreAddedAndRemoved) {
  const std::string home = MakeGames("favourites", "");
  const std::string fav = home + "/Games.cfg.fav";
  RunScript(home, "100 key 17\n200 key 40\n300 key 17\n400 key 17\n500 key 40\n600 key 40\n700 key 17\n");
  EXPECT_EQ(ReadFile(fav), "alpha.zip\r\napple.zip\r\nbronco.zip\r\n");

  // Removing on the full list does nothing; on the shown user list the current one goes.
  RunOutcome run = RunScript(home, "100 key 18\n200 key 32\n300 key 40\n400 key 18\n", "Games.cfg.mem.fav");
  EXPECT_EQ(ReadFile(fav), "alpha.zip\r\nbronco.zip\r\n") << run.log;
  EXPECT_EQ(run.index, 0) << run.log;  // the list goes back to its top

  // Adding while the user list is shown does nothing; removing the last rebuilds the full list
  // and leaves an empty file.
  run = RunScript(home, "100 key 32\n200 key 17\n300 key 18\n400 key 18\n");
  EXPECT_EQ(ReadFile(fav), "") << run.log;
  EXPECT_TRUE(std::filesystem::exists(fav));
}

// bravo has a layout folder of its own whose click zone covers the screen with NEXTGAME;
// charlie is mapped to that folder by the screen's ".layoutmap". The screen's own layout has
// the same zone with an empty action. A click therefore moves the list only while the
// sub-layout is in force. A click moves without reloading the layout; the next key release
// (a key without action here) does.
TEST(Navigation, GamesWithTheirOwnLayoutSwitchLayout) {
  const std::vector<ZoneSetup> screenZones = {{0, 0, 320, 240, ""}};
  const std::vector<ZoneSetup> gameZones = {{0, 0, 320, 240, "NEXTGAME"}};
  auto make = [&](const std::string& name, bool ownLayout, bool mapped) {
    const std::string home = MakeGames(name, "", screenZones);
    if (ownLayout) {
      std::filesystem::create_directories(home + "/Layouts/Games/bravo");
      WriteFile(home + "/Layouts/Games/bravo", "Layout.cfg", LayoutBytes(8, 120, gameZones));
    }
    if (mapped)
      WriteFile(home, "Games.cfg.layoutmap",
                "charlie \"bravo\"\r\nzulu1 \"none\"\r\nzulu2 \"none\"\r\nzulu3 \"none\"\r\n");
    return home;
  };
  auto clickAt = [](int t) {
    return std::to_string(t) + " mouse button left down\n" + std::to_string(t + 10) +
           " mouse button left up\n";
  };
  const std::string toBravo = "50 mouse move 100 100\n100 key 40\n200 key 40\n";
  const std::string toCharlie = toBravo + "300 key 40\n400 key 40\n";
  struct Case {
    const char* name;
    bool own, mapped;
    std::string script;
    int index;
  };
  const Case cases[] = {
      {"plain", false, false, toBravo + clickAt(500) + "600 key 90\n" + clickAt(700), 2},
      // bravo's layout moves on to bronco, whose screen layout then stops the second click.
      {"own", true, false, toBravo + clickAt(500) + "600 key 90\n" + clickAt(700), 3},
      {"own_unmapped_charlie", true, false, toCharlie + clickAt(600), 4},
      {"mapped_charlie", true, true, toCharlie + clickAt(600) + "700 key 90\n" + clickAt(800), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = make(std::string("layout_") + c.name, c.own, c.mapped);
    const RunOutcome run = RunScript(home, c.script);
    EXPECT_EQ(run.index, c.index) << run.log;
  }
}

// A selection screen enters a child screen; GOBACK returns to the selection screen on the
// entry it was left at, and the child keeps its own position.
TEST(Navigation, GoBackReturnsToThePreviousScreenAtItsPosition) {
  const std::string home = MakeGames("goback", "");
  WriteFile(home, "config.ombrix", "CONFIGNAME=Menu.cfg\r\n");
  WriteFile(home, "Menu.cfg",
            "ROMDIR=menus\r\nROMEXTENSION=cfg\r\nTEMPLATEDIR=Layouts\\Games\r\nRESOLUTIONX=320\r\n"
            "RESOLUTIONY=240\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=320\r\nWINDOWHEIGHT=240\r\n"
            "MUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\nISSELECTIONSCREEN=YES\r\n");
  std::filesystem::create_directories(home + "/menus");
  for (const char* child : {"arcade", "games", "puzzle"})
    WriteFile(home + "/menus", std::string(child) + ".cfg", ReadFile(home + "/Games.cfg"));
  const RunOutcome run = RunScript(home, "100 key 40\n300 key 49\n1000 key 40\n1100 key 40\n1300 key 50\n",
                            "Menu.cfg.mem");
  EXPECT_EQ(run.index, 1) << run.log;
  const size_t enter = run.log.find("ActivateConfiguration menus\\games.cfg");
  ASSERT_NE(enter, std::string::npos) << run.log;
  EXPECT_NE(run.log.find("ActivateConfiguration Menu.cfg", enter), std::string::npos) << run.log;
  ListPosition child;
  ASSERT_TRUE(DecodeListPosition(ReadFile(home + "/menus/games.cfg.mem"), child)) << run.log;
  EXPECT_EQ(child.Row + child.Offset, 2);
}

}  // namespace
