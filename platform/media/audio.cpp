// The PCM stream queue and the choice of the audio backend.
#include "platform/media/audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/media/audio_backends.h"

namespace ombrix::media {

// Buffers PCM between the thread that pushes it and the device that mixes it, both under the
// stream's mutex, and makes the one audio backend on first request.
void PcmStream::Push(const int16_t* samples, std::size_t count) {
  const std::size_t limit = static_cast<std::size_t>(rate_) * channels_ * 2;
  std::lock_guard lock(mutex_);
  queue_.insert(queue_.end(), samples, samples + count);
  if (queue_.size() > limit) {
    // Keep whole sample frames so the channels stay in step.
    std::size_t drop = queue_.size() - limit;
    // At 44100 Hz stereo the limit is 176400 samples; an excess of 7 drops the oldest 6, since an
    // odd number would swap left and right.
    drop -= drop % static_cast<std::size_t>(channels_);
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(drop));
  }
}

std::size_t PcmStream::MixInto(int16_t* mix, std::size_t count) {
  std::lock_guard lock(mutex_);
  const std::size_t n = std::min(count, queue_.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Summed in 32 bits: 30000 + 10000 would overflow int16_t, and is clamped to 32767.
    const int32_t sum = int32_t{mix[i]} + queue_[i];
    mix[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
  return n;
}

void PcmStream::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

std::size_t PcmStream::QueuedForTest() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

AudioDevice& GetAudioDevice() {
  static std::unique_ptr<AudioDevice> device = [] {
    const char* choice = std::getenv("OMBRIX_AUDIO");
    // Unset or any other value tries SDL first.
    if (choice != nullptr && std::strcmp(choice, "none") == 0) return MakeNoneAudio();
    std::unique_ptr<AudioDevice> sdl = MakeSdlMixerAudio();
    return sdl ? std::move(sdl) : MakeNoneAudio();
  }();
  return *device;
}

}  // namespace ombrix::media
