// Sprite effects: alpha and gradual-mask blends, the mask table, rotation, wrap-around
// scroll and collision rectangles.
#include <algorithm>
#include <cmath>

#include "frontend/display/sprite.h"
#include "frontend/display/sprite_pixels.h"

namespace video = ombrix::video;

namespace {

// Lends locked surface memory to the pixel kernels for blending, mask reading and rotation, while
// scrolling uses surface blits and collision tests use arithmetic alone. Each two-surface effect
// goes through LockBoth, runs one kernel and ends in UnlockBoth. BuildMaskAlpha fills MaskAlpha,
// which BlendMasked later reads, so it has to run first for the mask to count. BlendMasked and
// DrawRotated also need ClipWidth and ClipHeight set, since at their initial 0 nothing is written.
// ResizeSurface serves ScrollWrap as scratch space and DrawAlpha as its stretched picture.
PixelBuffer ToBuffer(const video::LockedRect& locked) {
  return {locked.bits, locked.pitch, locked.width, locked.height};
}

// Locks source and target (waiting); on failure releases what was taken.
bool LockBoth(DDSurface* source, video::LockedRect& s, DDSurface* target, video::LockedRect& t) {
  if (source == nullptr || target == nullptr) return false;
  if (source->Lock(nullptr, s, video::DDLOCK_WAIT) != video::DD_OK) return false;
  if (target->Lock(nullptr, t, video::DDLOCK_WAIT) != video::DD_OK) {
    source->Unlock();
    return false;
  }
  return true;
}

// Call only after LockBoth returned true; the locks are released in reverse order.
void UnlockBoth(DDSurface* source, DDSurface* target) {
  target->Unlock();
  source->Unlock();
}

}  // namespace

int32_t Sprite::BlendAlpha(DDSurface* source, DDSurface* target, int32_t alpha) {
  video::LockedRect s, t;
  if (!LockBoth(source, s, target, t)) return -1;
  // The kernel raises negative alpha to 0. At 256 the result is exactly the source pixel.
  BlendAlpha565(ToBuffer(s), ToBuffer(t), PosX, PosY, AreaWidth(), AreaHeight(), std::min(alpha, 256),
                PixelKey{UseColorKey, ColorKey});
  UnlockBoth(source, target);
  return 0;
}

int32_t Sprite::BlendMasked(DDSurface* source, DDSurface* target) {
  video::LockedRect s, t;
  if (!LockBoth(source, s, target, t)) return -1;
  // The table has no width of its own and is read in rows of AreaWidth, so the mask must be as
  // wide as the blended area to line up.
  BlendMasked565(ToBuffer(s), ToBuffer(t), PosX, PosY, AreaWidth(), AreaHeight(), MaskAlpha, ColorKey, ClipWidth,
                 ClipHeight);
  UnlockBoth(source, target);
  return 0;
}

void Sprite::BuildMaskAlpha(int32_t maskWidth, int32_t maskHeight) {
  if (!MaskSurface) return;
  video::LockedRect m;
  if (MaskSurface->Lock(nullptr, m, video::DDLOCK_WAIT) != video::DD_OK) return;
  // The kernel appends, so the old table must go first. Clearing after the lock keeps that table
  // if locking fails.
  MaskAlpha.clear();
  BuildMaskAlpha565(ToBuffer(m), maskWidth, maskHeight, MaskAlpha);
  MaskSurface->Unlock();
}

void Sprite::DrawRotated(DDSurface* target, float angle) {
  // An infinite or NaN angle would not convert to a usable table index.
  if (!Surface || target == nullptr || !std::isfinite(angle)) return;
  // Whole degrees; an angle outside 0..359 is brought into the tables.
  int32_t i = static_cast<int32_t>(std::fmod(angle, 360.0f));
  // fmod keeps the sign: -30.5 is cut to -30 and becomes 330.
  if (i < 0) i += 360;
  const float cs = CosTable[static_cast<size_t>(i)], sn = SinTable[static_cast<size_t>(i)];
  if (!RotationSurface) {
    RotationSurface = CreateSpriteSurface(DirectDrawObject, ShownWidth, ShownHeight);
    if (!RotationSurface) return;
    // The kernel cannot scale, so the copy is stretched to the shown size here.
    RotationSurface->Blt(nullptr, Surface.get(), &SourceRect, video::DDBLT_WAIT);
  }
  video::LockedRect c, t;
  if (!LockBoth(RotationSurface.get(), c, target, t)) return;
  RotateStamp565(ToBuffer(c), ToBuffer(t), PosX, PosY, cs, sn, ColorKey, ClipWidth, ClipHeight);
  UnlockBoth(RotationSurface.get(), target);
  // Dropped after unlocking so that the next call copies Surface's current pixels and size.
  RotationSurface.reset();
}

// The rectangles are well formed for n from 1 to below the width, or the height when moving
// vertically. With width 100, n 10 and direction 0, columns 90 to 99 are saved, 0 to 89 move to 10
// to 99, and the saved strip lands in 0 to 9.
void Sprite::ScrollWrap(int32_t direction, int32_t n) {
  if (n == 0 || !Surface) return;
  if (!ResizeSurface) {
    ResizeSurface = CreateSpriteSurface(DirectDrawObject, ImageRect.width, ImageRect.height);
    if (!ResizeSurface) return;
    const video::ColorKey key{static_cast<uint32_t>(ColorKey), static_cast<uint32_t>(ColorKey)};
    ResizeSurface->SetColorKey(video::DDCKEY_SRCBLT, &key);
  }
  const int32_t w = ImageRect.width, h = ImageRect.height;
  // Strip saved, its place in the scratch surface, the move within the picture, the strip
  // put back (the same rectangle of both surfaces).
  DDRect saveFrom, saveTo, moveFrom, moveTo, restore;
  switch (direction) {
    case 0:
      saveFrom = {w - n, 0, w, h}, saveTo = {0, 0, n, h}, moveFrom = {0, 0, w - n, h}, moveTo = {n, 0, w, h};
      restore = {0, 0, n, h};
      break;
    case 1:
      saveFrom = {0, 0, n, h}, saveTo = {w - n, 0, w, h}, moveFrom = {n, 0, w, h}, moveTo = {0, 0, w - n, h};
      restore = {w - n, 0, w, h};
      break;
    case 2:
      saveFrom = {0, h - n, w, h}, saveTo = {0, 0, w, n}, moveFrom = {0, 0, w, h - n}, moveTo = {0, n, w, h};
      restore = {0, 0, w, n};
      break;
    case 3:
      saveFrom = {0, 0, w, n}, saveTo = {0, h - n, w, h}, moveFrom = {0, n, w, h}, moveTo = {0, 0, w, h - n};
      restore = {0, h - n, w, h};
      break;
    default:
      return;
  }
  // Saving must come first, because the move overwrites the strip.
  ResizeSurface->Blt(&saveTo, Surface.get(), &saveFrom, video::DDBLT_WAIT);
  // Both rectangles lie in one surface and can overlap, so this depends on Blt handling overlap.
  Surface->Blt(&moveTo, Surface.get(), &moveFrom, video::DDBLT_WAIT);
  Surface->Blt(&restore, ResizeSurface.get(), &restore, video::DDBLT_WAIT);
}

// Positive margins shrink the box and negative ones grow it. The initial -1 adds a pixel on each
// side: PosX 10 and ShownWidth 20 give 9 to 31.
int32_t Sprite::GetCollisionLeft() const { return PosX + CollisionMargins.left; }
int32_t Sprite::GetCollisionTop() const { return PosY + CollisionMargins.top; }
int32_t Sprite::GetCollisionRight() const { return PosX + ShownWidth - CollisionMargins.right; }
int32_t Sprite::GetCollisionBottom() const { return PosY + ShownHeight - CollisionMargins.bottom; }

bool Sprite::CollidesWith(const Sprite& other) const {
  const int32_t left = std::max(GetCollisionLeft(), other.GetCollisionLeft());
  const int32_t right = std::min(GetCollisionRight(), other.GetCollisionRight());
  const int32_t top = std::max(GetCollisionTop(), other.GetCollisionTop());
  const int32_t bottom = std::min(GetCollisionBottom(), other.GetCollisionBottom());
  // Edges that merely touch do not collide: with zero margins, 20-wide sprites at 0 and 20 give
  // left 20 and right 20.
  return left < right && top < bottom;
}
