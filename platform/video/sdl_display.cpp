// SDL display: the main window (full screen or a normal window) showing the primary surface
// as an RGB565 texture: stretched over a window, scaled with its aspect ratio kept (black
// bars) on a full screen.
#include <SDL.h>

#include "platform/video/display_backends.h"

namespace ombrix::video {

namespace {

class SdlDisplay final : public Display {
 public:
  ~SdlDisplay() override {
    if (crossCursor_) SDL_FreeCursor(crossCursor_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  const char* Name() const override { return "sdl"; }

  bool CreateMainWindow(const WindowSettings& settings) override {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    settings_ = settings;
    // A cabinet's front end keeps its full-screen window when a game window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int w = settings.width, h = settings.height;
    if (settings.windowed) {
      flags |= SDL_WINDOW_RESIZABLE;
    } else {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
      w = ScreenWidth();
      h = ScreenHeight();
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                               SDL_WINDOWPOS_UNDEFINED, w, h, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    if (!settings.windowed) SDL_ShowWindow(window_);
    ApplyCursorShape();
    return true;
  }

  bool HasWindow() const override { return window_ != nullptr; }

  void ShowWindow() override {
    if (window_) SDL_ShowWindow(window_);
  }

  int32_t ScreenWidth() const override { return DesktopMode().w; }
  int32_t ScreenHeight() const override { return DesktopMode().h; }

  Rect ClientRect() const override {
    if (!settings_.windowed) return Rect{0, 0, ScreenWidth(), ScreenHeight()};
    return Rect{0, 0, settings_.width, settings_.height};
  }

  bool SetDisplayMode(int32_t width, int32_t height, int32_t /*bitsPerPixel*/) override {
    if (TakeModeSetFailure()) return false;
    // The mode is the size of the primary surface; the window stays at the desktop's mode
    // and shows it stretched.
    return width > 0 && height > 0;
  }

 protected:
  void ApplyCursor(bool show) override {
    if (window_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }

  void ApplyCursorShape() override {
    if (!window_) return;
    const bool cross = GetCursorShape() == CursorShape::kCross;
    if (cross && !crossCursor_) crossCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    SDL_SetCursor(cross && crossCursor_ ? crossCursor_ : SDL_GetDefaultCursor());
  }

  void Show(const Frame& frame) override {
    if (!renderer_) return;
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   frame.width, frame.height);
      textureWidth_ = frame.width;
      textureHeight_ = frame.height;
      if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 2);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (settings_.windowed) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    } else {
      int outputWidth = 0, outputHeight = 0;
      SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
      const Rect fit = FitFrameToScreen(frame.width, frame.height, outputWidth, outputHeight);
      const SDL_Rect dest{fit.left, fit.top, fit.right - fit.left, fit.bottom - fit.top};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  static SDL_DisplayMode DesktopMode() {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
      mode.w = 1920;
      mode.h = 1080;
    }
    return mode;
  }

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* crossCursor_ = nullptr;
  int32_t textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace

std::unique_ptr<Display> MakeSdlDisplay() { return std::make_unique<SdlDisplay>(); }

}  // namespace ombrix::video
