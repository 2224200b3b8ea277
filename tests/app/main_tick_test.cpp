// The per-frame routine on the headless display.
#include "frontend/app/app_actions.h"
#include "frontend/app/main_tick.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/video_window.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "platform/video/display.h"
#include "platform/win/clock.h"
#include "tests/media/media_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

const bool kEnvironment = [] {
  setenv("OMBRIX_CLOCK", "virtual", 1);
  setenv("OMBRIX_VIDEO", "headless", 1);
  return true;
}();

uint32_t Now() { return ombrix::win::GetTickCount(); }

class MainTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kEnvironment && ombrix::win::IsVirtualClock());
    FrontEndConfig.ResetDefaults();
    FrontEndConfig.SLOWDOWN = 5;
    FrontEndConfig.LOADSLEEP = 40;
    FrontEndConfig.REPEATKEYDELAY = 100;
    GameRunning = 0;
  }
  static void StartDisplay() {
    auto& d = DisplayEngine;
    if (d.SurfacesReady) return;
    d.Windowed = true;
    d.UseFlipChain = false;
    d.CreateMainWindow(0);
    d.SetPresentSize(FrontEndConfig.LayoutWidth, FrontEndConfig.LayoutHeight);
    ASSERT_TRUE(d.InitDirectDraw(640, 480, 16, 12));
  }
};

TEST_F(MainTickTest, WithoutSurfacesOnlyTheSlowdownPasses) {
  ASSERT_FALSE(DisplayEngine.SurfacesReady);
  const uint32_t before = Now();
  const uint64_t frames = ombrix::video::GetDisplay().PresentedFrameCount();
  MainTick();
  EXPECT_EQ(Now() - before, 5u);
  EXPECT_EQ(ombrix::video::GetDisplay().PresentedFrameCount(), frames);
}

TEST_F(MainTickTest, OneFramePerCallAndInputPolledAtTheRepeatDelay) {
  StartDisplay();
  auto& screen = ombrix::video::GetDisplay();
  LastPollTick = Now();
  const uint64_t frames = screen.PresentedFrameCount();
  int polls = 0;
  for (int i = 0; i < 40; ++i) {
    const uint32_t lastPoll = LastPollTick;
    MainTick();  // 5 ms each
    if (LastPollTick != lastPoll) ++polls;
  }
  EXPECT_EQ(screen.PresentedFrameCount(), frames + 40);
  // 200 ms of frames: a poll once more than 100 ms have passed since the last one.
  EXPECT_EQ(polls, 1);
}

TEST_F(MainTickTest, LaunchShowsTheLoadingScreenAndSleeps) {
  StartDisplay();
  auto& screen = ombrix::video::GetDisplay();
  const uint64_t frames = screen.PresentedFrameCount();
  GameRunning = 1;
  const uint32_t before = Now();
  MainTick();
  EXPECT_EQ(Now() - before, 45u);
  // The loading screen over the backdrop: one present, then the load sleep.
  EXPECT_EQ(screen.PresentedFrameCount(), frames + 1);
  GameRunning = 0;
}

TEST_F(MainTickTest, VerticalLayoutPresentsTheTurnedFrame) {
  StartDisplay();
  auto& screen = ombrix::video::GetDisplay();
  // The older layout's background: the whole 640 x 480 layout black, with a white block at
  // its top left corner.
  Sprite& background = LayoutSprite;
  background.Surface = CreateSpriteSurface(DisplayEngine.DirectDraw7, 640, 480);
  ASSERT_TRUE(background.Surface);
  background.Surface->Fill(0);
  const ombrix::video::Rect block{0, 0, 40, 40};
  background.Surface->Fill(0xFFFF, &block);
  background.ImageRect = {0, 0, 640, 480};
  background.SourceRect = {0, 0, 640, 480};
  background.SetRect(0, 0, 640, 480);
  background.BackTarget = DisplayEngine.BackSurface;
  background.UseColorKey = false;
  OldLayoutZoneState.Background = {1, 0};
  // Where the block lands in the 640 x 480 frame: 1 upright, 2 turned clockwise, 3 turned
  // counter-clockwise (the turned 480 x 640 picture is shown stretched over the window).
  struct Case {
    int32_t orientation;
    int x, y;  // the block's corner of the frame
  } cases[] = {{1, 5, 5}, {2, 634, 5}, {3, 5, 474}};
  for (const Case& c : cases) {
    FrontEndConfig.LAYOUTORIENTATION = c.orientation;
    const uint64_t frames = screen.PresentedFrameCount();
    MainTick();
    ASSERT_EQ(screen.PresentedFrameCount(), frames + 1) << c.orientation;
    const ombrix::video::Frame& frame = screen.LastPresentedFrame();
    const std::pair<int, int> corners[] = {{5, 5}, {634, 5}, {5, 474}, {634, 474}};
    for (const auto& [x, y] : corners)
      EXPECT_EQ(frame.At(x, y), x == c.x && y == c.y ? 0xFFFF : 0) << c.orientation << " at " << x << "," << y;
    // The present source is the back surface again afterwards.
    EXPECT_EQ(DisplayEngine.PresentWidth, FrontEndConfig.LayoutWidth);
    EXPECT_EQ(DisplayEngine.PresentHeight, FrontEndConfig.LayoutHeight);
  }
  background.Release();
  OldLayoutZoneState.Background = {};
}

TEST_F(MainTickTest, IntroVideoCoversTheLayout) {
  StartDisplay();
  // A screen of 320 x 240 whose layout (and back surface) is 640 x 480.
  FrontEndConfig.RESOLUTIONX = 320;
  FrontEndConfig.RESOLUTIONY = 240;
  const std::string video = media_test::MakeMedia(
      "green_intro.avi", "-f lavfi -i color=c=lime:s=64x48:r=25:d=0.3 -c:v mjpeg -q:v 2");
  PlayIntroVideo(video, false);
  const ombrix::video::Frame& frame = ombrix::video::GetDisplay().LastPresentedFrame();
  for (const auto& [x, y] : {std::pair{100, 100}, {540, 100}, {100, 380}, {540, 380}}) {
    const uint16_t pixel = frame.At(x, y);
    EXPECT_GT((pixel >> 5) & 0x3F, 50) << x << "," << y;  // green
    EXPECT_LT(pixel >> 11, 8) << x << "," << y;
  }
}

}  // namespace
