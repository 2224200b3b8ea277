// TextSprite (bitmap-font texts, scrolling) and ListTextSprite (quarter-turned pictures).
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/text_sprite.h"
#include "tests/sprites/sprite_test_support.h"

#include <cerrno>
#include <cstring>

namespace {

using namespace sprite_test;
namespace video = ombrix::video;

TEST(GlyphIndex, FontPictureOrder) {
  struct Case {
    char c;
    int32_t index;
  } cases[] = {{'A', 0},  {'Z', 25}, {'\'', 26}, {',', 27}, {'.', 28}, {':', 29}, {'(', 30}, {')', 31},
               {'a', 33}, {'z', 58}, {'0', 66},  {'9', 75}, {'[', 26}, {'{', 58}, {' ', -33}, {'!', -32},
               {'-', -20}};
  for (const Case& c : cases) EXPECT_EQ(GlyphIndexOf(static_cast<unsigned char>(c.c)), c.index) << c.c;
}

// A font of 3 cells per row, 4 x 4 cells; cell g is filled with colour 0x100 + g except its
// last column and row (outside the cut cell), which are 0xEEEE.
class TextSpriteTest : public SpriteTest {
 protected:
  static constexpr int kCell = 4, kPerRow = 3, kRows = 12;  // cells 0..35
  static uint16_t FontPixel(int x, int y) {
    if (x % kCell == kCell - 1 || y % kCell == kCell - 1) return 0xEEEE;
    return static_cast<uint16_t>(0x100 + (y / kCell) * kPerRow + x / kCell);
  }
  void Load(TextSprite& t, int width, int height) {
    const std::string font = WritePicture("font.png", kCell * kPerRow, kCell * kRows, FontPixel);
    t.LoadByName(nullptr, font, nullptr, false);
    t.SetFontMetrics(kCell, kCell, kPerRow);
    ASSERT_TRUE(t.CreateSurfaceSized(width, height));
  }
  // The glyph colour in each CharWidth column of the row y = 0 (0 for the background).
  static std::vector<int> Columns(const TextSprite& t) {
    std::vector<int> out;
    for (int x = 0; x < t.Surface->Width(); ++x) out.push_back(t.Surface->PixelAt(x, 0) == 255 ? 0 : t.Surface->PixelAt(x, 0));
    return out;
  }
};

TEST_F(TextSpriteTest, GlyphsAtRestAndBlanks) {
  TextSprite t;
  Load(t, 16, 4);
  EXPECT_EQ(t.GlyphSurface->Width(), 12);
  EXPECT_EQ(t.ShownWidth, 16);
  EXPECT_EQ(t.ScrollX, 16);
  t.SetText("B -Z");  // B = 1, blank, "-" (no cell), Z = 25 (row 8)
  t.DrawGlyphs();
  // The 3 x 3 cut cell is stretched to 4 x 4: the 0xEEEE edge never shows.
  const std::vector<int> want = {0x101, 0x101, 0x101, 0x101, 0, 0, 0, 0, 0, 0, 0, 0, 0x119, 0x119, 0x119, 0x119};
  EXPECT_EQ(Columns(t), want);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(t.Surface->PixelAt(0, y), 0x101) << y;
}

TEST_F(TextSpriteTest, GlyphsOutsideTheFontAndOffTheEdges) {
  TextSprite t;
  Load(t, 10, 6);
  // "9" is cell 75 (row 25: beyond the 12 rows), "z" cell 58 (row 19): both outside.
  t.SetText("9z");
  t.DrawGlyphs();
  EXPECT_EQ(Columns(t), std::vector<int>(10, 0));
  // Hanging off the left and right edges: only the visible part, the mapping kept.
  t.SetText("ABC");
  t.ScrollX = -2;
  t.ScrollLeft(0);
  const std::vector<int> want = {0x100, 0x100, 0x101, 0x101, 0x101, 0x101, 0x102, 0x102, 0x102, 0x102};
  EXPECT_EQ(Columns(t), want);
  t.ScrollX = 7;
  t.ScrollLeft(0);
  EXPECT_EQ(Columns(t), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0x100, 0x100, 0x100}));
  // Taller than the cells: stretched over the surface height.
  EXPECT_EQ(t.Surface->PixelAt(8, 5), 0x100);
  // Metrics that name no cell at all draw nothing and do not fail.
  t.SetFontMetrics(4, 4, 0);
  t.DrawGlyphs();
  t.SetFontMetrics(-4, 100, 3);
  t.DrawGlyphs();
  EXPECT_EQ(Columns(t), std::vector<int>(10, 0));
}

TEST_F(TextSpriteTest, ScrollComesBackFromTheRight) {
  TextSprite t;
  Load(t, 100, 4);
  t.SetFontMetrics(10, 4, kPerRow);
  t.SetText("AB");
  EXPECT_EQ(t.TextEnd, 120);
  for (int i = 0; i < 12; ++i) t.ScrollLeft(10);
  EXPECT_EQ(t.ScrollX, -20);
  t.ScrollLeft(10);
  EXPECT_EQ(t.ScrollX, 100);
}

TEST_F(TextSpriteTest, MissingFontIsAPlaceholderGlyphSurface) {
  TextSprite t;
  t.LoadByName(nullptr, (dir_ / "nofont.png").string(), nullptr, false);
  EXPECT_TRUE(t.IsLoadFailed());
  ASSERT_TRUE(t.GlyphSurface);
  EXPECT_EQ(t.GlyphSurface->Width(), 320);
  EXPECT_EQ(t.GlyphSurface->Height(), 50);
  EXPECT_FALSE(t.Surface);
  t.SetFontMetrics(8, 8, 40);
  ASSERT_TRUE(t.CreateSurfaceSized(64, 8));
  t.SetText("AAAA");
  t.DrawGlyphs();
  // Cell A of the placeholder: its frame (black, transparent) and white inside.
  EXPECT_EQ(t.Surface->PixelAt(0, 0), 255);
  EXPECT_EQ(t.Surface->PixelAt(3, 3), 0xFFFF);
  EXPECT_NE(ReadDebugLog().find("Clipper 0.9\r\nEnd Attach Clipper\r\n"), std::string::npos);
}

TEST_F(TextSpriteTest, AttachClipperFailureWritesTheLastErrorText) {
  TextSprite t;
  const DDRect whole{0, 0, 8, 8};
  errno = EINVAL;
  EXPECT_EQ(t.AttachClipper(nullptr, 1, &whole), nullptr);
  EXPECT_NE(ReadDebugLog().find(std::string(std::strerror(EINVAL)) + "\r\n"), std::string::npos);
}

class ListTextSpriteTest : public SpriteTest {};

TEST_F(ListTextSpriteTest, QuarterTurnsOfAPicture) {
  // 4 x 2 picture, pixel 10 * y + x + 1.
  const std::string path = WritePicture("q.png", 4, 2, [](int x, int y) { return static_cast<uint16_t>(10 * y + x + 1); });
  struct Case {
    int orientation;
    uint16_t want[4][2];
  } cases[] = {{2, {{11, 1}, {12, 2}, {13, 3}, {14, 4}}}, {3, {{4, 14}, {3, 13}, {2, 12}, {1, 11}}}};
  for (const Case& c : cases) {
    ListTextSprite s;
    s.SetTextMode(c.orientation);
    s.Load(nullptr, path, nullptr);
    ASSERT_TRUE(s.Surface);
    EXPECT_FALSE(s.UnturnedSurface);
    EXPECT_EQ(s.ImageRect.width, 2);
    EXPECT_EQ(s.ImageRect.height, 4);
    EXPECT_EQ(s.SourceRect, (DDRect{0, 0, 2, 4}));
    EXPECT_EQ(s.ShownWidth, 2);
    EXPECT_EQ(s.ShownHeight, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(s.Surface->PixelAt(x, y), c.want[y][x]) << c.orientation;
  }
  ListTextSprite upright;
  upright.Load(nullptr, path, nullptr);
  ASSERT_TRUE(upright.Surface);
  EXPECT_EQ(upright.Surface->Width(), 4);
  EXPECT_EQ(upright.Surface->PixelAt(3, 1), 14);
}

TEST_F(ListTextSpriteTest, CopyOfASurfaceAndMissingPicture) {
  DDSurface source(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.Row(y)[x] = static_cast<uint16_t>(10 * y + x + 1);
  ListTextSprite s;
  s.SetTextMode(1);  // InitEmpty turns counter-clockwise for 1
  s.InitEmpty(&source, nullptr, nullptr);
  ASSERT_TRUE(s.Surface);
  EXPECT_EQ(s.Name, "EMPTY");
  EXPECT_EQ(s.Surface->Width(), 2);
  EXPECT_EQ(s.Surface->PixelAt(0, 0), 3);
  EXPECT_EQ(s.Surface->PixelAt(1, 2), 11);

  ListTextSprite missing;
  missing.SetTextMode(2);
  missing.Load(nullptr, (dir_ / "gone.png").string(), nullptr);
  EXPECT_TRUE(missing.IsLoadFailed());
  EXPECT_FALSE(missing.Surface);
  missing.Draw();

  // Deleted through a Sprite pointer, a derived sprite frees its own surfaces too.
  std::unique_ptr<Sprite> owner = std::make_unique<ListTextSprite>();
  static_cast<ListTextSprite&>(*owner).InitEmpty(&source, nullptr, nullptr);
  owner.reset();
}

}  // namespace
