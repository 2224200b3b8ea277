// The SDL mixer audio backend: wave cues on one channel, the music track, and the PCM
// streams of videos mixed in after the mixer's own output.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/fs/fs.h"
#include "platform/media/audio_backends.h"

namespace ombrix::media {
namespace {

constexpr int kCueChannel = 0;

class SdlMusic final : public MusicTrack {
 public:
  explicit SdlMusic(const std::string& path) : music_(Mix_LoadMUS(fs::ResolvePath(path).c_str())) {}
  // Freeing a music that plays stops it (and no other).
  ~SdlMusic() override {
    if (music_ != nullptr) Mix_FreeMusic(music_);
  }
  bool Loaded() const override { return music_ != nullptr; }

  void Play(bool loop) override {
    if (music_ == nullptr) return;
    loop_ = loop;
    playing_ = Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
  }
  void SetLoop(bool loop) override {
    if (music_ == nullptr || loop == loop_) return;
    loop_ = loop;
    if (!playing_ || Mix_PlayingMusic() == 0) return;
    // The mixer fixes the loop count at the start: start again at the same place.
    const double position = Mix_GetMusicPosition(music_);
    const bool paused = Mix_PausedMusic() != 0;
    playing_ = Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
    if (playing_ && position > 0) Mix_SetMusicPosition(position);
    if (playing_ && paused) Mix_PauseMusic();
  }
  void Stop() override {
    if (playing_) Mix_HaltMusic();
    playing_ = false;
  }
  void Pause() override {
    if (playing_) Mix_PauseMusic();
  }
  void Resume() override {
    if (playing_) Mix_ResumeMusic();
  }

 private:
  Mix_Music* music_;
  bool loop_ = false;
  bool playing_ = false;
};

class SdlMixerAudio final : public AudioDevice {
 public:
  SdlMixerAudio(int32_t rate, int32_t channels) : rate_(rate), channels_(channels) {
    Mix_AllocateChannels(1);
    Mix_SetPostMix(&SdlMixerAudio::PostMix, this);
  }
  ~SdlMixerAudio() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(kCueChannel);
    if (cue_ != nullptr) Mix_FreeChunk(cue_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* Name() const override { return "sdl"; }

  bool PlayCue(const std::string& path) override {
    // The previous cue is cut before its samples are freed.
    Mix_HaltChannel(kCueChannel);
    if (cue_ != nullptr) Mix_FreeChunk(cue_);
    cue_ = Mix_LoadWAV(fs::ResolvePath(path).c_str());
    if (cue_ == nullptr) return false;
    lastCue_ = path;
    Mix_PlayChannel(kCueChannel, cue_, 0);
    return true;
  }

  std::unique_ptr<MusicTrack> OpenMusic(const std::string& path) override {
    return std::make_unique<SdlMusic>(path);
  }

  std::shared_ptr<PcmStream> OpenPcmStream() override {
    auto stream = std::make_shared<PcmStream>(rate_, channels_);
    std::lock_guard lock(streamsMutex_);
    std::erase_if(streams_, [](const std::weak_ptr<PcmStream>& s) { return s.expired(); });
    streams_.push_back(stream);
    return stream;
  }

 private:
  // On SDL's audio thread, after the mixer has filled `bytes`.
  static void PostMix(void* self, Uint8* bytes, int length) {
    auto* audio = static_cast<SdlMixerAudio*>(self);
    auto* mix = reinterpret_cast<int16_t*>(bytes);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(int16_t);
    std::lock_guard lock(audio->streamsMutex_);
    for (const std::weak_ptr<PcmStream>& weak : audio->streams_) {
      if (std::shared_ptr<PcmStream> stream = weak.lock()) stream->MixInto(mix, count);
    }
  }

  const int32_t rate_, channels_;
  Mix_Chunk* cue_ = nullptr;
  std::mutex streamsMutex_;
  std::vector<std::weak_ptr<PcmStream>> streams_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSdlMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // Signed 16-bit samples always (the PCM streams are written so); rate and channels as
  // the device takes them.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return std::make_unique<SdlMixerAudio>(rate, channels);
}

}  // namespace ombrix::media
