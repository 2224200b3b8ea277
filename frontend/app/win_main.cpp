// Program entry of the front end.
#include "frontend/app/win_main.h"

#include "frontend/app/frame_dump.h"
#include "frontend/app/message_loop.h"
#include "frontend/app/program_start.h"
#include "frontend/app/window_messages.h"
#include "frontend/lists/game_watchdog.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/win/debug_output.h"
#include "platform/win/session_end.h"

#include <cstdio>
#include <exception>

namespace {

// SIGTERM and SIGHUP stand for the end of the Windows session: the window gets its message.
void PostEndSession() { PostMessage(WM_ENDSESSION, 1, 0); }

}  // namespace

int WinMain(const std::string& commandLine) {
  // The process ends without waiting for threads: the game watchdogs the run started are
  // stopped and joined first, on every way out.
  struct WatchdogsStop {
    ~WatchdogsStop() { StopGameWatchdogs(); }
  } watchdogsStop;
  ombrix::win::WatchSessionEnd(&PostEndSession);
  try {
    ParseCommandLine(commandLine);
    ombrix::input::StartInput();
    // A start that ended on its error box is a failed run.
    if (!InitFrontEnd()) return 1;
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
  return 1;
}
