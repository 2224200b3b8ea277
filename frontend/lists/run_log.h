// The run log and the device log: in-memory lines tracing what the front end did with the
// cabinet (launched command lines, folders, LED files; GP-Wiz49 steps). Main thread only.
#pragma once

#include <string>

#include "frontend/lists/game_list_store.h"

// Lines in the order added; never emptied while the program runs.
extern StringArray RunLog;
// GP-Wiz49 trace lines; shown by the device-status screen.
extern StringArray DeviceLog;

// Writes every RunLog line followed by CR LF to `path` (created or replaced; written whole
// to a temporary file and renamed over it). False when it cannot be written.
bool WriteRunLogFile(const std::string& path);
