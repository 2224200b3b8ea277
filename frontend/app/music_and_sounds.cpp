// Background music and wave cues.
#include "frontend/app/music_and_sounds.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/video_window.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "platform/fs/fs.h"
#include "platform/media/audio.h"

using ombrix::media::MediaWindow;

// Music lives in one owned window that PlayMusicFile fills, CloseMusicWindow empties and the other
// music calls act on when it exists. IsMusicPlaying judges by position against length, and
// pausing, resuming and toggling all rely on it. Cues go straight to the audio device and leave
// this window alone.
std::unique_ptr<MediaWindow> MusicWindow;
uint8_t MusicPaused = 0;
uint8_t SoundsEnabled = 0;

void SetMusicRepeatOn() {
  if (MusicWindow) MusicWindow->SetRepeat(true);
}

void SetMusicRepeatOff() {
  if (MusicWindow) MusicWindow->SetRepeat(false);
}

void CloseMusicWindow() {
  if (MusicWindow) {
    MusicWindow->Stop();
    MusicWindow.reset();
  }
  MusicPaused = 0;
}

bool IsMusicPlaying() {
  if (!MusicWindow) return false;
  // A song at 5000 of 180000 ms counts as playing, at 180000 it is finished. The finished window
  // stays until it is closed or replaced.
  if (MusicWindow->PositionMs() < MusicWindow->LengthMs()) return true;
  MusicPaused = 0;
  return false;
}

void PauseMusic() {
  // MusicPaused is not touched here, so the flag reports the toggle's pauses alone.
  if (MusicWindow && IsMusicPlaying()) MusicWindow->Pause();
}

void ResumeMusic() {
  if (MusicWindow && IsMusicPlaying()) MusicWindow->Resume();
}

void PlayMusicFile(const std::string& file) {
  // A full-screen video still running keeps the music out.
  if (VideoWindow && VideoWindow->PositionMs() < VideoWindow->LengthMs()) return;
  if (DisplayEngine.MainWindow != nullptr && DisplayEngine.MainWindow->HasWindow()) {
    MusicWindow = MediaWindow::Create(file, MediaWindow::Kind::kMusic);
  }
  if (MusicWindow && MusicWindow->CanPlay()) MusicWindow->Play();
}

void PlayWavSound(const std::string& name) {
  if (!SoundsEnabled) return;
  // The template's own cue wins over one of the same name in the current folder.
  const std::string inTemplate = FrontEndConfig.TEMPLATEDIR + name;
  if (ombrix::fs::FileExists(inTemplate)) {
    ombrix::media::GetAudioDevice().PlayCue(inTemplate);
  } else if (ombrix::fs::FileExists(name)) {
    ombrix::media::GetAudioDevice().PlayCue(name);
  }
}

// The names the message loop and the per-frame routine call.
bool MusicWindowExists() { return MusicWindow != nullptr; }

void SetMusicRepeat(bool repeat) {
  if (repeat) {
    SetMusicRepeatOn();
  } else {
    SetMusicRepeatOff();
  }
}

void ToggleMusicPause() {
  if (!IsMusicPlaying()) return;
  if (MusicPaused) {
    // The window cannot be null here, since IsMusicPlaying answers false without one.
    MusicWindow->Resume();
    MusicPaused = 0;
  } else {
    MusicWindow->Pause();
    MusicPaused = 1;
  }
}
