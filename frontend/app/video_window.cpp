// The full-screen video window, the intro video and the video screen's keys.
#include "frontend/app/video_window.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/key_input.h"
#include "frontend/app/main_tick.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/stream_video_player.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"

using ombrix::media::MediaWindow;
namespace video = ombrix::video;

// Plays videos in two separate ways. PlayVideoFile opens a media window that runs beside the
// message loop, and PaintVideoWindow copies its newest picture to the primary surface on each
// call. PlayIntroVideo instead keeps control in a loop of its own, using the screen saver's
// player. VideoScreenKeys steers the media window and the music from the current key and joystick
// state.
std::unique_ptr<MediaWindow> VideoWindow;

namespace {

// The window's picture, and the serial of the picture it holds.
std::unique_ptr<video::Surface> VideoWindowPicture;
// 0 means that nothing has been painted yet, so a window whose serial is still 0 is not painted.
uint64_t VideoWindowSerial = 0;

}  // namespace

void CloseVideoWindow() {
  if (!VideoWindow) return;
  VideoWindow->Stop();
  VideoWindow.reset();
  // The picture has the size of the closed video and cannot serve the next one.
  VideoWindowPicture.reset();
}

bool IsVideoPlaying() { return VideoWindow && VideoWindow->PositionMs() < VideoWindow->LengthMs(); }

void PauseVideo() {
  if (VideoWindow && IsVideoPlaying()) VideoWindow->Pause();
}

void ResumeVideo() {
  if (VideoWindow && IsVideoPlaying()) VideoWindow->Resume();
}

void PlayVideoFile(const std::string& file) {
  VideoWindow = MediaWindow::Create(file, MediaWindow::Kind::kVideo);
  VideoWindowPicture.reset();
  // Serials of different windows may be equal; without this reset the first picture of a new video
  // could be taken for one already shown.
  VideoWindowSerial = 0;
  if (VideoWindow->CanPlay()) VideoWindow->Play();
}

void PaintVideoWindow() {
  DisplayEngineType& d = DisplayEngine;
  if (!VideoWindow || !VideoWindow->CanPlay() || d.PrimarySurface == nullptr) return;
  const int32_t width = VideoWindow->VideoWidth(), height = VideoWindow->VideoHeight();
  if (!VideoWindowPicture) VideoWindowPicture = std::make_unique<video::Surface>(width, height);
  const uint64_t serial = VideoWindow->PictureSerial();
  // Without a new picture the lock, copy and stretch are all skipped.
  if (serial == VideoWindowSerial) return;
  video::LockedRect locked;
  if (VideoWindowPicture->Lock(nullptr, locked, video::DDLOCK_WAIT) != video::DD_OK) return;
  const bool copied = VideoWindow->CopyPicture({locked.bits, locked.pitch, locked.width, locked.height});
  // Unlocked before the result is looked at, so a failed copy does not leave the surface locked,
  // and the Blt below reads an unlocked source.
  VideoWindowPicture->Unlock();
  if (!copied) return;
  // Stored only after a successful copy, so a failed lock or copy is tried again on the next call.
  VideoWindowSerial = serial;
  d.PrimarySurface->Blt(nullptr, VideoWindowPicture.get(), nullptr, video::DDBLT_WAIT);
}

void PlayIntroVideo(const std::string& file, bool sound) {
  auto& c = FrontEndConfig;
  DisplayEngineType& d = DisplayEngine;
  StreamVideoPlayer& player = ScreenSaverVideoPlayer;
  player.SetAudio(sound);
  player.Open(file, d.DirectDraw, d.DirectDraw7);
  player.Loop = false;
  player.Ended = false;
  const video::Rect screen{0, 0, c.LayoutWidth, c.LayoutHeight};
  while (!player.Ended) {
    // Nothing else takes input while the intro plays: the keys' state comes from here.
    ombrix::input::InputEvent event;
    // Events are read and dropped here, unlike in the screen saver loops, so a key tapped during
    // the intro does not reach the message loop afterwards.
    while (ombrix::input::PollInputEvent(event)) {
    }
    if (d.IsKeyDown(c.PLAYER1_BT1) || ombrix::input::MaxSecondsReached()) {
      player.Stop();
      // Ends the loop after this turn; the rest of the turn still draws and presents once more.
      player.Ended = true;
    }
    player.BlitFrame(screen, d.BackSurface);
    if (c.LAYOUTORIENTATION == 1) {
      d.PresentFrame();
    } else {
      ListTextSprite sprite;
      PrepareOrientedPresent(sprite);
      d.PresentFrame();
      d.SetPresentSurface(d.BackSurface, c.RESOLUTIONX, c.RESOLUTIONY);
    }
    // The virtual clock moves with each turn, as with each pass of the idle loop.
    ombrix::win::AdvanceIdlePass();
  }
}

// The order of the tests is the priority, and one branch at most acts per call: with Down and Up
// both held, Down wins. The keys are read as states, so a held key acts again on each call.
void VideoScreenKeys() {
  DisplayEngineType& d = DisplayEngine;
  JoystickState joystick;
  d.PollJoystick(joystick);
  const auto down = [&d](int slot) { return d.IsKeyDown(KeyCodeTable[slot]); };

  if (down(kSlotPlayer2Bt1)) {
    ConfigSelectionOpen = 0;
  } else if (down(kSlotPlayer1Bt2) || joystick.Button3) {
    // Paused here without MusicPaused: the pause toggle does not know of it.
    if (IsMusicPlaying() && MusicWindow) MusicWindow->Pause();
  } else if (down(kSlotPlayer1Bt1) || joystick.Button4) {
    if (IsMusicPlaying()) ResumeMusic();
  } else if (down(kSlotEscape)) {
    // Video and music are tested separately, so Escape can close both at once, while Backspace
    // closes only the video.
    if (IsVideoPlaying()) CloseVideoWindow();
    if (IsMusicPlaying()) CloseMusicWindow();
  } else if (down(kSlotDown) || joystick.Down) {
    // Reaches a paused video too, because IsVideoPlaying compares position with length and a pause
    // does not change that.
    if (IsVideoPlaying()) ResumeVideo();
  } else if (down(kSlotUp) || joystick.Up) {
    if (IsVideoPlaying()) PauseVideo();
  } else if (down(kSlotRight) || joystick.Right || down(kSlotLeft) || joystick.Left) {
    // Nothing.
  } else if (down(kSlotBackspace) || down(kSlotPlayer2Start) || joystick.Button2) {
    if (IsVideoPlaying()) CloseVideoWindow();
  }
  // Return, PLAYER1_START and joystick button 1: nothing.
}

// The names the message loop and the per-frame routine call.
bool VideoWindowExists() { return VideoWindow != nullptr; }

bool VideoWindowPlaying() { return IsVideoPlaying(); }

void StopVideoWindow() {
  // The window object stays, so VideoWindowExists remains true until CloseVideoWindow.
  if (VideoWindow) VideoWindow->Stop();
}
