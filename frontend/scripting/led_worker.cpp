// The LED worker thread: one at a time, stopped within a bound at the exit.
#include "frontend/scripting/led_worker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"

std::atomic<uint8_t> LedThreadBusy{0};

namespace {

std::mutex WorkerMutex;  // guards Worker and WorkerRunning's changes
std::condition_variable WorkerEnded;
std::thread Worker;
bool WorkerRunning = false;
std::atomic<bool> StopRequested{false};
std::atomic<bool> ShowStopRequested{false};  // one running worker asked to end (screen saver over)

void RunWorker(void (*body)()) {
  body();
  std::lock_guard lock(WorkerMutex);
  WorkerRunning = false;
  WorkerEnded.notify_all();
}

// Waits up to `boundMs` of real time for the worker to end, then joins it; a worker that
// does not end is let go when `letGo` is set. Called with `lock` held.
bool JoinWorker(std::unique_lock<std::mutex>& lock, uint32_t boundMs, bool letGo) {
  if (!WorkerEnded.wait_for(lock, std::chrono::milliseconds(boundMs), [] { return !WorkerRunning; })) {
    if (letGo && Worker.joinable()) Worker.detach();
    return false;
  }
  if (Worker.joinable()) Worker.join();
  return true;
}

// Stops a worker still running when the program ends, so no thread outlives main.
struct WorkerReaper {
  ~WorkerReaper() {
    StopRequested = true;
    std::unique_lock lock(WorkerMutex);
    JoinWorker(lock, 1000, true);
  }
} Reaper;

}  // namespace

bool ClaimLedThread() {
  uint8_t idle = 0;
  return LedThreadBusy.compare_exchange_strong(idle, 1);
}

void StartLedWorker(void (*body)()) {
  std::unique_lock lock(WorkerMutex);
  if (StopRequested) {
    LedThreadBusy = 0;
    return;
  }
  // The previous worker has cleared the busy flag (the claim succeeded); at most it is
  // restoring the board mode.
  if (Worker.joinable()) JoinWorker(lock, 1000, true);
  ShowStopRequested = false;
  WorkerRunning = true;
  Worker = std::thread(RunWorker, body);
}

bool LedStopRequested() { return StopRequested || ShowStopRequested; }

bool LedWait(uint32_t ms) {
  const uint32_t start = ombrix::win::GetTickCount();
  for (;;) {
    if (LedStopRequested()) return false;
    const uint32_t elapsed = ombrix::win::GetTickCount() - start;
    if (elapsed >= ms) return true;
    if (ombrix::win::IsVirtualClock()) {
      // The main loop moves the virtual clock; a worker never does.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    } else {
      ombrix::win::Sleep(std::min<uint32_t>(ms - elapsed, 10));
    }
  }
}

bool JoinLedWorker(uint32_t boundMs) {
  std::unique_lock lock(WorkerMutex);
  return JoinWorker(lock, boundMs, false);
}

bool StopRunningLedWorker(uint32_t boundMs) {
  std::unique_lock lock(WorkerMutex);
  if (!WorkerRunning) {
    if (Worker.joinable()) Worker.join();
    return true;
  }
  ShowStopRequested = true;
  const bool ended = JoinWorker(lock, boundMs, false);
  // A worker that did not end in time keeps the request until it does or the next starts.
  if (ended) ShowStopRequested = false;
  return ended;
}

bool StopLedThreadsAtExit(uint32_t graceMs, uint32_t boundMs) {
  for (uint32_t waited = 0; LedThreadBusy && waited < graceMs; waited += 100) {
    ombrix::win::Sleep(100);
    // On the virtual clock the sleep is over at once: give the worker time to follow it.
    if (ombrix::win::IsVirtualClock()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  StopRequested = true;
  std::unique_lock lock(WorkerMutex);
  return JoinWorker(lock, boundMs, true);
}
