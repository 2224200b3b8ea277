// MCI-like media windows: one medium (a music file, or a video with its sound) with length,
// position, repeat, play, stop, pause and resume. Positions and lengths are milliseconds.
//
// A window is made whatever the file: CanPlay says whether it can be played, and a window
// that cannot answers 0 for length and position. Main thread only, except that a video
// window decodes on a thread of its own and hands pictures over under its lock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/media/audio.h"
#include "platform/media/media_timer.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"

namespace ombrix::media {

class MediaWindow {
 public:
  enum class Kind { kMusic, kVideo };

  static std::unique_ptr<MediaWindow> Create(const std::string& path, Kind kind);
  // Stops the medium and waits for the decoder thread before anything is freed.
  ~MediaWindow();
  MediaWindow(const MediaWindow&) = delete;
  MediaWindow& operator=(const MediaWindow&) = delete;

  bool CanPlay() const { return canPlay_; }
  int64_t LengthMs() const { return canPlay_ ? lengthMs_ : 0; }
  // Below the length while the medium plays or is paused or stopped before its end; the
  // length once a medium without repeat has reached its end. With repeat it wraps to 0.
  int64_t PositionMs();

  void SetRepeat(bool repeat);
  // Plays from the current position (from the start when at the end).
  void Play();
  // Stops where it is (the position stays).
  void Stop();
  void Pause();
  void Resume();

  // Video windows: the picture size (0 for music) and a copy of the newest picture into
  // `dest` (rows of min(width) pixels for min(height) rows, each at its own pitch). False
  // when there is no picture yet.
  int32_t VideoWidth() const { return videoWidth_; }
  int32_t VideoHeight() const { return videoHeight_; }
  bool CopyPicture(const Rgb565View& dest);
  // Counts the pictures decoded so far (to redraw only when it changes).
  uint64_t PictureSerial() const { return serial_.load(); }

 private:
  MediaWindow() = default;
  int64_t ClockMs() const;
  void StartClock();
  void HoldClock();
  void VideoTick();

  bool canPlay_ = false;
  Kind kind_ = Kind::kMusic;
  int64_t lengthMs_ = 0;
  bool repeat_ = false;
  bool playing_ = false;  // the clock runs
  int64_t heldMs_ = 0;
  std::chrono::steady_clock::time_point since_{};

  std::unique_ptr<MusicTrack> music_;

  // Video: the stream and the picture buffer belong to the decoder thread under mutex_.
  std::mutex mutex_;
  std::unique_ptr<VideoStream> video_;
  std::vector<uint8_t> picture_;
  bool havePicture_ = false;
  std::atomic<bool> videoRepeat_{false};
  std::atomic<bool> videoEnded_{false};
  std::atomic<uint64_t> serial_{0};
  int32_t videoWidth_ = 0, videoHeight_ = 0;
  int32_t tickMs_ = 40;
  PeriodicTimer timer_;
};

}  // namespace ombrix::media
