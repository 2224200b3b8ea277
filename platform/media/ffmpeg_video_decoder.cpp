// The FFmpeg video decoder: demux, decode, convert to RGB565; the sound track resampled
// to the audio device's PCM format. Built as the decoder module (video_decoder_module.h):
// it calls nothing of the programs, only the decoding libraries.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/media/video_decoder_module.h"

namespace ombrix::media {
namespace {

// Decodes the best video stream of a media file one picture at a time and scales the latest
// picture to RGB565 on request. The exported open function probes the container, opens the codec,
// builds the decoder and then tries to add sound. ReadNextPicture drives everything: it reads
// packets until the video codec yields a picture, and the sound packets met on the way are
// decoded, resampled and pushed to the sink in the same call. ConvertPicture works on the picture
// kept from the last successful read, and Rewind resets the codecs so reading can begin again.
void QuietLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

FormatPtr OpenFormat(const char* nativePath) {
  QuietLibraries();
  if (nativePath == nullptr || *nativePath == '\0') return nullptr;
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, nativePath, nullptr, nullptr) < 0) return nullptr;
  // Owned only from here: a failed avformat_open_input has freed its context itself, while the
  // early return below must close it.
  FormatPtr format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
  return format;
}

CodecPtr OpenCodec(const AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (codec == nullptr) return nullptr;
  CodecPtr context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) return nullptr;
  // Has to be set before avcodec_open2, which sets up the codec's threads.
  context->thread_count = 1;
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  return context;
}

// Negative counts become 0 and those beyond 32 bits INT32_MAX, where a plain cast would wrap.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// Holds no lock, so calls on one decoder must not overlap. The sound members are set together by
// AttachSound or stay empty together.
class FfmpegVideoDecoder final : public VideoDecoder {
 public:
  FfmpegVideoDecoder(FormatPtr format, int videoIndex, CodecPtr video)
      : format_(std::move(format)), videoIndex_(videoIndex), video_(std::move(video)),
        picture_(av_frame_alloc()), incoming_(av_frame_alloc()), scratch_(av_frame_alloc()),
        packet_(av_packet_alloc()) {
    const AVStream* stream = format_->streams[videoIndex_];
    AVRational rate = stream->avg_frame_rate;
    // The average rate is preferred; when the container gives neither, rate_ and scale_ stay 0,
    // which stands for an unknown rate.
    if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) {
      rate_ = rate.num;
      scale_ = rate.den;
    }
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
      // The container's duration is in microseconds, so this divides by 1000; the stream's own
      // duration, used next, is in its time base and needs rescaling.
      durationMs_ = format_->duration / (AV_TIME_BASE / 1000);
    } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
      durationMs_ = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    }
    if (stream->nb_frames > 0) {
      frameCount_ = ClampToInt32(stream->nb_frames);
    } else if (rate_ > 0 && durationMs_ > 0) {
      // An estimate when the file stores no count: 10000 ms at 30000/1001 gives 299 pictures,
      // rounded down.
      frameCount_ = ClampToInt32(durationMs_ * rate_ / (int64_t{scale_} * 1000));
    }
    // Streams need not begin at timestamp 0; this offset is taken off each picture's timestamp and
    // is the target of Rewind.
    startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  }

  bool Ready() const { return picture_ && incoming_ && scratch_ && packet_; }

  // Adds the sound track; false leaves the decoder without sound.
  bool AttachSound(std::shared_ptr<PcmSink> sound) {
    // Passing the video stream as the related one prefers sound that belongs to the same program
    // in files that carry several.
    const int index = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex_, nullptr, 0);
    if (index < 0) return false;
    CodecPtr audio = OpenCodec(format_->streams[index]);
    if (!audio) return false;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, sound->Channels());
    SwrContext* raw = nullptr;
    const int made = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, sound->Rate(),
                                         &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0,
                                         nullptr);
    av_channel_layout_uninit(&outLayout);
    std::unique_ptr<SwrContext, SwrFreer> resampler(raw);
    if (made < 0 || swr_init(resampler.get()) < 0) return false;
    // Members change only after each step has succeeded, so a failure above leaves audioIndex_ at
    // -1 and the decoder plays on silently.
    audioIndex_ = index;
    audio_ = std::move(audio);
    resampler_ = std::move(resampler);
    sound_ = std::move(sound);
    return true;
  }

  int32_t Width() const override { return video_->width; }
  int32_t Height() const override { return video_->height; }
  int32_t FrameRate() const override { return rate_; }
  int32_t FrameScale() const override { return scale_; }
  int32_t FrameCount() const override { return frameCount_; }
  int64_t DurationMs() const override { return durationMs_; }

  Step ReadNextPicture() override {
    for (;;) {
      // Received aside, so the last picture survives the end of the stream.
      const int received = avcodec_receive_frame(video_.get(), incoming_.get());
      if (received == 0) {
        // av_frame_move_ref overwrites its target without freeing it, so the old picture's buffers
        // must be released first.
        av_frame_unref(picture_.get());
        av_frame_move_ref(picture_.get(), incoming_.get());
        havePicture_ = true;
        const int64_t pts = picture_->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
          // With a time base of 1/90000 and a start of 900, timestamp 3900 is 3000 ticks in, or 33
          // ms.
          pictureMs_ = av_rescale_q(pts - startTime_, format_->streams[videoIndex_]->time_base,
                                    AVRational{1, 1000});
        } else {
          // Without timestamps the time comes from the count: picture 30 at 30000/1001 is at 1001
          // ms. With no rate either, 40 ms a picture is assumed.
          pictureMs_ = rate_ > 0 ? picturesRead_ * 1000 * scale_ / rate_ : picturesRead_ * 40;
        }
        ++picturesRead_;
        return Step::kPicture;
      }
      if (received == AVERROR_EOF) return Step::kEnd;
      if (received != AVERROR(EAGAIN)) return Step::kError;
      // The codec wants more input but the file has none left; reading on would loop forever.
      if (inputEnded_) return Step::kEnd;
      const int read = av_read_frame(format_.get(), packet_.get());
      if (read < 0) {
        // End of the file (or a read error): drain what the decoder still holds.
        inputEnded_ = true;
        // A null packet puts the codec in drain mode: it hands out its delayed pictures, then
        // AVERROR_EOF. Only the flush in Rewind makes it accept packets again.
        avcodec_send_packet(video_.get(), nullptr);
        continue;
      }
      if (packet_->stream_index == videoIndex_) {
        const int sent = avcodec_send_packet(video_.get(), packet_.get());
        av_packet_unref(packet_.get());
        // A damaged packet is passed over and decoding goes on with the next; other failures end
        // the read.
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) return Step::kError;
      } else {
        // Stream indexes start at 0, so the -1 of a decoder without sound matches no packet.
        if (packet_->stream_index == audioIndex_) DecodeSound();
        av_packet_unref(packet_.get());
      }
    }
  }

  int64_t PictureTimeMs() const override { return pictureMs_; }

  bool ConvertPicture(const Rgb565View& dest) override {
    if (!havePicture_ || dest.bits == nullptr || dest.width <= 0 || dest.height <= 0 ||
        dest.pitch < dest.width * 2) {
      return false;
    }
    // sws_getCachedContext either returns the context it is given or frees it and makes a new one,
    // so scaler_ has to let go first or it would be freed twice.
    SwsContext* context = sws_getCachedContext(
        scaler_.release(), picture_->width, picture_->height,
        static_cast<AVPixelFormat>(picture_->format), dest.width, dest.height, AV_PIX_FMT_RGB565,
        SWS_BILINEAR, nullptr, nullptr, nullptr);
    scaler_.reset(context);
    if (context == nullptr) return false;
    // The scaler may write past the end of a row, so it fills a padded buffer of its own and
    // the rows are copied at the destination's pitch.
    const int stride = FFALIGN(dest.width * 2, 64);
    // A width of 321 needs 642 bytes a row, rounded up to a stride of 704; the extra row and 64
    // bytes take writes past the last row.
    rgb_.resize(static_cast<std::size_t>(stride) * (dest.height + 1) + 64);
    uint8_t* planes[4] = {rgb_.data(), nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(context, picture_->data, picture_->linesize, 0, picture_->height, planes, strides);
    for (int32_t y = 0; y < dest.height; ++y) {
      std::memcpy(dest.bits + static_cast<std::ptrdiff_t>(y) * dest.pitch,
                  rgb_.data() + static_cast<std::ptrdiff_t>(y) * stride,
                  static_cast<std::size_t>(dest.width) * 2);
    }
    return true;
  }

  bool Rewind() override {
    // Tries the video stream's start first, then any position the container can seek to around 0.
    if (av_seek_frame(format_.get(), videoIndex_, startTime_, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format_.get(), -1, INT64_MIN, 0, INT64_MAX, 0) < 0) {
      return false;
    }
    // The codecs still hold data from before the seek, and may be draining; without a flush old
    // pictures would come out first.
    avcodec_flush_buffers(video_.get());
    if (audio_) avcodec_flush_buffers(audio_.get());
    // Sound already queued belongs to the old position. The last picture is kept, so
    // ConvertPicture still works until the next read.
    if (sound_) sound_->Clear();
    inputEnded_ = false;
    picturesRead_ = 0;
    return true;
  }

 private:
  void DecodeSound() {
    if (avcodec_send_packet(audio_.get(), packet_.get()) < 0) return;
    while (avcodec_receive_frame(audio_.get(), scratch_.get()) == 0) {
      const int channels = sound_->Channels();
      // An upper bound per channel that includes samples the resampler holds back; the buffer
      // needs that many times the channel count.
      const int capacity = swr_get_out_samples(resampler_.get(), scratch_->nb_samples);
      if (capacity <= 0) continue;
      pcm_.resize(static_cast<std::size_t>(capacity) * channels);
      uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm_.data())};
      const int made = swr_convert(resampler_.get(), out, capacity,
                                   const_cast<const uint8_t**>(scratch_->extended_data),
                                   scratch_->nb_samples);
      // swr_convert counts per channel and Push counts single samples: 1024 made in stereo pushes
      // 2048.
      if (made > 0) sound_->Push(pcm_.data(), static_cast<std::size_t>(made) * channels);
      av_frame_unref(scratch_.get());
    }
  }

  FormatPtr format_;
  int videoIndex_;
  CodecPtr video_;
  // picture_ is the last one delivered, incoming_ receives the next, and scratch_ is for sound
  // frames.
  FramePtr picture_, incoming_, scratch_;
  std::unique_ptr<AVPacket, PacketFreer> packet_;
  std::unique_ptr<SwsContext, SwsFreer> scaler_;
  int audioIndex_ = -1;
  CodecPtr audio_;
  std::unique_ptr<SwrContext, SwrFreer> resampler_;
  std::shared_ptr<PcmSink> sound_;
  std::vector<int16_t> pcm_;
  std::vector<uint8_t> rgb_;
  int32_t rate_ = 0, scale_ = 0, frameCount_ = 0;
  int64_t durationMs_ = 0, startTime_ = 0, pictureMs_ = 0, picturesRead_ = 0;
  bool havePicture_ = false, inputEnded_ = false;
};

}  // namespace

}  // namespace ombrix::media

// Returns null when there is no playable video; otherwise the caller owns the decoder. A sound
// track that cannot be attached does not fail the call.
extern "C" __attribute__((visibility("default"))) ombrix::media::VideoDecoder* OmbrixOpenVideoDecoder(
    const char* nativePath, const std::shared_ptr<ombrix::media::PcmSink>* sound) {
  using namespace ombrix::media;
  FormatPtr format = OpenFormat(nativePath);
  if (!format) return nullptr;
  const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) return nullptr;
  // Cover art of a sound file is a video stream of one picture: not a video.
  if ((format->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0) return nullptr;
  CodecPtr video = OpenCodec(format->streams[index]);
  if (!video || video->width <= 0 || video->height <= 0) return nullptr;
  auto decoder = std::make_unique<FfmpegVideoDecoder>(std::move(format), index, std::move(video));
  if (!decoder->Ready()) return nullptr;
  if (sound != nullptr && *sound) decoder->AttachSound(*sound);
  return decoder.release();
}

// Gives -1 when the file cannot be opened or has no streams, 0 when its length is unknown, else
// milliseconds: a duration of 2500000 becomes 2500.
extern "C" __attribute__((visibility("default"))) int64_t OmbrixProbeMediaDurationMs(const char* nativePath) {
  using namespace ombrix::media;
  FormatPtr format = OpenFormat(nativePath);
  if (!format || format->nb_streams == 0) return -1;
  if (format->duration == AV_NOPTS_VALUE || format->duration < 0) return 0;
  return format->duration / (AV_TIME_BASE / 1000);
}
