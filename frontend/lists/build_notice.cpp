// The first-use notice and the progress screen of game-list builds.
#include "frontend/lists/build_notice.h"

#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/list_state.h"
#include "platform/win/clock.h"

#include <chrono>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// Red is in the low byte: full red and full green make the yellow.
constexpr uint32_t kYellow = 0x00FFFF;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr int32_t kRedrawEveryCount = 1000;

// Shared by all scans and not reset between them; a new scan still draws at once because numbers 0
// and 1 skip the time limit.
std::chrono::steady_clock::time_point gLastProgress;

void DrawLine(int32_t y, const std::string& text, uint32_t colour) {
  DisplayEngine.DrawTextOnSurface(0, y, text, 8, 7, colour);
}

// Call it after the drawing is complete: it hands over the back surface at the layout's size and
// presents it at once.
void PresentAtLayoutSize() {
  DisplayEngine.SetPresentSurface(DisplayEngine.BackSurface, FrontEndConfig.LayoutWidth,
                                  FrontEndConfig.LayoutHeight);
  DisplayEngine.PresentFrame();
}

}  // namespace

// Blocks its caller for the length of the pause, which keeps the notice on screen before a
// progress screen can replace it.
void DrawFirstUseNotice(const std::string& firstLine) {
  DisplayEngine.ClearBackSurface(0);
  DrawLine(50, firstLine, kWhite);
  DrawLine(60, "This operation can occur if you changed the Rom folder too.", kWhite);
  DrawLine(70, "It can take few minutes...", kWhite);
  DrawLine(80, "Next time, it will load very quickly.", kWhite);
  PresentAtLayoutSize();
  ombrix::win::Sleep(1000);
  // From here on ShowBuildingGameListNotice draws; while the flag is 0 it returns at once.
  BuildNoticeShown = 1;
}

void ShowBuildingGameListNotice(const std::string& text, int32_t number) {
  if (!BuildNoticeShown) return;
  // Real time, whatever the program's clock: the limit keeps the scan itself fast.
  const auto now = std::chrono::steady_clock::now();
  // All three conditions must hold to skip. At 40 ms after the last redraw, 2500 is skipped but
  // 3000 is drawn; at 120 ms 2500 is drawn too.
  if (number > 1 && number % kRedrawEveryCount != 0 && now - gLastProgress < kRedrawInterval) return;
  // Taken before the drawing, so the time spent presenting counts towards the next interval.
  gLastProgress = now;
  DisplayEngine.ClearBackSurface(0);
  DrawLine(50, "OmbrixFE is building a GameList for the first use of this config.", kWhite);
  DrawLine(60, "This operation can occur if you changed the Rom folder or a sort order too.", kWhite);
  DrawLine(70, "Or if the roms folder date changed (when you add a new rom for instance)", kWhite);
  DrawLine(80, "It can take few minutes...", kWhite);
  DrawLine(90, "Next time, it will load very quickly.", kWhite);
  DrawLine(110, "NOTE:", kWhite);
  DrawLine(120,
           "If you add new games in the folder or in the User List, you MUST delete temporary "
           "gamelist files",
           kYellow);
  DrawLine(130, "to make take them in account.", kYellow);
  DrawLine(140,
           "Open your .cfg file with OmbrixManager and click on 'Purge Self generated Game List' "
           "button",
           kYellow);
  // Nothing is put between the two, so `text` has to bring its own trailing space.
  DrawLine(160, text + std::to_string(number), kWhite);
  PresentAtLayoutSize();
}
