// Program entry of the front end.
#include "frontend/app/win_main.h"

#include "frontend/app/frame_dump.h"
#include "frontend/app/message_loop.h"
#include "frontend/app/program_start.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/win/debug_output.h"

#include <cstdio>
#include <exception>

int WinMain(const std::string& commandLine) {
  try {
    ParseCommandLine(commandLine);
    ombrix::input::StartInput();
    if (!InitFrontEnd()) return 0;
    FrontEndDirectory = ombrix::fs::GetCurrentFolder().substr(0, 255);
    OutputDebugString("\r\n#PLUGIN:_Init");
    ombrix::input::MarkMessageLoopStart();
    const int exitCode = RunMessageLoop();
    SaveLastFrame();
    return exitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ombrix: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "ombrix: unexpected error\n");
  }
  return 0;
}
