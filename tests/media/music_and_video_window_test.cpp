// Music, wave cues, the full-screen video window, the intro video and the keys of the video
// screen, on the headless display without sound. Keys come from an input script.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frontend/app/key_input.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/video_window.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/stream_video_player.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/media/audio.h"
#include "platform/media/video_decoder.h"
#include "platform/video/display.h"
#include "platform/win/clock.h"
#include "tests/media/media_files.h"

using namespace media_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// These codes are repeated as plain numbers in the script below; change both together.
constexpr int kUp = 38, kDown = 40, kEscape = 27, kButton1 = 90;

// Keys of the video-screen test and of the intro test, in ms from the loop start.
const char kScript[] =
    "300 key 38 down\n400 key 38 up\n"
    "600 key 40 down\n700 key 40 up\n"
    "900 key 27 down\n1000 key 27 up\n"
    "1300 key 90 down\n";

// Runs during static initialisation, before main, so the environment is ready before any test
// starts the input or reads the clock. The temporary ofstream closes at the end of its statement,
// so the script is complete on disk by then.
const bool kScriptSet = [] {
  const fs::path path = MediaFolder() / "keys.txt";
  std::ofstream(path) << kScript;
  setenv("OMBRIX_INPUT_SCRIPT", path.c_str(), 1);
  // The script's times are real milliseconds, whatever clock the caller's shell asks for.
  unsetenv("OMBRIX_CLOCK");
  return true;
}();

// Waits until `ms` after the first call (the script's start) and takes the input that is due.
void PumpUntil(uint32_t ms) {
  // The script starts once per process, at the first call from any test. Times passed here are
  // therefore shared: a later test asking for a moment already gone does not wait.
  static const uint32_t start = [] {
    ombrix::input::StartInput();
    ombrix::input::MarkMessageLoopStart();
    return ombrix::win::GetTickCount();
  }();
  while (ombrix::win::GetTickCount() - start < ms) std::this_thread::sleep_for(5ms);
  // The events themselves are thrown away. Taking them off the queue is what brings the input up
  // to date, so callers pick moments between a key's down and its up.
  ombrix::input::InputEvent event;
  while (ombrix::input::PollInputEvent(event)) {
  }
}

class MusicAndVideo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Media made before any timed part runs.
    SplitThenGreenVideo();
    ToneMp3("tone.mp3", 0.4);
    ToneMp3("long.mp3", 5);
    CueWav("cue.wav");
    DisplayEngine.UseFlipChain = false;
    DisplayEngine.Windowed = true;
    DisplayEngine.WindowWidth = 160;
    DisplayEngine.WindowHeight = 120;
    ASSERT_TRUE(DisplayEngine.CreateMainWindow(0));
    ASSERT_TRUE(DisplayEngine.InitDirectDraw(160, 120, 16, 0x0C));
    // The settings and key slots are filled in by hand, since no configuration file is loaded in
    // these tests.
    auto& c = FrontEndConfig;
    c.RESOLUTIONX = 160;
    c.RESOLUTIONY = 120;
    c.LAYOUTORIENTATION = 1;
    c.PLAYER1_BT1 = kButton1;
    KeyCodeTable[kSlotUp] = kUp;
    KeyCodeTable[kSlotDown] = kDown;
    KeyCodeTable[kSlotEscape] = kEscape;
    KeyCodeTable[kSlotPlayer1Bt1] = kButton1;
  }
  // Both windows are globals. A video left open by a failed test would make PlayMusicFile refuse
  // in the next one.
  void TearDown() override {
    CloseVideoWindow();
    CloseMusicWindow();
  }
  static const ombrix::video::Frame& Screen() { return ombrix::video::GetDisplay().LastPresentedFrame(); }
};

TEST_F(MusicAndVideo, CuesComeFromTheLayoutFolderElseTheFrontEndFolder) {
  const fs::path home = MediaFolder() / "home";
  const fs::path layout = home / "layout";
  fs::create_directories(layout);
  // navigate.wav exists only in the layout folder, intro.wav only in the home folder and
  // gamelaunch.wav in both, which shows the order of the search. Overwriting lets the test run
  // again on a folder that already exists.
  fs::copy_file(CueWav("cue.wav"), layout / "navigate.wav", fs::copy_options::overwrite_existing);
  fs::copy_file(CueWav("cue.wav"), layout / "gamelaunch.wav", fs::copy_options::overwrite_existing);
  fs::copy_file(CueWav("cue.wav"), home / "gamelaunch.wav", fs::copy_options::overwrite_existing);
  fs::copy_file(CueWav("cue.wav"), home / "intro.wav", fs::copy_options::overwrite_existing);
  // The current folder belongs to the whole process and cue names are relative to it, so it is put
  // back at the end.
  const std::string before = ombrix::fs::GetCurrentFolder();
  ASSERT_TRUE(ombrix::fs::SetCurrentFolder(home.string()));
  FrontEndConfig.TEMPLATEDIR = "layout\\";

  struct Case {
    bool enabled;
    const char* name;
    std::string played;  // empty: nothing new plays
  };
  const Case cases[] = {
      {false, "navigate.wav", ""},
      {true, "navigate.wav", "layout\\navigate.wav"},
      {true, "gamelaunch.wav", "layout\\gamelaunch.wav"},
      {true, "intro.wav", "intro.wav"},
      {true, "missing.wav", ""},
  };
  ombrix::media::AudioDevice& audio = ombrix::media::GetAudioDevice();
  for (const Case& c : cases) {
    SoundsEnabled = c.enabled;
    audio.PlayCue(CueWav("cue.wav"));  // a known last cue
    PlayWavSound(c.name);
    // Where nothing should play, the cue set just above must still be the last one; without that
    // reset, the previous case's cue would blur the result.
    EXPECT_EQ(audio.LastCue(), c.played.empty() ? CueWav("cue.wav") : c.played) << c.name;
  }
  ombrix::fs::SetCurrentFolder(before);
}

TEST_F(MusicAndVideo, PausedMusicStillPlaysAndFinishedMusicClearsThePause) {
  PlayMusicFile(ToneMp3("tone.mp3", 0.4));
  ASSERT_TRUE(MusicWindow);
  EXPECT_TRUE(IsMusicPlaying());
  PauseMusic();
  // The test sets this flag itself, next to PauseMusic, and never clears it. The 0 expected
  // further down must therefore come from the music code once the tone has finished.
  MusicPaused = 1;
  // Longer than the 400 ms tone, so only the pause can keep it playing.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_EQ(MusicPaused, 1);
  ResumeMusic();
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(MusicPaused, 0);

  // With repeat on it goes round.
  PlayMusicFile(ToneMp3("tone.mp3", 0.4));
  SetMusicRepeatOn();
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(IsMusicPlaying());
  CloseMusicWindow();
  EXPECT_FALSE(MusicWindow);
  EXPECT_FALSE(IsMusicPlaying());

  PlayMusicFile(GarbageVideo());
  EXPECT_FALSE(IsMusicPlaying()) << "an unplayable file does not play";
}

TEST_F(MusicAndVideo, TheIntroPlaysToItsEndOnTheScreen) {
  const auto start = std::chrono::steady_clock::now();
  PlayIntroVideo(SplitThenGreenVideo(), false);
  const auto took = std::chrono::steady_clock::now() - start;
  // The call blocks until the video is over. 700 ms stays below the full 800 because the last
  // picture already appears at 760 ms; the upper limit leaves time for loading.
  EXPECT_GE(took, 700ms);
  EXPECT_LT(took, 2000ms);
  EXPECT_TRUE(ScreenSaverVideoPlayer.Ended);
  EXPECT_TRUE(IsGreen(Screen().At(80, 60)));
}

TEST_F(MusicAndVideo, TheVideoWindowCoversTheScreenAndItsKeysAct) {
  PlayVideoFile(SplitThenGreenVideo());
  ASSERT_TRUE(IsVideoPlaying());
  PlayMusicFile(ToneMp3("tone.mp3", 0.4));
  EXPECT_FALSE(MusicWindow) << "no music while a full-screen video runs";

  std::this_thread::sleep_for(100ms);
  PaintVideoWindow();
  // Points near the bottom left and top right corners show that the 50 x 40 video is stretched
  // over the whole 160 x 120 screen.
  EXPECT_TRUE(IsRed(Screen().At(10, 110)));
  EXPECT_TRUE(IsBlue(Screen().At(150, 5)));

  // 350 ms lies between UP going down at 300 and coming up at 400. The later waits of 650 and 950
  // ms fall inside the other two key presses in the same way.
  PumpUntil(350);  // UP held: pause
  VideoScreenKeys();
  const int64_t paused = VideoWindow->PositionMs();
  PumpUntil(550);
  EXPECT_LE(VideoWindow->PositionMs(), paused + 40) << "paused";
  EXPECT_TRUE(IsVideoPlaying()) << "a paused video still plays";
  PumpUntil(650);  // DOWN held: resume
  VideoScreenKeys();
  std::this_thread::sleep_for(150ms);
  // More than the 40 ms of slack granted to the pause, so the position has really moved on.
  EXPECT_GT(VideoWindow->PositionMs(), paused + 60);

  // Set directly because PlayMusicFile refuses while the video runs. The 5 s file cannot end by
  // itself before Escape, so only the key can explain the silence.
  MusicWindow = ombrix::media::MediaWindow::Create(ToneMp3("long.mp3", 5), ombrix::media::MediaWindow::Kind::kMusic);
  MusicWindow->Play();
  ASSERT_TRUE(IsMusicPlaying());
  PumpUntil(950);  // Escape held: both close
  VideoScreenKeys();
  EXPECT_FALSE(IsVideoPlaying());
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(MusicAndVideo, AFinishedVideoWindowIsNoLongerPlaying) {
  // After 1000 ms the 800 ms video is over. Its window still paints the last picture although it
  // no longer counts as playing.
  PlayVideoFile(SplitThenGreenVideo());
  std::this_thread::sleep_for(1000ms);
  PaintVideoWindow();
  EXPECT_TRUE(IsGreen(Screen().At(80, 60)));
  EXPECT_FALSE(IsVideoPlaying());

  PlayVideoFile(GarbageVideo());
  EXPECT_FALSE(IsVideoPlaying());
  // Painting after an unplayable file has no picture to show and must simply return.
  PaintVideoWindow();
}

TEST_F(MusicAndVideo, HoldingButton1EndsTheIntroAndAnUnreadableIntroWaitsForIt) {
  // The script never releases button 1, so it stays held for the rest of the process; a test added
  // after this one would start with it down.
  PumpUntil(1300);
  // The decoder is loaded on the first video: before the clock starts, not in the intro.
  ombrix::media::ProbeMediaDurationMs(SplitThenGreenVideo());
  const auto start = std::chrono::steady_clock::now();
  PlayIntroVideo(GarbageVideo(), true);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
  PlayIntroVideo(SplitThenGreenVideo(), true);
  // The clock was not restarted, so 400 ms covers both intros. That is well under the 800 ms
  // video, so the held button must have cut it short, and Ended is set in that case too.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
  EXPECT_TRUE(ScreenSaverVideoPlayer.Ended);
}

}  // namespace
