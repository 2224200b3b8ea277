// Script methods that draw: the screen, sprites, zone-action rectangles, pictures and GDI text.
#include <algorithm>
#include <string>

#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/sprite.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"
#include "platform/fs/fs.h"
#include "platform/video/text.h"
#include "platform/win/debug_output.h"

using ombrix::script::HostArgs;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;

namespace {

// Gives scripts their drawing calls, with sprites and pictures going to the engine's back surface.
// A body takes its arguments by position from HostArgs; one that needs an existing sprite or zone
// gets it through CreatedSprite or DefinedZone, which show a message and return null when it was
// not made first with SpriteCreate or ZoneActionDefine. Sprites and zones stay in the object
// between calls, while DrawPictureOnce loads a file for a single draw. AddScriptDrawMethods
// registers the bodies with their parameter kinds.
constexpr int32_t kSpriteCount = 255;

// Zones share this check and its message, because both tables have 255 entries; numbers run from 0
// to 254.
bool ValidNumber(int32_t n) {
  if (n >= 0 && n < kSpriteCount) return true;
  ShowScriptMethodMessage("Invalid Sprite Number!");
  return false;
}

// Sprite n when the number is valid and the sprite was created; else the message and null.
Sprite* CreatedSprite(CScriptObject& self, int32_t n) {
  if (!ValidNumber(n)) return nullptr;
  if (!self.SpriteCreated[n]) {
    ShowScriptMethodMessage("Sprite #" + std::to_string(n) + " not initialized!");
    return nullptr;
  }
  return &self.Sprites[n];
}

// Zone n when valid and defined; else the message and null.
ScriptRect* DefinedZone(CScriptObject& self, int32_t n) {
  if (!ValidNumber(n)) return nullptr;
  if (!self.ZoneActionDefined[n]) {
    ShowScriptMethodMessage("ZoneAction #" + std::to_string(n) + " not initialized!");
    return nullptr;
  }
  return &self.ZoneActionRects[n];
}

// Null while the object has no display engine or the engine has no back surface; DrawSprite,
// ZoneActionDraw and DrawPictureOnce then draw nothing.
DDSurface* BackSurface(CScriptObject& self) {
  return self.Display ? self.Display->BackSurface : nullptr;
}

// Alpha 255 and more: opaque with the colour key; less: blended.
void DrawSprite(CScriptObject& self, Sprite& sprite, int32_t alpha) {
  DDSurface* back = BackSurface(self);
  if (!back) return;
  // Set again on each draw, so the sprite follows the surface the engine holds now rather than the
  // one it was created with.
  sprite.BackTarget = back;
  if (alpha < 255)
    sprite.DrawAlpha(back, alpha);
  else
    sprite.Draw();
}

int32_t DesignWidth(CScriptObject& self) { return self.Layout ? self.Layout->LayoutWidth : 0; }
int32_t DesignHeight(CScriptObject& self) { return self.Layout ? self.Layout->LayoutHeight : 0; }

Variant ClearScreen(CScriptObject& self, const HostArgs&) {
  if (self.Display) self.Display->ClearBackSurface(0);
  return {};
}
Variant RefreshScreen(CScriptObject&, const HostArgs&) {
  RedrawBackdrop();
  return {};
}
Variant DisplayOmbrix(CScriptObject&, const HostArgs&) {
  DrawFrame();
  return {};
}
Variant LogToScreen(CScriptObject& self, const HostArgs& a) {
  if (self.Display) self.Display->DrawTextOnSurface(a.Long(0), a.Long(1), a.String(2), 8, 8, 0xFFFFFF);
  return {};
}
Variant GetCurrentLayer(CScriptObject& self, const HostArgs&) {
  return Variant::Long(self.CurrentLayer);
}

Variant SpriteCreate(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidNumber(n)) return {};
  // Reusing a number initialises the same Sprite again. Without a display engine Init gets null
  // for both the device and the back surface.
  Sprite& sprite = self.Sprites[n];
  sprite.Init(self.Display ? self.Display->DirectDraw : nullptr, a.String(1), BackSurface(self),
              false, true);
  sprite.SetColorKey(0, 0, true);
  sprite.CreateResizedSurface(DesignWidth(self), DesignHeight(self));
  self.SpriteCreated[n] = 1;
  return {};
}
Variant SpriteMask(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) s->LoadMask(a.String(1));
  return {};
}
Variant SpriteDraw(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) {
    s->SetPosition(a.Long(1), a.Long(2));
    DrawSprite(self, *s, a.Long(3));
  }
  return {};
}
Variant SpriteDrawResize(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) {
    s->SetRect(a.Long(1), a.Long(2), a.Long(3), a.Long(4));
    DrawSprite(self, *s, a.Long(5));
  }
  return {};
}
// Moves without drawing; the new place shows at the next SpriteDisplay.
Variant SpritePlace(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) s->SetPosition(a.Long(1), a.Long(2));
  return {};
}
Variant SpritePlaceResize(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) s->SetRect(a.Long(1), a.Long(2), a.Long(3), a.Long(4));
  return {};
}
Variant SpriteDisplay(CScriptObject& self, const HostArgs& a) {
  if (Sprite* s = CreatedSprite(self, a.Long(0))) DrawSprite(self, *s, a.Long(1));
  return {};
}
// Animation frames are part of the interface without an effect.
Variant SpriteNoEffect(CScriptObject&, const HostArgs&) { return {}; }

Variant SpriteCollision(CScriptObject& self, const HostArgs& a) {
  Sprite* first = CreatedSprite(self, a.Long(0));
  if (!first) return Variant::Bool(false);
  Sprite* second = CreatedSprite(self, a.Long(1));
  if (!second) return Variant::Bool(false);
  return Variant::Bool(first->CollidesWith(*second));
}
Variant SpriteInZone(CScriptObject& self, const HostArgs& a) {
  Sprite* s = CreatedSprite(self, a.Long(0));
  if (!s) return Variant::Bool(false);
  ScriptRect* zone = DefinedZone(self, a.Long(1));
  if (!zone) return Variant::Bool(false);
  // The overlap runs from the larger start to the smaller end. A sprite from 10 to 50 and a zone
  // from 40 to 100 share 40 to 50; with a zone starting at 50, left equals right, so touching
  // edges do not count.
  const int32_t left = std::max(s->GetCollisionLeft(), zone->left);
  const int32_t top = std::max(s->GetCollisionTop(), zone->top);
  const int32_t right = std::min(s->GetCollisionRight(), zone->right);
  const int32_t bottom = std::min(s->GetCollisionBottom(), zone->bottom);
  const bool overlap = left < right && top < bottom;
  DebugPrint(overlap ? "TRUE" : "FALSE");
  return Variant::Bool(overlap);
}

Variant ZoneActionDefine(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidNumber(n)) return {};
  // Corners are kept in the order given. ZoneActionDraw sorts them, but SpriteInZone and
  // ZoneActionTestPoint can be true only when left is below right and top below bottom.
  self.ZoneActionRects[n] = ScriptRect{a.Long(1), a.Long(2), a.Long(3), a.Long(4)};
  self.ZoneActionDefined[n] = 1;
  return {};
}
Variant ZoneActionTestPoint(CScriptObject& self, const HostArgs& a) {
  const ScriptRect* r = DefinedZone(self, a.Long(0));
  if (!r) return Variant::Bool(false);
  const int32_t x = a.Long(1), y = a.Long(2);
  // Right and bottom are outside: a zone from 0 to 10 holds 0 to 9, so two zones that merely share
  // an edge never both claim a point.
  return Variant::Bool(x >= r->left && x < r->right && y >= r->top && y < r->bottom);
}

// Fills the part of rect that lies on the surface.
void FillClipped(DDSurface& surface, DDRect rect, uint16_t colour) {
  rect.left = std::max(rect.left, 0);
  rect.top = std::max(rect.top, 0);
  rect.right = std::min(rect.right, surface.Width());
  rect.bottom = std::min(rect.bottom, surface.Height());
  if (rect.left < rect.right && rect.top < rect.bottom) surface.Fill(colour, &rect);
}

// As GDI's Rectangle with the default pen and brush: a one-pixel black outline, white inside.
Variant ZoneActionDraw(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  // Asks for a valid number but not for a defined zone: an undefined one is all zeros and drops
  // out at the size test below without a message.
  if (!ValidNumber(n)) return {};
  DDSurface* back = BackSurface(self);
  if (!back) return {};
  const ScriptRect& z = self.ZoneActionRects[n];
  const DDRect r{std::min(z.left, z.right), std::min(z.top, z.bottom), std::max(z.left, z.right),
                 std::max(z.top, z.bottom)};
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return {};
  FillClipped(*back, r, 0x0000);
  // Inset before clipping, so a zone reaching past the surface gets no outline along the surface
  // edge. A zone from 10 to 20 is black at 10 and 19 and white from 11 to 18; one that is 1 or 2
  // pixels wide has no inside and stays black.
  FillClipped(*back, DDRect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, 0xFFFF);
  return {};
}

// Draws a picture file once through a temporary sprite.
void DrawPictureOnce(CScriptObject& self, const std::string& file, const std::string* mask,
                     int32_t x, int32_t y, int32_t width, int32_t height, int32_t alpha,
                     bool keepRatio) {
  if (!ombrix::fs::FileExists(file)) return;
  DDSurface* back = BackSurface(self);
  // A back surface implies a display engine, so Display can be used below without a test.
  if (!back) return;
  // Loaded, scaled and dropped on each call; a picture shown on every frame costs less as a sprite
  // made with SpriteCreate.
  ListTextSprite picture;
  picture.SetTextMode(self.Layout ? self.Layout->ORIENTATION : 1);
  picture.Load(self.Display->DirectDraw, file, back);
  if (mask && ombrix::fs::FileExists(*mask)) picture.LoadMask(*mask);
  picture.SetColorKey(self.TransparentColor, 0, true);
  // The height test guards the division; a picture with no height fills the box as given.
  if (keepRatio && picture.ImageRect.height > 0) {
    const double ratio = static_cast<double>(picture.ImageRect.width) / picture.ImageRect.height;
    const double drawnWidth = ratio > 1 ? width : width * ratio;
    const double drawnHeight = ratio > 1 ? height / ratio : height;
    // Centres the drawn size in the box. A 400 by 200 picture in a 100 by 100 box at 0, 0 has
    // ratio 2, is drawn 100 by 50 and starts at y = 0 + 50 - 25 = 25.
    picture.SetRect(static_cast<int32_t>(x + width / 2.0 - drawnWidth / 2),
                    static_cast<int32_t>(y + height / 2.0 - drawnHeight / 2),
                    static_cast<int32_t>(drawnWidth), static_cast<int32_t>(drawnHeight));
  } else {
    picture.SetRect(x, y, width, height);
  }
  picture.CreateResizedSurface(DesignWidth(self), DesignHeight(self));
  DrawSprite(self, picture, alpha);
}

Variant ImageDrawResize(CScriptObject& self, const HostArgs& a) {
  DrawPictureOnce(self, a.String(0), nullptr, a.Long(1), a.Long(2), a.Long(3), a.Long(4),
                  a.Long(5), a.Bool(6));
  return {};
}
Variant ImageDrawResizeMasked(CScriptObject& self, const HostArgs& a) {
  DrawPictureOnce(self, a.String(0), &a.String(1), a.Long(2), a.Long(3), a.Long(4), a.Long(5),
                  a.Long(6), a.Bool(7));
  return {};
}

Variant ColorRGB(CScriptObject&, const HostArgs& a) {
  const int32_t high = (((a.Long(0) & 255) * 32 + (a.Long(1) & 255)) * 32) % 65536;
  return Variant::Long(high | (a.Long(2) & 255));
}
Variant SetTextColor(CScriptObject& self, const HostArgs& a) {
  // Masking keeps a channel from spilling into the next. 255, 128, 0 gives 255 + 32768 = 0x0080FF;
  // DrawText and DrawTextInRect use it until it is set again.
  self.TextColor = (a.Long(0) & 255) + (a.Long(1) & 255) * 256 + (a.Long(2) & 255) * 65536;
  return {};
}
Variant SetFont(CScriptObject& self, const HostArgs& a) {
  self.FontFace = a.String(0);
  return {};
}
Variant SetTransparentColor(CScriptObject& self, const HostArgs& a) {
  // Takes channels already in RGB565 ranges, 0 to 31, 0 to 63 and 0 to 31; higher bits are cut
  // off, not scaled. 31, 0, 31 gives 63488 + 31 = 0xF81F.
  self.TransparentColor = (a.Long(0) & 31) * 2048 + (a.Long(1) & 63) * 32 + (a.Long(2) & 31);
  return {};
}

// Stricter than BackSurface: the engine must also report its surfaces ready before text is drawn.
bool DisplayUp(CScriptObject& self) { return self.Display && self.Display->SurfacesReady; }

Variant DrawText(CScriptObject& self, const HostArgs& a) {
  if (!DisplayUp(self)) return {};
  self.Display->DrawTextLine(a.Long(0), a.Long(1), a.String(2), a.Long(3), a.Long(4),
                             static_cast<uint32_t>(self.TextColor), 0, 0, self.FontFace,
                             ombrix::video::ANTIALIASED_QUALITY);
  return {};
}
Variant DrawTextInRect(CScriptObject& self, const HostArgs& a) {
  if (!DisplayUp(self)) return {};
  const int32_t x = a.Long(0), y = a.Long(1);
  // Scripts pass a width and a height, while the box wants edges: 10, 20, 100, 30 becomes 10, 20,
  // 110, 50.
  self.Display->DrawTextInBox(DDRect{x, y, x + a.Long(2), y + a.Long(3)}, a.String(4), a.Long(5),
                              a.Long(6), static_cast<uint32_t>(self.TextColor), 0, 0,
                              ombrix::video::DT_LEFT | ombrix::video::DT_TOP, self.FontFace,
                              ombrix::video::ANTIALIASED_QUALITY);
  return {};
}

}  // namespace

void AddScriptDrawMethods(ScriptMethodMap& m) {
  using P = ParamKind;
  using R = ResultKind;
  // The kinds stand in argument order and must agree with the index and accessor the body uses:
  // ImageDrawResize reads a.Bool(6), so its seventh kind is Bool.
  const P L = P::Long;
  m["ClearScreen"] = {{}, R::None, ClearScreen};
  m["RefreshScreen"] = {{}, R::None, RefreshScreen};
  m["DisplayOmbrix"] = {{}, R::None, DisplayOmbrix};
  m["LogToScreen"] = {{L, L, P::String}, R::None, LogToScreen};
  m["GetCurrentLayer"] = {{}, R::Long, GetCurrentLayer};
  m["SpriteCreate"] = {{L, P::String}, R::None, SpriteCreate};
  m["SpriteMask"] = {{L, P::String}, R::None, SpriteMask};
  m["SpriteDraw"] = {{L, L, L, L}, R::None, SpriteDraw};
  m["SpriteDrawResize"] = {{L, L, L, L, L, L}, R::None, SpriteDrawResize};
  m["SpritePlace"] = {{L, L, L}, R::None, SpritePlace};
  m["SpritePlaceResize"] = {{L, L, L, L, L}, R::None, SpritePlaceResize};
  m["SpriteDisplay"] = {{L, L}, R::None, SpriteDisplay};
  // Both animation methods share one body; it reads no arguments, so their kinds may differ.
  m["SpriteAddAnimationFrame"] = {{L, P::String}, R::None, SpriteNoEffect};
  m["SpriteSetAnimationDelay"] = {{L, L}, R::None, SpriteNoEffect};
  m["SpriteCollision"] = {{L, L}, R::Bool, SpriteCollision};
  m["SpriteInZone"] = {{L, L}, R::Bool, SpriteInZone};
  m["ZoneActionDefine"] = {{L, L, L, L, L}, R::None, ZoneActionDefine};
  m["ZoneActionTestPoint"] = {{L, L, L}, R::Bool, ZoneActionTestPoint};
  m["ZoneActionDraw"] = {{L}, R::None, ZoneActionDraw};
  m["ImageDrawResize"] = {{P::String, L, L, L, L, L, P::Bool}, R::None, ImageDrawResize};
  m["ImageDrawResizeMasked"] = {{P::String, P::String, L, L, L, L, L, P::Bool}, R::None,
                                ImageDrawResizeMasked};
  m["ColorRGB"] = {{L, L, L}, R::Long, ColorRGB};
  m["SetTextColor"] = {{L, L, L}, R::None, SetTextColor};
  m["SetFont"] = {{P::String}, R::None, SetFont};
  m["DrawText"] = {{L, L, P::String, L, L}, R::None, DrawText};
  m["DrawTextInRect"] = {{L, L, L, L, P::String, L, L}, R::None, DrawTextInRect};
  m["SetTransparentColor"] = {{L, L, L}, R::None, SetTransparentColor};
}
