// ListTextSprite: a sprite whose picture is held turned a quarter turn for vertical layouts.
#include "frontend/display/list_text_sprite.h"

#include "frontend/display/sprite_picture.h"
#include "frontend/display/sprite_pixels.h"
#include "platform/win/debug_output.h"

namespace video = ombrix::video;

// Makes pictures for vertical layouts by loading them upright and then copying their pixels turned
// into a second surface. Load gets the upright pixels through Create, InitEmpty copies them from
// an existing surface, and both end in Turn, which fills Surface. Orientation is read during these
// steps, so SetTextMode has to be called before them. With orientation 1, Create and Load hand the
// work to Sprite.
ListTextSprite::ListTextSprite() = default;

ListTextSprite::~ListTextSprite() = default;

bool ListTextSprite::Create(const std::string& fileName) {
  if (Orientation == 1) return Sprite::Create(fileName);
  LoadFailed = false;
  const std::optional<video::Picture> picture = LoadSpritePicture(fileName);
  if (!picture) {
    // The image class reports a failed load as E_FAIL.
    DirectDrawErrorText(video::DDERR_GENERIC);
    LoadFailed = true;
    return false;
  }
  // A width of -1, as set by Load, means that no size is known yet. The fixed size then wins over
  // the picture's own.
  if (ImageRect.width == -1)
    ImageRect = FixedSize ? Rect4{0, 0, FixedWidth, FixedHeight} : Rect4{0, 0, picture->width, picture->height};
  UnturnedSurface.reset();
  UnturnedSurface = CreateSpriteSurface(DirectDrawObject, ImageRect.width, ImageRect.height);
  SourceRect = {0, 0, ImageRect.width, ImageRect.height};
  if (!UnturnedSurface) {
    DebugPrint("*************Error on CreateSurface sprite:" + fileName);
    return false;
  }
  PaintSpriteSurface(*UnturnedSurface, &*picture, ImageRect.x, ImageRect.y, false, 0, 0, fileName);
  return true;
}

void ListTextSprite::Load(video::DirectDraw* directDraw, const std::string& name, DDSurface* backSurface) {
  if (Orientation == 1) {
    Init(directDraw, name, backSurface, false, true);
    return;
  }
  // The -1 width makes Create take the size anew instead of keeping that of an earlier picture.
  ImageRect = {-1, -1, -1, -1};
  DirectDrawObject = directDraw;
  Name = name;
  Create(name);
  ShownWidth = ImageRect.width;
  ShownHeight = ImageRect.height;
  BackTarget = backSurface;
  PosX = PosY = 0;
  if (LoadFailed) return;
  Surface.reset();
  // Height and width are passed swapped: a 300 x 100 picture needs a surface of 100 x 300.
  Surface = CreateSpriteSurface(DirectDrawObject, ImageRect.height, ImageRect.width);
  if (!Surface) {
    DebugPrint("***ERROR ON INIT : " + name);
    DirectDrawErrorText(video::DDERR_INVALIDPARAMS);
    LoadFailed = true;
    return;
  }
  Turn();
}

void ListTextSprite::InitEmpty(DDSurface* source, video::DirectDraw* directDraw, DDSurface* backSurface) {
  if (source == nullptr) return;
  DirectDrawObject = directDraw;
  video::SurfaceDesc desc;
  source->GetSurfaceDesc(desc);
  ImageRect = {-1, -1, desc.width, desc.height};
  Name = "EMPTY";
  UnturnedSurface = CreateSpriteSurface(DirectDrawObject, desc.width, desc.height);
  if (UnturnedSurface) UnturnedSurface->BltFast(0, 0, source, nullptr, video::DDBLTFAST_WAIT);
  ShownWidth = desc.width;
  ShownHeight = desc.height;
  BackTarget = backSurface;
  PosX = PosY = 0;
  Surface.reset();
  Surface = CreateSpriteSurface(DirectDrawObject, desc.height, desc.width);
  if (!Surface) {
    DirectDrawErrorText(video::DDERR_INVALIDPARAMS);
    LoadFailed = true;
    return;
  }
  Turn();
}

// Needs both surfaces. On an early return the sizes stay those of the upright picture.
void ListTextSprite::Turn() {
  if (!UnturnedSurface || !Surface) return;
  video::LockedRect from, to;
  if (UnturnedSurface->Lock(nullptr, from, video::DDLOCK_WAIT) != video::DD_OK) return;
  if (Surface->Lock(nullptr, to, video::DDLOCK_WAIT) != video::DD_OK) {
    // The first lock is already held here and has to be released before leaving.
    UnturnedSurface->Unlock();
    return;
  }
  QuarterTurn565({from.bits, from.pitch, from.width, from.height}, {to.bits, to.pitch, to.width, to.height},
                 Orientation == 2);
  Surface->Unlock();
  UnturnedSurface->Unlock();
  // The sizes are swapped only once the pixels are turned, so 300 x 100 becomes 100 x 300 for the
  // source and shown sizes too.
  std::swap(ImageRect.width, ImageRect.height);
  SourceRect = {0, 0, ImageRect.width, ImageRect.height};
  ShownWidth = ImageRect.width;
  ShownHeight = ImageRect.height;
  UnturnedSurface.reset();
}
