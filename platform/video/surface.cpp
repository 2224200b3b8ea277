// RGB565 memory surfaces: lock, blits with stretch, key, fill and mirror, clipper, flip.
#include "platform/video/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <iterator>

namespace ombrix::video {

namespace {

// Implements 16-bit memory surfaces in the manner of DirectDraw. Blt, BltFast and Fill go through
// BltChecked, which takes the mutexes and handles busy surfaces, and then BltLocked, which clips,
// scales, keys and copies. Lock claims the pixels with a flag instead of holding the mutex, so the
// claim lasts until Unlock. Successful blits, unlocks and flips notify the frame sink after the
// mutexes are released. A surface owns its back buffer and passes loss and restoration on to it.
bool InsideSurface(const Rect& r, int32_t w, int32_t h) {
  return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h && r.left < r.right &&
         r.top < r.bottom;
}

// Rectangles that do not meet give one with its edges crossed or touching, which Empty recognises.
Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool Empty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Per-thread buffers a blit reuses: the clip list, the parts drawn, the column table and the
// copy made for a blit within one surface.
struct BltScratch {
  std::vector<Rect> clips, parts;
  std::vector<int32_t> columns;
  std::vector<uint16_t> copy;
};

BltScratch& Scratch() {
  // One set per thread needs no locking and keeps its capacity between blits. Its contents last
  // only until the next blit on the same thread.
  thread_local BltScratch scratch;
  return scratch;
}

// Copies count pixels except those in the key low..low+span (a pixel p is in it when the
// 16-bit difference p - low is at most span).
void KeyedRow(uint16_t* dst, const uint16_t* src, std::size_t count, uint16_t low,
              uint16_t span) {
  std::size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
  using Pixels8 = uint16_t __attribute__((vector_size(16)));
  const Pixels8 lows = {low, low, low, low, low, low, low, low};
  const Pixels8 spans = {span, span, span, span, span, span, span, span};
  for (; i + 8 <= count; i += 8) {
    Pixels8 s, d;
    // memcpy serves as an unaligned load, since a blit may start at any pixel.
    std::memcpy(&s, src + i, sizeof s);
    std::memcpy(&d, dst + i, sizeof d);
    // A lane becomes all ones outside the key and zero inside it, so the next line picks source or
    // old destination without a branch. Pixels below low wrap round: with low = 10, pixel 9 gives
    // 65535, which exceeds any smaller span.
    const Pixels8 keep = reinterpret_cast<Pixels8>((s - lows) > spans);
    d = (s & keep) | (d & ~keep);
    std::memcpy(dst + i, &d, sizeof d);
  }
#endif
  // Takes the last count % 8 pixels, or all of them without vector extensions. The cast restores
  // the 16-bit wrap, because the subtraction itself is done in int.
  for (; i < count; ++i)
    if (static_cast<uint16_t>(src[i] - low) > span) dst[i] = src[i];
}

// Sets count pixels to color, 8 at a time (std::fill of 16-bit values stays a scalar loop at
// -O2).
void FillRow(uint16_t* dst, std::size_t count, uint16_t color) {
  std::size_t i = 0;
#if defined(__GNUC__) || defined(__clang__)
  using Pixels8 = uint16_t __attribute__((vector_size(16)));
  const Pixels8 colors = {color, color, color, color, color, color, color, color};
  for (; i + 8 <= count; i += 8) std::memcpy(dst + i, &colors, sizeof colors);
#endif
  for (; i < count; ++i) dst[i] = color;
}

}  // namespace

HResult Clipper::SetClipList(const std::vector<Rect>& rects) {
  std::lock_guard lock(mutex_);
  rects_ = rects;
  return DD_OK;
}

std::vector<Rect> Clipper::ClipList() const {
  std::lock_guard lock(mutex_);
  return rects_;
}

// Unlike ClipList this reuses the capacity of out, so a blit can fetch the list without allocating
// once its scratch has grown.
void Clipper::CopyClipList(std::vector<Rect>& out) const {
  std::lock_guard lock(mutex_);
  out.assign(rects_.begin(), rects_.end());
}

// Sizes below 1 become 1. A width of 10 gives a pitch of (10 + 7) & ~7 = 16 pixels, or 32 bytes.
// The buffer size uses pitchPixels_ and height_, so both must stay declared before pixels_. calloc
// makes a new surface start out black.
Surface::Surface(int32_t width, int32_t height, uint32_t caps)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      // Rows padded to 16 bytes, as display drivers pad them.
      pitchPixels_((std::max(width, 1) + 7) & ~7),
      caps_(caps),
      pixels_(static_cast<uint16_t*>(std::calloc(static_cast<std::size_t>(pitchPixels_) * height_, sizeof(uint16_t)))) {
  if (!pixels_) throw std::bad_alloc();
}

// The buffer comes from calloc, so it has to go back through free and not delete.
void Surface::FreePixels::operator()(uint16_t* pixels) const { std::free(pixels); }

Surface::~Surface() = default;

HResult Surface::GetSurfaceDesc(SurfaceDesc& desc) const {
  desc.width = width_;
  desc.height = height_;
  desc.pitch = Pitch();
  desc.bitsPerPixel = 16;
  desc.caps = caps_;
  return DD_OK;
}

// The caller holds mutex_ through lock. Waiting releases it and takes it again, so anything tested
// before the call may have changed afterwards. The thread that owns the surface lock is refused
// even when it asks to wait, because it would be waiting for itself.
HResult Surface::WaitUnlocked(std::unique_lock<std::mutex>& lock, bool wait) const {
  if (!locked_) return DD_OK;
  if (!wait || lockOwner_ == std::this_thread::get_id()) return DDERR_SURFACEBUSY;
  unlocked_.wait(lock, [this] { return !locked_; });
  return DD_OK;
}

HResult Surface::Lock(const Rect* rect, LockedRect& locked, uint32_t flags) {
  std::unique_lock lock(mutex_);
  if (lost_) return DDERR_SURFACELOST;
  const Rect r = rect ? *rect : Rect{0, 0, width_, height_};
  if (!InsideSurface(r, width_, height_)) return DDERR_INVALIDRECT;
  if (HResult busy = WaitUnlocked(lock, (flags & DDLOCK_WAIT) != 0); busy != DD_OK) return busy;
  // Tested again because the surface can be lost while the wait has the mutex released.
  if (lost_) return DDERR_SURFACELOST;
  // From here the flag keeps blits and flips away, while the mutex is free again as soon as this
  // call returns.
  locked_ = true;
  lockOwner_ = std::this_thread::get_id();
  // The pointer is to the first pixel of the rectangle, but the pitch stays that of the whole
  // surface.
  locked.bits = reinterpret_cast<uint8_t*>(Row(r.top) + r.left);
  locked.pitch = Pitch();
  locked.width = r.Width();
  locked.height = r.Height();
  return DD_OK;
}

HResult Surface::Unlock() {
  {
    std::lock_guard lock(mutex_);
    if (!locked_) return DDERR_NOTLOCKED;
    locked_ = false;
  }
  // Both calls come after the block that holds the mutex; NotifySink locks mutex_ itself and would
  // deadlock inside it.
  unlocked_.notify_all();
  NotifySink();
  return DD_OK;
}

bool Surface::IsLockedForTest() const {
  std::lock_guard lock(mutex_);
  return locked_;
}

HResult Surface::Blt(const Rect* destRect, Surface* source, const Rect* sourceRect,
                     uint32_t flags, const BltFx* fx) {
  return BltChecked(destRect, source, sourceRect, flags, fx, true);
}

HResult Surface::BltChecked(const Rect* destRect, Surface* source, const Rect* sourceRect,
                            uint32_t flags, const BltFx* fx, bool useClipper) {
  const bool fill = (flags & DDBLT_COLORFILL) != 0;
  // A fill reads its colour from fx and DDBLT_DDFX reads the mirror effects, so neither can do
  // without it.
  if ((fill || (flags & DDBLT_DDFX)) && fx == nullptr) return DDERR_INVALIDPARAMS;
  if (!fill && source == nullptr) return DDERR_INVALIDPARAMS;
  // Stays null for a fill and for a blit within one surface, where locking the same mutex twice
  // would hang.
  Surface* other = (!fill && source != this) ? source : nullptr;
  for (;;) {
    std::unique_lock mine(mutex_, std::defer_lock);
    std::unique_lock<std::mutex> theirs;
    if (other) {
      theirs = std::unique_lock(other->mutex_, std::defer_lock);
      // std::lock takes both without deadlock even when another thread blits between the same two
      // surfaces in the opposite direction.
      std::lock(mine, theirs);
    } else {
      mine.lock();
    }
    Surface* busy = locked_ ? this : (other && other->locked_ ? other : nullptr);
    if (busy == nullptr) {
      HResult result = BltLocked(destRect, source, sourceRect, flags, fx, useClipper);
      mine.unlock();
      if (theirs.owns_lock()) theirs.unlock();
      if (result == DD_OK) NotifySink();
      return result;
    }
    // Waiting for a lock this thread holds would never end, so that case fails even with
    // DDBLT_WAIT.
    if (!(flags & DDBLT_WAIT) || busy->lockOwner_ == std::this_thread::get_id())
      return DDERR_SURFACEBUSY;
    // Both mutexes are released before sleeping so that the lock's holder can get through Unlock.
    // The loop then starts over, since either surface may have been locked again by the time both
    // mutexes are held.
    mine.unlock();
    if (theirs.owns_lock()) theirs.unlock();
    std::unique_lock wait(busy->mutex_);
    busy->unlocked_.wait(wait, [busy] { return !busy->locked_; });
  }
}

// Runs with this surface's mutex held, and the source's too when that is another surface. Scaling
// is measured from the full destination rectangle and not from each clipped part, so clipping
// hides pixels without shifting or rescaling the image.
HResult Surface::BltLocked(const Rect* destRect, Surface* source, const Rect* sourceRect,
                           uint32_t flags, const BltFx* fx, bool useClipper) {
  if (lost_) return DDERR_SURFACELOST;
  const bool fill = (flags & DDBLT_COLORFILL) != 0;
  const Rect bounds{0, 0, width_, height_};
  const Rect dr = destRect ? *destRect : bounds;
  if (Empty(dr)) return DDERR_INVALIDRECT;

  // The parts of dr to draw, in per-thread scratch (no allocation in the steady state).
  BltScratch& scratch = Scratch();
  std::vector<Rect>& parts = scratch.parts;
  parts.clear();
  // With a clipper the destination may reach past the surface, because each part is cut to the
  // bounds. Without one it must lie wholly inside.
  if (clipper_ && useClipper) {
    clipper_->CopyClipList(scratch.clips);
    if (scratch.clips.empty()) return DDERR_NOCLIPLIST;
    for (const Rect& c : scratch.clips) {
      Rect part = Intersect(Intersect(c, bounds), dr);
      if (!Empty(part)) parts.push_back(part);
    }
  } else {
    if (!InsideSurface(dr, width_, height_)) return DDERR_INVALIDRECT;
    parts.push_back(dr);
  }

  // Handled before source is first used, as a fill may pass null.
  if (fill) {
    for (const Rect& p : parts)
      for (int32_t y = p.top; y < p.bottom; ++y)
        FillRow(Row(y) + p.left, static_cast<std::size_t>(p.Width()), fx->fillColor);
    return DD_OK;
  }

  if (source->lost_) return DDERR_SURFACELOST;
  const Rect sr = sourceRect ? *sourceRect : Rect{0, 0, source->width_, source->height_};
  if (!InsideSurface(sr, source->width_, source->height_)) return DDERR_INVALIDRECT;
  // A blit that is clipped away entirely succeeds. The column table below also relies on there
  // being at least one part.
  if (parts.empty()) return DD_OK;

  const uint32_t effects = (flags & DDBLT_DDFX) ? fx->effects : 0;
  const bool mirrorX = (effects & DDBLTFX_MIRRORLEFTRIGHT) != 0;
  const bool mirrorY = (effects & DDBLTFX_MIRRORUPDOWN) != 0;
  const int64_t sw = sr.Width(), sh = sr.Height(), dw = dr.Width(), dh = dr.Height();

  // The key as a range of 16-bit values; a key no pixel can fall in is no key.
  bool keyed = (flags & DDBLT_KEYSRC) != 0 && source->hasColorKey_;
  const uint32_t keyLow = source->colorKey_.low;
  // A key of 5..7 gives low 5 and span 2. A low end above 0xFFFF ends up greater than the clamped
  // high end and switches keying off.
  const uint32_t keyHigh = std::min<uint32_t>(source->colorKey_.high, 0xFFFF);
  if (keyed && keyLow > keyHigh) keyed = false;
  const auto low16 = static_cast<uint16_t>(keyLow);
  const auto span16 = static_cast<uint16_t>(keyHigh - keyLow);

  // A blit within one surface reads from a copy of the source rectangle.
  const uint16_t* srcBase;
  std::ptrdiff_t srcPitch;
  // With overlapping rectangles a direct copy could read pixels it had already overwritten. The
  // copy is packed, so its pitch is the rectangle's width.
  if (source == this) {
    scratch.copy.resize(static_cast<std::size_t>(sw * sh));
    for (int64_t y = 0; y < sh; ++y)
      std::memcpy(scratch.copy.data() + y * sw, Row(sr.top + static_cast<int32_t>(y)) + sr.left,
                  static_cast<std::size_t>(sw) * 2);
    srcBase = scratch.copy.data();
    srcPitch = sw;
  } else {
    srcBase = source->Row(sr.top) + sr.left;
    srcPitch = source->pitchPixels_;
  }

  // Unstretched, unmirrored columns are contiguous; others go through a nearest-neighbour
  // column table, made once for the span of all parts.
  const bool sameWidth = sw == dw && !mirrorX;
  int32_t tableLeft = 0;
  if (!sameWidth) {
    int32_t spanLeft = parts.front().left, spanRight = parts.front().right;
    for (const Rect& p : parts) {
      spanLeft = std::min(spanLeft, p.left);
      spanRight = std::max(spanRight, p.right);
    }
    tableLeft = spanLeft;
    scratch.columns.resize(static_cast<std::size_t>(spanRight - spanLeft));
    for (int32_t x = spanLeft; x < spanRight; ++x) {
      // Stretching 4 columns to 8 gives 0, 0, 1, 1, 2, 2, 3, 3, and mirrored 3, 3, 2, 2, 1, 1, 0,
      // 0. They count from sr.left, which srcBase already includes.
      int64_t u = (static_cast<int64_t>(x - dr.left) * sw) / dw;
      scratch.columns[static_cast<std::size_t>(x - spanLeft)] =
          static_cast<int32_t>(mirrorX ? sw - 1 - u : u);
    }
  }

  for (const Rect& p : parts) {
    const std::size_t count = static_cast<std::size_t>(p.Width());
    // Parts share one table, so each starts at its own offset from the leftmost part.
    const int32_t* xs = sameWidth ? nullptr : scratch.columns.data() + (p.left - tableLeft);
    const std::ptrdiff_t firstColumn = p.left - dr.left;
    // Reset for each part: the first row of a part has no finished row of the same part above it
    // to copy.
    int64_t previousV = -1;
    for (int32_t y = p.top; y < p.bottom; ++y) {
      // With sh = 2 and dh = 6, rows 0 to 2 read source row 0 and rows 3 to 5 read row 1;
      // mirroring swaps the two.
      int64_t v = (static_cast<int64_t>(y - dr.top) * sh) / dh;
      if (mirrorY) v = sh - 1 - v;
      const uint16_t* srcRow = srcBase + v * srcPitch;
      uint16_t* dst = Row(y) + p.left;
      if (sameWidth) {
        if (keyed) KeyedRow(dst, srcRow + firstColumn, count, low16, span16);
        else std::memcpy(dst, srcRow + firstColumn, count * 2);
      } else if (keyed) {
        // Gathered in chunks, then keyed 8 pixels at a time.
        uint16_t gathered[256];
        for (std::size_t start = 0; start < count; start += std::size(gathered)) {
          const std::size_t n = std::min(count - start, std::size(gathered));
          for (std::size_t i = 0; i < n; ++i) gathered[i] = srcRow[xs[start + i]];
          KeyedRow(dst + start, gathered, n, low16, span16);
        }
      } else if (v == previousV) {
        // A source row stretched over several rows: the row above already holds it.
        std::memcpy(dst, Row(y - 1) + p.left, count * 2);
      } else {
        for (std::size_t i = 0; i < count; ++i) dst[i] = srcRow[xs[i]];
      }
      // Only the unkeyed stretch makes use of this. A keyed row cannot be repeated from the one
      // above, which holds that row's own background wherever the key let it show through.
      previousV = v;
    }
  }
  return DD_OK;
}

HResult Surface::BltFast(int32_t x, int32_t y, Surface* source, const Rect* sourceRect,
                         uint32_t flags) {
  if (source == nullptr) return DDERR_INVALIDPARAMS;
  const Rect sr = sourceRect ? *sourceRect : Rect{0, 0, source->Width(), source->Height()};
  // The size is taken from the source rectangle, so nothing is ever stretched, and a destination
  // that does not fit is refused instead of cut.
  const Rect dr{x, y, x + sr.Width(), y + sr.Height()};
  if (!InsideSurface(dr, width_, height_)) return DDERR_INVALIDRECT;
  // The same copy as an unclipped, unstretched Blt.
  uint32_t bltFlags = 0;
  if (flags & DDBLTFAST_SRCCOLORKEY) bltFlags |= DDBLT_KEYSRC;
  if (flags & DDBLTFAST_WAIT) bltFlags |= DDBLT_WAIT;
  // The final false leaves out the clipper even when one is set.
  return BltChecked(&dr, source, &sr, bltFlags, nullptr, false);
}

HResult Surface::Fill(uint16_t color, const Rect* rect) {
  BltFx fx;
  fx.fillColor = color;
  // As an ordinary Blt this respects the clipper, and a null rect fills the whole surface.
  return Blt(rect, nullptr, nullptr, DDBLT_COLORFILL, &fx);
}

HResult Surface::SetColorKey(uint32_t flags, const ColorKey* key) {
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
  std::lock_guard lock(mutex_);
  // A null key turns keying off. The old range stays in colorKey_, but it is used only while
  // hasColorKey_ is set.
  hasColorKey_ = key != nullptr;
  if (key) colorKey_ = *key;
  return DD_OK;
}

HResult Surface::GetColorKey(uint32_t flags, ColorKey& key) const {
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
  std::lock_guard lock(mutex_);
  if (!hasColorKey_) return DDERR_GENERIC;
  key = colorKey_;
  return DD_OK;
}

HResult Surface::IsLost() const {
  std::lock_guard lock(mutex_);
  return lost_ ? DDERR_SURFACELOST : DD_OK;
}

HResult Surface::Restore() {
  std::lock_guard lock(mutex_);
  lost_ = false;
  // The back buffer's mutex is taken while this one is held, in the order front then back, as in
  // MarkLost.
  if (backBuffer_) backBuffer_->Restore();
  return DD_OK;
}

void Surface::MarkLost() {
  std::lock_guard lock(mutex_);
  lost_ = true;
  if (backBuffer_) backBuffer_->MarkLost();
}

HResult Surface::SetClipper(std::shared_ptr<Clipper> clipper) {
  std::lock_guard lock(mutex_);
  clipper_ = std::move(clipper);
  return DD_OK;
}

std::shared_ptr<Clipper> Surface::GetClipper() const {
  std::lock_guard lock(mutex_);
  return clipper_;
}

HResult Surface::GetAttachedSurface(uint32_t caps, Surface*& attached) {
  std::lock_guard lock(mutex_);
  // Cleared first so that a failed call leaves null. On success the pointer is borrowed, and this
  // surface still owns the back buffer.
  attached = nullptr;
  if (!(caps & DDSCAPS_BACKBUFFER) || !backBuffer_) return DDERR_INVALIDPARAMS;
  attached = backBuffer_.get();
  return DD_OK;
}

void Surface::AttachBackBuffer(std::unique_ptr<Surface> backBuffer) {
  std::lock_guard lock(mutex_);
  backBuffer_ = std::move(backBuffer);
}

HResult Surface::Flip(Surface* /*overrideSurface*/, uint32_t /*flags*/) {
  {
    std::unique_lock mine(mutex_, std::defer_lock);
    if (!backBuffer_) return DDERR_NOTFLIPPABLE;
    std::unique_lock theirs(backBuffer_->mutex_, std::defer_lock);
    std::lock(mine, theirs);
    if (lost_ || backBuffer_->lost_) return DDERR_SURFACELOST;
    if (locked_ || backBuffer_->locked_) return DDERR_SURFACEBUSY;
    if (backBuffer_->width_ != width_ || backBuffer_->height_ != height_) return DDERR_GENERIC;
    // Only the pixel buffers change places; both Surface objects keep their identity, key, clipper
    // and flags. The size check above matters because equal widths also mean equal pitches, so
    // each buffer fits its new owner.
    pixels_.swap(backBuffer_->pixels_);
  }
  NotifySink();
  return DD_OK;
}

void Surface::SetFrameSink(FrameSink* sink) {
  std::lock_guard lock(mutex_);
  sink_ = sink;
}

void Surface::NotifySink() {
  FrameSink* sink;
  {
    std::lock_guard lock(mutex_);
    // The pointer is copied under the mutex and called without it, so a sink can lock or query
    // this surface from FrameChanged.
    sink = sink_;
  }
  if (sink) sink->FrameChanged(*this);
}

// A colour reference keeps red in its lowest byte, so 0x0000FF is pure red and becomes 0xF800.
uint16_t ColorRefTo565(uint32_t colorRef) {
  const uint32_t r = colorRef & 0xFF, g = (colorRef >> 8) & 0xFF, b = (colorRef >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint32_t Rgb565ToColorRef(uint16_t pixel) {
  const uint32_t r5 = (pixel >> 11) & 0x1F, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
  // Repeating the top bits spreads the range fully: 31 becomes 248 | 7 = 255, and 16 becomes 128 |
  // 4 = 132.
  const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
  return r | (g << 8) | (b << 16);
}

// Writes straight through Row: it takes no mutex, ignores the clipper and does not notify the
// sink.
void DrawRectangle(Surface& surface, const Rect& rect, uint32_t penColor, int32_t penWidth,
                   uint32_t brushColor) {
  const Rect bounds{0, 0, surface.Width(), surface.Height()};
  const uint16_t pen = ColorRefTo565(penColor), brush = ColorRefTo565(brushColor);
  const Rect area = Intersect(rect, bounds);
  if (Empty(area)) return;
  // GDI centres a wide pen on the outline; the outer half falls outside the rectangle's
  // inside edge only by up to penWidth / 2.
  const int32_t outer = penWidth / 2;
  // For an edge pair of 10 and 20 with a pen of 3, outer is 1, the frame runs from 9 to 21 and the
  // inside from 12 to 18.
  const Rect frame{rect.left - outer, rect.top - outer, rect.right + outer, rect.bottom + outer};
  const Rect inner{frame.left + penWidth, frame.top + penWidth, frame.right - penWidth,
                   frame.bottom - penWidth};
  const Rect drawn = penWidth > 0 ? Intersect(frame, bounds) : area;
  for (int32_t y = drawn.top; y < drawn.bottom; ++y) {
    uint16_t* row = surface.Row(y);
    for (int32_t x = drawn.left; x < drawn.right; ++x) {
      // A pen width of zero or less draws no outline, and the whole area takes the brush colour.
      const bool inside = penWidth <= 0 || (x >= inner.left && x < inner.right &&
                                            y >= inner.top && y < inner.bottom);
      row[x] = inside ? brush : pen;
    }
  }
}

}  // namespace ombrix::video
