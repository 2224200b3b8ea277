// Tick count and sleep, on the real clock or on the reproducible virtual clock.
//
// OMBRIX_CLOCK=virtual: ticks start at 0 and advance only when the program says so: 16 ms
// per pass of the idle loop (AdvanceIdlePass), the requested time on Sleep, the real time
// waited on WaitForEvents-style waits (AdvanceClock). Otherwise ticks are milliseconds of
// the monotonic clock since the program started, and Sleep really sleeps.
#pragma once

#include <cstdint>

namespace ombrix::win {

bool IsVirtualClock();

// Milliseconds, wrapping at 2^32 as GetTickCount does.
uint32_t GetTickCount();

// Waits `ms` milliseconds (virtual clock: advances it instead).
void Sleep(uint32_t ms);

// One pass of the idle loop: the virtual clock advances 16 ms; the real clock is untouched.
void AdvanceIdlePass();

// Virtual clock only: advances it by `ms` (a wait that really took that long).
void AdvanceClock(uint32_t ms);

}  // namespace ombrix::win
