// Background music in the hidden music window, and the wave cues. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/media_window.h"

// The hidden window that plays music; null until the first PlayMusicFile and after a close.
extern std::unique_ptr<ombrix::media::MediaWindow> MusicWindow;
// The music was paused by the pause toggle; cleared whenever the music window is closed or
// found finished.
extern uint8_t MusicPaused;
// Cues may play (cleared at each configuration activation, set when SOUNDENABLED is "YES").
extern uint8_t SoundsEnabled;

void SetMusicRepeatOn();
void SetMusicRepeatOff();
// Stops and closes the music window when there is one; clears MusicPaused.
void CloseMusicWindow();
// True while the music window's position is below its length (also while paused);
// otherwise clears MusicPaused (not when there is no window) and answers false.
bool IsMusicPlaying();
void PauseMusic();
void ResumeMusic();
// Opens `file` in a new music window and plays it when it can be played; nothing while a
// full-screen video is still running. The previous music window is replaced.
void PlayMusicFile(const std::string& file);
// Plays the cue TEMPLATEDIR + name, else `name` in the current folder, without waiting (a
// cue still playing is cut); nothing when SoundsEnabled is clear or neither file exists.
void PlayWavSound(const std::string& name);
