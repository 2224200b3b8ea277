// TextSprite: a sprite that draws a text with a bitmap font, at rest or scrolling leftwards.
#include "frontend/display/text_sprite.h"

#include <algorithm>

#include "frontend/display/display_engine.h"
#include "frontend/display/sprite_picture.h"
#include "platform/win/debug_output.h"

namespace video = ombrix::video;

// Draws a text by copying one cell of a font picture per character onto the sprite's surface,
// either at rest or moving left. Create loads the font picture, CreateSurfaceSized makes the
// surface drawn on, and both work on ImageRect, so Create goes first if the picture is to set its
// own size. SetFontMetrics must come before SetText, which works out the scroll length from the
// cell width. ScrollLeft and DrawGlyphs then redraw the whole text through DrawTextAt.
int32_t GlyphIndexOf(unsigned char c) {
  int32_t code = c;
  switch (c) {
    case '\'': code = '['; break;
    case ',': code = '\\'; break;
    case '.': code = ']'; break;
    case ':': code = '^'; break;
    case '(': code = '_'; break;
    case ')': code = '`'; break;
    default:
      // Capitals take cells 0 to 25 and the six marks above 26 to 31; the shift by one puts 'a' at
      // 33 and 'z' at 58.
      if (c >= 'a' && c <= 'z') code = c + 1;
      break;
  }
  // Digits follow the small letters: '0' is 48 + 83 - 65 = 66 and '9' is 75.
  if (code >= '0' && code <= '9') code += 83;
  return code - 65;
}

TextSprite::TextSprite() = default;

TextSprite::~TextSprite() = default;

bool TextSprite::Create(const std::string& fileName) {
  LoadFailed = false;
  const std::optional<video::Picture> picture = LoadSpritePicture(fileName);
  if (!picture) {
    // A missing picture is not a failed Create: a 320 x 50 surface is still made and true
    // returned, so callers have to look at LoadFailed.
    LoadFailed = true;
    ImageRect = {0, 0, 320, 50};
  } else if (ImageRect.width == -1) {
    ImageRect = {0, 0, picture->width, picture->height};
  }
  GlyphSurface = CreateSpriteSurface(DirectDrawObject, ImageRect.width, ImageRect.height);
  SourceRect = {0, 0, ImageRect.width, ImageRect.height};
  if (!GlyphSurface) {
    DebugPrint("*************Error on CreateSurface sprite:" + fileName);
    return false;
  }
  PaintSpriteSurface(*GlyphSurface, picture ? &*picture : nullptr, ImageRect.x, ImageRect.y, false, 0, 0, fileName);
  // Black pixels of the font picture are skipped by the keyed blit, which lets the background
  // colour show between the strokes.
  const video::ColorKey black{0, 0};
  GlyphSurface->SetColorKey(video::DDCKEY_SRCBLT, &black);
  return true;
}

bool TextSprite::CreateSurfaceSized(int32_t width, int32_t height) {
  SourceRect = {0, 0, width, height};
  Surface = CreateSpriteSurface(DirectDrawObject, width, height);
  if (!Surface) return false;
  // ScrollX starts at the right edge, so a scrolling text enters from outside. ImageRect now holds
  // the drawn area, which SetText and ScrollLeft measure against.
  ShownWidth = ImageRect.width = ScrollX = width;
  ShownHeight = ImageRect.height = height;
  PosX = PosY = 0;
  const DDRect whole{0, 0, width, height};
  AttachClipper(Surface.get(), 1, &whole);
  return true;
}

std::shared_ptr<video::Clipper> TextSprite::AttachClipper(DDSurface* surface, int32_t count, const DDRect* rects) {
  std::shared_ptr<video::Clipper> clipper;
  if (DirectDrawObject != nullptr) {
    if (DirectDrawObject->CreateClipper(0, clipper) != video::DD_OK) clipper = nullptr;
  } else {
    clipper = std::make_shared<video::Clipper>();
  }
  if (clipper) {
    // A negative count gives an empty list instead of a reversed range.
    const std::vector<DDRect> list(rects, rects + std::max(count, 0));
    if (surface != nullptr && clipper->SetClipList(list) == video::DD_OK) {
      if (surface->SetClipper(clipper) == video::DD_OK) {
        DebugPrint("Clipper 0.9");
        DebugPrint("End Attach Clipper");
        return clipper;
      }
      DebugPrint("Clipper 2");
    }
  }
  OutputDebugString(LastErrorText());
  return nullptr;
}

void TextSprite::SetFontMetrics(int32_t charWidth, int32_t charHeight, int32_t charsPerRow) {
  CharWidth = charWidth;
  CharHeight = charHeight;
  CharsPerRow = charsPerRow;
}

void TextSprite::SetText(const std::string& text) {
  Text = text;
  TextEnd = ImageRect.width + static_cast<int32_t>(Text.size()) * CharWidth;
}

void TextSprite::ScrollLeft(int32_t step) {
  ScrollX -= step;
  // For width 320 and ten characters of 16, TextEnd is 480, so the text restarts at 320 once
  // ScrollX drops below -160, when its last cell has left on the left.
  if (ScrollX < ImageRect.width - TextEnd) ScrollX = ImageRect.width;
  DrawTextAt(ScrollX);
}

void TextSprite::DrawGlyphs() { DrawTextAt(0); }

void TextSprite::DrawTextAt(int32_t x) {
  if (!Surface) return;
  Fill(static_cast<uint16_t>(BackgroundColor));
  // No cells without a font picture or a row length.
  if (!GlyphSurface || CharsPerRow <= 0) return;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const int32_t left = x + static_cast<int32_t>(i) * CharWidth;
    const DDRect dest{left, 0, left + CharWidth, ImageRect.height};
    const bool meets = std::max(dest.left, SourceRect.left) < std::min(dest.right, SourceRect.right) &&
                       std::max(dest.top, SourceRect.top) < std::min(dest.bottom, SourceRect.bottom);
    if (!meets) continue;
    const int32_t g = GlyphIndexOf(static_cast<unsigned char>(Text[i]));
    // With 10 cells per row, '0' (66) is column 6 of row 6. A space gives -33, which makes the
    // column or the row negative and so falls outside the picture.
    const int32_t col = g % CharsPerRow, row = g / CharsPerRow;
    // A cell outside the font picture fails to blit and leaves its place blank.
    const DDRect cell{col * CharWidth, row * CharHeight, col * CharWidth + CharWidth - 1,
                      row * CharHeight + CharHeight - 1};
    // The cell leaves out its last column and row and is stretched to CharWidth by the full sprite
    // height.
    Surface->Blt(&dest, GlyphSurface.get(), &cell, video::DDBLT_KEYSRC | video::DDBLT_WAIT);
  }
}
