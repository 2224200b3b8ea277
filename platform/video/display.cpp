// The parts of the display common to every backend, and the choice of backend.
#include "platform/video/display.h"

#include <cstring>

#include "platform/video/display_backends.h"
#include "platform/video/picture.h"

namespace ombrix::video {

// Keeps a copy of the latest primary surface, counts it and passes it to the backend's Show. The
// save methods write that copy, so they fail until a first frame has arrived. Fitting a frame to
// the screen and choosing the backend are separate helpers.
void Display::FrameChanged(const Surface& primary) {
  last_.width = primary.Width();
  last_.height = primary.Height();
  last_.pixels.resize(static_cast<std::size_t>(last_.width) * last_.height);
  for (int32_t y = 0; y < last_.height; ++y)
    std::memcpy(last_.pixels.data() + static_cast<std::size_t>(y) * last_.width, primary.Row(y),
                static_cast<std::size_t>(last_.width) * 2);
  ++count_;
  Show(last_);
}

bool Display::SaveLastPresentedFrame(const std::string& path) const {
  if (count_ == 0) return false;
  return SavePng(path, ToRgb(last_.width, last_.height, last_.pixels.data(), last_.width));
}

bool Display::SaveLastPresentedFrameBmp(const std::string& path) const {
  if (count_ == 0) return false;
  return SaveBmp(path, ToRgb(last_.width, last_.height, last_.pixels.data(), last_.width));
}

bool Display::TakeModeSetFailure() {
  // Each reported failure uses up one of the pending count; at zero or below nothing is consumed.
  if (failModeSets_ <= 0) return false;
  --failModeSets_;
  return true;
}

Rect FitFrameToScreen(int32_t frameWidth, int32_t frameHeight, int32_t screenWidth, int32_t screenHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return Rect{0, 0, screenWidth, screenHeight};
  // The side that limits the scale takes the whole screen; the other is rounded.
  int64_t width = screenWidth, height = screenHeight;
  // Cross-multiplying compares the shapes without fractions. A 640x480 frame on 1920x1080 keeps
  // height 1080 and gets width 1440, so left is 240.
  if (static_cast<int64_t>(screenWidth) * frameHeight > static_cast<int64_t>(screenHeight) * frameWidth)
    width = (static_cast<int64_t>(screenHeight) * frameWidth + frameHeight / 2) / frameHeight;
  else
    height = (static_cast<int64_t>(screenWidth) * frameHeight + frameWidth / 2) / frameWidth;
  const int32_t left = static_cast<int32_t>((screenWidth - width) / 2);
  const int32_t top = static_cast<int32_t>((screenHeight - height) / 2);
  return Rect{left, top, left + static_cast<int32_t>(width), top + static_cast<int32_t>(height)};
}

Display& GetDisplay() {
  // Built on the first call and kept for the process, so later changes to the environment variable
  // have no effect. Any value other than "headless" selects SDL.
  static std::unique_ptr<Display> display = [] {
    const char* choice = std::getenv("OMBRIX_VIDEO");
    if (choice != nullptr && std::strcmp(choice, "headless") == 0) return MakeHeadlessDisplay();
    return MakeSdlDisplay();
  }();
  return *display;
}

}  // namespace ombrix::video
