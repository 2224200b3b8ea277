// Process entry: hands the arguments to WinMain as one Windows command line.
#include "frontend/app/win_main.h"

#include <string>

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return WinMain(commandLine);
}
