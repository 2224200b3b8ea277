// The game watchdog thread.
#include "frontend/lists/game_watchdog.h"

#include "frontend/app/keyboard_hook.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct WatchdogSettings {
  bool escapeEndsGame = false;
  bool coinEvent = false;
  std::string coinScript;
};

struct WatchdogThread {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};

std::atomic<uint64_t> gLastLaunch{0};
std::atomic<uint64_t> gPendingLaunch{0};  // launch being prepared, 0 for none
std::atomic<uint64_t> gStops{0};  // counts StopGameWatchdogs calls
std::mutex gThreadsMutex;
std::vector<WatchdogThread> gThreads;

// Copied once: the main thread may reload the configuration while the game runs.
WatchdogSettings ReadSettings() {
  const auto& c = FrontEndConfig;
  return {c.ESCAPEKILLPROCESS == "YES", c.LEDWIZEVENT1 == "YES", c.LEDWIZEVENT1SCRIPT};
}

void Watch(uint64_t launch, const WatchdogSettings& settings) {
  const uint64_t stops = gStops.load();
  do {
    if (IsCreditKeyPressed()) {
      if (settings.coinEvent) LoadLedAnimation(settings.coinScript);
      AttractMode = 0;
      KillTimer(DemoTimerId);
    }
    if (IsEscapePressed() && settings.escapeEndsGame) {
      TerminateGameProcess();
      DebugPrint("Process Terminated!!!!---------------------------");
      GameRunning = 0;
      AttractMode = 0;
    }
    // A real wait: on the virtual clock a Sleep would move the front end's time on.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (gStops.load() == stops &&
           (GameRunning.load() || (launch != 0 && gPendingLaunch.load() == launch)));
}

// Joins the threads that have ended. Caller holds gThreadsMutex.
void JoinEnded() {
  std::erase_if(gThreads, [](WatchdogThread& t) {
    if (!t.done->load()) return false;
    t.thread.join();
    return true;
  });
}

}  // namespace

void GameWatchdogThread() {
  // Started on its own: it watches the launch under way when it begins.
  Watch(gPendingLaunch.load(), ReadSettings());
}

void StartGameWatchdog() {
  static const bool stopAtExit = std::atexit(&StopGameWatchdogs) == 0;
  (void)stopAtExit;
  const uint64_t launch = ++gLastLaunch;
  gPendingLaunch = launch;
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(gThreadsMutex);
  JoinEnded();
  gThreads.push_back({std::thread([launch, settings = ReadSettings(), done] {
                        Watch(launch, settings);
                        done->store(true);
                      }),
                      done});
}

void EndGameWatchdogLaunch() { gPendingLaunch = 0; }

void StopGameWatchdogs() {
  ++gStops;
  std::lock_guard lock(gThreadsMutex);
  for (auto& t : gThreads) t.thread.join();
  gThreads.clear();
}
