// Headless display: no window; the screen is a fixed 1920 x 1080 desktop and every frame
// shown is only kept (by the common part) for capture.
#include "platform/video/display_backends.h"

namespace ombrix::video {

namespace {

class HeadlessDisplay final : public Display {
 public:
  const char* Name() const override { return "headless"; }

  bool CreateMainWindow(const WindowSettings& settings) override {
    if (!created_) {
      settings_ = settings;
      created_ = true;
    }
    return true;
  }
  bool HasWindow() const override { return created_; }
  void ShowWindow() override {}

  int32_t ScreenWidth() const override { return 1920; }
  int32_t ScreenHeight() const override { return 1080; }

  Rect ClientRect() const override {
    if (!settings_.windowed) return Rect{0, 0, ScreenWidth(), ScreenHeight()};
    return Rect{0, 0, settings_.width, settings_.height};
  }

  bool SetDisplayMode(int32_t width, int32_t height, int32_t /*bitsPerPixel*/) override {
    if (TakeModeSetFailure()) return false;
    return width > 0 && height > 0;
  }

 protected:
  void Show(const Frame& /*frame*/) override {}

 private:
  bool created_ = false;
  WindowSettings settings_;
};

}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace ombrix::video
