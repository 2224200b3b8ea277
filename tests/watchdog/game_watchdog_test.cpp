// The game watchdog on a running fake emulator: Escape, coins during a demo run, LED event 1
// and how long the watchdog lives. Hook keys come as "hook" lines of an input script.
#include "frontend/lists/game_watchdog.h"

#include "frontend/app/keyboard_hook.h"
#include "frontend/app/run_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/led_worker.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"
#include "tests/watchdog/watchdog_test_support.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace {

constexpr int kEscape = 27;

class GameWatchdogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowMessagesForTest();
    auto& c = FrontEndConfig;
    c.ESCAPEKILLPROCESS = "NO";
    c.LEDWIZENABLED = "NO";
    c.LEDWIZEVENT1 = "NO";
    c.LEDWIZEVENT1SCRIPT.clear();
    GameRunning = 0;
    AttractMode = 0;
    while (IsEscapePressed() || IsCreditKeyPressed()) {
    }
    ResetKeyCount();
  }

  void TearDown() override {
    GameRunning = 0;
    StopGameWatchdogs();
    TerminateGameProcess();
    JoinLedWorker(3000);  // it reads the configuration the next test writes
    ResetWindowMessagesForTest();
  }

  // The fake emulator, running for 20 s unless ended; its process id.
  int StartEmulator() {
    ::setenv("FAKE_EMU_SLEEP_MS", "20000", 1);
    EXPECT_TRUE(GameProcess.Process.Start(std::string("\"") + FAKE_EMULATOR_PATH + "\""));
    ::unsetenv("FAKE_EMU_SLEEP_MS");
    return GameProcess.Process.Pid();
  }

  // A launch as RunGame makes it: watchdog, then the game, then the launch is done.
  void Launch() {
    StartGameWatchdog();
    StartEmulator();
    GameRunning = 1;
    EndGameWatchdogLaunch();
  }

  static bool Alive(int pid) { return ::kill(pid, 0) == 0; }
};

TEST_F(GameWatchdogTest, EscapeEndsTheGameOnlyWithEscapeKillProcessYes) {
  for (const char* setting : {"NO", "yes", "YES"}) {
    SCOPED_TRACE(setting);
    FrontEndConfig.ESCAPEKILLPROCESS = setting;
    AttractMode = 1;
    StartGameWatchdog();
    const int pid = StartEmulator();
    GameRunning = 1;
    EndGameWatchdogLaunch();
    FeedHookKeys({kEscape});
    if (std::string(setting) == "YES") {
      EXPECT_TRUE(WaitFor([] { return GameRunning.load() == 0; }));
      EXPECT_EQ(AttractMode.load(), 0);
      EXPECT_FALSE(GameProcess.Process.HasProcess());  // the return then does not wait
      EXPECT_TRUE(WaitFor([pid] { return !Alive(pid); }));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(350));
      EXPECT_FALSE(IsEscapePressed()) << "the watchdog took the Escape press";
      EXPECT_EQ(GameRunning.load(), 1);
      EXPECT_EQ(AttractMode.load(), 1);
      EXPECT_FALSE(GameProcess.Process.HasEnded());
    }
    GameRunning = 0;
    StopGameWatchdogs();
    TerminateGameProcess();
  }
}

TEST_F(GameWatchdogTest, CoinDuringADemoRunKeepsTheGamePastTheDemoDelay) {
  // Without a coin the demo timer comes when the delay has passed.
  SetTimer(DemoTimerId, 1000);
  ombrix::win::AdvanceClock(1001);
  EXPECT_TRUE(PeekMessage());
  ResetWindowMessagesForTest();

  FrontEndConfig.GAMEDEMODELAY = 1000;
  AttractMode = 1;
  SetTimer(DemoTimerId, 1000);
  Launch();
  FeedHookKeys({'5'});
  ASSERT_TRUE(WaitFor([] { return AttractMode.load() == 0; }));
  ombrix::win::AdvanceClock(5000);
  EXPECT_FALSE(PeekMessage()) << "the demo timer still runs";
  EXPECT_EQ(GameRunning.load(), 1);
  EXPECT_FALSE(GameProcess.Process.HasEnded());
  EXPECT_EQ(GetKey5Count(), 1);  // the demo timer's own test of the coin counters
}

TEST_F(GameWatchdogTest, CoinPlaysLedEventOneWhenItIsOn) {
  const std::string script = MakeTempFolder("led") + "/coin.seq";
  std::ofstream(script) << "// coin\r\nSBA:1,1,0,0,0,1\r\n";
  auto& c = FrontEndConfig;
  c.LEDWIZENABLED = "YES";
  c.LEDWIZEVENT1SCRIPT = script;
  const auto played = [] {
    const auto log = BoardLog();
    return std::find(log.begin(), log.end(), "SBA 240 1 0 0 0 1") != log.end();
  };
  for (const char* event : {"NO", "YES"}) {
    SCOPED_TRACE(event);
    c.LEDWIZEVENT1 = event;
    ClearBoardLog();
    AttractMode = 1;
    SetTimer(DemoTimerId, 1000);
    GameRunning = 1;
    StartGameWatchdog();
    EndGameWatchdogLaunch();
    FeedHookKeys({'6'});
    ASSERT_TRUE(WaitFor([] { return AttractMode.load() == 0; }));
    ombrix::win::AdvanceClock(2000);
    EXPECT_FALSE(PeekMessage());  // the timer is killed either way
    if (std::string(event) == "YES") {
      EXPECT_TRUE(WaitFor(played));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      EXPECT_FALSE(played());
    }
    GameRunning = 0;
    StopGameWatchdogs();
    ASSERT_TRUE(JoinLedWorker(3000));
  }
}

TEST_F(GameWatchdogTest, WatchesASlowLaunchFromItsStartToTheGame) {
  FrontEndConfig.ESCAPEKILLPROCESS = "YES";
  StartGameWatchdog();
  // The launch takes its time (mode tool runs) with GameRunning clear.
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  const int pid = StartEmulator();
  GameRunning = 1;
  EndGameWatchdogLaunch();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  FeedHookKeys({kEscape});
  EXPECT_TRUE(WaitFor([] { return GameRunning.load() == 0; }));
  EXPECT_TRUE(WaitFor([pid] { return !Alive(pid); }));
}

TEST_F(GameWatchdogTest, ThreadMakesOnePassThenEndsWithTheGame) {
  // A coin already waiting is taken by the first pass even though no game runs.
  AttractMode = 1;
  FeedHookKeys({'5'});
  std::atomic<bool> done{false};
  std::thread first([&] {
    GameWatchdogThread();
    done = true;
  });
  EXPECT_TRUE(WaitFor([&] { return done.load(); }, 1000));
  first.join();
  EXPECT_EQ(AttractMode.load(), 0);

  done = false;
  GameRunning = 1;
  std::thread second([&] {
    GameWatchdogThread();
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(done.load());
  GameRunning = 0;
  EXPECT_TRUE(WaitFor([&] { return done.load(); }, 1000));
  second.join();
}

}  // namespace
