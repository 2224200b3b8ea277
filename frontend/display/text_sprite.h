// TextSprite: a sprite that draws a text with a bitmap font, at rest or scrolling leftwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/display/sprite.h"

// The font picture's cell of a character: A-Z 0-25, ' , . : ( ) 26-31, a-z 33-58, 0-9 66-75,
// any other byte b gives b - 65 (negative below "A": no cell).
int32_t GlyphIndexOf(unsigned char c);

class TextSprite : public Sprite {
 public:
  TextSprite();
  ~TextSprite() override;

  // Loads the font picture into GlyphSurface (a missing one gives the 320 x 50 placeholder);
  // black is its transparent colour.
  bool Create(const std::string& fileName) override;
  // Makes the w x h Surface the text is drawn on, clipped to itself.
  bool CreateSurfaceSized(int32_t width, int32_t height);
  // Attaches a clip list of `count` rectangles to surface; the clipper, or null on failure.
  std::shared_ptr<ombrix::video::Clipper> AttachClipper(DDSurface* surface, int32_t count, const DDRect* rects);
  void SetFontMetrics(int32_t charWidth, int32_t charHeight, int32_t charsPerRow);
  void SetBackgroundColor(int32_t color) { BackgroundColor = color; }
  // Text and TextEnd (surface width + length x CharWidth).
  void SetText(const std::string& text);
  // Moves the text `step` pixels left (back to the right edge once it has wholly left) and
  // redraws it.
  void ScrollLeft(int32_t step);
  // Redraws the text from x = 0.
  void DrawGlyphs();

  int32_t CharWidth = 0;
  int32_t CharHeight = 0;
  int32_t CharsPerRow = 0;
  int32_t BackgroundColor = 255;
  std::string Text;
  int32_t ScrollX = 0;
  int32_t TextEnd = 0;
  std::unique_ptr<DDSurface> GlyphSurface;

 private:
  // Fills Surface with BackgroundColor and blits each glyph from x.
  void DrawTextAt(int32_t x);
};
