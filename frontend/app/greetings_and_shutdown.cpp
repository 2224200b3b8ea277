// The greetings screen, the clean-up of the Escape exit and the power-off request.
#include "frontend/app/greetings_and_shutdown.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/loading_screen.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "frontend/scripting/led_modes.h"
#include "frontend/scripting/led_worker.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"
#include "platform/video/display.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

// Ends a front-end session and saves a preview picture. The exit path draws and presents a
// farewell screen, then raises ExitInProgress, and after that stops the LED workers, resets the
// boards, tells the plug-ins and writes the run log. That order must hold, because a worker still
// running after the boards are switched off could light them again. The power-off request only
// reports false, and the preview path picks a file name and saves the last presented frame.
std::atomic<uint8_t> ExitInProgress{0};

namespace {

// The drawing loop counts to 12 by itself, so change both numbers together. A shorter list in an
// array of 12 would end in null pointers.
constexpr const char* kThanks[12] = {
    "Thanks for using OmbrixFE",
    "Thanks to everyone who built a cabinet with it,",
    "to the players who kept the high scores coming,",
    "to the layout makers and their artwork,",
    "to the plug-in writers,",
    "to the testers who found the bugs first,",
    "to the emulator authors,",
    "to the collectors who keep the machines alive,",
    "to the forums and their patient answers,",
    "to the families who share the living room,",
    "and to you, for playing.",
    "See you soon!",
};

}  // namespace

void ShowGreetingsAndExit() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  PlayLedEvent(4);
  d.ClearBackSurface(0);
  const int32_t w = c.LayoutWidth, h = c.LayoutHeight;
  if (c.GREETINGS == "YES") {
    const std::string picture = "systemLayout\\Greetings.jpg";
    if (ombrix::fs::FileExists(picture)) {
      LoadingSprite.Init(d.DirectDraw7, picture, d.BackSurface, false, true);
      LoadingSprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
      LoadingSprite.SetRect(0, 0, w, h);
      LoadingSprite.DrawToBackBuffer();
    } else {
      // Without a module instance the engine's own address is passed, so the sprite still gets a
      // non-null value.
      LoadingSprite.SetInstance(d.Instance ? d.Instance : static_cast<ModuleInstance>(&d));
      LoadingSprite.Init(d.DirectDraw7, "OMBRIXINTRO", d.BackSurface, true, true);
      LoadingSprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
      LoadingSprite.SetRect(0, 0, w, 100);
      LoadingSprite.DrawToBackBuffer();
      // The picture takes rows 0 to 99. The text starts at row 110 and goes down 30 rows a line,
      // which puts the twelfth line at 440.
      for (int line = 0; line < 12; ++line) d.DrawTextOnSurface(0, 110 + 30 * line, kThanks[line], 8, 20, 0xFFFFFF);
    }
    d.SetPresentSurface(d.BackSurface, w, h);
    d.PresentFrame();
    // Blocks the calling thread, so the frame has to be presented first or the old screen would
    // stay up during the wait.
    ombrix::win::Sleep(3000);
  } else {
    d.DrawTextOnSurface(0, 0, "Thanks for using OmbrixFE...", 8, 20, 0xFFFFFF);
    d.PresentFrame();
  }
  ExitInProgress = 1;
  // Lets a running LED animation finish (bounded), then no LED worker starts any more.
  StopLedThreadsAtExit();
  if (c.LEDWIZENABLED == "YES") ombrix::devices::LedWiz_AllLedOff();
  if (c.GPWIZENABLED == "YES") {
    AddDeviceLogLine("#CHECK POINT 8");
    // Both ends are included: boards 7, 8, 9 and 10 are each set to mode 0.
    for (int32_t board = 7; board <= 10; ++board) RunGpWizModeTool(board, 0);
  }
  FirePluginExit();
  if (c.RUNLOG == "YES") WriteRunLogFile("OmbrixRunLog.txt");
}

bool ShutdownPc() {
  DebugPrint("ShutdownPc");
  return false;
}

void SaveScreenPreview() {
  // Next to the previewed layout; outside a preview the Windows program wrote to the root of
  // the current drive, which here would be the file system's root: the front end's own
  // folder takes its place.
  std::string path = "preview.bmp";
  const size_t cut = PreviewLayoutPath.find_last_of("\\/");
  // The separator is kept, so "layouts\a\Layout.cfg" gives "layouts\a\preview.bmp". A layout path
  // without a separator keeps the plain name, even in a preview.
  if (PreviewMode && cut != std::string::npos) path = PreviewLayoutPath.substr(0, cut + 1) + "preview.bmp";
  if (!ombrix::video::GetDisplay().SaveLastPresentedFrameBmp(path)) DebugPrint("SaveScreenPreview failed: " + path);
}
