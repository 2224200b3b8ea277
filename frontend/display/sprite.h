// Sprite: a picture on a system-memory RGB565 surface, drawn onto the back surface with colour
// key, mirror, flip, mask, rotation and software alpha.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/display/direct_draw_error_text.h"
#include "platform/video/direct_draw.h"
#include "platform/video/surface.h"

using DDSurface = ombrix::video::Surface;
using DDRect = ombrix::video::Rect;
using DDResult = ombrix::video::HResult;
// Where bitmap resources are found (see Sprite::CreateFromResource).
using ModuleInstance = const void*;

class Sprite {
 public:
  Sprite();
  // Virtual so that a TextSprite or ListTextSprite deleted through a Sprite pointer frees
  // its own surfaces too.
  virtual ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // Virtual operations, in slot order. Each answers whether a surface exists afterwards
  // (LoadMask: whether the mask was loaded).
  virtual bool Create(const std::string& fileName);
  virtual bool CreateFromResource(const std::string& resourceName);
  virtual bool LoadMask(const std::string& fileName);

  // Loads a picture afresh (file or resource); releasePicture releases Surface first. The
  // resize, mask and rotation surfaces are always dropped.
  void Init(ombrix::video::DirectDraw* directDraw, const std::string& name, DDSurface* backSurface,
            bool fromResource, bool releasePicture);
  // As Init without releasing any surface.
  void LoadByName(ombrix::video::DirectDraw* directDraw, const std::string& name,
                  DDSurface* backSurface, bool fromResource);

  // Switches DrawAlpha on; makes ResizeSurface of at least w x h and the picture's size
  // (made again when an existing one is smaller than w x h).
  void CreateResizedSurface(int32_t width, int32_t height);
  void SetInstance(ModuleInstance instance) { ResourceInstance = instance; }
  void SetPosition(int32_t x, int32_t y);
  void SetRect(int32_t x, int32_t y, int32_t width, int32_t height);
  // ColorKey = key, ColorKeyHigh = high key or key when high is 0; the range becomes the
  // source colour key of Surface.
  void SetColorKey(int32_t key, int32_t highKey, bool use);
  bool IsLoadFailed() const { return LoadFailed; }
  // Colour fill of the whole Surface.
  DDResult Fill(uint16_t color);
  void Release();

  // Colour-keyed (or rotated) draw onto BackTarget at PosX, PosY, ShownWidth x ShownHeight.
  void Draw();
  // Opaque draw, no colour key.
  DDResult DrawToBackBuffer();
  // Software alpha (alpha's low 8 bits) or gradual-mask blend onto target; only once
  // CreateResizedSurface was called.
  void DrawAlpha(DDSurface* target, int32_t alpha);
  // Cyclic shift of the picture by n pixels: 0 right, 1 left, 2 down, 3 up.
  void ScrollWrap(int32_t direction, int32_t pixels);

  // Effects (sprite_effects.cpp). The blended area is ShownWidth x ShownHeight when Resized,
  // else the ImageRect size, read from (0, 0) of source and written at (PosX, PosY) of target,
  // clipped to both. 0, or -1 when a surface cannot be locked.
  int32_t BlendAlpha(DDSurface* source, DDSurface* target, int32_t alpha);
  int32_t BlendMasked(DDSurface* source, DDSurface* target);
  void BuildMaskAlpha(int32_t maskWidth, int32_t maskHeight);
  void DrawRotated(DDSurface* target, float angle);

  int32_t GetCollisionLeft() const;
  int32_t GetCollisionTop() const;
  int32_t GetCollisionRight() const;
  int32_t GetCollisionBottom() const;
  bool CollidesWith(const Sprite& other) const;

  struct Rect4 {
    int32_t x, y, width, height;
  };
  struct Margins {
    int32_t left, top, right, bottom;
  };
  struct Size2 {
    int32_t width, height;
  };

  ModuleInstance ResourceInstance = nullptr;
  ombrix::video::DirectDraw* DirectDrawObject = nullptr;
  std::unique_ptr<DDSurface> Surface;
  std::unique_ptr<DDSurface> ResizeSurface;
  DDSurface* BackTarget = nullptr;
  std::unique_ptr<DDSurface> MaskSurface;
  std::unique_ptr<DDSurface> RotationSurface;
  std::vector<uint8_t> MaskAlpha;
  bool GradualMask = false;
  Margins CollisionMargins = {-1, -1, -1, -1};
  bool FrameBorder = false;
  uint32_t FrameColor = 0xFFFFFF;
  int32_t FrameWidth = 5;
  Rect4 ImageRect = {-1, -1, -1, -1};
  Size2 MaskSize = {-1, -1};
  int32_t ClipWidth = 0, ClipHeight = 0;
  DDRect SourceRect = {-1, -1, -1, -1};
  DDRect MaskRect = {0, 0, 0, 0};
  int32_t PosX = 0, PosY = 0;
  int32_t ShownWidth = 0, ShownHeight = 0;
  int32_t ColorKey = 0, ColorKeyHigh = 0;
  bool UseColorKey = true;
  bool FlipUpDown = false, FlippedUpDown = false;
  bool MirrorLeftRight = false, MirroredLeftRight = false;
  std::string Name;
  bool HasMask = false;
  bool FixedSize = false;
  int32_t FixedWidth = 640, FixedHeight = 480;
  float Angle = 0;
  // Sine and cosine of the whole degrees 0 to 359, filled once for every sprite.
  static const std::array<float, 360> SinTable;
  static const std::array<float, 360> CosTable;
  bool LoadFailed = false;
  bool Resized = false;

 protected:
  // Mirror, flip and mask stamp before a draw (steps 1 and 2 of Draw).
  void ApplyMirrorAndMask(bool stampMask);
  // Makes ResizeSurface again unless it holds at least width x height (and the picture).
  void EnsureResizeSurface(int32_t width, int32_t height);
  // The blended area's size.
  int32_t AreaWidth() const { return Resized ? ShownWidth : ImageRect.width; }
  int32_t AreaHeight() const { return Resized ? ShownHeight : ImageRect.height; }
};

// A system-memory off-screen surface of width x height made with directDraw (or directly
// when there is none); null when it cannot be made.
std::unique_ptr<DDSurface> CreateSpriteSurface(ombrix::video::DirectDraw* directDraw, int32_t width,
                                               int32_t height);
