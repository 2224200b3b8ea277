// LED animation scripts on the LED worker, on the virtual clock and the simulated boards.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/scripting/led_animation_script.h"
#include "tests/devices/led_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Puts a comma before each value, the first included, so the result can follow a board number
// directly: "PBA:1" and {10, 0} make "PBA:1,10,0".
std::string Values(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += "," + std::to_string(v);
  return text;
}

// Builds the log line expected for a PBA call. It takes the device number, not the script's board
// number: board 1 is logged as 240.
std::string PbaLine(int device, const std::vector<int>& values) {
  std::string line = "PBA " + std::to_string(device);
  for (int v : values) line += " " + std::to_string(v);
  return line;
}

// The scripts play on a worker thread that follows the virtual clock, so a test loads a script,
// moves the clock and reads the log once the worker has been joined.
class LedAnimationTest : public LedTest {};

// The mode restored at the end depends on GameRunning: LEDWIZMODEJEU (2, all off) during a game,
// LEDWIZMODESELECT (1, all on) otherwise.
TEST_F(LedAnimationTest, AWaitTakesItsTimeThenTheBoardModeComesBack) {
  for (const bool inGame : {false, true}) {
    ClearLog();
    GameRunning = inGame;
    FrontEndConfig.LEDWIZMODESELECT = 1;
    FrontEndConfig.LEDWIZMODEJEU = 2;
    Write("wait.seq", "WAIT:1000\r\n");
    LoadLedAnimation("wait.seq");
    EXPECT_EQ(LedThreadBusy.load(), 1);
    Advance(900);
    EXPECT_EQ(LedThreadBusy.load(), 1) << "the wait ended early";
    // A wait makes no board call, and the mode is not restored before the script has ended.
    EXPECT_EQ(Log(), Lines{});
    RunWorkerToEnd(5000);
    EXPECT_EQ(Log(), (Lines{inGame ? "LedWiz_AllLedOff" : "LedWiz_AllLedOn"}));
  }
}

// Missing fields become 0 and unknown kinds are passed over. The pulse field 5678 is cut to its
// first three characters, 567, which wraps to 567 - 512 = 55.
TEST_F(LedAnimationTest, BoardLinesGoToTheBoardsInOrder) {
  Write("show.seq",
        "// a show\r\n"
        "SBA:1,133,0,0,128,3\r\n"
        "SBA:2,1,2,3,4,5678\r\n"
        "SBA:3\r\n"
        "NOPE:1,2\r\n"
        "PBA:16" + Values(std::vector<int>(31, 7)) + ",1234\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 7;  // nothing to restore
  LoadLedAnimation("show.seq");
  RunWorkerToEnd(1000);
  std::vector<int> pba(31, 7);
  pba.push_back(123);  // the last field is read from 3 characters
  EXPECT_EQ(Log(), (Lines{"SBA 240 133 0 0 128 3", "SBA 241 1 2 3 4 55", "SBA 242 0 0 0 0 0",
                          PbaLine(255, pba)}));
  // The NOPE line is still stored: unknown kinds are skipped when the script plays, not when it is
  // loaded.
  EXPECT_EQ(LedAnimationLines.size(), 5u);  // the comment was dropped
}

TEST_F(LedAnimationTest, AFadeMovesOneUnitAStepFor53Steps) {
  // Output 1 from 10 up to 40, output 2 from 0 up to 100 (further than 53), output 3 from 5
  // down to 0, the rest stays at 5.
  std::vector<int> from(32, 5), to(32, 5);
  // With one unit a step, output 1 arrives at step 30 and output 3 at step 5. Output 2 has only
  // reached 53 after the last step.
  from[0] = 10, to[0] = 40;
  from[1] = 0, to[1] = 100;
  to[2] = 0;
  Write("fade.seq", "PBA:1" + Values(from) + "\r\nFDEL:10\r\nFAD:1" + Values(to) + "\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 7;
  LoadLedAnimation("fade.seq");
  const uint32_t took = RunWorkerToEnd(5000);
  EXPECT_GE(took, 530u);  // 53 steps of 10 ms
  const Lines log = Log();
  // One line for the starting PBA, one for each step and a last one that sets the exact target,
  // which takes output 2 from 53 to 100.
  ASSERT_EQ(log.size(), 1u + 53u + 1u);
  EXPECT_EQ(log[0], PbaLine(240, from));
  for (int step = 1; step <= 53; ++step) {
    // Starting from the first values keeps the other 29 outputs at 5. The starting PBA is log[0],
    // so the step number is also the log index.
    std::vector<int> want = from;
    want[0] = std::min(10 + step, 40);
    want[1] = step;
    want[2] = std::max(5 - step, 0);
    EXPECT_EQ(log[step], PbaLine(240, want)) << step;
  }
  EXPECT_EQ(log.back(), PbaLine(240, to));
}

// A refused script must leave the stored lines as they were, because a running worker may still be
// playing them; the "kept" entry shows that.
TEST_F(LedAnimationTest, ScriptsThatDoNotStart) {
  Write("a.seq", "SBA:1,1,0,0,0,1\r\n");
  LedAnimationLines = {"kept"};
  FrontEndConfig.LEDWIZENABLED = "NO";
  LoadLedAnimation("a.seq");
  FrontEndConfig.LEDWIZENABLED = "YES";
  LoadLedAnimation("missing.seq");
  LoadLedAnimation("");
  ASSERT_TRUE(ClaimLedThread());  // a light show runs
  LoadLedAnimation("a.seq");
  EXPECT_EQ(LedAnimationLines, Lines{"kept"});
  // The claim was taken by the test and not by a worker, so it must be given back here.
  LedThreadBusy = 0;
  EXPECT_EQ(Log(), Lines{});
}

// The second script is refused from another thread as well as from the one that started the first.
// The clock is not moved between the loads, so the first script is still in its wait.
TEST_F(LedAnimationTest, OnlyOneScriptPlaysAtATime) {
  Write("long.seq", "SBA:1,1,0,0,0,1\r\nWAIT:500\r\n");
  Write("other.seq", "SBA:2,1,0,0,0,1\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 7;
  LoadLedAnimation("long.seq");
  std::thread watchdog([] { LoadLedAnimation("other.seq"); });  // a coin meanwhile
  watchdog.join();
  LoadLedAnimation("other.seq");
  EXPECT_EQ(LedAnimationLines, (Lines{"SBA:1,1,0,0,0,1", "WAIT:500"}));
  RunWorkerToEnd(2000);
  EXPECT_EQ(Log(), (Lines{"SBA 240 1 0 0 0 1"}));
}

// A script without playable lines has no wait to slow it down, so repeating it during the attract
// mode would spin without end. It restores mode 3 instead, which is blink mode 1.
TEST_F(LedAnimationTest, CommentsOnlyRestoreTheBoardModeAtOnce) {
  Write("empty.seq", "// nothing\r\n// at all\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 3;
  AttractMode = 1;  // nothing to repeat: it still ends
  LoadLedAnimation("empty.seq");
  RunWorkerToEnd(1000);
  EXPECT_EQ(Log(), (Lines{"LedWiz_AllLedBlinkMode 1"}));
}

// The negative wait must count as no wait: taken as a huge unsigned number, it would hold the
// first pass and the log would be too short.
TEST_F(LedAnimationTest, RepeatsWhileTheAttractModeLasts) {
  Write("loop.seq", "SBA:1,1,0,0,0,1\r\nWAIT:100\r\nWAIT:-5\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 2;
  AttractMode = 1;
  LoadLedAnimation("loop.seq");
  Advance(350);
  AttractMode = 0;
  RunWorkerToEnd(1000);
  const Lines log = Log();
  // The bounds are loose because the worker follows the clock in real time and may lag a little.
  // The last line is the restored mode 2, so at least two passes are needed.
  ASSERT_GE(log.size(), 3u);  // passes at 0, 100, 200 (and 300) ms
  EXPECT_LE(log.size(), 7u);
  for (size_t i = 0; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], "SBA 240 1 0 0 0 1");
  EXPECT_EQ(log.back(), "LedWiz_AllLedOff");
}

}  // namespace
