// MCI-like media windows over the audio device and the video decoder.
#include "platform/media/media_window.h"

#include <algorithm>
#include <cstring>

namespace ombrix::media {

// Plays one music track or one video behind the same set of controls. Music position comes from a
// clock kept here, heldMs_ plus the time since since_, because MusicTrack reports none; its end is
// noticed when PositionMs is called. A video is advanced by VideoTick on the timer's thread, which
// fills picture_ for CopyPicture, with mutex_ guarding what they share. Create returns a window
// even when the file fails, and canPlay_ then turns the controls into no-ops.
std::unique_ptr<MediaWindow> MediaWindow::Create(const std::string& path, Kind kind) {
  std::unique_ptr<MediaWindow> window(new MediaWindow());
  window->kind_ = kind;
  if (kind == Kind::kMusic) {
    window->lengthMs_ = ProbeMediaDurationMs(path);
    window->music_ = GetAudioDevice().OpenMusic(path);
    // The length must be above 0 because PositionMs takes the clock modulo it.
    window->canPlay_ = window->lengthMs_ > 0 && window->music_->Loaded();
    return window;
  }
  window->video_ = VideoStream::Open(path, true);
  if (!window->video_) return window;
  VideoDecoder& decoder = window->video_->Decoder();
  window->videoWidth_ = decoder.Width();
  window->videoHeight_ = decoder.Height();
  window->picture_.assign(static_cast<std::size_t>(window->videoWidth_) * window->videoHeight_ * 2, 0);
  // A length the file does not give is at least 1, so the window plays until the last picture.
  window->lengthMs_ = std::max<int64_t>(decoder.DurationMs(), 1);
  if (decoder.FrameRate() > 0) {
    // 30000/1001 gives 33 ms; 5 pictures a second would give 200 and is held to 50.
    const int64_t period = int64_t{1000} * decoder.FrameScale() / decoder.FrameRate();
    window->tickMs_ = static_cast<int32_t>(std::clamp<int64_t>(period, 10, 50));
  }
  window->canPlay_ = true;
  return window;
}

MediaWindow::~MediaWindow() {
  // Ends the ticks before the members they use are destroyed.
  timer_.Kill();
  if (music_) music_->Stop();
}

int64_t MediaWindow::ClockMs() const {
  if (!playing_) return heldMs_;
  const auto since = std::chrono::steady_clock::now() - since_;
  return heldMs_ + std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

void MediaWindow::StartClock() {
  // Restarting a running clock would lose the time since since_.
  if (playing_) return;
  since_ = std::chrono::steady_clock::now();
  playing_ = true;
}

void MediaWindow::HoldClock() {
  // Read while playing_ is still true; afterwards ClockMs would leave out the current stretch.
  heldMs_ = ClockMs();
  playing_ = false;
}

int64_t MediaWindow::PositionMs() {
  if (!canPlay_) return 0;
  if (kind_ == Kind::kVideo) {
    if (videoEnded_) return lengthMs_;
    // Stays below the length until the last picture is done, so position equal to length means
    // ended.
    return std::min(video_->PositionMs(), lengthMs_ - 1);
  }
  const int64_t clock = ClockMs();
  // A clock of 12500 in a 5000 ms track is 2500 into the third pass.
  if (repeat_) return clock % lengthMs_;
  if (clock < lengthMs_) return clock;
  if (playing_) {
    HoldClock();
    music_->Stop();
  }
  heldMs_ = lengthMs_;
  return lengthMs_;
}

void MediaWindow::SetRepeat(bool repeat) {
  if (!canPlay_ || repeat == repeat_) return;
  if (kind_ == Kind::kVideo) {
    videoRepeat_ = repeat;
    repeat_ = repeat;
    return;
  }
  // Fold the clock into the current pass so the position does not jump.
  const bool wasPlaying = playing_;
  HoldClock();
  if (repeat_) heldMs_ %= lengthMs_;
  repeat_ = repeat;
  if (wasPlaying) StartClock();
  music_->SetLoop(repeat);
}

void MediaWindow::Play() {
  if (!canPlay_) return;
  if (kind_ == Kind::kVideo) {
    {
      std::lock_guard lock(mutex_);
      if (videoEnded_ && video_->SeekToStart()) videoEnded_ = false;
      video_->Run();
    }
    // Pause leaves the timer running, so it may still be there. Start waits for an old thread
    // whose tick may want mutex_, hence outside the lock.
    if (!timer_.Running()) timer_.Start(tickMs_, [this] { VideoTick(); });
    return;
  }
  if (playing_) return;
  if (PositionMs() >= lengthMs_) heldMs_ = 0;
  music_->Play(repeat_);
  StartClock();
}

void MediaWindow::Stop() {
  if (!canPlay_) return;
  if (kind_ == Kind::kVideo) {
    // Before the lock, since Kill waits for a tick that may itself be waiting for mutex_.
    timer_.Kill();
    std::lock_guard lock(mutex_);
    video_->Pause();
    return;
  }
  if (PositionMs() < lengthMs_) HoldClock();
  music_->Stop();
}

void MediaWindow::Pause() {
  if (!canPlay_) return;
  if (kind_ == Kind::kVideo) {
    std::lock_guard lock(mutex_);
    video_->Pause();
    return;
  }
  if (PositionMs() < lengthMs_) HoldClock();
  music_->Pause();
}

void MediaWindow::Resume() {
  if (!canPlay_) return;
  if (kind_ == Kind::kVideo) {
    std::lock_guard lock(mutex_);
    video_->Run();
    return;
  }
  if (PositionMs() >= lengthMs_) return;
  music_->Resume();
  StartClock();
}

void MediaWindow::VideoTick() {
  bool end = false;
  {
    std::lock_guard lock(mutex_);
    const Rgb565View view{picture_.data(), videoWidth_ * 2, videoWidth_, videoHeight_};
    switch (video_->UpdatePicture(view)) {
      case VideoStream::Update::kNewPicture:
        havePicture_ = true;
        ++serial_;
        break;
      case VideoStream::Update::kEnd:
        // With repeat on, the end counts only if seeking back fails.
        end = !(videoRepeat_ && video_->SeekToStart());
        break;
      case VideoStream::Update::kNoChange:
        break;
    }
    if (end) videoEnded_ = true;
  }
  // Inside a tick, Kill cannot wait for its own thread; it only prevents further ticks.
  if (end) timer_.Kill();
}

bool MediaWindow::CopyPicture(const Rgb565View& dest) {
  std::lock_guard lock(mutex_);
  if (!havePicture_ || dest.bits == nullptr) return false;
  // Copies the overlap from the top left without scaling: a 640-wide picture in a 320-wide target
  // loses its right half.
  const int32_t width = std::min(dest.width, videoWidth_);
  const int32_t height = std::min(dest.height, videoHeight_);
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(dest.bits + static_cast<std::ptrdiff_t>(y) * dest.pitch,
                picture_.data() + static_cast<std::ptrdiff_t>(y) * videoWidth_ * 2,
                static_cast<std::size_t>(width) * 2);
  }
  return true;
}

}  // namespace ombrix::media
