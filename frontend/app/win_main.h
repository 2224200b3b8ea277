// Program entry of the front end.
#pragma once

#include <string>

// The front end's entry: `commandLine` is the program's arguments joined by single blanks,
// as Windows hands them over. Returns the process exit code.
int WinMain(const std::string& commandLine);
