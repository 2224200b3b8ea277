// Run-state flags of the front end, shared by the main thread and the game watchdog.
#pragma once

#include <atomic>
#include <cstdint>

#include "frontend/app/window_messages.h"
#include "platform/win/process.h"

// The launched game or command; "no process" (the handle -1) while Process.HasProcess() is
// false. The process object may be used from any thread.
struct ProcessRecord {
  ombrix::win::Process Process;
};

extern std::atomic<int32_t> FrontEndActive;     // the front end has the focus
extern std::atomic<uint8_t> GameRunning;        // a launched game or command runs
extern std::atomic<uint8_t> AttractMode;        // a game run now is a demo run
extern uint8_t ScreenSaverShown;                // the screen saver was entered
extern std::atomic<uint32_t> LastInputTick;     // tick of the last input or launch
extern uint8_t KeyInputEnabled;                 // keys are accepted (initially 1)
extern ProcessRecord GameProcess;

// Id of the demo-run window timer.
inline constexpr WPARAM DemoTimerId = 240272;

// Ends the process of GameProcess (when there is one) and forgets it. Every kill path goes
// through here; a process already gone is skipped.
void TerminateGameProcess();
