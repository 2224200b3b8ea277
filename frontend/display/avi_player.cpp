// The loading screen's frame-by-frame video player.
#include "frontend/display/avi_player.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace video = ombrix::video;
namespace media = ombrix::media;

// Decoder and surface are built in locals and moved into the members at the very end, so each
// early return leaves the members empty and IsFormatSupported false.
AviPlayer::AviPlayer(const std::string& fileName, video::DirectDraw* directDraw7, bool loop) : Loop(loop) {
  std::unique_ptr<media::VideoDecoder> decoder = media::OpenVideoDecoder(fileName);
  if (!decoder) return;
  const int32_t width = decoder->Width();
  const int32_t height = decoder->Height();

  std::unique_ptr<video::Surface> surface;
  const uint32_t caps = video::DDSCAPS_SYSTEMMEMORY | video::DDSCAPS_TEXTURE;
  if (directDraw7 != nullptr) {
    video::SurfaceDesc desc;
    desc.width = width;
    desc.height = height;
    desc.caps = caps;
    if (directDraw7->CreateSurface(desc, surface) != video::DD_OK) return;
  } else {
    surface = std::make_unique<video::Surface>(width, height, caps);
  }

  // Frames per second and the period from rate / scale; a rate of 0 leaves both 0.
  const int32_t rate = decoder->FrameRate();
  const int32_t scale = decoder->FrameScale();
  if (rate > 0 && scale > 0) {
    FramesPerSecond = rate / scale;
    // Adding half the rate rounds the division to the nearest, and 64 bits keep scale * 1000 from
    // overflowing. Rate 30000 and scale 1001 give 1016000 / 30000 = 33 ms, while FramesPerSecond
    // is cut down to 29.
    FramePeriod = static_cast<int32_t>((int64_t{rate} / 2 + int64_t{scale} * 1000) / rate);
  }
  // An unknown length: the end is found by decoding.
  FrameCount = decoder->FrameCount() > 0 ? decoder->FrameCount() : INT32_MAX;
  // Two bytes per pixel, as the pictures are converted to RGB565.
  RowBytes = width * 2;
  DecompressedBuffer.assign(static_cast<std::size_t>(RowBytes) * height, 0);
  BlitRect = video::Rect{0, 0, width, height};
  FrameSurface = std::move(surface);
  AviStream = std::move(decoder);
}

AviPlayer::~AviPlayer() { timer_.Kill(); }

int32_t AviPlayer::Start() {
  if (!IsFormatSupported()) return 0;
  TimerId = static_cast<int32_t>(timer_.Start(FramePeriod, [this] { OnTimer(); }));
  // Must be set before DecodeFrame(0), which does nothing while Running is 0. A tick that comes
  // earlier is dropped by the same test in NextFrame.
  Running = TimerId != 0 ? 1 : 0;
  DecodeFrame(0);
  return Running;
}

int32_t AviPlayer::Stop() {
  // Cleared before the timer is killed, so a tick that starts meanwhile returns without decoding.
  Running = 0;
  timer_.Kill();
  return 1;
}

bool AviPlayer::IsFormatSupported() { return AviStream && FrameSurface && !DecompressedBuffer.empty(); }

int32_t AviPlayer::DecodeFrame(int32_t frame) {
  if (!Running || !AviStream || frame < 0 || frame >= FrameCount) return 0;
  std::lock_guard decoding(decodeMutex_);
  // The decoder only reads forward. With nextToRead_ at 5, frame 7 is reached by reading 5, 6 and
  // 7; frame 4 needs a rewind and reads 0 to 4.
  if (frame < nextToRead_) {
    if (!AviStream->Rewind()) return 0;
    nextToRead_ = 0;
  }
  // Read outside FrameLock; only the conversion into the buffer holds it.
  for (;;) {
    if (AviStream->ReadNextPicture() != media::VideoDecoder::Step::kPicture) {
      // Pictures count from 0, so after a file of three the failed read finds nextToRead_ at 3.
      // The buffer keeps the last converted picture.
      FrameCount = nextToRead_;  // the real end of the file
      return 0;
    }
    if (nextToRead_++ == frame) break;
  }
  // Taken inside decodeMutex_. BlitFrame takes only FrameLock, so it waits for a conversion but
  // not for the reading before it.
  std::lock_guard lock(FrameLock);
  const int32_t width = AviStream->Width();
  const int32_t height = AviStream->Height();
  AviStream->ConvertPicture(media::Rgb565View{DecompressedBuffer.data(), RowBytes, width, height});
  return 0;
}

int32_t AviPlayer::NextFrame() {
  if (!Running) return -1;
  int32_t next = CurrentFrame + 1;
  // Without Loop the counter goes on past the end and DecodeFrame returns at once, so the last
  // picture stays in the buffer.
  if (next >= FrameCount && Loop) next = 0;
  CurrentFrame = next;
  DecodeFrame(next);
  return 0;
}

void AviPlayer::OnTimer() { NextFrame(); }

void AviPlayer::BlitFrame(const video::Rect& destRect, video::Surface* target) {
  if (!IsFormatSupported() || target == nullptr) return;
  video::LockedRect locked;
  if (FrameSurface->Lock(nullptr, locked, video::DDLOCK_WAIT) != video::DD_OK) return;
  {
    std::lock_guard lock(FrameLock);
    // Rows and bytes are limited to the smaller of surface and buffer, so the copy stays inside
    // both.
    const int32_t rows = std::min(locked.height, static_cast<int32_t>(DecompressedBuffer.size() / RowBytes));
    const std::size_t bytes = static_cast<std::size_t>(std::min(RowBytes, locked.width * 2));
    for (int32_t y = 0; y < rows; ++y) {
      // Source and target advance by their own row lengths, because the surface's pitch may be
      // larger than RowBytes.
      std::memcpy(locked.bits + static_cast<std::ptrdiff_t>(y) * locked.pitch,
                  DecompressedBuffer.data() + static_cast<std::ptrdiff_t>(y) * RowBytes, bytes);
    }
  }
  // The surface is unlocked before it becomes the source of the blit, and FrameLock is already
  // released, so the blit does not hold up the decoding thread.
  if (FrameSurface->Unlock() != video::DD_OK) return;
  target->Blt(&destRect, FrameSurface.get(), &BlitRect, video::DDBLT_WAIT | BlitFlags);
}
