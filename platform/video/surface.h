// RGB565 surfaces in memory with the DirectDraw 7 operations the front end uses: lock, blit
// (nearest-neighbour stretch, source colour key, colour fill, mirror), fast blit, clipper,
// lost and restored state, and the flip of a primary surface with its back buffer.
//
// Pixels are 16-bit RGB565 (red bits 11-15, green 5-10, blue 0-4). Rows are Pitch() bytes
// apart; the pitch can be larger than Width() * 2, so walk rows by the pitch. A surface is
// safe to use from two threads (a video timer thread writes a surface that the main thread
// blits from): every operation holds the surface's own lock, and a Lock() made by one thread
// keeps the others' blits waiting (DDBLT_WAIT) or failing with DDERR_SURFACEBUSY.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ombrix::video {

// DirectDraw result codes (the values the front end logs).
using HResult = int32_t;
inline constexpr HResult DD_OK = 0;
inline constexpr HResult DDERR_GENERIC = static_cast<HResult>(0x80004005u);
inline constexpr HResult DDERR_UNSUPPORTED = static_cast<HResult>(0x80004001u);
inline constexpr HResult DDERR_OUTOFMEMORY = static_cast<HResult>(0x8007000Eu);
inline constexpr HResult DDERR_INVALIDPARAMS = static_cast<HResult>(0x80070057u);
inline constexpr HResult DDERR_INVALIDOBJECT = static_cast<HResult>(0x88760082u);
inline constexpr HResult DDERR_INVALIDRECT = static_cast<HResult>(0x88760096u);
inline constexpr HResult DDERR_NOCLIPLIST = static_cast<HResult>(0x887600CDu);
inline constexpr HResult DDERR_NOTFLIPPABLE = static_cast<HResult>(0x88760246u);
inline constexpr HResult DDERR_NOTLOCKED = static_cast<HResult>(0x88760248u);
inline constexpr HResult DDERR_SURFACEBUSY = static_cast<HResult>(0x887601AEu);
inline constexpr HResult DDERR_SURFACELOST = static_cast<HResult>(0x887601C2u);
inline constexpr HResult DDERR_WASSTILLDRAWING = static_cast<HResult>(0x8876021Cu);
inline constexpr HResult DDERR_NOEXCLUSIVEMODE = static_cast<HResult>(0x887600E1u);
inline constexpr HResult DDERR_WRONGMODE = static_cast<HResult>(0x8876024Bu);
inline constexpr HResult DDERR_IMPLICITLYCREATED = static_cast<HResult>(0x8876024Eu);
inline constexpr HResult DDERR_INCOMPATIBLEPRIMARY = static_cast<HResult>(0x8876005Fu);
inline constexpr HResult DDERR_NOTINITIALIZED = static_cast<HResult>(0x800401F0u);

inline bool Succeeded(HResult result) { return result >= 0; }

// Blt flags.
inline constexpr uint32_t DDBLT_WAIT = 1u << 0;         // wait while the surface is busy
inline constexpr uint32_t DDBLT_KEYSRC = 1u << 1;       // skip source pixels in the source's key
inline constexpr uint32_t DDBLT_COLORFILL = 1u << 2;    // fill the destination with fx->fillColor
inline constexpr uint32_t DDBLT_DDFX = 1u << 3;         // apply fx->effects (mirrors)
inline constexpr uint32_t DDBLT_ALPHAEDGEBLEND = 1u << 4;  // accepted, no effect (16-bit)

// BltFast flags.
inline constexpr uint32_t DDBLTFAST_NOCOLORKEY = 0;
inline constexpr uint32_t DDBLTFAST_SRCCOLORKEY = 1u << 0;
inline constexpr uint32_t DDBLTFAST_WAIT = 1u << 4;

// Effects of a DDBLT_DDFX blit.
inline constexpr uint32_t DDBLTFX_MIRRORLEFTRIGHT = 1u << 0;
inline constexpr uint32_t DDBLTFX_MIRRORUPDOWN = 1u << 1;

// SetColorKey / GetColorKey flags (only the source blit key exists here).
inline constexpr uint32_t DDCKEY_SRCBLT = 1u << 3;

// Lock flags.
inline constexpr uint32_t DDLOCK_WAIT = 1u << 0;

// Surface capabilities (what the surface was created as; all live in memory).
inline constexpr uint32_t DDSCAPS_BACKBUFFER = 1u << 2;
inline constexpr uint32_t DDSCAPS_COMPLEX = 1u << 3;
inline constexpr uint32_t DDSCAPS_FLIP = 1u << 4;
inline constexpr uint32_t DDSCAPS_OFFSCREENPLAIN = 1u << 6;
inline constexpr uint32_t DDSCAPS_PRIMARYSURFACE = 1u << 9;
inline constexpr uint32_t DDSCAPS_SYSTEMMEMORY = 1u << 11;
inline constexpr uint32_t DDSCAPS_TEXTURE = 1u << 12;

// A rectangle as RECT: right and bottom are exclusive.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// A source colour key: pixel values low..high (inclusive, raw 16-bit values compared as
// numbers) are transparent.
struct ColorKey {
  uint32_t low = 0;
  uint32_t high = 0;
};

struct BltFx {
  uint32_t effects = 0;    // DDBLTFX_* with DDBLT_DDFX
  uint16_t fillColor = 0;  // raw pixel with DDBLT_COLORFILL
};

struct LockedRect {
  uint8_t* bits = nullptr;  // first pixel of the locked rectangle
  int32_t pitch = 0;        // bytes from one row to the next
  int32_t width = 0, height = 0;
  uint16_t* Row(int32_t y) const {
    return reinterpret_cast<uint16_t*>(bits + static_cast<std::ptrdiff_t>(y) * pitch);
  }
};

struct SurfaceDesc {
  int32_t width = 0, height = 0;
  int32_t pitch = 0;           // bytes
  int32_t bitsPerPixel = 16;
  uint32_t caps = 0;           // DDSCAPS_*
};

// A clip list: blits onto a surface that has the clipper attached draw only inside these
// rectangles (and inside the surface).
class Clipper {
 public:
  // An empty list means "no clip list" (blits then fail with DDERR_NOCLIPLIST).
  HResult SetClipList(const std::vector<Rect>& rects);
  std::vector<Rect> ClipList() const;
  // The same list copied into out (its storage reused: no allocation once it is big enough).
  void CopyClipList(std::vector<Rect>& out) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Rect> rects_;
};

// Told whenever a surface it watches has changed as a whole frame (a blit or fill onto it,
// a flip, an unlock). The display backend watches the primary surface this way.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void FrameChanged(const class Surface& surface) = 0;
};

class Surface {
 public:
  // A width x height surface (both at least 1), cleared to 0, with the given DDSCAPS_* caps.
  Surface(int32_t width, int32_t height, uint32_t caps = DDSCAPS_OFFSCREENPLAIN);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Pitch() const { return pitchPixels_ * 2; }
  uint32_t Caps() const { return caps_; }
  HResult GetSurfaceDesc(SurfaceDesc& desc) const;

  // Direct access to the pixels without a lock (tests, the display backend while it holds
  // no other lock). Row y of Height() rows.
  uint16_t* Row(int32_t y) { return pixels_.get() + static_cast<std::size_t>(y) * pitchPixels_; }
  const uint16_t* Row(int32_t y) const {
    return pixels_.get() + static_cast<std::size_t>(y) * pitchPixels_;
  }
  uint16_t PixelAt(int32_t x, int32_t y) const { return Row(y)[x]; }

  // Locks rect (null: the whole surface) for direct access until Unlock. A surface locked by
  // another thread is waited for with DDLOCK_WAIT, else DDERR_SURFACEBUSY; locked again by
  // the same thread: DDERR_SURFACEBUSY. Lost: DDERR_SURFACELOST. A rect outside the surface:
  // DDERR_INVALIDRECT.
  HResult Lock(const Rect* rect, LockedRect& locked, uint32_t flags = DDLOCK_WAIT);
  // DDERR_NOTLOCKED when not locked.
  HResult Unlock();
  bool IsLockedForTest() const;

  // Copies sourceRect of source (null: the whole source) onto destRect of this surface (null:
  // the whole surface), stretching by nearest neighbour when the sizes differ. With a clipper
  // attached, destRect is cut to the clip list (the source is cut in proportion); without one,
  // a destRect outside the surface fails with DDERR_INVALIDRECT, as does a sourceRect outside
  // the source or an empty rect. DDBLT_KEYSRC skips source pixels within the source's colour
  // key; DDBLT_DDFX mirrors by fx->effects; DDBLT_COLORFILL fills destRect with fx->fillColor
  // (source ignored). Source may be this surface (a mirror in place). Either surface lost:
  // DDERR_SURFACELOST.
  HResult Blt(const Rect* destRect, Surface* source, const Rect* sourceRect, uint32_t flags,
              const BltFx* fx = nullptr);
  // Copies sourceRect of source (null: whole) to (x, y) without stretch and without the
  // clipper; the whole destination must lie inside this surface (DDERR_INVALIDRECT).
  // DDBLTFAST_SRCCOLORKEY uses the source's colour key.
  HResult BltFast(int32_t x, int32_t y, Surface* source, const Rect* sourceRect, uint32_t flags);
  // Shortcut for a DDBLT_COLORFILL blit (rect null: the whole surface), honouring the clipper.
  HResult Fill(uint16_t color, const Rect* rect = nullptr);

  // Only DDCKEY_SRCBLT; a null key removes it.
  HResult SetColorKey(uint32_t flags, const ColorKey* key);
  // DDERR_GENERIC (no colour key) when none is set.
  HResult GetColorKey(uint32_t flags, ColorKey& key) const;

  // DD_OK, or DDERR_SURFACELOST after MarkLost until Restore. Restore keeps the pixels.
  HResult IsLost() const;
  HResult Restore();
  void MarkLost();

  // Attaches a clipper (null detaches). The surface shares ownership of it.
  HResult SetClipper(std::shared_ptr<Clipper> clipper);
  std::shared_ptr<Clipper> GetClipper() const;

  // Flip chain: a primary made with DDSCAPS_FLIP has one attached back buffer; Flip exchanges
  // their pixels (the back buffer then holds the previous front picture) and tells the sink.
  // DDERR_NOTFLIPPABLE without a back buffer.
  HResult GetAttachedSurface(uint32_t caps, Surface*& attached);
  void AttachBackBuffer(std::unique_ptr<Surface> backBuffer);
  HResult Flip(Surface* overrideSurface, uint32_t flags);

  // The sink told after each change of this surface (not owned; null: none).
  void SetFrameSink(FrameSink* sink);

 private:
  HResult BltChecked(const Rect* destRect, Surface* source, const Rect* sourceRect,
                     uint32_t flags, const BltFx* fx, bool useClipper);
  HResult BltLocked(const Rect* destRect, Surface* source, const Rect* sourceRect,
                    uint32_t flags, const BltFx* fx, bool useClipper);
  HResult WaitUnlocked(std::unique_lock<std::mutex>& lock, bool wait) const;
  void NotifySink();

  int32_t width_, height_, pitchPixels_;
  uint32_t caps_;
  // Zeroed by calloc: pages of a large surface are mapped when first written or read.
  struct FreePixels {
    void operator()(uint16_t* pixels) const;
  };
  std::unique_ptr<uint16_t[], FreePixels> pixels_;
  mutable std::mutex mutex_;
  mutable std::condition_variable unlocked_;
  bool locked_ = false;
  std::thread::id lockOwner_;
  bool lost_ = false;
  bool hasColorKey_ = false;
  ColorKey colorKey_;
  std::shared_ptr<Clipper> clipper_;
  std::unique_ptr<Surface> backBuffer_;
  FrameSink* sink_ = nullptr;
};

// GDI colour 0xBBGGRR to the RGB565 pixel a 16-bit device context draws (top bits kept).
uint16_t ColorRefTo565(uint32_t colorRef);
// RGB565 pixel to 0xBBGGRR, each channel widened by repeating its top bits.
uint32_t Rgb565ToColorRef(uint16_t pixel);

// GDI-like shapes on a surface (no clipper; cut to the surface). Colours are 0xBBGGRR.
// Rectangle(): a border penWidth pixels wide (0: none) in penColor and the inside in
// brushColor, as GDI's Rectangle with a solid pen and brush over rect.
void DrawRectangle(Surface& surface, const Rect& rect, uint32_t penColor, int32_t penWidth,
                   uint32_t brushColor);

}  // namespace ombrix::video
