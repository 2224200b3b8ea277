// GP-Wiz49 modes: "control.gpwiz" lines, the game and front-end modes set through the
// GP49Mode tool on the simulated boards, the device log and the per-board status.
#include "frontend/lists/gpwiz_modes.h"

#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "platform/fs/fs.h"
#include "tests/watchdog/watchdog_test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Lines = std::vector<std::string>;

// Returns a copy, so a later launch does not change the lines a test is still comparing.
Lines DeviceLogNow() { return DeviceLog.Items(); }

// The board log expected when one mode goes to devices 7 to 10 in that order: for mode 4 it runs
// from "GPWiz_SetMode 7 4" to "GPWiz_SetMode 10 4".
Lines SetModeCalls(int mode) {
  Lines calls;
  for (int device = 7; device <= 10; ++device)
    calls.push_back("GPWiz_SetMode " + std::to_string(device) + " " + std::to_string(mode));
  return calls;
}

TEST(GpWizModeFileTest, LinesMatchTheLowerCasedGameAndGiveAByte) {
  struct Case {
    const char* line;
    // -1 means the line does not name the game; a line that does gives 0 to 255.
    int32_t mode;
    const char* modeText;
  };
  // The text after the first "=" is the mode text, kept as written, while the number comes from
  // its leading digits: "  12abc" gives 12 and "3=4" gives 3. Text without a number gives 0, and
  // so do 256 and -1, which do not fit a byte.
  const Case cases[] = {
      {"pacman=3", 3, "3"},
      {"PacMan=4", 4, "4"},
      {"pacman =4", -1, ""},  // the blank stays in the game text
      {" pacman=4", -1, ""},
      {"pacman=", 0, ""},
      {"pacman=256", 0, "256"},
      {"pacman=  12abc", 12, "  12abc"},
      {"pacman=x7", 0, "x7"},
      {"pacman=-1", 0, "-1"},
      {"pacman=3=4", 3, "3=4"},
      {"pacman", 0, "pacman"},  // no "=": the line is both game and mode
      {"//pacman=3", -1, ""},
      {"pacmanjr=2", -1, ""},
      {"", -1, ""},
  };
  for (const Case& c : cases) {
    std::string modeText;
    EXPECT_EQ(GpWizModeOfLine(c.line, "pacman", modeText), c.mode) << c.line;
    // For a line that does not match, the mode text is left unchecked.
    if (c.mode >= 0) {
      EXPECT_EQ(modeText, c.modeText) << c.line;
    }
  }
}

class GpWizModesTest : public ::testing::Test {
 protected:
  // Sets up globals that the code under test reads and changes. The current folder, where
  // control.gpwiz is looked for, is a new one, while FrontEndDirectory stays at the old one, so a
  // test can tell which of the two was used.
  void SetUp() override {
    home_ = std::filesystem::current_path().string();
    folder_ = MakeTempFolder("gpwiz");
    ombrix::fs::SetCurrentFolder(folder_);
    FrontEndDirectory = home_;
    auto& c = FrontEndConfig;
    c.GPWIZENABLED = "YES";
    c.GPWIZFRONTENDMODE = 5;
    GpWizBoardStatus = {};
    DeviceLog.Clear();
    ClearBoardLog();
    // Both start at values other than 0, so that a launch which clears them can be told from one
    // which leaves them alone.
    ActivationCount = 7;
    GameRunning = 1;
  }
  void TearDown() override {
    // The folder is left before it is removed; otherwise current_path() would fail in the next
    // SetUp.
    ombrix::fs::SetCurrentFolder(home_);
    std::filesystem::remove_all(folder_);
    GameRunning = 0;
  }

  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the launch reads it.
  void WriteModeFile(const std::string& text) { std::ofstream(folder_ + "/control.gpwiz") << text; }

  std::string home_, folder_;
};

TEST_F(GpWizModesTest, GameListedInTheModeFileSetsItsModeOnTheFourBoards) {
  // Two lines match pacman, one only after lower-casing. The first one wins, so mode 4 is expected
  // and not 6. The line ends are CR LF, and the CR must not get into the mode text.
  WriteModeFile("// game=mode\r\ndkong=2\r\nPacMan=4\r\npacman=6\r\n");
  ApplyGpWizGameMode("pacman");
  EXPECT_EQ(BoardLog(), SetModeCalls(4));
  const Lines log = DeviceLogNow();
  // Six trace lines, then one line per tool run for the four boards.
  ASSERT_EQ(log.size(), 10u);
  // The sixth line holds the time and cannot be predicted, so it is compared with itself here and
  // only its beginning is checked below.
  EXPECT_EQ(Lines(log.begin(), log.begin() + 6),
            (Lines{"FileName:control.gpwiz", "Current Dir:" + folder_, "Looking for :pacman",
                   "pacman FOUND! Value : 4", "#CHECK POINT 4", log[5]}));
  EXPECT_EQ(log[5].rfind("Time Stamp:", 0), 0u);
  EXPECT_EQ(Lines(log.begin() + 6, log.end()),
            (Lines{"GP49Mode.exe 7 4", "GP49Mode.exe 8 4", "GP49Mode.exe 9 4", "GP49Mode.exe 10 4"}));
  // Finding the game also clears the activation count and GameRunning and makes the current folder
  // the front end's; the next test shows that an unlisted game leaves the first two as they were.
  EXPECT_EQ(ActivationCount, 0);
  EXPECT_EQ(GameRunning.load(), 0);
  EXPECT_EQ(FrontEndDirectory, folder_);
  for (int device = 7; device <= 10; ++device) {
    EXPECT_EQ(GpWizBoardStatus.LastCommand[device], "GP49Mode.exe " + std::to_string(device) + " 4");
    EXPECT_EQ(GpWizBoardStatus.LastStatus[device], "Success");
    EXPECT_EQ(GpWizBoardStatus.LastError[device], "");
  }
}

TEST_F(GpWizModesTest, UnlistedGameGetsModeThreeAndMissingFileTheFrontEndMode) {
  WriteModeFile("dkong=2\n");
  ApplyGpWizGameMode("pacman");
  EXPECT_EQ(BoardLog(), SetModeCalls(3));
  Lines log = DeviceLogNow();
  // Two lines fewer than for a listed game: there is no FOUND line and no time stamp.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[3], "#CHECK POINT 5");
  EXPECT_EQ(ActivationCount, 7);
  EXPECT_EQ(GameRunning.load(), 1);

  // The second launch's trace replaces the first one.
  std::filesystem::remove(folder_ + "/control.gpwiz");
  // Emptied so that the comparison sees the second launch's calls alone.
  ClearBoardLog();
  ApplyGpWizGameMode("pacman");
  // Mode 5 is the GPWIZFRONTENDMODE given in SetUp.
  EXPECT_EQ(BoardLog(), SetModeCalls(5));
  log = DeviceLogNow();
  EXPECT_EQ(Lines(log.begin(), log.begin() + 5),
            (Lines{"FileName:control.gpwiz", "Current Dir:" + folder_,
                   "FILE NOT FOUND!!! Stay in FE mode!", "#CHECK POINT 3", "GP49Mode.exe 7 5"}));
  // Each run moves the board's last command to the previous one, here from mode 3 to mode 5.
  EXPECT_EQ(GpWizBoardStatus.PreviousCommand[7], "GP49Mode.exe 7 3");
  EXPECT_EQ(GpWizBoardStatus.LastCommand[7], "GP49Mode.exe 7 5");
}

TEST_F(GpWizModesTest, NothingHappensUnlessEnabled) {
  WriteModeFile("pacman=4\n");
  // Only the exact text "YES" enables the modes.
  FrontEndConfig.GPWIZENABLED = "yes";
  // An enabled launch replaces the trace, so this line surviving shows that the log was not even
  // cleared.
  DeviceLog.Add("#CHECK POINT 6");
  ApplyGpWizGameMode("pacman");
  EXPECT_EQ(BoardLog(), Lines{});
  EXPECT_EQ(DeviceLogNow(), Lines{"#CHECK POINT 6"});
  EXPECT_EQ(ActivationCount, 7);
}

TEST_F(GpWizModesTest, ToolResultIsItsExitStatus) {
  // A board the tool refuses: its exit status and its line tell why.
  const std::string refused = RunGpWizModeTool(7, 300);
  // 300 reaches the tool uncut, and the line the tool prints becomes both the result and the
  // board's error text.
  EXPECT_EQ(refused, "GP49Mode: the mode must be 0 to 255, not \"300\"");
  EXPECT_EQ(GpWizBoardStatus.LastStatus[7], "Error");
  EXPECT_EQ(GpWizBoardStatus.LastError[7], refused);
  EXPECT_EQ(RunGpWizModeTool(7, 1), "Success");
  EXPECT_EQ(GpWizBoardStatus.LastError[7], "");
  // The refused command is kept in the history like any other, while the later success empties the
  // error text.
  EXPECT_EQ(GpWizBoardStatus.PreviousCommand[7], "GP49Mode.exe 7 300");
  EXPECT_EQ(GameRunning.load(), 1);
}

TEST_F(GpWizModesTest, ToolThatCannotStartShowsTheRunErrorAndMarksTheBoard) {
  // OMBRIX_HOME must be set when the tests run, since a std::string cannot be made from a null
  // pointer. An unset PATH is allowed for.
  const std::string saved = std::getenv("OMBRIX_HOME");
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("OMBRIX_HOME", folder_.c_str(), 1);
  ::setenv("PATH", folder_.c_str(), 1);
  // Both variables now name a folder that holds no GP49Mode, so the search finds nothing to start.
  const std::string error = RunGpWizModeTool(8, 2);
  ::setenv("OMBRIX_HOME", saved.c_str(), 1);
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(error, "The system cannot find the file specified.");
  EXPECT_EQ(GpWizBoardStatus.LastStatus[8], "Error");
  EXPECT_EQ(GpWizBoardStatus.LastError[8], error);
  // A tool that cannot start clears GameRunning; one that starts and refuses, as in the test
  // before, does not.
  EXPECT_EQ(GameRunning.load(), 0);
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), home_);  // the front end's folder again
  EXPECT_EQ(BoardLog(), Lines{});
}

TEST_F(GpWizModesTest, ToolThatHangsIsEndedAfterTheTimeLimit) {
  // A stand-in tool that never ends, found first in OMBRIX_HOME.
  const std::string tool = folder_ + "/GP49Mode";
  // The stream must be closed before the tool runs, because Linux refuses to execute a file that
  // is open for writing. With "exec" the sleep takes the shell's place, so ending that one process
  // leaves no child behind.
  std::ofstream(tool) << "#!/bin/sh\nexec sleep 60\n";
  ::chmod(tool.c_str(), 0755);
  const std::string saved = std::getenv("OMBRIX_HOME");
  ::setenv("OMBRIX_HOME", folder_.c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  const std::string error = RunGpWizModeTool(9, 1);
  const auto waited = std::chrono::steady_clock::now() - start;
  ::setenv("OMBRIX_HOME", saved.c_str(), 1);
  EXPECT_EQ(error, "GP49Mode.exe did not end within 5000 ms");
  EXPECT_EQ(GpWizBoardStatus.LastStatus[9], "Error");
  // The extra 2000 ms leave time to end the tool on a busy machine; waiting out the 60 s sleep
  // would still fail.
  EXPECT_LT(waited, std::chrono::milliseconds(kGpWizToolTimeoutMs + 2000));
}

}  // namespace
