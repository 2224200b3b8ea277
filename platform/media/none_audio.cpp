// The silent audio backend (OMBRIX_AUDIO=none): cues and music keep their state; the
// sound of videos is not decoded.

#include "platform/fs/fs.h"
#include "platform/media/audio_backends.h"
#include "platform/media/video_decoder.h"

namespace ombrix::media {
namespace {

class NoneMusic final : public MusicTrack {
 public:
  explicit NoneMusic(bool loaded) : loaded_(loaded) {}
  bool Loaded() const override { return loaded_; }
  void Play(bool) override {}
  void SetLoop(bool) override {}
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}

 private:
  bool loaded_;
};

class NoneAudio final : public AudioDevice {
 public:
  const char* Name() const override { return "none"; }

  bool PlayCue(const std::string& path) override {
    // Refused as the mixer would refuse it: a file that holds no sound.
    if (ProbeMediaDurationMs(path) < 0) return false;
    lastCue_ = path;
    return true;
  }

  std::unique_ptr<MusicTrack> OpenMusic(const std::string& path) override {
    return std::make_unique<NoneMusic>(fs::IsFileReadable(path));
  }

  // Nothing is heard, so the sound of videos is not decoded at all.
  std::shared_ptr<PcmStream> OpenPcmStream() override { return nullptr; }
};

}  // namespace

std::unique_ptr<AudioDevice> MakeNoneAudio() { return std::make_unique<NoneAudio>(); }

}  // namespace ombrix::media
