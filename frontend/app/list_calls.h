// The run log as the front end writes to it, until the run log of the launch services
// exists.
#pragma once

#include <string>

// Appends a tagged line to the run log (RunLog.Add).
void AddRunLogLine(const std::string& line);
