// Process entry: hands the arguments to WinMain as one Windows command line, and ends the
// process as soon as WinMain returns (everything the run writes is written by then).
#include "frontend/app/win_main.h"
#include "platform/win/process_end.h"

#include <string>

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  ombrix::win::EndProcess(WinMain(commandLine));
}
