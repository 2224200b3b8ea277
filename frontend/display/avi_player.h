// The loading screen's video: decoded frame by frame on a timer thread at the file's own
// frame period into a buffer under a lock, and copied into a surface when it is blitted.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/media/media_timer.h"
#include "platform/media/video_decoder.h"
#include "platform/video/direct_draw.h"
#include "platform/video/surface.h"

class AviPlayer {
 public:
  // Opens the file's video and prepares the frame surface (the video's size, made with
  // `directDraw7`, or on its own when that is null) and the frame buffer. A file that cannot
  // be decoded leaves the player inert: IsFormatSupported is false and nothing else acts.
  AviPlayer(const std::string& fileName, ombrix::video::DirectDraw* directDraw7, bool loop);
  // Kills the timer and waits for its thread before anything is freed.
  virtual ~AviPlayer();
  AviPlayer(const AviPlayer&) = delete;
  AviPlayer& operator=(const AviPlayer&) = delete;

  // Starts the timer at FramePeriod and decodes frame 0; returns Running (0 when the timer
  // cannot run: an inert player or a frame rate of 0).
  virtual int32_t Start();
  // Running = 0 and the timer is killed (its thread has ended on return). Returns 1.
  virtual int32_t Stop();
  // True when the video was opened and the frame surface and buffer were made.
  virtual bool IsFormatSupported();
  // Decodes frame `frame` into the buffer (nothing when not running or past the last frame;
  // a frame before the current one starts the file again). Returns 0.
  virtual int32_t DecodeFrame(int32_t frame);
  // The next frame (back to 0 after the last one with Loop); -1 when not running, else 0.
  virtual int32_t NextFrame();

  // Copies the buffer into FrameSurface (under FrameLock, rows at the surface's pitch) and
  // blits BlitRect of it onto `destRect` of `target`. Nothing for an inert player.
  void BlitFrame(const ombrix::video::Rect& destRect, ombrix::video::Surface* target);
  // The timer's tick: NextFrame.
  void OnTimer();

  // Fields, in the order of the player's data model.
  std::atomic<int32_t> Running{0};
  std::atomic<int32_t> CurrentFrame{0};
  std::atomic<int32_t> FrameCount{0};  // lowered to the real count when the file ends sooner
  bool Loop = false;
  int32_t FramesPerSecond = 0;
  int32_t TimerId = 0;
  int32_t FramePeriod = 0;  // ms, rounded to the nearest; 0 when the file gives no rate
  ombrix::video::Rect BlitRect;
  std::mutex FrameLock;  // guards DecompressedBuffer
  std::unique_ptr<ombrix::video::Surface> FrameSurface;
  std::unique_ptr<ombrix::media::VideoDecoder> AviStream;
  std::vector<uint8_t> DecompressedBuffer;  // one frame, top-down rows of RowBytes
  int32_t RowBytes = 0;
  uint32_t BlitFlags = 0;

 private:
  std::mutex decodeMutex_;  // the decoder is used by one thread at a time
  int32_t nextToRead_ = 0;  // the frame the decoder reads next
  ombrix::media::PeriodicTimer timer_;
};
