// Text on surfaces: faces by name, placement by the DrawText formats, clipping, rotation,
// extents, and the engine's text calls.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "frontend/display/display_engine.h"
#include "platform/video/text.h"
#include "tests/display/test_environment.h"

namespace video = ombrix::video;

namespace {

// Checks text by drawing it on blank surfaces and measuring where pixels changed. FindInk reduces
// a surface to the bounding box and count of its non-background pixels, and the tests compare that
// box with the layout rectangle, with GetTextExtent or with a second drawing. Exact glyph shapes
// are left out, so position checks allow a pixel or more for rounding and side bearings. The last
// test goes through the engine's own text calls, before set-up, while the surfaces are ready and
// after release.
struct Ink {
  // The start values lie beyond any surface, so the first ink pixel sets all four. On a blank
  // surface they remain, which is why tests look at count or allow for it.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right/bottom inclusive
  int count = 0;
};

Ink FindInk(const video::Surface& s, uint16_t background = 0) {
  Ink ink;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.PixelAt(x, y) != background) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
  return ink;
}

video::FontPtr Arial(int height, int escapement = 0) {
  video::FontSpec spec;
  spec.height = height;
  spec.face = "Arial";
  // Tenths of a degree: 900 is a quarter turn.
  spec.escapement = escapement;
  spec.quality = video::ANTIALIASED_QUALITY;
  return video::CreateFont(spec);
}

}  // namespace

TEST(Text, WindowsFacesResolveToInstalledMetricCompatibleFaces) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {
      {"Arial", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Tahoma", "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    video::ResolvedFace face = video::ResolveFontFace(c.face);
    EXPECT_EQ(face.family, c.family) << c.face;
    EXPECT_FALSE(face.file.empty());
  }
  // A face that does not exist still gives an installed one.
  // Impact where it is installed, else its stand-in: never fontconfig's "fantasy" substitute
  // (a dingbats face on many desktops).
  const std::string impact = video::ResolveFontFace("Impact").family;
  EXPECT_TRUE(impact == "Impact" || impact == "DejaVu Sans") << impact;
  // An unknown name must still lead to a font file.
  EXPECT_FALSE(video::ResolveFontFace("No Such Face 123").file.empty());
  EXPECT_EQ(video::ResolveFontFace("", 0, false, 0x22).family, "Liberation Sans");
}

TEST(Text, CellHeightAndExtentFollowTheFont) {
  auto font = Arial(20);
  video::TextSize size = video::GetTextExtent(*font, "Hello");
  EXPECT_EQ(size.cy, 20);  // a positive height is the cell height
  // The width depends on the installed font, so only a generous range is checked.
  EXPECT_GT(size.cx, 30);
  EXPECT_LT(size.cx, 70);
  EXPECT_EQ(video::GetTextExtent(*font, "").cx, 0);
  // A width argument scales the characters.
  video::FontSpec wide;
  wide.height = 20;
  wide.width = 20;
  wide.face = "Arial";
  // Asks for at least one and a half times the normal width, since an average character width does
  // not fix the exact sum.
  EXPECT_GT(video::GetTextExtent(*video::CreateFont(wide), "Hello").cx, size.cx * 3 / 2);
}

TEST(Text, LeftCentredAndRightTextLandsWhereTheFormatSays) {
  auto font = Arial(24);
  const video::Rect box{20, 10, 300, 50};
  const std::string text = "Ombrix";
  const int width = video::GetTextExtent(*font, text).cx;
  Ink ink[3];
  const uint32_t formats[3] = {video::DT_LEFT, video::DT_CENTER, video::DT_RIGHT};
  for (int i = 0; i < 3; ++i) {
    video::Surface s(320, 60);
    // DrawText takes the rectangle by non-const reference and writes to it when measuring, so each
    // run gets its own copy.
    video::Rect rect = box;
    video::DrawText(s, *font, text, rect, formats[i], video::TextStyle{0xFFFFFF});
    ink[i] = FindInk(s);
    ASSERT_GT(ink[i].count, 0);
    EXPECT_GE(ink[i].top, box.top);
  }
  // The same text moved: left starts at the box, centre by half the spare room, right ends
  // at the box's right edge.
  const int bearing = ink[0].left - box.left;
  EXPECT_GE(bearing, 0);
  EXPECT_LE(bearing, 3);
  // With a text width of 80, for example, the spare room is 200, so centred text starts at 120 and
  // right-aligned text at 220.
  EXPECT_NEAR(ink[1].left - bearing, box.left + (box.Width() - width) / 2, 1);
  EXPECT_NEAR(ink[2].left - bearing, box.right - width, 1);
  EXPECT_LE(ink[2].right, box.right - 1);
  EXPECT_EQ(ink[0].top, ink[1].top);
  EXPECT_EQ(ink[0].bottom, ink[2].bottom);
}

TEST(Text, VerticalCentringNeedsASingleLine) {
  auto font = Arial(20);
  video::Surface a(200, 100), b(200, 100);
  video::Rect rect{0, 0, 200, 100};
  video::DrawText(a, *font, "Mid", rect, video::DT_VCENTER | video::DT_SINGLELINE, video::TextStyle{0xFFFFFF});
  rect = {0, 0, 200, 100};
  video::DrawText(b, *font, "Mid", rect, video::DT_VCENTER, video::TextStyle{0xFFFFFF});
  // A 20-pixel line centred in 100 rows starts at 40, and the ink a little lower. Without
  // DT_SINGLELINE the line stays at the top.
  EXPECT_GT(FindInk(a).top, 35);
  EXPECT_LT(FindInk(b).top, 10);
}

TEST(Text, DrawTextClipsToItsRectangleAndWrapsAndMeasures) {
  auto font = Arial(20);
  video::Surface s(300, 100);
  // Columns 10 to 39 and rows 10 to 29 may be drawn on; the text is longer, so clipping has to cut
  // it.
  video::Rect rect{10, 10, 40, 30};
  video::DrawText(s, *font, "A long line of text", rect, video::DT_LEFT, video::TextStyle{0xFFFFFF});
  Ink ink = FindInk(s);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 39);
  EXPECT_LE(ink.bottom, 29);

  // The width is the limit for wrapping. The height can start at 0, because DT_CALCRECT measures
  // and writes the result back.
  video::Rect calc{0, 0, 100, 0};
  EXPECT_EQ(video::DrawText(s, *font, "one two three four", calc, video::DT_WORDBREAK | video::DT_CALCRECT,
                            video::TextStyle{}),
            40);  // two lines of 20
  EXPECT_LE(calc.right, 100);
  video::Rect lines{0, 0, 300, 0};
  // A carriage return with line feed is one break, so there are three lines of 20.
  EXPECT_EQ(video::DrawText(s, *font, "a\r\nb\nc", lines, video::DT_CALCRECT, video::TextStyle{}), 60);
}

TEST(Text, AmpersandsMarkAPrefixUnlessTurnedOff) {
  auto font = Arial(20);
  auto widthOf = [&](const std::string& text, uint32_t format) {
    // Nothing is drawn with DT_CALCRECT, so a 1 x 1 surface will do.
    video::Surface s(1, 1);
    video::Rect r{0, 0, 500, 0};
    video::DrawText(s, *font, text, r, format | video::DT_CALCRECT, video::TextStyle{});
    return r.Width();
  };
  // Two ampersands show as one, and a single one vanishes from the width. DT_NOPREFIX keeps it.
  EXPECT_EQ(widthOf("A&&B", 0), video::GetTextExtent(*font, "A&B").cx);
  EXPECT_EQ(widthOf("A&B", 0), video::GetTextExtent(*font, "AB").cx);
  EXPECT_EQ(widthOf("A&B", video::DT_NOPREFIX), video::GetTextExtent(*font, "A&B").cx);
}

TEST(Text, ValidUtf8WithAMultiByteSequenceIsShownAsUtf8ElseAsWindows1252) {
  auto font = Arial(20);
  // Collects the whole picture, because two different characters can have the same width.
  auto pixels = [&](std::string_view text) {
    video::Surface s(200, 30);
    video::TextOut(s, *font, 0, 0, text, video::TextStyle{0xFFFFFF});
    std::vector<uint16_t> all;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) all.push_back(s.PixelAt(x, y));
    return all;
  };
  struct Case {
    const char* text;
    const char* sameAs;  // Windows-1252 bytes of the same characters
  } cases[] = {
      {"Pok\xC3\xA9mon", "Pok\xE9mon"},                      // UTF-8
      {"\xE2\x82\xAC 5", "\x80 5"},                         // a three-byte sequence
      {"Pok\xE9mon \xC3\xA9", "Pok\xE9mon \xC3\xA9"},       // one byte outside UTF-8: all 1252
      {"\xC0\xAF", "\xC0\xAF"},                             // an overlong form is no UTF-8
      {"\xED\xA0\x80", "\xED\xA0\x80"},                     // nor a surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(video::GetTextExtent(*font, c.text).cx, video::GetTextExtent(*font, c.sameAs).cx) << c.text;
    EXPECT_TRUE(pixels(c.text) == pixels(c.sameAs)) << c.text;
  }
}

TEST(Text, EscapementTurnsTheTextCounterClockwise) {
  auto upright = Arial(20), turned = Arial(20, 900);
  video::Surface a(200, 200), b(200, 200);
  video::TextOut(a, *upright, 100, 100, "Turn", video::TextStyle{0xFFFFFF});
  video::TextOut(b, *turned, 100, 100, "Turn", video::TextStyle{0xFFFFFF});
  Ink flat = FindInk(a), up = FindInk(b);
  EXPECT_GT(flat.right - flat.left, flat.bottom - flat.top);
  EXPECT_GT(up.bottom - up.top, up.right - up.left);
  // Reads upward from the reference point, the cell to its right.
  EXPECT_LE(up.bottom, 100);
  EXPECT_GE(up.left, 100);
  // The height of the turned ink is the width of the flat ink, give or take rounding.
  EXPECT_NEAR(up.bottom - up.top, flat.right - flat.left, 2);
}

TEST(Text, ColoursAreBgrAndOpaqueFillsTheCell) {
  video::FontSpec spec;
  spec.height = 16;
  // Without smoothing a pixel has either the full text colour or none, so exact colour checks are
  // possible.
  spec.quality = video::NONANTIALIASED_QUALITY;
  auto font = video::CreateFont(spec);
  video::Surface s(100, 30);
  video::TextOut(s, *font, 2, 2, "I", video::TextStyle{0x0000FF});
  Ink ink = FindInk(s);
  ASSERT_GT(ink.count, 0);
  EXPECT_EQ(s.PixelAt(ink.left, (ink.top + ink.bottom) / 2), 0xF800);  // red
  video::Surface o(100, 30);
  video::TextOut(o, *font, 2, 2, "I", video::TextStyle{0x0000FF, true, 0xFF0000});
  EXPECT_EQ(o.PixelAt(2, 2), 0x001F);  // the cell's corner in the blue background
  // The cell starts at y = 2 and is 16 high, so it ends with row 17.
  EXPECT_EQ(o.PixelAt(2, 2 + 16), 0);  // below the cell
}

TEST(Text, EngineTextCallsDrawOnlyWhileSurfacesAreReady) {
  DisplayEngineType engine;
  engine.DrawTextOnSurface(0, 0, "nothing", 8, 8, 0xFFFFFF);  // no surfaces: no crash
  engine.UseFlipChain = false;
  ASSERT_TRUE(engine.InitDirectDraw(200, 60, 16, 0x0C));
  engine.DrawTextInBox(DisplayEngineType::Rect{0, 0, 200, 60}, "Right", 0, 20, 0xFFFFFF, 0, 0,
                       video::DT_RIGHT, "Arial", 4);
  Ink ink = FindInk(*engine.BackSurface);
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.right, 195);
  // The box ends at 200, exclusive, so 199 is the last column that can hold ink.
  EXPECT_LE(ink.right, 199);

  // Ink of the previous text would otherwise widen the box that FindInk measures next.
  engine.ClearBackSurface(0);
  auto font = engine.CreateTextFont(0, 20, 0, 0, "Arial", 5);
  // Only borrows the font; the local variable keeps it alive during the call.
  engine.DrawTextWithFont(font.get(), DisplayEngineType::Rect{0, 0, 200, 60}, "Centre", 0xFFFFFF,
                          video::DT_CENTER);
  ink = FindInk(*engine.BackSurface);
  EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);

  engine.ClearBackSurface(0);
  engine.ReleaseSurfaces();
  // Called after the release, when there is no back surface to draw on.
  engine.DrawTextLine(0, 0, "nothing", 0, 20, 0xFFFFFF, 0, 0, "Arial", 4);
}
