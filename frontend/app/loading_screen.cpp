// The loading screen and its video.
#include "frontend/app/loading_screen.h"

#include <algorithm>

#include "frontend/app/app_actions.h"
#include "frontend/app/list_calls.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/command_run.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_launch.h"
#include "frontend/lists/run_log.h"
#include "frontend/scripting/led_modes.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"

// Draws the waiting picture or video frame on the back surface while GameRunning is set, and ends
// the wait when the start takes too long. PrepareLoadingVideo opens the player beforehand;
// ShowLoadingScreen then prepares LoadingSprite again on each call, unless it can only report a
// missing file. The time since LaunchTick decides the stage: first keys off, then a warning with
// the emulator's output and keys on, and finally GameRunning cleared, which lets the main tick
// return to the normal screens.
Sprite LoadingSprite;
std::unique_ptr<AviPlayer> LoadingVideoPlayer;

namespace {

// The module instance of the built-in bitmaps.
ModuleInstance ProgramInstance() {
  // Without an Instance the engine's own address serves as a non-null handle.
  return DisplayEngine.Instance ? DisplayEngine.Instance : static_cast<ModuleInstance>(&DisplayEngine);
}

// LoadingSprite from a file or a built-in bitmap, colour key the layout's, at (0, 0, w, h).
void InitLoadingSprite(const std::string& name, bool fromResource, int32_t width, int32_t height) {
  auto& d = DisplayEngine;
  // The instance is set before Init, which is then told to load from a resource.
  if (fromResource) LoadingSprite.SetInstance(ProgramInstance());
  LoadingSprite.Init(d.DirectDraw7, name, d.BackSurface, fromResource, true);
  LoadingSprite.SetColorKey(FrontEndConfig.TRANSPARENT_COLOR, 0, true);
  LoadingSprite.SetRect(0, 0, width, height);
}

}  // namespace

bool PrepareLoadingVideo() {
  const std::string& name = FrontEndConfig.LOADINGSCREEN;
  // Matches ".avi" or ".AVI" anywhere in the name; mixed case such as ".Avi" does not count as a
  // video.
  if (name.find(".avi") == std::string::npos && name.find(".AVI") == std::string::npos) return false;
  if (!ombrix::fs::FileExists(name)) return false;
  LoadingVideoPlayer = std::make_unique<AviPlayer>(name, DisplayEngine.DirectDraw7, true);
  // The format can only be asked of a constructed player, so an unsupported one is made first and
  // then dropped.
  if (LoadingVideoPlayer->IsFormatSupported()) return LoadingVideoPlayer->Start() != 0;
  LoadingVideoPlayer.reset();
  return false;
}

void ShowLoadingScreen() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  // Switched off on each call; once the warning time has passed, the same call switches it on
  // again below.
  KeyInputEnabled = 0;
  PlayLedEvent(2);
  d.ClearBackSurface(0);
  const std::string layoutPicture = c.TEMPLATEDIR + "\\loading.png";
  // LOADINGSCREEN is rewritten on each call: the layout's own picture wins over LoadingScreenName.
  c.LOADINGSCREEN = ombrix::fs::FileExists(layoutPicture) ? layoutPicture : LoadingScreenName;
  const int32_t w = c.LayoutWidth, h = c.LayoutHeight;
  if (c.LOADINGSCREEN == "NONE") {
    InitLoadingSprite("LOADING", true, w, h);
    LoadingSprite.DrawToBackBuffer();
  } else if (!LoadingVideoReady) {
    if (ombrix::fs::FileExists(c.LOADINGSCREEN)) {
      InitLoadingSprite(c.LOADINGSCREEN, false, w, h);
      LoadingSprite.DrawToBackBuffer();
    } else {
      d.DrawTextOpaque(0, 100, "Loading Screen not found:" + c.LOADINGSCREEN, 20, 20, 0xFF, 0xFFFF);
    }
  } else {
    // Layout.png is the default; the loop has no break, so the last layout item with index 10
    // decides.
    std::string picture = c.TEMPLATEDIR + "Layout.png";
    if (c.LayoutLoaded)
      for (const LayoutItem& item : c.LayoutDrawList)
        if (item.index == 10) picture = c.TEMPLATEDIR + item.imagefilename;
    InitLoadingSprite(picture, false, w, h);
    if (LoadingVideoPlayer) LoadingVideoPlayer->BlitFrame({0, 0, w, h}, d.BackSurface);
  }

  // Unsigned subtraction stays right when the tick counter wraps round to 0.
  const uint32_t elapsed = ombrix::win::GetTickCount() - LaunchTick;
  // A limit under 3000 ms shows the message (and gives the keys back) at once.
  const int64_t warnAfter = std::max<int64_t>(0, static_cast<int64_t>(c.LOADINGSCREENMAXDELAY) - 3000);
  // With a limit of 10000, the warning starts at 7001 ms and the wait ends at 10001 ms.
  if (static_cast<int64_t>(elapsed) > warnAfter) {
    KeyInputEnabled = 1;
    d.DrawTextOpaque(0, 100, "Loading delay expired. Invalid Rom ?" + c.LOADINGSCREEN, 10, 10, 0xFF, 0xFFFF);
    AddRunLogLine(EmulatorOutput);
    std::string rest = EmulatorOutput;
    int32_t y = 110;
    // Cuts at each carriage return and moves 10 pixels down per line; a line feed stays at the
    // head of the next piece. Stops when 3 or fewer characters remain, no return is left or the
    // rest begins with one, so text after the last return is not drawn.
    for (size_t cut; rest.size() > 3 && (cut = rest.find('\r')) != std::string::npos && cut > 0; y += 10) {
      d.DrawTextOnSurface(0, y, rest.substr(0, cut), 7, 8, 0xFFFFFF);
      rest = rest.substr(cut + 1);
    }
  }
  if (static_cast<int64_t>(elapsed) > static_cast<int64_t>(c.LOADINGSCREENMAXDELAY)) {
    GameRunning = 0;
    // Makes relative paths resolve against the front end's folder again.
    ombrix::fs::SetCurrentFolder(FrontEndDirectory);
  }
}
