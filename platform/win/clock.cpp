// Real and virtual tick clocks.
#include "platform/win/clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace ombrix::win {
namespace {

// Millisecond ticks come from the steady clock or, in virtual mode, from a shared counter that
// moves only when a caller sleeps or advances it.
const auto kStart = std::chrono::steady_clock::now();
std::atomic<uint32_t> gVirtualTicks{0};

bool ReadVirtualSetting() {
  const char* v = std::getenv("OMBRIX_CLOCK");
  return v && std::strcmp(v, "virtual") == 0;
}

}  // namespace

bool IsVirtualClock() {
  // Read once, at the first call, so the mode can't change mid-run.
  static const bool isVirtual = ReadVirtualSetting();
  return isVirtual;
}

uint32_t GetTickCount() {
  if (IsVirtualClock()) return gVirtualTicks.load();
  const auto elapsed = std::chrono::steady_clock::now() - kStart;
  // Keeps the low 32 bits: ticks wrap to 0 after about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Sleep(uint32_t ms) {
  if (IsVirtualClock()) {
    gVirtualTicks += ms;
    // Let other threads run, as a real sleep would.
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Lets a loop that polls ticks without sleeping still see virtual time pass.
void AdvanceIdlePass() {
  if (IsVirtualClock()) gVirtualTicks += 16;
}

void AdvanceClock(uint32_t ms) {
  if (IsVirtualClock()) gVirtualTicks += ms;
}

}  // namespace ombrix::win
