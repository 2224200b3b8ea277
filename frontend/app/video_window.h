// The full-screen video window, the intro video and the keys of the video screen. Main
// thread only (the videos decode on threads of their own).
#pragma once

#include <memory>
#include <string>

#include "platform/media/media_window.h"

// The visible window that plays a full-screen video; null until the first PlayVideoFile and
// after a close.
extern std::unique_ptr<ombrix::media::MediaWindow> VideoWindow;

// Stops and closes the video window when there is one.
void CloseVideoWindow();
// True while the video window's position is below its length (also while paused).
bool IsVideoPlaying();
void PauseVideo();
void ResumeVideo();
// Opens `file` in a new video window covering the display and plays it when it can be
// played.
void PlayVideoFile(const std::string& file);
// What the video window shows: its newest picture stretched over the whole primary surface.
// The per-frame routine calls it while the video plays (it presents nothing else then).
void PaintVideoWindow();
// Plays `file` full screen in the screen-saver video player, with or without its sound,
// until it ends or the PLAYER1_BT1 key is down. Returns when the intro is over.
void PlayIntroVideo(const std::string& file, bool sound);
// The input of the video screen: the first matching key or joystick input acts.
void VideoScreenKeys();
