// LED modes, LED events and the random light show on the simulated boards.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/scripting/game_led_file.h"
#include "frontend/scripting/led_animation_script.h"
#include "frontend/scripting/led_modes.h"
#include "tests/devices/led_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Drops the first word of a log line and reads the numbers after it, so the device comes first:
// "SBA 240 1 0 0 0 2" gives {240, 1, 0, 0, 0, 2}.
std::vector<int> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::string name;
  in >> name;
  std::vector<int> numbers;
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

// The whole-board modes show in the log as soon as the call returns, while scripts and the light
// show need RunWorkerToEnd before their log is complete.
class LedModesTest : public LedTest {};

// Modes 1 to 6 make one board call each; 7, 0 and the values outside the range make none.
TEST_F(LedModesTest, WholeBoardModesOfTheThreeKeys) {
  const struct {
    int mode;
    Lines calls;
  } cases[] = {
      {1, {"LedWiz_AllLedOn"}},          {2, {"LedWiz_AllLedOff"}},
      {3, {"LedWiz_AllLedBlinkMode 1"}}, {4, {"LedWiz_AllLedBlinkMode 2"}},
      {5, {"LedWiz_AllLedBlinkMode 3"}}, {6, {"LedWiz_AllLedBlinkMode 4"}},
      {7, {}},                           {0, {}},
      {10, {}},                          {-1, {}},
  };
  for (const auto& c : cases) {
    // All three keys get the same mode, so one expected result serves the three functions.
    FrontEndConfig.LEDWIZMODESELECT = FrontEndConfig.LEDWIZMODEJEU = FrontEndConfig.LEDWIZMODESCREENSAVER = c.mode;
    for (void (*apply)() : {ApplyLedBoardMode, ApplyLedBoardModeAlt, ApplyEventLedMode}) {
      ClearLog();
      apply();
      EXPECT_EQ(Log(), c.calls) << "mode " << c.mode;
    }
  }
  // Each function reads its own key.
  FrontEndConfig.LEDWIZMODESELECT = 1, FrontEndConfig.LEDWIZMODEJEU = 2, FrontEndConfig.LEDWIZMODESCREENSAVER = 3;
  ClearLog();
  ApplyLedBoardMode();
  ApplyLedBoardModeAlt();
  ApplyEventLedMode();
  EXPECT_EQ(Log(), (Lines{"LedWiz_AllLedOn", "LedWiz_AllLedOff", "LedWiz_AllLedBlinkMode 1"}));
  // Modes 8 and 9 are the screen saver's only.
  FrontEndConfig.LEDWIZMODESELECT = 8, FrontEndConfig.LEDWIZMODEJEU = 9;
  ClearLog();
  ApplyLedBoardMode();
  ApplyLedBoardModeAlt();
  EXPECT_EQ(Log(), Lines{});
  // A free worker shows that modes 8 and 9 started neither a light show nor a script here.
  EXPECT_EQ(LedThreadBusy.load(), 0);
}

// The event, its script and the game's LED file are all in place, so only LEDWIZENABLED can hold
// the calls back. The loop includes modes 8 and 9, which would otherwise start the worker.
TEST_F(LedModesTest, DisabledBoardsAreNeverTouched) {
  FrontEndConfig.LEDWIZENABLED = "NO";
  FrontEndConfig.LEDWIZEVENT2 = "YES";
  FrontEndConfig.LEDWIZEVENT2SCRIPT = "e.seq";
  Write("e.seq", "SBA:1,1,0,0,0,1\r\n");
  Write("pacman.led", "SB:1,1\r\n");
  for (int mode = 1; mode <= 9; ++mode) {
    FrontEndConfig.LEDWIZMODESELECT = FrontEndConfig.LEDWIZMODEJEU = FrontEndConfig.LEDWIZMODESCREENSAVER = mode;
    ApplyLedBoardMode();
    ApplyLedBoardModeAlt();
    ApplyEventLedMode();
  }
  PlayLedEvent(2);
  LoadGameLedFile("pacman");
  EXPECT_EQ(LedThreadBusy.load(), 0);
  EXPECT_EQ(Log(), Lines{});
}

TEST_F(LedModesTest, EachLedEventPlaysItsScript) {
  // Pointers to the numbered keys let the loop reach them by index; event n is at n - 1.
  std::string* flags[] = {&FrontEndConfig.LEDWIZEVENT1, &FrontEndConfig.LEDWIZEVENT2, &FrontEndConfig.LEDWIZEVENT3,
                          &FrontEndConfig.LEDWIZEVENT4, &FrontEndConfig.LEDWIZEVENT5};
  std::string* scripts[] = {&FrontEndConfig.LEDWIZEVENT1SCRIPT, &FrontEndConfig.LEDWIZEVENT2SCRIPT,
                            &FrontEndConfig.LEDWIZEVENT3SCRIPT, &FrontEndConfig.LEDWIZEVENT4SCRIPT,
                            &FrontEndConfig.LEDWIZEVENT5SCRIPT};
  // Mode 7 restores nothing, so the log holds the script's own line and no more.
  FrontEndConfig.LEDWIZMODESELECT = 7;
  for (int event = 1; event <= 5; ++event) {
    const std::string n = std::to_string(event);
    // Each script addresses the board with the event's number, so a mixed-up key shows in the log:
    // event 3 must give device 242.
    Write("event" + n + ".seq", "SBA:" + n + ",1,0,0,0,1\r\n");
    *scripts[event - 1] = root_.string() + "/event" + n + ".seq";
    ClearLog();
    EXPECT_FALSE(PlayLedEvent(event)) << "event " << event << " is off by default";
    *flags[event - 1] = "YES";
    EXPECT_TRUE(PlayLedEvent(event));
    // The worker must have ended before the next event, since a busy worker refuses a new script.
    RunWorkerToEnd(1000);
    EXPECT_EQ(Log(), (Lines{"SBA " + std::to_string(239 + event) + " 1 0 0 0 1"})) << "event " << event;
  }
  EXPECT_FALSE(PlayLedEvent(0));
  EXPECT_FALSE(PlayLedEvent(6));
}

// A pass takes 200 ms, so within 700 ms passes begin at about 0, 200, 400 and 600 ms.
TEST_F(LedModesTest, ScreenSaverMode9LoopsItsScriptWhileTheAttractModeLasts) {
  Write("saver.seq", "SBA:4,9,0,0,0,2\r\nWAIT:200\r\n");
  FrontEndConfig.LEDWIZMODESCREENSAVER = 9;
  FrontEndConfig.LEDWIZMODESCREENSAVERSCRIPT = "saver.seq";
  FrontEndConfig.LEDWIZMODESELECT = 1;
  AttractMode = 1;
  ApplyEventLedMode();
  Advance(700);
  EXPECT_EQ(LedThreadBusy.load(), 1);
  AttractMode = 0;  // a key
  RunWorkerToEnd(1000);
  const Lines log = Log();
  // At least three passes and the restored mode; fewer would mean that the script did not repeat.
  ASSERT_GE(log.size(), 4u);
  for (size_t i = 0; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], "SBA 243 9 0 0 0 2");
  EXPECT_EQ(log.back(), "LedWiz_AllLedOn");
}

// The worker is already claimed when ApplyEventLedMode returns, so the script and the LED file
// loaded next are both turned away. Their calls would otherwise show up in the log.
TEST_F(LedModesTest, ScreenSaverMode8RunsTheLightShowOverAllSixteenBoards) {
  FrontEndConfig.LEDWIZMODESCREENSAVER = 8;
  FrontEndConfig.LEDWIZSCREENSAVERDELAYLOW = 50;
  FrontEndConfig.LEDWIZSCREENSAVERDELAYHIGH = 50;  // equal bounds: 50 ms each
  AttractMode = 1;
  ApplyEventLedMode();
  EXPECT_EQ(LedThreadBusy.load(), 1);
  Write("x.seq", "SBA:1,1,0,0,0,1\r\n");
  LoadLedAnimation("x.seq");  // not while the light show runs
  LoadGameLedFile("x");
  AttractMode = 0;  // the pass ends after board 16
  const uint32_t took = RunWorkerToEnd(5000);
  // Sixteen boards at 50 ms make 800 ms; one clock step of 10 ms is allowed as tolerance.
  EXPECT_GE(took, 16u * 50u - 10u);
  EXPECT_LE(took, 2u * 16u * 50u);  // the worker may lag the test's clock a little
  const Lines log = Log();
  // A PBA and an SBA for each board, then the closing APPLY. The count also shows that the show
  // restores no board mode by itself.
  ASSERT_EQ(log.size(), 16u * 2u + 1u);
  for (int board = 0; board < 16; ++board) {
    const std::vector<int> pba = Numbers(log[2 * board]);
    const std::vector<int> sba = Numbers(log[2 * board + 1]);
    ASSERT_TRUE(log[2 * board].starts_with("PBA ")) << log[2 * board];
    ASSERT_TRUE(log[2 * board + 1].starts_with("SBA ")) << log[2 * board + 1];
    // The device and 32 output values; the SBA line has the device, four state bytes and the
    // pulse.
    ASSERT_EQ(pba.size(), 33u);
    ASSERT_EQ(sba.size(), 6u);
    EXPECT_EQ(pba[0], 240 + board);
    EXPECT_EQ(sba[0], 240 + board);
    // Index 0 is the device, so the checks begin at 1. The values are random, so only their ranges
    // can be tested: below 48 for the profiles, below 255 for the state bytes and 1 to 6 for the
    // pulse.
    for (size_t i = 1; i < pba.size(); ++i) EXPECT_LT(pba[i], 48);
    for (size_t i = 1; i < 5; ++i) EXPECT_LT(sba[i], 255);
    EXPECT_GE(sba[5], 1);
    EXPECT_LT(sba[5], 7);
  }
  EXPECT_EQ(log.back(), "APPLY");
}

// The delays are random, so the pass is held between 16 * 20 = 320 ms, less one clock step, and
// twice 16 * 60 = 960 ms to allow for a lagging worker.
TEST_F(LedModesTest, ALightShowPassTakesSixteenDelaysBetweenTheBounds) {
  FrontEndConfig.LEDWIZMODESCREENSAVER = 8;
  FrontEndConfig.LEDWIZSCREENSAVERDELAYLOW = 20;
  FrontEndConfig.LEDWIZSCREENSAVERDELAYHIGH = 60;
  // The fixture has set AttractMode to 0, and the show still completes one whole pass.
  ApplyEventLedMode();  // no attract mode: one pass
  const uint32_t took = RunWorkerToEnd(5000);
  EXPECT_GE(took, 16u * 20u - 10u);
  EXPECT_LE(took, 2u * 16u * 60u);
  EXPECT_EQ(Log().size(), 33u);
}

}  // namespace
