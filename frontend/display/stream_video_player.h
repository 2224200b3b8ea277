// A video decoded into a surface of its own on a 50 ms timer thread, looping by default, that
// the frame drawing blits into a zone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/media_timer.h"
#include "platform/media/video_stream.h"
#include "platform/video/direct_draw.h"
#include "platform/video/surface.h"

class StreamVideoPlayer {
 public:
  using HResult = ombrix::video::HResult;
  // The failure of an open that prepared nothing.
  static constexpr HResult E_FAIL = static_cast<HResult>(0x80004005u);

  StreamVideoPlayer() = default;
  // Close.
  ~StreamVideoPlayer();
  StreamVideoPlayer(const StreamVideoPlayer&) = delete;
  StreamVideoPlayer& operator=(const StreamVideoPlayer&) = delete;

  // Plays the video's sound track along (call before Open).
  void SetAudio(bool withAudio) { WithAudio = withAudio; }

  // Closes what was open, opens `fileName`, makes the sample surface (the video's size) with
  // `directDraw7`, shows the first picture, runs the stream and starts the timer. Returns
  // the timer id (above 0), or E_FAIL when the file cannot be decoded or the surface cannot
  // be made: the player then stays closed, and BlitFrame draws nothing.
  HResult Open(const std::string& fileName, ombrix::video::DirectDraw* directDraw,
               ombrix::video::DirectDraw* directDraw7);

  // Copies the current picture (FrameRect of SampleSurface) onto `destRect` of `target`,
  // stretched, waiting while a surface is busy. DDERR_GENERIC when nothing is open.
  HResult BlitFrame(const ombrix::video::Rect& destRect, ombrix::video::Surface* target);

  // Stops the stream and its timer; returns after the timer thread has ended.
  void Stop();
  // Stop, then frees the sample surface and the stream.
  void Close();
  // The same as Close, for the callers that reuse the player.
  void Release();

  // One timer tick (on the timer's thread): the picture due now goes into SampleSurface; at
  // the end of the stream, with Loop it starts again, otherwise Ended is set and the timer
  // stops.
  void OnTimer();

  // Fields, in the order of the player's data model.
  std::unique_ptr<ombrix::media::VideoStream> MediaStream;  // the opened stream
  int32_t VideoWidth = 0, VideoHeight = 0;
  int32_t TimerPeriod = 50;
  // Loop and Ended are read and written by the timer thread and the main thread.
  std::atomic<bool> Loop{true};
  std::atomic<bool> Ended{false};
  bool WithAudio = true;
  std::string FileName;
  ombrix::video::Rect FrameRect;
  int32_t TimerId = -1;
  std::unique_ptr<ombrix::video::Surface> SampleSurface;

 private:
  std::vector<uint8_t> picture_;  // the timer thread's picture before it goes to the surface
  ombrix::media::PeriodicTimer timer_;
};

// The twelve players built before the program starts (50 ms, loop and sound on).
inline constexpr int kImageVideoPlayers = 7;
extern StreamVideoPlayer ImageVideoPlayers[kImageVideoPlayers];
extern StreamVideoPlayer ScreenSaverVideoPlayer;  // the screen-saver and intro video
extern StreamVideoPlayer SnapshotVideoPlayer;
extern StreamVideoPlayer Custom1VideoPlayer;
extern StreamVideoPlayer Custom2VideoPlayer;
extern StreamVideoPlayer LayoutVideoPlayer;
