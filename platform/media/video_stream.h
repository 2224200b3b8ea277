// A video played at its own speed: each update shows the picture due at the time elapsed
// since the stream started running, skipping pictures when updates come slower than them.
//
// Used by one thread at a time (the owner serialises Update, Seek and the state calls);
// PositionMs and Ended may be read from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/video_decoder.h"

namespace ombrix::media {

class VideoStream {
 public:
  enum class Update { kNewPicture, kNoChange, kEnd };

  // Null when the file cannot be decoded (see OpenVideoDecoder). With `withSound`, the sound
  // track goes to the audio device while the stream runs.
  static std::unique_ptr<VideoStream> Open(const std::string& path, bool withSound);
  explicit VideoStream(std::unique_ptr<VideoDecoder> decoder,
                       std::shared_ptr<PcmStream> sound = nullptr);

  int32_t Width() const { return decoder_->Width(); }
  int32_t Height() const { return decoder_->Height(); }
  int64_t DurationMs() const { return decoder_->DurationMs(); }
  VideoDecoder& Decoder() { return *decoder_; }

  // Stream state: the clock runs only while running (a new stream is stopped at 0).
  void Run();
  void Pause();

  // Reads the pictures due by now and converts the newest into `dest` (scaled to the view).
  // kEnd once the last picture has been shown and its time has passed. The first update
  // after Run or Seek shows the first picture.
  Update UpdatePicture(const Rgb565View& dest);

  // Back to the start; the clock restarts at 0 (still running if it was). False when the
  // file cannot seek (the stream then stays at its end).
  bool SeekToStart();

  // Time of the picture shown last (ms from the start), and whether the end was reached.
  int64_t PositionMs() const { return position_.load(); }
  bool Ended() const { return ended_.load(); }

 private:
  int64_t ElapsedMs() const;

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<PcmStream> sound_;
  bool running_ = false;
  bool showFirst_ = true;  // the next update shows the next picture whatever its time
  bool pending_ = false;   // a picture was read and is not shown yet
  bool atEnd_ = false;     // the decoder has nothing more
  int64_t heldMs_ = 0;     // clock time accumulated before the last Run
  std::chrono::steady_clock::time_point runSince_{};
  std::atomic<int64_t> position_{0};
  std::atomic<bool> ended_{false};
};

}  // namespace ombrix::media
