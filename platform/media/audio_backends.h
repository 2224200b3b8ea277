// The audio backends (internal to the media layer): one factory per backend.
#pragma once

#include <memory>

#include "platform/media/audio.h"

namespace ombrix::media {

std::unique_ptr<AudioDevice> MakeNoneAudio();
// Null when the SDL audio device cannot be opened.
std::unique_ptr<AudioDevice> MakeSdlMixerAudio();

}  // namespace ombrix::media
