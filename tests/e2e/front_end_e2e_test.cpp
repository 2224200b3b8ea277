// The real front end, headless, on installation folders made by the tests.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/win/process.h"

namespace {

using e2e::FindInOrder;
using e2e::MakeInstallation;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

TEST(FrontEndStart, MissingScreenFileEndsTheProgramWithItsMessage) {
  struct Case {
    const char* name;
    const char* configName;  // as configured in config.ombrix, or empty for -testscreen:
    const char* arguments;
    const char* shownPath;   // the file as opened, after the installation folder and "/"
    const char* screenLines = "";  // added to the screen file
  };
  // "<home>" stands for the installation folder.
  const Case cases[] = {
      {"selector", "Missing.LIST.CFG", "", "Missing.LIST.CFG"},
      {"testscreen", nullptr, "-testscreen:Lost Screen.cfg", "Lost Screen.cfg"},
      {"subfolder", "Screens\\Nope.cfg", "", "Screens/Nope.cfg"},
      {"preview", nullptr, "-O:2 -preview:C:\\Layouts\\tmp\\tmplayout.cfg", "DONT_TOUCH.CFG"},
      // A plug'n'play module is opened first, even with a screen under test.
      {"plugnplay", nullptr, "-testscreen:Demo.LIST.CFG", "PlugNPlay/plugnplay.cfg"},
      // An absolute path stands alone, in the folders' case on disk.
      {"absolute", "<home>/projects\\B/Menu.SELECTOR.CFG", "", "Projects/B/Menu.SELECTOR.CFG"},
      {"drive", "C:\\Projects\\B\\Menu.SELECTOR.CFG", "", "Projects/B/Menu.SELECTOR.CFG"},
      // The layout of a folder picked in the studio ("/" separators, a trailing "/").
      {"layout", nullptr, "", "Layouts/default_list/Layout.cfg", "TEMPLATEDIR=<home>/Layouts/default_list/\r\n"},
  };
  const auto withHome = [](std::string text, const std::string& home) {
    for (size_t at; (at = text.find("<home>")) != std::string::npos;) text.replace(at, 6, home);
    return text;
  };
  for (const Case& c : cases) {
    const std::string home = MakeInstallation(std::string("missing_") + c.name);
    if (c.configName) WriteFile(home, "config.ombrix", "CONFIGNAME=" + withHome(c.configName, home) + "\r\n");
    WriteFile(home, "Demo.LIST.CFG", ReadFile(home + "/Demo.LIST.CFG") + withHome(c.screenLines, home));
    std::filesystem::create_directories(home + "/Projects/B");
    std::filesystem::create_directories(home + "/Layouts/default_list");
    if (std::string(c.name) == "plugnplay") {
      std::filesystem::create_directories(home + "/PlugNPlay");
      WriteFile(home + "/PlugNPlay", "module.pnp", "CONFIGNAME=x.cfg\r\n");
    }
    const std::string log = home + "/messages.log";
    const auto run = RunOmbrix(home, c.arguments, {{"OMBRIX_MESSAGE_LOG", log}, {"OMBRIX_DRIVE_C", home}});
    ASSERT_TRUE(run.started) << c.name;
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_EQ(run.exitCode, 1u) << c.name;
    const std::string text = home + "/" + c.shownPath + " does not exist. \r\n Use OmbrixManager.exe.";
    const std::string messages = ReadFile(log);
    // One box, logged as its caption, ": " and exactly that text.
    const size_t colon = messages.find(": ");
    ASSERT_NE(colon, std::string::npos) << c.name;
    EXPECT_EQ(messages.substr(colon + 2), text + "\n") << c.name;
  }
}

TEST(FrontEndStart, MaxSecondsEndsTheRunCleanly) {
  const std::string home = MakeInstallation("max_seconds");
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "", {{"OMBRIX_MAX_SECONDS", "2"}, {"OMBRIX_DEBUG_LOG", debug}});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string log = ReadFile(debug);
  // The start-up (the installation folder is current), the message loop, then the end.
  EXPECT_EQ(FindInOrder(log, {home, "InstallKBHook 2", "#PLUGIN:_Init", "OMBRIX_MAX_SECONDS reached",
                              "SaveListPos Demo.LIST.CFG.mem"}),
            -1)
      << log;
}

TEST(FrontEndEnd, SessionEndSignalsTakeTheEscapePathOnce) {
  struct Case {
    int sig;
    bool greetings;  // 3 s of greetings, during which the signal comes a second time
  };
  for (const Case c : {Case{SIGTERM, true}, Case{SIGHUP, false}}) {
    const std::string home = MakeInstallation("signal");
    std::filesystem::create_directories(home + "/roms");
    for (const char* rom : {"alpha.zip", "beta.zip", "gamma.zip"}) WriteFile(home + "/roms", rom, "");
    WriteFile(home, "Demo.LIST.CFG",
              ReadFile(home + "/Demo.LIST.CFG") + "GREETINGS=" + (c.greetings ? "YES" : "NO") + "\r\n");
    WriteFile(home, "keys.txt", "300 key 40\n");
    const std::string debug = home + "/debug.log";
    ombrix::win::Process process;
    ASSERT_TRUE(e2e::StartOmbrix(process, home, "",
                                 {{"OMBRIX_CLOCK", "real"}, {"OMBRIX_INPUT_SCRIPT", home + "/keys.txt"},
                                  {"OMBRIX_DEBUG_LOG", debug}, {"OMBRIX_MAX_SECONDS", "30"}}));
    for (int i = 0; i < 1000 && ReadFile(debug).find("INPUT:PLAYER1_DOWN") == std::string::npos; ++i) ::usleep(10000);
    ::kill(process.Pid(), c.sig);
    if (c.greetings) {
      ::usleep(500000);
      ::kill(process.Pid(), c.sig);
    }
    const auto run = e2e::WaitForOmbrix(process, 20000);
    ASSERT_TRUE(run.ended) << c.sig;
    EXPECT_EQ(run.exitCode, 0u) << c.sig;
    const std::string log = ReadFile(debug);
    EXPECT_EQ(FindInOrder(log, {"INPUT:PLAYER1_DOWN", "SaveListPos Demo.LIST.CFG.mem", "#PLUGIN:_Exit"}), -1) << log;
    EXPECT_EQ(log.find("#PLUGIN:_Exit"), log.rfind("#PLUGIN:_Exit")) << c.sig;
    EXPECT_EQ(log.find("OMBRIX_MAX_SECONDS reached"), std::string::npos) << c.sig;
    // The position of the moved selection: row 1.
    EXPECT_EQ(ReadFile(home + "/Demo.LIST.CFG.mem").substr(0, 4), std::string("\x01\0\0\0", 4)) << c.sig;
  }
}

// Keys of the default key bindings and the input names they become.
const char* kKeyScript =
    "100 key 40\n"     // down
    "200 key 38\n"     // up
    "300 key 39\n"     // right
    "400 key 37\n"     // left
    "500 key 17\n"     // button 1
    "600 key 18\n"     // button 2
    "700 key 13\n"     // Return
    "800 key 8\n"      // Backspace
    "900 key 50\n"     // second start
    "1200 key 53\n"    // coin 1 (after COINERDELAY)
    "1300 key 53\n"    // within COINERDELAY of the first: dropped
    "1400 snap keys\n"
    "1500 key 27\n";   // Escape: the exit path

TEST(FrontEndInput, KeysBecomeInputNamesAndEscapeEnds) {
  const std::string home = MakeInstallation("keys");
  WriteFile(home, "keys.txt", kKeyScript);
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/keys.txt"},
                                        {"OMBRIX_DEBUG_LOG", debug}});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string log = ReadFile(debug);
  // Each move tells the plug-ins that the selection changed; RUNGAME saves the position.
  EXPECT_EQ(FindInOrder(log, {"INPUT:PLAYER1_DOWN", "#PLUGIN:_ChangeListItem",
                              "INPUT:PLAYER1_UP", "#PLUGIN:_ChangeListItem",
                              "INPUT:PLAYER1_RIGHT", "#PLUGIN:_ChangeListItem",
                              "INPUT:PLAYER1_LEFT", "#PLUGIN:_ChangeListItem",
                              "INPUT:PLAYER1_BUTTON1",
                              "INPUT:PLAYER1_BUTTON2",
                              "INPUT:PLAYER1_START", "SaveListPos Demo.LIST.CFG.mem",
                              "INPUT:PLAYER2_START",
                              "INPUT:PLAYER2_START",
                              "INPUT:CREDIT5",
                              "SaveListPos", "#PLUGIN:_Exit"}),
            -1)
      << log;
  // Without CREDITS "YES" a coin counts nothing and leaves no coin tick, so the second coin
  // is not within COINERDELAY of one (the delay itself: tests/app).
  EXPECT_NE(log.find("INPUT:CREDIT5"), log.rfind("INPUT:CREDIT5")) << log;
}

TEST(FrontEndInput, SameScriptGivesTheSameFrames) {
  std::vector<std::string> frames[2];
  for (int runIndex = 0; runIndex < 2; ++runIndex) {
    const std::string home = MakeInstallation("frames" + std::to_string(runIndex));
    WriteFile(home, "frames.txt",
              "50 snap start\n100 key 40\n150 snap down\n300 key 38 down\n900 key 38 up\n"
              "950 snap held\n1000 quit\n");
    const std::string dump = home + "/frames";
    std::filesystem::create_directories(dump);
    const auto run = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/frames.txt"},
                                          {"OMBRIX_FRAME_DUMP", dump}});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0u);
    for (const char* name : {"start", "down", "held", "last"}) {
      const std::string png = ReadFile(dump + "/" + name + ".png");
      EXPECT_FALSE(png.empty()) << name;
      frames[runIndex].push_back(png);
    }
  }
  EXPECT_EQ(frames[0], frames[1]);
}

}  // namespace

namespace {

// A command run at start: the deactivation comes right after the start and the activation
// when the process has ended, once each; OMBRIX_MAX_SECONDS also ends a run that waits.
TEST(FrontEndStart, CommandAtStartDeactivatesUntilItsProcessEnds) {
  struct Case {
    const char* name;
    const char* command;
    const char* maxSeconds;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      // Escape seen by the keyboard hook while away ends the command (ESCAPEKILLPROCESS).
      // RunCommand logs the command line; the return re-creates the display given up on the
      // deactivation ("ACTIVATE INIT").
      {"escape", "sleep 5", "10",
       {"sleep 5", "Process Terminated!!!!", "ACTIVATE INIT*******", "OMBRIX_MAX_SECONDS reached"}},
      {"short", "sleep 0.2", "10", {"sleep 0.2", "ACTIVATE INIT*******", "OMBRIX_MAX_SECONDS reached"}},
      // The limit also ends a run whose command still runs.
      {"waiting", "sleep 6", "2", {"sleep 6"}},
  };
  for (const Case& c : cases) {
    const std::string home = MakeInstallation(std::string("command_") + c.name);
    WriteFile(home, "Demo.LIST.CFG",
              ReadFile(home + "/Demo.LIST.CFG") + "ESCAPEKILLPROCESS=YES\r\nRUNCOMMANDLINEATSTART=YES\r\n" +
                  "STARTUPCOMMANDLINE=" + c.command + "\r\n");
    WriteFile(home, "hook.txt", "500 hook 27\n");
    const std::string debug = home + "/debug.log";
    std::map<std::string, std::string> env = {{"OMBRIX_MAX_SECONDS", c.maxSeconds}, {"OMBRIX_DEBUG_LOG", debug}};
    if (std::string(c.name) == "escape") env["OMBRIX_INPUT_SCRIPT"] = home + "/hook.txt";
    const auto run = RunOmbrix(home, "", env);
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_EQ(run.exitCode, 0u) << c.name;
    const std::string log = ReadFile(debug);
    EXPECT_EQ(FindInOrder(log, c.want), -1) << c.name << "\n" << log;
    EXPECT_NE(log.find("OMBRIX_MAX_SECONDS reached"), std::string::npos) << c.name;
    size_t returns = 0;
    for (size_t p = log.find("ACTIVATE INIT END"); p != std::string::npos; p = log.find("ACTIVATE INIT END", p + 1))
      ++returns;
    EXPECT_EQ(returns, std::string(c.name) == "waiting" ? 0u : 1u) << c.name;
  }
}

}  // namespace

namespace {

TEST(FrontEndIdle, ScreenSaverStartsAfterTheDelayAndStopsOnAKey) {
  const std::string home = MakeInstallation("saver");
  WriteFile(home, "Demo.LIST.CFG",
            ReadFile(home + "/Demo.LIST.CFG") + "SCREENSAVER=YES\r\nSCREENSAVERDELAY=500\r\n");
  WriteFile(home, "saver.txt", "2000 key 40\n2500 quit\n");
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/saver.txt"},
                                        {"OMBRIX_DEBUG_LOG", debug}});
  ASSERT_TRUE(run.ended);
  const std::string log = ReadFile(debug);
  // (The run-log lines of the saver's end go to the run log, written only at the Escape exit.)
  EXPECT_EQ(FindInOrder(log, {"#PLUGIN:_Init", "#PLUGIN:_ScreenSaverStart", "INPUT:PLAYER1_DOWN",
                              "#PLUGIN:_ScreenSaverStop"}),
            -1)
      << log;
  // Told once each way.
  EXPECT_EQ(log.find("#PLUGIN:_ScreenSaverStart"), log.rfind("#PLUGIN:_ScreenSaverStart"));
  EXPECT_EQ(log.find("#PLUGIN:_ScreenSaverStop"), log.rfind("#PLUGIN:_ScreenSaverStop"));
}

}  // namespace
