// Sprite: loading, colour keys, mirror and mask, and the plain, opaque and alpha draws.
#include "frontend/display/sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "frontend/display/sprite_picture.h"
#include "platform/win/debug_output.h"

namespace video = ombrix::video;

namespace {

// Loads a picture onto an owned surface and draws it onto a borrowed target surface. Init and
// LoadByName store the DirectDraw object and name first, then run a create method that settles
// ImageRect, makes Surface and paints it; the shown size is copied from ImageRect only afterwards.
// Draw, DrawToBackBuffer and DrawAlpha first pass through ApplyMirrorAndMask, which alters
// Surface's own pixels, so Surface is working state and not a clean copy of the picture. A width
// of -1 in ImageRect or MaskSize means that the next load takes the size from its picture.
constexpr double kPi = 3.14159265358979323846;

// Index i holds the function at i whole degrees, computed in double and then narrowed, so entry 90
// of the sine table is 1.
std::array<float, 360> DegreeTable(double (*function)(double)) {
  std::array<float, 360> table{};
  for (int i = 0; i < 360; ++i) table[static_cast<size_t>(i)] = static_cast<float>(function(i * kPi / 180.0));
  return table;
}

// The texts written after a surface restore in Draw.
const char* RestoreResultText(DDResult result) {
  switch (result) {
    case video::DD_OK: return "The method succeeded.";
    case video::DDERR_UNSUPPORTED: return "Action not supported.";
    case video::DDERR_GENERIC: return " Generic failure.";
    case video::DDERR_OUTOFMEMORY: return " DirectDraw does not have enough memory to perform the operation.";
    case video::DDERR_INVALIDPARAMS: return " One or more of the input parameters is invalid.";
    case video::DDERR_INCOMPATIBLEPRIMARY:
      return " Unable to match primary surface creation request with existing primary surface.";
    case video::DDERR_INVALIDOBJECT: return " DirectDraw received a pointer that was an invalid DIRECTDRAW object.";
    case video::DDERR_NOEXCLUSIVEMODE:
      return " Operation requires the application to have exclusive mode but the application does not have "
             "exclusive mode.";
    case video::DDERR_WRONGMODE: return " This surface can not be restored because it was created in a different mode.";
    case video::DDERR_IMPLICITLYCREATED:
      return " This surface can not be restored because it is an implicitly created surface.";
    // An unlisted code has no text; Draw then logs just the number.
    default: return nullptr;
  }
}

}  // namespace

// Sizes below 1 are refused up front, so an ImageRect still at -1 gives null. Running out of
// memory also becomes null, which leaves callers a single failure test.
std::unique_ptr<DDSurface> CreateSpriteSurface(video::DirectDraw* directDraw, int32_t width, int32_t height) {
  if (width < 1 || height < 1) return nullptr;
  try {
    std::unique_ptr<DDSurface> surface;
    if (directDraw != nullptr) {
      video::SurfaceDesc desc;
      desc.width = width;
      desc.height = height;
      desc.caps = video::DDSCAPS_OFFSCREENPLAIN | video::DDSCAPS_SYSTEMMEMORY;
      if (directDraw->CreateSurface(desc, surface) != video::DD_OK) return nullptr;
      return surface;
    }
    return std::make_unique<DDSurface>(width, height, video::DDSCAPS_OFFSCREENPLAIN | video::DDSCAPS_SYSTEMMEMORY);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const std::array<float, 360> Sprite::SinTable = DegreeTable([](double x) { return std::sin(x); });
const std::array<float, 360> Sprite::CosTable = DegreeTable([](double x) { return std::cos(x); });

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

void Sprite::Init(video::DirectDraw* directDraw, const std::string& name, DDSurface* backSurface, bool fromResource,
                  bool releasePicture) {
  DirectDrawObject = directDraw;
  // Makes the next LoadMask size the mask from its own picture.
  MaskSize.width = -1;
  // These two flags record what has been done to Surface's pixels; a freshly painted surface has
  // not been turned yet.
  FlippedUpDown = false;
  MirroredLeftRight = false;
  ImageRect = {-1, -1, -1, -1};
  HasMask = false;
  if (releasePicture) Surface.reset();
  ResizeSurface.reset();
  MaskSurface.reset();
  RotationSurface.reset();
  Name = name;
  if (fromResource) {
    CreateFromResource(name);
  } else {
    Create(name);
  }
  // The target is not owned: Release merely forgets the pointer, so the surface must outlive its
  // use here.
  BackTarget = backSurface;
  ShownWidth = ImageRect.width;
  ShownHeight = ImageRect.height;
  PosX = PosY = 0;
}

// An existing mask stays in force: HasMask, MaskSize and MaskSurface are untouched, so the next
// stamping draw puts the old mask on the new picture.
void Sprite::LoadByName(video::DirectDraw* directDraw, const std::string& name, DDSurface* backSurface,
                        bool fromResource) {
  ImageRect = {-1, -1, -1, -1};
  DirectDrawObject = directDraw;
  Name = name;
  if (fromResource) {
    CreateFromResource(name);
  } else {
    Create(name);
  }
  BackTarget = backSurface;
  ShownWidth = ImageRect.width;
  ShownHeight = ImageRect.height;
  PosX = PosY = 0;
}

// A missing picture is not a failure here: the sprite becomes a 320 x 50 placeholder, true is
// returned and LoadFailed is set, so callers that care must ask IsLoadFailed. An ImageRect set
// before a direct call is kept, and its x and y choose where in the picture copying starts; Init
// and LoadByName reset it, so they take the picture's size or the fixed one.
bool Sprite::Create(const std::string& fileName) {
  LoadFailed = false;
  const std::optional<video::Picture> picture = LoadSpritePicture(fileName);
  if (!picture) {
    LoadFailed = true;
    ImageRect = {0, 0, 320, 50};
  } else if (ImageRect.width == -1) {
    ImageRect = FixedSize ? Rect4{0, 0, FixedWidth, FixedHeight} : Rect4{0, 0, picture->width, picture->height};
  }
  Surface = CreateSpriteSurface(DirectDrawObject, ImageRect.width, ImageRect.height);
  SourceRect = {0, 0, ImageRect.width, ImageRect.height};
  if (!Surface) {
    DebugPrint("*************Error on CreateSurface sprite:" + fileName);
    return false;
  }
  PaintSpriteSurface(*Surface, picture ? &*picture : nullptr, ImageRect.x, ImageRect.y, FrameBorder, FrameColor,
                     FrameWidth, fileName);
  return true;
}

// SetInstance has to come first: without an instance this returns before changing anything, and an
// earlier Surface survives. The frame settings are not applied to resources.
bool Sprite::CreateFromResource(const std::string& resourceName) {
  if (ResourceInstance == nullptr) return false;
  LoadFailed = false;
  const std::optional<video::Picture> picture = LoadBitmapResource(ResourceInstance, resourceName);
  if (!picture) {
    LoadFailed = true;
    ImageRect = {0, 0, 320, 50};
  } else if (ImageRect.width == -1) {
    ImageRect = FixedSize ? Rect4{0, 0, FixedWidth, FixedHeight} : Rect4{0, 0, picture->width, picture->height};
  }
  Surface = CreateSpriteSurface(DirectDrawObject, ImageRect.width, ImageRect.height);
  SourceRect = {0, 0, ImageRect.width, ImageRect.height};
  if (!Surface) return false;
  PaintSpriteSurface(*Surface, picture ? &*picture : nullptr, ImageRect.x, ImageRect.y, false, 0, 0, resourceName);
  return true;
}

bool Sprite::LoadMask(const std::string& fileName) {
  OutputDebugString("\nLOAD MASK:");
  OutputDebugString(fileName);
  const std::optional<video::Picture> picture = LoadSpritePicture(fileName);
  if (!picture) {
    // An earlier mask stays usable after a failed load, since HasMask and MaskSurface are not
    // touched.
    LoadFailed = true;
    return false;
  }
  if (MaskSize.width == -1) {
    MaskSize = {picture->width, picture->height};
    ImageRect.x = 0;
    ImageRect.y = 0;
  }
  MaskRect = {0, 0, MaskSize.width, MaskSize.height};
  MaskSurface = CreateSpriteSurface(DirectDrawObject, MaskSize.width, MaskSize.height);
  if (!MaskSurface) {
    DebugPrint("*************Error on CreateSurface m_pSurfaceMask sprite:" + fileName);
    return false;
  }
  // The mask is cut from the same offset as the picture, so the two stay aligned.
  video::CopyPictureToSurface(*picture, ImageRect.x, ImageRect.y, *MaskSurface, 0, 0, MaskSize.width,
                              MaskSize.height);
  // White is transparent (0xFFFFFF on a 16-bit surface).
  const video::ColorKey white{0xFFFF, 0xFFFF};
  MaskSurface->SetColorKey(video::DDCKEY_SRCBLT, &white);
  HasMask = true;
  // GradualMask must be set before the mask is loaded; otherwise BuildMaskAlpha has to be called
  // separately to fill the table.
  if (GradualMask) BuildMaskAlpha(MaskSize.width, MaskSize.height);
  return true;
}

// A surface that is large enough is reused. A new one covers both the request and the picture: for
// a 100 x 50 picture, a request for 120 x 40 makes 120 x 50. The old contents are lost, so callers
// must fill it again.
void Sprite::EnsureResizeSurface(int32_t width, int32_t height) {
  if (ResizeSurface && ResizeSurface->Width() >= width && ResizeSurface->Height() >= height) return;
  ResizeSurface = CreateSpriteSurface(DirectDrawObject, std::max(width, ImageRect.width),
                                      std::max(height, ImageRect.height));
  if (!ResizeSurface) return;
  const video::ColorKey key{static_cast<uint32_t>(ColorKey), static_cast<uint32_t>(ColorKeyHigh)};
  ResizeSurface->SetColorKey(video::DDCKEY_SRCBLT, &key);
}

// Resized stays set even if no surface could be made; DrawAlpha tries again when it needs one.
void Sprite::CreateResizedSurface(int32_t width, int32_t height) {
  Resized = true;
  EnsureResizeSurface(width, height);
}

void Sprite::SetPosition(int32_t x, int32_t y) {
  PosX = x;
  PosY = y;
}

void Sprite::SetRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  PosX = x;
  PosY = y;
  ShownWidth = width;
  ShownHeight = height;
}

// Call this after loading, because the create methods make a new Surface without a key. The range
// up to ColorKeyHigh matters to keyed blits only; the software blends and the rotation compare
// with ColorKey alone.
void Sprite::SetColorKey(int32_t key, int32_t highKey, bool use) {
  ColorKey = key;
  ColorKeyHigh = highKey != 0 ? highKey : key;
  if (Surface) {
    const video::ColorKey range{static_cast<uint32_t>(ColorKey), static_cast<uint32_t>(ColorKeyHigh)};
    Surface->SetColorKey(video::DDCKEY_SRCBLT, &range);
  }
  UseColorKey = use;
}

DDResult Sprite::Fill(uint16_t color) {
  if (!Surface) return video::DDERR_INVALIDOBJECT;
  return Surface->Fill(color);
}

void Sprite::Release() {
  ImageRect = {-1, -1, -1, -1};
  BackTarget = nullptr;
  Surface.reset();
  ResizeSurface.reset();
  RotationSurface.reset();
}

// The caller must have checked Surface. Mirror and flip run once per picture, guarded by the done
// flags, because a second pass would turn the pixels back; clearing MirrorLeftRight later does not
// undo the turn. The mask comes last, so it is stamped in its own orientation.
void Sprite::ApplyMirrorAndMask(bool stampMask) {
  if (MirrorLeftRight && !MirroredLeftRight) {
    video::BltFx fx;
    fx.effects = video::DDBLTFX_MIRRORLEFTRIGHT;
    Surface->Blt(&SourceRect, Surface.get(), &SourceRect, video::DDBLT_DDFX | video::DDBLT_WAIT, &fx);
    MirroredLeftRight = true;
  }
  if (FlipUpDown && !FlippedUpDown) {
    video::BltFx fx;
    fx.effects = video::DDBLTFX_MIRRORUPDOWN;
    Surface->Blt(&SourceRect, Surface.get(), &SourceRect, video::DDBLT_DDFX | video::DDBLT_WAIT, &fx);
    FlippedUpDown = true;
  }
  // The mask's white pixels are skipped and its other pixels overwrite Surface for good; repeating
  // the stamp writes the same values.
  if (stampMask && HasMask && MaskSurface)
    Surface->Blt(&SourceRect, MaskSurface.get(), &MaskRect, video::DDBLT_KEYSRC | video::DDBLT_WAIT);
}

void Sprite::Draw() {
  // A sprite without a picture or a target draws nothing.
  if (!Surface || BackTarget == nullptr) return;
  ApplyMirrorAndMask(true);
  // Right and bottom are exclusive: PosX 10 with ShownWidth 100 covers columns 10 to 109. A shown
  // size unlike SourceRect makes the blit stretch.
  const DDRect dest{PosX, PosY, PosX + ShownWidth, PosY + ShownHeight};
  if (BackTarget->IsLost() == video::DDERR_SURFACELOST) {
    const DDResult result = BackTarget->Restore();
    DebugPrint("SURFACE LOST lpDDSurface:" + Name);
    DebugPrintInt(result);
    if (const char* text = RestoreResultText(result)) DebugPrint(text);
  }
  if (Surface->IsLost() == video::DDERR_SURFACELOST) {
    Surface->Restore();
    DebugPrint("SURFACE LOST m_pDDSurface:" + Name);
  }
  if (Angle > 0) {
    // The reset is stored: this draw still takes the rotated path, at 0 degrees, and later ones
    // use the plain blit.
    if (Angle >= 360) Angle = 0;
    DrawRotated(BackTarget, Angle);
    return;
  }
  const uint32_t flags = video::DDBLT_WAIT | (UseColorKey ? video::DDBLT_KEYSRC : 0);
  const DDResult result = BackTarget->Blt(&dest, Surface.get(), &SourceRect, flags);
  if (result != video::DD_OK) DirectDrawErrorText(result);
}

DDResult Sprite::DrawToBackBuffer() {
  if (!Surface || BackTarget == nullptr) return video::DDERR_INVALIDOBJECT;
  ApplyMirrorAndMask(true);
  const DDRect dest{PosX, PosY, PosX + ShownWidth, PosY + ShownHeight};
  if (BackTarget->IsLost() != video::DD_OK) BackTarget->Restore();
  return BackTarget->Blt(&dest, Surface.get(), &SourceRect, video::DDBLT_WAIT);
}

void Sprite::DrawAlpha(DDSurface* target, int32_t alpha) {
  if (!Resized || !Surface || target == nullptr) return;
  // Without a mask there is no table to blend by, so the sprite falls back to plain alpha, and
  // stays there until GradualMask is set again.
  if (!HasMask) GradualMask = false;
  // A gradual mask acts through its alpha table, so it must not also be stamped into the pixels.
  ApplyMirrorAndMask(!GradualMask);
  DDSurface* source = Surface.get();
  if (ShownWidth != ImageRect.width || ShownHeight != ImageRect.height) {
    if (ShownWidth <= 0 || ShownHeight <= 0) return;
    // A trajectory can grow the sprite past the size its resize surface was made for.
    EnsureResizeSurface(ShownWidth, ShownHeight);
    if (!ResizeSurface) return;
    const DDRect dest{0, 0, ShownWidth, ShownHeight};
    // The blends work pixel for pixel and cannot scale, so stretching happens first. Key-coloured
    // pixels are copied too, which lets the blend still recognise them.
    ResizeSurface->Blt(&dest, Surface.get(), &SourceRect, video::DDBLT_WAIT);
    source = ResizeSurface.get();
  }
  if (GradualMask) {
    BlendMasked(source, target);
  } else {
    // Only the low byte counts: 255 is the strongest value and 256 wraps to 0.
    BlendAlpha(source, target, alpha & 0xFF);
  }
}
