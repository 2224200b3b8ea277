// The front end's video players: a video plays into its zone of a presented frame, loops,
// ends, and a file that cannot be decoded leaves the player inert.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "frontend/display/avi_player.h"
#include "frontend/display/stream_video_player.h"
#include "platform/video/direct_draw.h"
#include "platform/video/display.h"
#include "tests/media/media_files.h"

namespace video = ombrix::video;
using namespace media_test;
using namespace std::chrono_literals;

namespace {

// The headless display with a 160 x 120 primary surface: every blit onto it is a captured
// frame.
class PresentedZone : public ::testing::Test {
 protected:
  // The display is shared by the whole process, but every test gets its own DirectDraw and a
  // primary surface filled with 0, so a pixel nobody drew reads 0.
  void SetUp() override {
    display_ = &video::GetDisplay();
    ASSERT_STREQ(display_->Name(), "headless");
    video::WindowSettings settings;
    settings.windowed = true;
    settings.width = 160;
    settings.height = 120;
    ASSERT_TRUE(display_->CreateMainWindow(settings));
    directDraw_ = std::make_unique<video::DirectDraw>(*display_);
    directDraw_->SetCooperativeLevel(video::DDSCL_NORMAL);
    video::SurfaceDesc desc;
    desc.caps = video::DDSCAPS_PRIMARYSURFACE;
    ASSERT_EQ(directDraw_->CreateSurface(desc, primary_), video::DD_OK);
    primary_->Fill(0);
  }

  // The zone's pixel (x, y) of the last captured frame.
  uint16_t Captured(int x, int y) const {
    // Zone pixel (5, 79) is screen pixel (35, 99).
    return display_->LastPresentedFrame().At(kZone.left + x, kZone.top + y);
  }

  static constexpr video::Rect kZone{30, 20, 130, 100};  // 100 x 80: the video doubled
  video::Display* display_ = nullptr;
  // Declared before the surface, so the surface it created is destroyed first.
  std::unique_ptr<video::DirectDraw> directDraw_;
  std::unique_ptr<video::Surface> primary_;
};

TEST_F(PresentedZone, AStreamVideoPlaysIntoItsZoneAndLoops) {
  StreamVideoPlayer player;
  player.SetAudio(false);
  const auto timer = player.Open(SplitThenGreenVideo(), directDraw_.get(), directDraw_.get());
  // Open returns a positive value on success and a negative one on failure.
  ASSERT_GT(timer, 0);
  EXPECT_EQ(player.VideoWidth, 50);
  EXPECT_EQ(player.FrameRect, (video::Rect{0, 0, 50, 40}));

  // Sample the zone for 1.3 s: red/blue split, then green, then (looping) the split again.
  std::vector<char> seen;
  const auto start = std::chrono::steady_clock::now();
  // 1.3 s is one full pass of 800 ms and 500 ms of the next, enough to see the split picture
  // return.
  while (std::chrono::steady_clock::now() - start < 1300ms) {
    ASSERT_EQ(player.BlitFrame(kZone, primary_.get()), video::DD_OK);
    // Opposite corners of the zone, so a video drawn too small or shifted would not match both
    // colours.
    const uint16_t left = Captured(5, 79), right = Captured(95, 0);
    char now = '?';
    if (IsRed(left) && IsBlue(right)) now = 'S';
    if (IsGreen(left) && IsGreen(right)) now = 'G';
    // Only changes are recorded, which reduces dozens of samples to a short string such as "SGS".
    // Anything unexpected becomes '?' and would break that run of letters in the middle.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    std::this_thread::sleep_for(20ms);
  }
  // Around the zone nothing was drawn.
  EXPECT_EQ(display_->LastPresentedFrame().At(kZone.left - 1, kZone.top), 0);
  // The right edge is exclusive: column 130 is the first one outside the zone, and row 99 the last
  // one inside it.
  EXPECT_EQ(display_->LastPresentedFrame().At(kZone.right, kZone.bottom - 1), 0);
  const std::string order(seen.begin(), seen.end());
  EXPECT_NE(order.find("SGS"), std::string::npos) << order;
  EXPECT_FALSE(player.Ended);
  player.Close();
  // A closed player reports an error instead of drawing its old picture.
  EXPECT_EQ(player.BlitFrame(kZone, primary_.get()), video::DDERR_GENERIC);
}

TEST_F(PresentedZone, AStreamVideoWithoutLoopEndsAndStopsOnItsLastPicture) {
  StreamVideoPlayer player;
  ASSERT_GT(player.Open(SplitThenGreenVideo(), directDraw_.get(), directDraw_.get()), 0);
  player.Loop = false;
  player.Ended = false;
  // Nothing is called on the player during the wait, so playback has to advance and set Ended by
  // itself.
  std::this_thread::sleep_for(1100ms);
  EXPECT_TRUE(player.Ended);
  player.BlitFrame(kZone, primary_.get());
  EXPECT_TRUE(IsGreen(Captured(50, 40)));
}

TEST_F(PresentedZone, AnUnreadableVideoLeavesTheZoneEmpty) {
  for (const std::string& file : {GarbageVideo(), (MediaFolder() / "none.avi").string()}) {
    StreamVideoPlayer player;
    EXPECT_LT(player.Open(file, directDraw_.get(), directDraw_.get()), 0) << file;
    EXPECT_FALSE(player.SampleSurface);
    EXPECT_NE(player.BlitFrame(kZone, primary_.get()), video::DD_OK);
    // Stop and Close must be harmless on a player whose Open failed.
    player.Stop();
    player.Close();

    // The constructor cannot return a failure, so an unreadable file shows in IsFormatSupported;
    // Start then gives 0 and NextFrame -1.
    AviPlayer avi(file, directDraw_.get(), true);
    EXPECT_FALSE(avi.IsFormatSupported());
    EXPECT_EQ(avi.Start(), 0);
    EXPECT_EQ(avi.NextFrame(), -1);
    avi.BlitFrame(kZone, primary_.get());
  }
  // The primary surface still holds its fill of 0, so none of the failed blits drew anything.
  EXPECT_EQ(Captured(50, 40), 0);
}

TEST_F(PresentedZone, ReopeningAPlayingPlayerStartsClean) {
  StreamVideoPlayer player;
  ASSERT_GT(player.Open(SplitThenGreenVideo(), directDraw_.get(), directDraw_.get()), 0);
  // Lets the first video get going, so that Open has a running player to replace.
  std::this_thread::sleep_for(60ms);
  ASSERT_GT(player.Open(RateVideo("rate25.avi", "25"), directDraw_.get(), directDraw_.get()), 0);
  EXPECT_EQ(player.VideoWidth, 16);
  EXPECT_LT(player.Open(GarbageVideo(), directDraw_.get(), directDraw_.get()), 0);
  // A failed reopening must not leave the previous video's stream behind.
  EXPECT_FALSE(player.MediaStream);
}

TEST(AviPlayer, FramePeriodIsTheRoundedFrameTime) {
  struct Case {
    const char* name;
    const char* rate;
    int32_t period, perSecond;
  };
  // 1000 / 25 is exactly 40 ms. 30000/1001 is about 29.97 pictures a second: the period of 33.37
  // ms rounds to 33, while the rate is cut to 29, not rounded to 30.
  for (const Case& c : {Case{"rate25.avi", "25", 40, 25}, Case{"rate2997.avi", "30000/1001", 33, 29}}) {
    AviPlayer player(RateVideo(c.name, c.rate), nullptr, true);
    ASSERT_TRUE(player.IsFormatSupported()) << c.name;
    EXPECT_EQ(player.FramePeriod, c.period) << c.name;
    EXPECT_EQ(player.FramesPerSecond, c.perSecond) << c.name;
    EXPECT_EQ(player.FrameCount, 2) << c.name;
  }
}

TEST_F(PresentedZone, AnAviPlaysFrameByFrameAndLoops) {
  AviPlayer player(SplitThenGreenVideo(), directDraw_.get(), true);
  ASSERT_TRUE(player.IsFormatSupported());
  // 50 pixels of 2 bytes, with no padding at the end of a row.
  EXPECT_EQ(player.RowBytes, 100);
  EXPECT_EQ(player.FrameCount, 20);
  ASSERT_EQ(player.Start(), 1);
  // Drawn straight after Start, so the first frame has to be ready without waiting for a timer
  // tick.
  player.BlitFrame(kZone, primary_.get());
  for (int y = 0; y < 80; ++y) {
    ASSERT_TRUE(IsRed(Captured(5, y))) << "frame 0 at once, row " << y;
    ASSERT_TRUE(IsBlue(Captured(95, y))) << y;
  }
  std::set<int32_t> frames;
  bool green = false, wrapped = false;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 1200ms) {
    const int32_t frame = player.CurrentFrame;
    // A frame number below the highest one seen so far means playback went back to the beginning.
    // Sampling every 15 ms is finer than the 40 ms frame period, and 1200 ms is one and a half
    // passes.
    if (!frames.empty() && frame < *frames.rbegin()) wrapped = true;
    frames.insert(frame);
    player.BlitFrame(kZone, primary_.get());
    green = green || IsGreen(Captured(50, 40));
    std::this_thread::sleep_for(15ms);
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(player.Stop(), 1);
  // After Stop, NextFrame answers -1, as it does for a file that could not be opened.
  EXPECT_EQ(player.NextFrame(), -1);
}

TEST(AviPlayer, WithoutLoopItKeepsItsLastFrame) {
  AviPlayer player(SplitThenGreenVideo(), nullptr, false);
  ASSERT_EQ(player.Start(), 1);
  std::this_thread::sleep_for(1000ms);
  // The frames are numbered 0 to 19, so 20 or more means the counter has passed the last one.
  EXPECT_GE(player.CurrentFrame, 20);
  video::Surface target(50, 40);
  player.BlitFrame(video::Rect{0, 0, 50, 40}, &target);
  EXPECT_TRUE(IsGreen(target.PixelAt(25, 20)));
  // 0 says there is no further frame, unlike the -1 of a stopped player, and the last picture must
  // survive the call.
  EXPECT_EQ(player.NextFrame(), 0);
  player.BlitFrame(video::Rect{0, 0, 50, 40}, &target);
  EXPECT_TRUE(IsGreen(target.PixelAt(25, 20)));
}

TEST(AviPlayer, DestroyedWhileRunningWaitsForItsTimer) {
  auto player = std::make_unique<AviPlayer>(SplitThenGreenVideo(), nullptr, true);
  ASSERT_EQ(player->Start(), 1);
  // Another thread holds the frame buffer's lock for 400 ms: the timer's next tick stops in
  // its decode until then. The player is destroyed meanwhile.
  std::atomic<bool> held{false}, released{false};
  // released is set while the lock is still held, because the guard lets go only when the lambda
  // ends. A tick that gets the lock afterwards, and a destructor that waited for that tick, must
  // both find it true.
  std::thread holder([&player, &held, &released] {
    std::lock_guard lock(player->FrameLock);
    held = true;
    std::this_thread::sleep_for(400ms);
    released = true;
  });
  while (!held) std::this_thread::sleep_for(1ms);
  // Four periods of 40 ms are 160 ms, enough for a tick to run into the lock. Some 240 ms of the
  // holder's 400 then remain, so a destruction that waits takes well over the 100 ms required
  // below.
  std::this_thread::sleep_for(4 * std::chrono::milliseconds(player->FramePeriod));
  const auto start = std::chrono::steady_clock::now();
  player.reset();
  // The destruction waited for the tick, which waited for the lock.
  EXPECT_TRUE(released);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  // A std::thread must be joined before it is destroyed, or the program terminates.
  holder.join();
}

}  // namespace
