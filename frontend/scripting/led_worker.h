// The one LED worker thread (animation scripts and the light show), its stop flag and the
// waits of its steps on the program clock.
#pragma once

#include <cstdint>

// Claims LedThreadBusy (0 to 1 in one step); false when an LED worker runs or is starting.
bool ClaimLedThread();

// Starts `body` on the LED worker thread. The caller has claimed LedThreadBusy; `body`
// clears it when it ends. Nothing starts (and the claim is released) once the exit asked
// the worker to stop. Any thread.
void StartLedWorker(void (*body)());

// True once the exit asked the LED worker to stop; a worker ends at its next step.
bool LedStopRequested();

// Waits `ms` milliseconds of the program clock (on the virtual clock: until the ticks that
// the main loop advances have moved on by `ms`). False when a stop cut the wait short.
bool LedWait(uint32_t ms);

// Waits up to `boundMs` of real time for the LED worker thread to end and joins it; true
// when no worker runs any more. Any thread but the worker's.
bool JoinLedWorker(uint32_t boundMs);

// Asks a running worker (a light show, an animation) to end at its next step and waits up to
// `boundMs` of real time for it; later workers start as usual. True when none runs any more.
// Main thread.
bool StopRunningLedWorker(uint32_t boundMs = 1000);

// The exit: lets a running worker go on for up to `graceMs` of the program clock (in
// 100 ms sleeps), then asks it to stop and waits up to `boundMs` of real time for it to
// end. Afterwards no worker starts. True when no worker runs any more.
bool StopLedThreadsAtExit(uint32_t graceMs = 2000, uint32_t boundMs = 1000);
