// Helpers of the watchdog and GP-Wiz49 tests: the simulated boards' log, hook keys fed
// through the input script, temporary folders.
#pragma once

#include <string>
#include <vector>

// The lines the simulated boards logged since the last ClearBoardLog.
std::vector<std::string> BoardLog();
void ClearBoardLog();

// Feeds keys to the keyboard hook as "hook" lines of an input script, taken from the queue
// at once (the hook is installed on first use).
void FeedHookKeys(const std::vector<int>& vks);

// A new empty folder under the temporary folder.
std::string MakeTempFolder(const std::string& name);

// Waits up to `ms` real milliseconds for `done` to hold.
template <typename F>
bool WaitFor(F done, int ms = 3000);

#include <chrono>
#include <thread>
template <typename F>
bool WaitFor(F done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
