// The SDL mixer backend on SDL's dummy audio driver: cues, music and the PCM streams of
// videos go through the real mixer without a sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/media/audio.h"
#include "platform/media/media_window.h"
#include "platform/media/video_stream.h"
#include "tests/media/media_files.h"

using namespace media_test;
using namespace std::chrono_literals;
namespace media = ombrix::media;

namespace {

TEST(SdlMixerAudio, PlaysCuesMusicAndTheSoundOfVideos) {
  media::AudioDevice& audio = media::GetAudioDevice();
  ASSERT_STREQ(audio.Name(), "sdl");

  EXPECT_TRUE(audio.PlayCue(CueWav("cue.wav")));
  EXPECT_TRUE(audio.PlayCue(CueWav("cue.wav"))) << "a new cue cuts the one playing";
  EXPECT_FALSE(audio.PlayCue(GarbageVideo()));

  auto music = media::MediaWindow::Create(ToneMp3("tone.mp3", 0.4), media::MediaWindow::Kind::kMusic);
  ASSERT_TRUE(music->CanPlay());
  music->Play();
  music->SetRepeat(true);
  std::this_thread::sleep_for(100ms);
  music->Pause();
  music->Resume();
  music->Stop();
  music.reset();

  auto sound = audio.OpenPcmStream();
  ASSERT_TRUE(sound);
  sound.reset();
  auto video = media::VideoStream::Open(PatternVideoWithSound(1), true);
  ASSERT_TRUE(video);
  std::vector<uint8_t> pixels(640 * 480 * 2);
  video->Run();
  for (int i = 0; i < 10; ++i) {
    video->UpdatePicture({pixels.data(), 1280, 640, 480});
    std::this_thread::sleep_for(20ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Before the device is chosen (at its first use).
  setenv("OMBRIX_AUDIO", "sdl", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
