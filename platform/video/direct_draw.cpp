// The DirectDraw object over the display: cooperative level, mode, surfaces, clippers.
#include "platform/video/direct_draw.h"

namespace ombrix::video {

// Remembers the cooperative level and display mode and uses them to decide the size of a primary
// surface and whether it may flip. Callers therefore set the exclusive level, and any mode, before
// creating a flipping primary. The display is held by reference and must outlive this object.
DirectDraw::DirectDraw(Display& display) : display_(display) {}

HResult DirectDraw::SetCooperativeLevel(uint32_t flags) {
  if ((flags & DDSCL_EXCLUSIVE) && !(flags & DDSCL_FULLSCREEN)) return DDERR_INVALIDPARAMS;
  level_ = flags;
  return DD_OK;
}

HResult DirectDraw::SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel,
                                   int32_t /*refresh*/, uint32_t /*flags*/) {
  if (width <= 0 || height <= 0 || (bitsPerPixel != 16 && bitsPerPixel != 32))
    return DDERR_INVALIDPARAMS;
  if (!display_.SetDisplayMode(width, height, bitsPerPixel)) return DDERR_GENERIC;
  // Stored only after the display accepts the mode, so a refused call leaves the earlier size for
  // CreateSurface.
  modeWidth_ = width;
  modeHeight_ = height;
  modeBits_ = bitsPerPixel;
  return DD_OK;
}

HResult DirectDraw::CreateSurface(const SurfaceDesc& desc, std::unique_ptr<Surface>& surface,
                                  int32_t backBufferCount) {
  // The caller's old surface is destroyed first, and the pointer stays null if creation fails.
  surface.reset();
  if (desc.caps & DDSCAPS_PRIMARYSURFACE) {
    int32_t w = modeWidth_, h = modeHeight_;
    if (w <= 0 || h <= 0) {
      const Rect client = display_.ClientRect();
      w = client.Width();
      h = client.Height();
    }
    const bool flip = (desc.caps & DDSCAPS_FLIP) != 0;
    // A missing exclusive level is reported ahead of a wrong buffer count when both apply.
    if (flip && (backBufferCount != 1 || !(level_ & DDSCL_EXCLUSIVE)))
      return flip && !(level_ & DDSCL_EXCLUSIVE) ? DDERR_NOEXCLUSIVEMODE : DDERR_INVALIDPARAMS;
    auto primary = std::make_unique<Surface>(w, h, desc.caps);
    if (flip)
      primary->AttachBackBuffer(
          std::make_unique<Surface>(w, h, DDSCAPS_BACKBUFFER | DDSCAPS_FLIP | DDSCAPS_COMPLEX));
    primary->SetFrameSink(&display_);
    surface = std::move(primary);
    return DD_OK;
  }
  if (desc.width <= 0 || desc.height <= 0 || desc.width > 32768 || desc.height > 32768)
    return DDERR_INVALIDPARAMS;
  surface = std::make_unique<Surface>(desc.width, desc.height, desc.caps);
  return DD_OK;
}

HResult DirectDraw::CreateClipper(uint32_t /*flags*/, std::shared_ptr<Clipper>& clipper) {
  clipper = std::make_shared<Clipper>();
  return DD_OK;
}

HResult DirectDraw::WaitForVerticalBlank(uint32_t /*flags*/) {
  display_.WaitForVerticalBlank();
  return DD_OK;
}

}  // namespace ombrix::video
