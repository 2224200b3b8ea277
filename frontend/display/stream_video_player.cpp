// Stream video players: a video decoded on a timer thread into the player's sample surface.
#include "frontend/display/stream_video_player.h"

#include <cstring>

namespace video = ombrix::video;
namespace media = ombrix::media;

// Opens a video, decodes it tick by tick on a timer thread into a system-memory surface, and
// stretches the current picture onto a target when the drawing code asks. Open builds stream,
// surface and buffer and starts the timer, OnTimer moves each due picture through picture_ into
// SampleSurface, and BlitFrame reads from there. The timer thread and the drawing thread meet in
// SampleSurface, so OnTimer writes it only under its lock. Stop must end the timer before Close
// frees what the ticks use.
StreamVideoPlayer ImageVideoPlayers[kImageVideoPlayers];
StreamVideoPlayer ScreenSaverVideoPlayer;
StreamVideoPlayer SnapshotVideoPlayer;
StreamVideoPlayer Custom1VideoPlayer;
StreamVideoPlayer Custom2VideoPlayer;
StreamVideoPlayer LayoutVideoPlayer;

StreamVideoPlayer::~StreamVideoPlayer() { Close(); }

StreamVideoPlayer::HResult StreamVideoPlayer::Open(const std::string& fileName,
                                                   video::DirectDraw* /*directDraw*/,
                                                   video::DirectDraw* directDraw7) {
  Close();
  FileName = fileName;
  std::unique_ptr<media::VideoStream> stream = media::VideoStream::Open(fileName, WithAudio);
  if (!stream) return E_FAIL;

  const int32_t width = stream->Width();
  const int32_t height = stream->Height();
  std::unique_ptr<video::Surface> surface;
  if (directDraw7 != nullptr) {
    video::SurfaceDesc desc;
    desc.width = width;
    desc.height = height;
    desc.caps = video::DDSCAPS_SYSTEMMEMORY | video::DDSCAPS_TEXTURE;
    // Stream and surface are still locals here, so a failure drops both and leaves the members
    // empty, as Close left them.
    if (directDraw7->CreateSurface(desc, surface) != video::DD_OK) return E_FAIL;
  } else {
    surface = std::make_unique<video::Surface>(width, height,
                                               video::DDSCAPS_SYSTEMMEMORY | video::DDSCAPS_TEXTURE);
  }

  MediaStream = std::move(stream);
  SampleSurface = std::move(surface);
  VideoWidth = width;
  VideoHeight = height;
  FrameRect = video::Rect{0, 0, width, height};
  // Two bytes per RGB565 pixel: a 320 x 240 video takes 153600 bytes.
  picture_.assign(static_cast<std::size_t>(width) * height * 2, 0);
  MediaStream->Run();
  OnTimer();  // the first picture at once (the timer thread does not run yet)
  TimerId = static_cast<int32_t>(timer_.Start(TimerPeriod, [this] { OnTimer(); }));
  return TimerId;
}

StreamVideoPlayer::HResult StreamVideoPlayer::BlitFrame(const video::Rect& destRect,
                                                        video::Surface* target) {
  if (!SampleSurface) return video::DDERR_GENERIC;
  if (target == nullptr) return video::DDERR_INVALIDPARAMS;
  return target->Blt(&destRect, SampleSurface.get(), &FrameRect, video::DDBLT_WAIT);
}

void StreamVideoPlayer::Stop() {
  if (!MediaStream) return;
  // The timer goes first, so that no tick asks the stream for a picture while it is being paused.
  timer_.Kill();
  MediaStream->Pause();
}

void StreamVideoPlayer::Close() {
  // The timer thread has ended before anything it uses is freed.
  Stop();
  SampleSurface.reset();
  MediaStream.reset();
  picture_.clear();
}

void StreamVideoPlayer::Release() { Close(); }

void StreamVideoPlayer::OnTimer() {
  if (!MediaStream || !SampleSurface) return;
  const media::Rgb565View view{picture_.data(), VideoWidth * 2, VideoWidth, VideoHeight};
  switch (MediaStream->UpdatePicture(view)) {
    case media::VideoStream::Update::kNewPicture: {
      // Handed over under the surface's lock, row by row at the surface's own pitch.
      video::LockedRect locked;
      // When the lock fails this picture is dropped and the surface keeps the one before it.
      if (SampleSurface->Lock(nullptr, locked, video::DDLOCK_WAIT) != video::DD_OK) return;
      for (int32_t y = 0; y < VideoHeight; ++y) {
        std::memcpy(locked.bits + static_cast<std::ptrdiff_t>(y) * locked.pitch,
                    picture_.data() + static_cast<std::ptrdiff_t>(y) * VideoWidth * 2,
                    static_cast<std::size_t>(VideoWidth) * 2);
      }
      SampleSurface->Unlock();
      break;
    }
    case media::VideoStream::Update::kEnd:
      // The seek is tried only with Loop set; if it fails, playback ends as it does without Loop.
      // The last picture stays in SampleSurface, so BlitFrame can still show it.
      if (Loop && MediaStream->SeekToStart()) break;
      Ended = true;
      Stop();
      break;
    case media::VideoStream::Update::kNoChange:
      break;
  }
}
