// The DirectDraw 7 object: cooperative level, display mode, surface and clipper creation,
// vertical blank. Surfaces live in memory; the primary surface is watched by the display,
// which shows each change (see display.h).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/video/display.h"
#include "platform/video/surface.h"

namespace ombrix::video {

// Cooperative-level flags, with their Windows values (callers pass 0x15 and 0x0C).
inline constexpr uint32_t DDSCL_FULLSCREEN = 0x01;
inline constexpr uint32_t DDSCL_ALLOWREBOOT = 0x02;
inline constexpr uint32_t DDSCL_NOWINDOWCHANGES = 0x04;
inline constexpr uint32_t DDSCL_NORMAL = 0x08;
inline constexpr uint32_t DDSCL_EXCLUSIVE = 0x10;

inline constexpr uint32_t DDWAITVB_BLOCKBEGIN = 0x01;

class DirectDraw {
 public:
  explicit DirectDraw(Display& display);

  Display& GetDisplay() const { return display_; }

  // DDSCL_EXCLUSIVE needs DDSCL_FULLSCREEN with it (DDERR_INVALIDPARAMS otherwise).
  HResult SetCooperativeLevel(uint32_t flags);
  uint32_t CooperativeLevel() const { return level_; }

  // Sets the full-screen mode (bits per pixel 16 or 32; surfaces stay 16-bit). DDERR_GENERIC
  // when the display refuses it.
  HResult SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t refresh,
                         uint32_t flags);
  int32_t ModeWidth() const { return modeWidth_; }
  int32_t ModeHeight() const { return modeHeight_; }

  // desc.caps with DDSCAPS_PRIMARYSURFACE: the visible surface, of the mode's size (or of the
  // window's client area when no mode was set), watched by the display; with DDSCAPS_FLIP
  // and backBufferCount 1 it gets an attached back buffer of the same size. Otherwise an
  // off-screen surface of desc.width x desc.height (both above 0, else DDERR_INVALIDPARAMS).
  HResult CreateSurface(const SurfaceDesc& desc, std::unique_ptr<Surface>& surface,
                        int32_t backBufferCount = 0);

  HResult CreateClipper(uint32_t flags, std::shared_ptr<Clipper>& clipper);

  HResult WaitForVerticalBlank(uint32_t flags);
  HResult FlipToGDISurface() { return DD_OK; }

 private:
  Display& display_;
  uint32_t level_ = 0;
  int32_t modeWidth_ = 0, modeHeight_ = 0, modeBits_ = 16;
};

}  // namespace ombrix::video
