// The display backends (internal to the video layer): one factory per backend.
#pragma once

#include <memory>

#include "platform/video/display.h"

namespace ombrix::video {

std::unique_ptr<Display> MakeHeadlessDisplay();
std::unique_ptr<Display> MakeSdlDisplay();

}  // namespace ombrix::video
