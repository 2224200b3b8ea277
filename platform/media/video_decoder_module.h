// The decoder module's entry points: a shared library built beside the programs that holds
// the FFmpeg decoder and links the decoding libraries; video_decoder_loader.cpp loads it
// on first use and finds these names in it. Paths are native; a decoder returned is the
// caller's (deleted through VideoDecoder's virtual destructor) and the module stays loaded.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/video_decoder.h"

extern "C" {

// OpenVideoDecoder of a native path; `sound` (may be null) as there.
using OmbrixOpenVideoDecoderFn = ombrix::media::VideoDecoder* (*)(const char* nativePath,
                                                                 const std::shared_ptr<ombrix::media::PcmSink>* sound);
// ProbeMediaDurationMs of a native path.
using OmbrixProbeMediaDurationFn = int64_t (*)(const char* nativePath);

}  // extern "C"

namespace ombrix::media {

inline constexpr const char* kOpenVideoDecoderSymbol = "OmbrixOpenVideoDecoder";
inline constexpr const char* kProbeMediaDurationSymbol = "OmbrixProbeMediaDurationMs";

}  // namespace ombrix::media
