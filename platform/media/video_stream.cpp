// Videos played at their own speed, picture by picture.
#include "platform/media/video_stream.h"

#include <algorithm>

#include "platform/media/audio.h"

namespace ombrix::media {

std::unique_ptr<VideoStream> VideoStream::Open(const std::string& path, bool withSound) {
  std::shared_ptr<PcmStream> sound = withSound ? GetAudioDevice().OpenPcmStream() : nullptr;
  std::unique_ptr<VideoDecoder> decoder = OpenVideoDecoder(path, sound);
  if (!decoder) return nullptr;
  return std::make_unique<VideoStream>(std::move(decoder), std::move(sound));
}

VideoStream::VideoStream(std::unique_ptr<VideoDecoder> decoder, std::shared_ptr<PcmStream> sound)
    : decoder_(std::move(decoder)), sound_(std::move(sound)) {}

int64_t VideoStream::ElapsedMs() const {
  if (!running_) return heldMs_;
  const auto since = std::chrono::steady_clock::now() - runSince_;
  return heldMs_ + std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

void VideoStream::Run() {
  if (running_) return;
  runSince_ = std::chrono::steady_clock::now();
  running_ = true;
}

void VideoStream::Pause() {
  if (!running_) return;
  heldMs_ = ElapsedMs();
  running_ = false;
  if (sound_) sound_->Clear();
}

VideoStream::Update VideoStream::UpdatePicture(const Rgb565View& dest) {
  if (ended_) return Update::kEnd;
  const int64_t elapsed = ElapsedMs();
  const int32_t rate = decoder_->FrameRate();
  const int64_t periodMs = rate > 0 ? int64_t{1000} * decoder_->FrameScale() / rate : 0;
  bool shown = false;
  bool skipped = false;  // a due picture was passed over for a later one
  for (;;) {
    if (!pending_) {
      if (atEnd_) break;
      if (decoder_->ReadNextPicture() != VideoDecoder::Step::kPicture) {
        atEnd_ = true;
        break;
      }
      pending_ = true;
    }
    const int64_t time = decoder_->PictureTimeMs();
    if (!showFirst_ && time > elapsed) break;
    showFirst_ = false;
    pending_ = false;
    position_ = time;
    // When the next picture is due as well, this one is not worth converting.
    if (periodMs > 0 && time + periodMs <= elapsed) {
      skipped = true;
      continue;
    }
    skipped = false;
    shown = decoder_->ConvertPicture(dest) || shown;
  }
  // The decoder keeps its last picture after the end: show it if it was passed over.
  if (skipped && atEnd_) shown = decoder_->ConvertPicture(dest) || shown;
  if (shown) return Update::kNewPicture;
  // The last picture stays up for its own period before the end counts.
  if (atEnd_ && !pending_ && elapsed >= position_.load() + periodMs) {
    ended_ = true;
    return Update::kEnd;
  }
  return Update::kNoChange;
}

bool VideoStream::SeekToStart() {
  if (!decoder_->Rewind()) return false;
  pending_ = atEnd_ = false;
  ended_ = false;
  showFirst_ = true;
  heldMs_ = 0;
  runSince_ = std::chrono::steady_clock::now();
  position_ = 0;
  return true;
}

}  // namespace ombrix::media
