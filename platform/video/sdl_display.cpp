// SDL display: the main window (full screen or a normal window) showing the primary surface
// as an RGB565 texture: stretched over a window, scaled with its aspect ratio kept (black
// bars) on a full screen.
//
// Presents go through SDL's GL renderer with vsync. Where that renderer is a software
// rasteriser (a display server without a GPU driver) each present costs several
// milliseconds of CPU, so the window's own surface is used instead; and where a present
// returns before a refresh period has passed (no vsync), the present waits out the period.
#include <SDL.h>

#include <cstring>
#include <string_view>

#include "platform/video/display_backends.h"
#include "platform/video/scaled_copy.h"
#include "platform/win/clock.h"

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
    if (renderer_ && RendersInSoftware()) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    if (!renderer_) {
      // The window surface straight to the display server, not through a GL texture.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      const SDL_Surface* screen = SDL_GetWindowSurface(window_);
      useWindowSurface_ = screen != nullptr && screen->format->BytesPerPixel == 4;
      if (!useWindowSurface_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_ && !useWindowSurface_) {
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
    if (useWindowSurface_) {
      ShowOnWindowSurface(frame);
      PaceToRefresh();
      return;
    }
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
    PaceToRefresh();
  }

 private:
  // True when the renderer draws through GL on a software rasteriser.
  bool RendersInSoftware() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
      if (renderer.find(soft) != std::string_view::npos) return true;
    return false;
  }

  // The frame scaled into the window's own surface: stretched over a window, fitted with
  // black bars on a full screen.
  void ShowOnWindowSurface(const Frame& frame) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr || screen->format->BytesPerPixel != 4) return;
    const Rect dest = settings_.windowed ? Rect{0, 0, screen->w, screen->h}
                                         : FitFrameToScreen(frame.width, frame.height, screen->w, screen->h);
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    if (screen != lastScreen_ || !(dest == lastDest_)) {
      // A new surface or a new place: the bars are painted once.
      SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
      lastScreen_ = screen;
      lastDest_ = dest;
    }
    const SDL_PixelFormat* format = screen->format;
    copy_.SetFormat(format->format, [format](uint8_t r, uint8_t g, uint8_t b) { return SDL_MapRGB(format, r, g, b); });
    copy_.Copy(frame, dest, static_cast<uint8_t*>(screen->pixels), screen->pitch);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_UpdateWindowSurface(window_);
  }

  // Sleeps what is left of a refresh period when the present came back early (no vsync):
  // a still menu then costs 60 presents a second, not as many as the CPU can make. A
  // present held by vsync, or a slow frame, is not delayed; the virtual clock keeps its pace.
  void PaceToRefresh() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    if (lastPresent_ != 0 && !ombrix::win::IsVirtualClock()) {
      SDL_DisplayMode mode{};
      const int index = SDL_GetWindowDisplayIndex(window_);
      const int rate = SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) == 0 && mode.refresh_rate > 0
                           ? mode.refresh_rate
                           : 60;
      const double periodMs = 1000.0 / rate;
      const double elapsedMs = static_cast<double>(now - lastPresent_) * 1000.0 / static_cast<double>(frequency);
      if (elapsedMs < periodMs - 2.0) {
        SDL_Delay(static_cast<Uint32>(periodMs - elapsedMs));
        lastPresent_ = SDL_GetPerformanceCounter();
        return;
      }
    }
    lastPresent_ = now;
  }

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
  uint64_t lastPresent_ = 0;  // performance counter at the end of the last present
  bool useWindowSurface_ = false;  // presents go to the window surface, not a renderer
  ScaledCopy copy_;
  const SDL_Surface* lastScreen_ = nullptr;
  Rect lastDest_;
};

}  // namespace

std::unique_ptr<Display> MakeSdlDisplay() { return std::make_unique<SdlDisplay>(); }

}  // namespace ombrix::video
