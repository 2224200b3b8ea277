// The Escape exit's greetings screen and clean-up (run-log file "OmbrixRunLog.txt"), and
// the power-off request.
#pragma once

#include <atomic>
#include <cstdint>

// Set once the Escape exit has begun: the LED workers and ReturnFromGame leave the boards
// alone from then on.
extern std::atomic<uint8_t> ExitInProgress;

// ShowGreetingsAndExit and ShutdownPc are declared in app_actions.h.
// ShowGreetingsAndExit: LED event 4, the greetings screen (3 s with GREETINGS "YES"), the
// LED workers stopped, boards off, GP-Wiz49 mode 0, the plug-in Exit event, the run-log
// file when RUNLOG is "YES". The caller ends the program. Main thread.
void ShowGreetingsAndExit();
// False: the front end cannot ask for the power-off itself here; the caller then runs the
// system's shutdown command ("Shutdown -s -t 0", mapped by the process layer).
bool ShutdownPc();
