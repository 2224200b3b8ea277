// The front end's command line: "-testscreen:", "-preview:", "-O:2", "-O:3".
#include "frontend/app/program_start.h"

void ParseCommandLine(const std::string& commandLine) {
  // A keyword counts only after the first character, so the dash before it is required.
  const size_t test = commandLine.find("testscreen:");
  if (test != std::string::npos && test > 0) {
    StartConfigName = commandLine.substr(test + 11);
    TestScreenMode = 1;
  }
  const size_t preview = commandLine.find("preview:");
  if (preview != std::string::npos && preview > 0) {
    StartConfigName = "DONT_TOUCH.CFG";
    TestScreenMode = 1;
    PreviewLayoutPath = commandLine.substr(preview + 8);
    PreviewMode = 1;
    PreviewOrientation = 1;
    const size_t o2 = commandLine.find("O:2");
    if (o2 != std::string::npos && o2 > 0) PreviewOrientation = 2;
    const size_t o3 = commandLine.find("O:3");
    if (o3 != std::string::npos && o3 > 0) PreviewOrientation = 3;
  } else {
    PreviewMode = 0;
  }
}
