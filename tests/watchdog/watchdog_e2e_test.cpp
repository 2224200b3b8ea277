// The real front end, headless, with the fake emulator as the game run at start: a hook
// Escape ends the game only with ESCAPEKILLPROCESS "YES", a coin keeps a demo game past
// GAMEDEMODELAY, and the GP-Wiz49 modes reach the simulated boards in their order.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "tests/e2e/e2e_support.h"

namespace {

using Lines = std::vector<std::string>;

struct FrontEndRun {
  Lines emulator;  // the fake emulator's records
  Lines boards;    // the simulated boards' log
  Lines debug;
};

// An installation whose screen runs "pacman" (or, in the attract mode, a demo game) with
// the fake emulator, plus `screenLines`; runs it with `script` as its input script.
FrontEndRun RunFrontEnd(const std::string& name, const std::string& screenLines, const std::string& script,
                int emulatorMs, int seconds, const std::string& modeFile = "") {
  const std::string home = e2e::MakeInstallation(name);
  const std::string emulatorFolder = std::filesystem::path(FAKE_EMULATOR_PATH).parent_path().string();
  e2e::WriteFile(home, "config.ombrix", "CONFIGNAME=Games.cfg\r\n");
  e2e::WriteFile(home, "Games.cfg",
                 "ROMDIR=roms\\\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Games\r\n"
                 "RESOLUTIONX=320\r\nRESOLUTIONY=240\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=320\r\n"
                 "WINDOWHEIGHT=240\r\nMUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\n"
                 "MAMEEXE=X:\\fake_emulator\r\n" +
                     screenLines);
  e2e::WriteTextListLayout(home);
  std::filesystem::create_directories(home + "/roms");
  e2e::WriteFile(home + "/roms", "pacman.zip", "");
  e2e::WriteFile(home, "script.txt", script);
  if (!modeFile.empty()) e2e::WriteFile(home, "control.gpwiz", modeFile);
  FrontEndRun run;
  const auto result = e2e::RunOmbrix(
      home, "",
      {{"OMBRIX_MAX_SECONDS", std::to_string(seconds)},
       {"OMBRIX_INPUT_SCRIPT", home + "/script.txt"},
       {"OMBRIX_DEBUG_LOG", home + "/debug.log"},
       {"OMBRIX_DRIVE_X", emulatorFolder},
       {"OMBRIX_LEDWIZ", "sim"},
       {"OMBRIX_LEDWIZ_LOG", home + "/boards.log"},
       {"FAKE_EMU_OUT", home + "/emulator.txt"},
       {"FAKE_EMU_SLEEP_MS", std::to_string(emulatorMs)}});
  EXPECT_TRUE(result.ended);
  ombrix::ReadTextLines(home + "/emulator.txt", run.emulator);
  ombrix::ReadTextLines(home + "/boards.log", run.boards);
  ombrix::ReadTextLines(home + "/debug.log", run.debug);
  return run;
}

// Whether the fake emulator of the first "run PID" record still runs (a zombie has ended,
// and a process of another name took the number over); one that still runs is killed, so
// no test leaves it behind.
bool EmulatorStillRuns(const Lines& records) {
  for (const std::string& line : records) {
    if (line.rfind("run ", 0) != 0) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(line.substr(4)));
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    if (!(stat >> pidText >> name >> state) || state == "Z" || name != "(fake_emulator)") return false;
    ::kill(pid, SIGKILL);
    return true;
  }
  return false;
}

int Count(const Lines& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& line : lines) n += line.rfind(prefix, 0) == 0;
  return n;
}

const char kStartPacman[] = "RUNGAMEATSTART=YES\r\nSTARTGAME=pacman\r\nRANDOMSTART=NO\r\nISSELECTIONSCREEN=NO\r\n";

TEST(WatchdogE2E, HookEscapeEndsTheGameOnlyWithEscapeKillProcessYes) {
  for (const char* setting : {"NO", "YES"}) {
    SCOPED_TRACE(setting);
    // The game that is to be ended runs far longer than the front end: after the run it
    // must be gone.
    const bool kill = std::string(setting) == "YES";
    const auto start = std::chrono::steady_clock::now();
    const FrontEndRun run = RunFrontEnd(std::string("escape_") + setting,
                                        std::string(kStartPacman) + "ESCAPEKILLPROCESS=" + setting + "\r\n",
                                        kill ? "200 hook 27\n1000 quit\n" : "200 hook 27\n",
                                        kill ? 60000 : 2500, 6);
    const auto took = std::chrono::steady_clock::now() - start;
    const bool started = std::any_of(run.debug.begin(), run.debug.end(), [](const std::string& l) {
      return l.rfind("fake_emulator", 0) == 0;  // the command line, logged at the start
    });
    ASSERT_TRUE(started) << "the game did not start";
    if (kill) {
      EXPECT_EQ(Count(run.debug, "Process Terminated!!!!"), 1);
      EXPECT_FALSE(EmulatorStillRuns(run.emulator)) << "the game was not ended";
    } else {
      EXPECT_EQ(Count(run.debug, "Process Terminated!!!!"), 0);
      EXPECT_EQ(Count(run.emulator, "run "), 1);
      EXPECT_GE(took, std::chrono::milliseconds(2500)) << "the game did not run to its end";
    }
  }
}

// The debug lines of the first demo game: from its "TIMER INIT" to the next one.
Lines FirstDemo(const Lines& debug) {
  auto first = std::find(debug.begin(), debug.end(), "TIMER INIT");
  if (first == debug.end()) return {};
  return Lines(first, std::find(first + 1, debug.end(), "TIMER INIT"));
}

TEST(WatchdogE2E, CoinDuringADemoGameKeepsItPastTheDemoDelay) {
  const std::string demo =
      "SCREENSAVER=YES\r\nSCREENSAVERDELAY=300\r\nAUTORUN=YES\r\nGAMEDEMODELAY=1000\r\n"
      "ISSELECTIONSCREEN=NO\r\n";
  // Without a coin the demo timer ends the game; with one the game runs to its end.
  for (const bool coin : {false, true}) {
    SCOPED_TRACE(coin ? "coin" : "no coin");
    const FrontEndRun run = RunFrontEnd(coin ? "demo_coin" : "demo", demo, coin ? "600 hook 53\n" : "", 2000, 4);
    ASSERT_GE(Count(run.emulator, "run "), 1) << "no demo game started";
    const Lines first = FirstDemo(run.debug);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Count(first, "TERMINATE PROCESS"), coin ? 0 : 1);
  }
}

TEST(WatchdogE2E, GpWizModesFollowActivationLaunchAndReturn) {
  const FrontEndRun run =
      RunFrontEnd("gpwiz", std::string(kStartPacman) + "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=2\r\n",
                  "", 300, 3, "// game=mode\r\ndkong=1\r\nPACMAN=4\r\n");
  Lines modes;
  for (const auto& line : run.boards)
    if (line.rfind("GPWiz_SetMode", 0) == 0) modes.push_back(line);
  // Activation (front-end mode 2), launch (pacman's line: 4), return (front-end mode 2);
  // every step on the boards 7 to 10 in order.
  Lines want;
  for (int mode : {2, 4, 2})
    for (int device = 7; device <= 10; ++device)
      want.push_back("GPWiz_SetMode " + std::to_string(device) + " " + std::to_string(mode));
  ASSERT_GE(modes.size(), want.size());
  EXPECT_EQ(Lines(modes.begin(), modes.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
}

}  // namespace
