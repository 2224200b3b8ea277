// Command runs beside the game launch: RunCommand, the EXIT action and the piped run that
// captures the emulator's output.
#pragma once

#include <string>

#include "platform/win/process.h"

// The output captured by the last piped run (at most 4095 bytes, up to its first zero
// byte); emptied by RunGame before each launch.
extern std::string EmulatorOutput;

// Starts `commandLine` into GameProcess. On success WM_ACTIVATEAPP 0 is posted at once and
// WM_ACTIVATEAPP 1 once the process has ended (exactly once each). False, with the error in
// GameProcess, when it did not start. Main thread.
bool StartGameProcess(const std::string& commandLine, ombrix::win::StartOptions options);

// The piped start: runs `commandLine` into GameProcess with its output captured, reads the
// output to its end (the child never waits on a full pipe), keeps the first 4095 bytes in
// `output`, waits for the end, runs ReturnFromGame(1) and clears GameRunning. Nothing is
// posted. False when the process did not start. Main thread; blocks until the child ends.
bool RunWithPipes(const std::string& commandLine, ombrix::win::StartOptions options, std::string& output);

// RunCommand and ExitAction are declared in lists_services.h.
