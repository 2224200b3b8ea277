// The audio contract: wave cues, one music track, and PCM streams (the sound of videos).
//
// One backend is chosen at run time from OMBRIX_AUDIO: "sdl" (default: the SDL mixer) or
// "none" (nothing is heard; cues and music keep their state so callers behave the same).
// An SDL device that cannot be opened falls back to "none". Cues and music are used from the
// main thread only; a PcmStream is written by a decoder thread and read by the device.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/media/video_decoder.h"

namespace ombrix::media {

// Interleaved signed 16-bit samples at the device's rate and channel count, queued by a
// producer thread and drained by the device. Holds at most about two seconds; older
// samples are dropped when the producer runs ahead.
class PcmStream final : public PcmSink {
 public:
  PcmStream(int32_t rate, int32_t channels) : rate_(rate), channels_(channels) {}
  int32_t Rate() const override { return rate_; }
  int32_t Channels() const override { return channels_; }

  void Push(const int16_t* samples, std::size_t count) override;
  // Adds up to `count` queued samples into `mix` (saturating); returns how many were used.
  std::size_t MixInto(int16_t* mix, std::size_t count);
  void Clear() override;
  std::size_t QueuedForTest() const;

 private:
  const int32_t rate_, channels_;
  mutable std::mutex mutex_;
  std::deque<int16_t> queue_;
};

// The one music track of the device (a newer one replaces an older one).
class MusicTrack {
 public:
  virtual ~MusicTrack() = default;
  // True when the file was loaded and can be played.
  virtual bool Loaded() const = 0;
  // Starts from the start; `loop` plays it again and again.
  virtual void Play(bool loop) = 0;
  // Repeat switched while playing (takes effect at the end of the current pass).
  virtual void SetLoop(bool loop) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // "sdl" or "none".
  virtual const char* Name() const = 0;

  // Plays a wave file without waiting; a cue still playing is cut. False when the file
  // cannot be loaded (nothing plays then).
  virtual bool PlayCue(const std::string& path) = 0;
  // The path of the last cue started (empty before the first).
  const std::string& LastCue() const { return lastCue_; }

  // Loads a music file (MP3, WAV, OGG...). Never null; Loaded() tells whether it can play.
  virtual std::unique_ptr<MusicTrack> OpenMusic(const std::string& path) = 0;

  // A stream mixed into the output while it lives (the device keeps a weak reference);
  // null when nothing is heard (the sound of a video is then not decoded).
  virtual std::shared_ptr<PcmStream> OpenPcmStream() = 0;

 protected:
  std::string lastCue_;
};

// The backend OMBRIX_AUDIO selects, made at the first call and kept for the program's life.
// Main thread only for the first call.
AudioDevice& GetAudioDevice();

}  // namespace ombrix::media
