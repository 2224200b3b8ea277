// Environment of the display tests: headless video, virtual clock, a message log.
#pragma once

#include <string>

// The file that receives the message boxes of this test run.
const std::string& MessageLogPath();
std::string ReadFileText(const std::string& path);
