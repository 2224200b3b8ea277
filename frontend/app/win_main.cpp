// Program start.
#include "frontend/app/win_main.h"

#include "platform/win/debug_output.h"

int WinMain(const std::string& commandLine) {
  DebugPrint("WinMain " + commandLine);
  return 0;
}
