// The media layer: video decoding into RGB565, real-time pacing, timers, MCI-like windows,
// the silent audio backend.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/media/audio.h"
#include "platform/media/media_timer.h"
#include "platform/media/media_window.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"
#include "tests/media/media_files.h"

namespace media = ombrix::media;
using namespace media_test;
using namespace std::chrono_literals;

namespace {

// A picture buffer with a pitch wider than its rows.
struct Picture {
  // pitch must stay declared before bytes: members are initialised in declaration order, and the
  // buffer's size is computed from pitch. A 50 x 40 picture has rows of 100 pixel bytes and 14
  // spare ones, so its pitch is 114.
  int32_t width, height, pitch;
  std::vector<uint8_t> bytes;
  // The 0xAB fill marks untouched bytes, so a write into the spare end of a row can be detected.
  Picture(int32_t w, int32_t h) : width(w), height(h), pitch(w * 2 + 14), bytes(pitch * h, 0xAB) {}
  // The view borrows the vector's storage and must not outlive the Picture.
  media::Rgb565View View() { return {bytes.data(), pitch, width, height}; }
  uint16_t At(int32_t x, int32_t y) const {
    return *reinterpret_cast<const uint16_t*>(bytes.data() + y * pitch + x * 2);
  }
};

TEST(VideoDecoder, ReadsThePicturesOfTheFileAtTheirTimes) {
  auto decoder = media::OpenVideoDecoder(SplitThenGreenVideo());
  ASSERT_TRUE(decoder);
  EXPECT_EQ(decoder->Width(), 50);
  EXPECT_EQ(decoder->Height(), 40);
  // Only the quotient counts, since a file may state 25 pictures a second as 25/1 or as a larger
  // pair. 25 a second is 40 ms each, so 20 pictures last 800 ms.
  EXPECT_EQ(decoder->FrameRate() / decoder->FrameScale(), 25);
  EXPECT_EQ(decoder->FrameCount(), 20);
  EXPECT_NEAR(decoder->DurationMs(), 800, 50);

  Picture picture(50, 40);
  EXPECT_FALSE(decoder->ConvertPicture(picture.View())) << "no picture read yet";
  ASSERT_EQ(decoder->ReadNextPicture(), media::VideoDecoder::Step::kPicture);
  EXPECT_EQ(decoder->PictureTimeMs(), 0);
  ASSERT_TRUE(decoder->ConvertPicture(picture.View()));
  // Checking every row catches a wrong pitch: stepping 100 bytes instead of 114 would shift each
  // row by 7 more pixels.
  for (int y = 0; y < 40; ++y) {
    EXPECT_TRUE(IsRed(picture.At(3, y))) << y;
    EXPECT_TRUE(IsBlue(picture.At(46, y))) << y;
  }
  // Nothing is written past the rows.
  EXPECT_EQ(picture.bytes[50 * 2], 0xAB);

  // Starts at 1 because the first picture was already read above.
  int pictures = 1;
  while (decoder->ReadNextPicture() == media::VideoDecoder::Step::kPicture) ++pictures;
  EXPECT_EQ(pictures, 20);
  // The last picture has index 19, so it is due at 760 ms; the read that reported the end left
  // that time unchanged.
  EXPECT_EQ(decoder->PictureTimeMs(), 19 * 40);
  ASSERT_TRUE(decoder->ConvertPicture(picture.View())) << "the last picture outlives the end";
  EXPECT_TRUE(IsGreen(picture.At(3, 3)));
  // The end is sticky: reading again after it repeats kEnd.
  EXPECT_EQ(decoder->ReadNextPicture(), media::VideoDecoder::Step::kEnd);

  // The buffer holds a green picture at this point, so red after the rewind proves that decoding
  // began again at the first one.
  ASSERT_TRUE(decoder->Rewind());
  ASSERT_EQ(decoder->ReadNextPicture(), media::VideoDecoder::Step::kPicture);
  decoder->ConvertPicture(picture.View());
  EXPECT_TRUE(IsRed(picture.At(3, 3)));
}

TEST(VideoDecoder, ScalesIntoTheViewsSize) {
  auto decoder = media::OpenVideoDecoder(SplitThenGreenVideo());
  ASSERT_TRUE(decoder);
  ASSERT_EQ(decoder->ReadNextPicture(), media::VideoDecoder::Step::kPicture);
  // Twice the width and half the height of the 50 x 40 source, so both directions are scaled
  // differently; column 10 here stands for source column 5, and column 90 for 45.
  Picture picture(100, 20);
  ASSERT_TRUE(decoder->ConvertPicture(picture.View()));
  EXPECT_TRUE(IsRed(picture.At(10, 10)));
  EXPECT_TRUE(IsBlue(picture.At(90, 10)));
}

TEST(VideoDecoder, FilesThatCannotBeDecodedGiveNoDecoder) {
  // Covers undecodable bytes, a missing file, a file with sound but no video, and an empty path.
  // Each must give a null decoder at opening, not one that fails later.
  for (const std::string& path : {GarbageVideo(), (MediaFolder() / "missing.avi").string(),
                                  ToneMp3("no_video.mp3", 0.3), std::string()}) {
    EXPECT_FALSE(media::OpenVideoDecoder(path)) << path;
  }
  EXPECT_EQ(media::ProbeMediaDurationMs(GarbageVideo()), -1);
}

TEST(VideoDecoder, DecodesTheSoundTrackIntoThePcmStream) {
  // The stream is shared: the decoder pushes samples into it and the test takes them out, in place
  // of an audio device.
  auto sound = std::make_shared<media::PcmStream>(22050, 2);
  auto decoder = media::OpenVideoDecoder(PatternVideoWithSound(1), sound);
  ASSERT_TRUE(decoder);
  for (int i = 0; i < 10; ++i) decoder->ReadNextPicture();
  const std::size_t queued = sound->QueuedForTest();
  EXPECT_GT(queued, 0u);
  // The queue counts single samples, two per stereo frame. An odd count would exchange left and
  // right in whatever follows.
  EXPECT_EQ(queued % 2, 0u) << "whole stereo frames";
  // MixInto adds to what the buffer holds, so starting from zeros leaves just the queued sound.
  std::vector<int16_t> mix(queued, 0);
  EXPECT_EQ(sound->MixInto(mix.data(), mix.size()), queued);
  EXPECT_NE(*std::max_element(mix.begin(), mix.end()), 0) << "a tone, not silence";
  ASSERT_TRUE(decoder->Rewind());
  // Rewinding must drop the queued sound, or samples from before it would play over the restarted
  // pictures.
  EXPECT_EQ(sound->QueuedForTest(), 0u);
}

TEST(PcmStream, MixesWithSaturationAndBoundsItsQueue) {
  media::PcmStream stream(100, 2);  // holds at most 2 s = 400 samples
  std::vector<int16_t> loud(1000, 30000);
  stream.Push(loud.data(), loud.size());
  // Of 1000 samples pushed, 600 are dropped. All are equal, so the test does not fix which ones.
  EXPECT_EQ(stream.QueuedForTest(), 400u);
  std::vector<int16_t> mix(300, 10000);
  EXPECT_EQ(stream.MixInto(mix.data(), mix.size()), 300u);
  // 10000 + 30000 = 40000 is clipped to the largest int16_t; wrapping around would give -25536.
  EXPECT_EQ(mix[0], 32767);
  EXPECT_EQ(stream.QueuedForTest(), 100u);
}

// A decoder of `count` pictures at the given times, rate 0 (the file gives no rate).
class ScriptedDecoder : public media::VideoDecoder {
 public:
  // Rate and scale come from the caller: 25 over 1 in the pacing test, 0 over 0 in the test of a
  // missing rate.
  ScriptedDecoder(std::vector<int64_t> times, int32_t rate, int32_t scale)
      : times_(std::move(times)), rate_(rate), scale_(scale) {}
  int32_t Width() const override { return 2; }
  int32_t Height() const override { return 1; }
  int32_t FrameRate() const override { return rate_; }
  int32_t FrameScale() const override { return scale_; }
  int32_t FrameCount() const override { return static_cast<int32_t>(times_.size()); }
  int64_t DurationMs() const override { return 0; }
  // next_ is the picture to read, current_ the one last read. At the end current_ stays put, so
  // the last picture can still be converted.
  Step ReadNextPicture() override {
    if (next_ >= times_.size()) return Step::kEnd;
    current_ = next_++;
    return Step::kPicture;
  }
  // Needs a non-empty list of times, since current_ starts at 0.
  int64_t PictureTimeMs() const override { return times_[current_]; }
  // Writes the picture's index as the first pixel, so a test can tell which picture reached the
  // buffer; the second pixel is left alone.
  bool ConvertPicture(const media::Rgb565View& dest) override {
    reinterpret_cast<uint16_t*>(dest.bits)[0] = static_cast<uint16_t>(current_);
    ++conversions;
    return true;
  }
  bool Rewind() override {
    next_ = 0;
    return true;
  }
  int conversions = 0;

 private:
  std::vector<int64_t> times_;
  int32_t rate_, scale_;
  std::size_t next_ = 0, current_ = 0;
};

TEST(VideoStream, ShowsThePictureDueAndSkipsThoseItIsLateFor) {
  auto owned = std::make_unique<ScriptedDecoder>(std::vector<int64_t>{0, 40, 80, 120, 160}, 25, 1);
  // The raw pointer is taken before ownership moves into the stream and is valid only while the
  // stream lives.
  ScriptedDecoder* decoder = owned.get();
  media::VideoStream stream(std::move(owned));
  uint16_t pixels[2] = {0xFFFF, 0xFFFF};
  const media::Rgb565View view{reinterpret_cast<uint8_t*>(pixels), 4, 2, 1};

  // Stopped: the first picture still shows, the clock does not move.
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNewPicture);
  // The buffer began as 0xFFFF, so 0 means picture 0 was really written.
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNoChange);

  stream.Run();
  // At 130 ms the pictures of 0 to 120 ms are due and that of 160 ms is not, which leaves 30 ms
  // for a late wake-up.
  std::this_thread::sleep_for(130ms);
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNewPicture);
  EXPECT_EQ(pixels[0], 3) << "the picture of 120 ms";
  EXPECT_EQ(decoder->conversions, 2) << "40 and 80 were passed over unconverted";
  // About 250 ms have now run, past the end of the 160 ms picture. It is still shown once, and
  // only the update after it reports the end.
  std::this_thread::sleep_for(120ms);
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNewPicture);
  EXPECT_EQ(pixels[0], 4);
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kEnd);
  EXPECT_TRUE(stream.Ended());

  ASSERT_TRUE(stream.SeekToStart());
  EXPECT_FALSE(stream.Ended());
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNewPicture);
  EXPECT_EQ(pixels[0], 0);
}

TEST(VideoStream, AFrameRateOfZeroDividesNothing) {
  // With 0 over 0, a division either way round would divide by zero. Both pictures are due at time
  // 0, so the first update uses up both and the second finds the end.
  media::VideoStream stream(std::make_unique<ScriptedDecoder>(std::vector<int64_t>{0, 0}, 0, 0));
  uint16_t pixels[2] = {};
  const media::Rgb565View view{reinterpret_cast<uint8_t*>(pixels), 4, 2, 1};
  stream.Run();
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kNewPicture);
  EXPECT_EQ(stream.UpdatePicture(view), media::VideoStream::Update::kEnd);
}

TEST(PeriodicTimer, TicksUntilKilledAndKillWaitsForTheThread) {
  media::PeriodicTimer timer;
  EXPECT_EQ(timer.Start(0, [] {}), 0u) << "a period of 0 is refused";
  EXPECT_FALSE(timer.Running());

  std::atomic<int> ticks{0};
  // True only while a tick is running. If it is false right after Kill, no tick was left half
  // done; the 2 ms sleep makes it likelier that Kill lands inside one.
  std::atomic<bool> inTick{false};
  // The callback refers to locals declared after the timer, hence destroyed before it, so the
  // timer has to be killed before the test returns.
  ASSERT_NE(timer.Start(5, [&] {
    inTick = true;
    std::this_thread::sleep_for(2ms);
    ++ticks;
    inTick = false;
  }), 0u);
  std::this_thread::sleep_for(60ms);
  timer.Kill();
  EXPECT_FALSE(inTick);
  EXPECT_FALSE(timer.Running());
  const int seen = ticks;
  // 60 ms holds up to twelve periods of 5 ms; asking for 3 allows for a busy machine.
  EXPECT_GE(seen, 3);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(ticks, seen);

  // Killed from inside its own tick: no further tick, no deadlock.
  std::atomic<int> once{0};
  // Here Kill runs on the timer's own thread, where waiting for that thread would never finish. 30
  // ms leaves room for many more ticks, yet the count must stay 1.
  timer.Start(2, [&] {
    ++once;
    timer.Kill();
  });
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(once, 1);
}

TEST(MediaWindow, MusicPlaysPausesAndEnds) {
  auto window = media::MediaWindow::Create(ToneMp3("tone.mp3", 0.4), media::MediaWindow::Kind::kMusic);
  ASSERT_TRUE(window->CanPlay());
  EXPECT_NEAR(window->LengthMs(), 400, 60);
  EXPECT_EQ(window->PositionMs(), 0);
  window->Play();
  std::this_thread::sleep_for(100ms);
  window->Pause();
  const int64_t paused = window->PositionMs();
  EXPECT_GE(paused, 90);
  // Longer than the roughly 300 ms left to play, so a clock that ignored the pause would reach the
  // end.
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(window->PositionMs(), paused) << "a paused medium keeps its position";
  window->Resume();
  // About 100 ms before the pause and 450 ms after it exceed the length, and the position must
  // stop at the length.
  std::this_thread::sleep_for(450ms);
  EXPECT_EQ(window->PositionMs(), window->LengthMs()) << "at its end";
}

TEST(MediaWindow, MusicWithRepeatWraps) {
  auto window = media::MediaWindow::Create(ToneMp3("tone.mp3", 0.4), media::MediaWindow::Kind::kMusic);
  window->Play();
  window->SetRepeat(true);
  // 600 ms into a tone of about 400 ms is some 200 ms into the second pass. Had switching repeat
  // off counted all the time played, the position would jump to the end.
  std::this_thread::sleep_for(600ms);
  EXPECT_LT(window->PositionMs(), window->LengthMs());
  window->SetRepeat(false);
  EXPECT_LT(window->PositionMs(), 300) << "repeat off keeps the place in the current pass";
}

TEST(MediaWindow, AWindowOnAnUnplayableFileAnswersZero) {
  for (auto kind : {media::MediaWindow::Kind::kMusic, media::MediaWindow::Kind::kVideo}) {
    // Create gives a window even for a file it cannot play, so callers test CanPlay, not the
    // pointer. Its length reads 0, unlike the -1 of ProbeMediaDurationMs.
    auto window = media::MediaWindow::Create(GarbageVideo(), kind);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->CanPlay());
    window->Play();
    EXPECT_EQ(window->LengthMs(), 0);
    EXPECT_EQ(window->PositionMs(), 0);
  }
}

TEST(MediaWindow, VideoWindowDecodesUntilItsEnd) {
  auto window = media::MediaWindow::Create(SplitThenGreenVideo(), media::MediaWindow::Kind::kVideo);
  ASSERT_TRUE(window->CanPlay());
  EXPECT_EQ(window->VideoWidth(), 50);
  Picture picture(50, 40);
  // No picture has been decoded before Play, so there is nothing to copy.
  EXPECT_FALSE(window->CopyPicture(picture.View()));
  window->Play();
  std::this_thread::sleep_for(150ms);
  ASSERT_TRUE(window->CopyPicture(picture.View()));
  EXPECT_TRUE(IsRed(picture.At(3, 39)));
  EXPECT_TRUE(IsBlue(picture.At(46, 39)));
  EXPECT_LT(window->PositionMs(), window->LengthMs());
  window->Pause();
  const int64_t paused = window->PositionMs();
  std::this_thread::sleep_for(200ms);
  // One picture of 40 ms is allowed as slack around the pause.
  EXPECT_LE(window->PositionMs(), paused + 40);
  window->Resume();
  // 150 ms before the pause and 900 ms after it pass the 800 ms of video. The last picture must
  // remain available to copy.
  std::this_thread::sleep_for(900ms);
  EXPECT_EQ(window->PositionMs(), window->LengthMs());
  ASSERT_TRUE(window->CopyPicture(picture.View()));
  EXPECT_TRUE(IsGreen(picture.At(3, 3)));
}

TEST(NoneAudio, CuesKeepTheirNameAndMissingFilesPlayNothing) {
  media::AudioDevice& audio = media::GetAudioDevice();
  ASSERT_STREQ(audio.Name(), "none");
  const std::string cue = CueWav("cue.wav");
  EXPECT_TRUE(audio.PlayCue(cue));
  EXPECT_EQ(audio.LastCue(), cue);
  // A cue that fails to play must not replace the name of the last one that did.
  EXPECT_FALSE(audio.PlayCue((MediaFolder() / "missing.wav").string()));
  EXPECT_EQ(audio.LastCue(), cue);
  // This backend has no PCM stream to offer, so callers must accept null and play the video
  // without sound.
  EXPECT_EQ(audio.OpenPcmStream(), nullptr);
}

}  // namespace
