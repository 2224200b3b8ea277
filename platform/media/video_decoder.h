// The video decoder contract: one video file read picture by picture and converted to RGB565.
//
// A decoder is used by one thread at a time (its owner serialises the calls). Paths may be
// Windows-style; they are resolved by the file layer. The sound track, when asked for, is
// decoded along with the pictures and pushed to a PCM stream of the audio device.
//
// The decoding libraries are loaded when the first file is opened or probed: the decoder is
// a module beside the programs (see video_decoder_module.h), so a run that plays no video
// never maps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ombrix::media {

class PcmStream;

// Where a decoder pushes its sound track: interleaved signed 16-bit samples at Rate() and
// Channels(), from the decoding thread.
class PcmSink {
 public:
  virtual ~PcmSink() = default;
  virtual int32_t Rate() const = 0;
  virtual int32_t Channels() const = 0;
  virtual void Push(const int16_t* samples, std::size_t count) = 0;
  // Drops what is queued (after a seek).
  virtual void Clear() = 0;
};

// A destination for one picture: width x height RGB565 pixels (red bits 11-15), rows `pitch`
// bytes apart (at least width * 2).
struct Rgb565View {
  uint8_t* bits = nullptr;
  int32_t pitch = 0;
  int32_t width = 0, height = 0;
};

class VideoDecoder {
 public:
  enum class Step { kPicture, kEnd, kError };

  virtual ~VideoDecoder() = default;

  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // Frames per second as rate / scale; both 0 when the file does not say.
  virtual int32_t FrameRate() const = 0;
  virtual int32_t FrameScale() const = 0;
  // Frames in the stream as its header counts them, else estimated from the duration;
  // 0 when unknown.
  virtual int32_t FrameCount() const = 0;
  // Length of the file in milliseconds (0 when unknown).
  virtual int64_t DurationMs() const = 0;

  // Decodes the next picture (kept inside the decoder until the next call); kEnd after the
  // last one, kError when the file cannot be read further.
  virtual Step ReadNextPicture() = 0;
  // Milliseconds from the start of the stream at which the last picture read is shown.
  virtual int64_t PictureTimeMs() const = 0;
  // Converts the last picture read into `dest`, scaled to the view's size. False when no
  // picture was read yet or the view is empty.
  virtual bool ConvertPicture(const Rgb565View& dest) = 0;
  // Back to the first picture (the sound track too). False when the file cannot seek.
  virtual bool Rewind() = 0;
};

// Opens the first video stream of `path`; with `sound` not null, its first sound track is
// decoded into that stream (shared with the audio device). Null when the file cannot be
// opened, has no video stream or no decoder for it, or when the decoder module cannot be
// loaded: nothing is left half set up.
std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& path,
                                               std::shared_ptr<PcmStream> sound = nullptr);

// Length of any media file (sound or video) in milliseconds; 0 when the file does not say,
// -1 when it cannot be opened or holds no stream (or the decoder module cannot be loaded).
int64_t ProbeMediaDurationMs(const std::string& path);

}  // namespace ombrix::media
