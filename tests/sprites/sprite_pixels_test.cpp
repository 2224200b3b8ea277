// Pixel tables of the RGB565 sprite kernels: blends, mask table, rotation, quarter turns.
#include "frontend/display/sprite_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A picture with its own exactly sized memory; each row has `pad` guard pixels after it that
// no kernel may touch.
struct Picture {
  int W, H, Pad;
  std::vector<uint16_t> Px;
  static constexpr uint16_t kGuard = 0xBEEF;

  // The whole memory starts as guard pixels, then just the visible W columns get `fill`, which
  // leaves the padding as kGuard.
  Picture(int w, int h, uint16_t fill = 0, int pad = 1) : W(w), H(h), Pad(pad), Px((w + pad) * h, kGuard) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = fill;
  }
  uint16_t& At(int x, int y) { return Px[y * (W + Pad) + x]; }
  // The stride is in bytes and includes the padding. The result points into Px, so it is valid
  // only while this Picture lives.
  PixelBuffer Buf() { return {reinterpret_cast<uint8_t*>(Px.data()), (W + Pad) * 2, W, H}; }
  bool GuardsIntact() const {
    for (int y = 0; y < H; ++y)
      for (int x = W; x < W + Pad; ++x)
        if (Px[y * (W + Pad) + x] != kGuard) return false;
    return true;
  }
};

// Nothing is masked, so r and b must be within 0..31 and g within 0..63, or a channel spills into
// its neighbour.
uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
int R(uint16_t p) { return p >> 11; }
int G(uint16_t p) { return (p >> 5) & 63; }
int B(uint16_t p) { return p & 31; }

// Rounds down, where plain C++ division rounds towards zero: -1 gives -1, not 0, and -256 gives
// exactly -1. Negative differences occur whenever the source channel is darker than the target.
int FloorDiv256(int v) { return v >= 0 ? v / 256 : -((-v + 255) / 256); }

// The formulas as written, one channel at a time.
uint16_t RefSingle(uint16_t s, uint16_t d, int a) {
  auto ch = [&](int sc, int dc) { return dc + FloorDiv256((sc - dc) * a); };
  return Rgb(ch(R(s), R(d)), ch(G(s), G(d)), ch(B(s), B(d)));
}
// The blend for pixels handled in pairs. Adding 64 keeps the difference positive, as it is at
// least -63, and a / 4 takes that bias out again. White over black at 255: (31 + 64) * 255 / 256 =
// 94, minus 63, gives 31. At 256 the bias cancels exactly and the result is the source.
uint16_t RefPair(uint16_t s, uint16_t d, int a) {
  auto ch = [&](int sc, int dc) { return dc + FloorDiv256((sc - dc + 64) * a) - a / 4; };
  return Rgb(ch(R(s), R(d)), ch(G(s), G(d)), ch(B(s), B(d)));
}

TEST(BlendAlpha, WhiteOverBlackTable) {
  // Alpha 255: pairs reach the top of each channel, the odd first pixel one step less.
  struct Case {
    int w;
    int col;
    int r, g, b;
  } cases[] = {{3, 0, 30, 62, 30}, {3, 1, 31, 63, 31}, {3, 2, 31, 63, 31}, {2, 0, 31, 63, 31},
               {1, 0, 30, 62, 30}, {17, 0, 30, 62, 30}, {17, 16, 31, 63, 31}, {16, 0, 31, 63, 31}};
  for (const Case& c : cases) {
    Picture src(c.w, 1, 0xFFFF), dst(c.w, 1, 0);
    BlendAlpha565(src.Buf(), dst.Buf(), 0, 0, c.w, 1, 255, {});
    const uint16_t p = dst.At(c.col, 0);
    EXPECT_EQ(R(p), c.r) << c.w << "," << c.col;
    EXPECT_EQ(G(p), c.g) << c.w << "," << c.col;
    EXPECT_EQ(B(p), c.b) << c.w << "," << c.col;
  }
}

TEST(BlendAlpha, EndsCopyAndKeepAndAlphaIsBounded) {
  const uint16_t s = Rgb(20, 40, 10), d = Rgb(3, 5, 7);
  struct Case {
    int alpha;
    // Alpha above 256 acts like 256, a plain copy, and below 0 like 0, which keeps the target.
    uint16_t want;
  } cases[] = {{256, s}, {1000, s}, {0, d}, {-5, d}};
  for (const Case& c : cases) {
    // Covers a lone pixel, a single pair, and a lone pixel followed by eight more.
    for (int w : {1, 2, 9}) {
      Picture src(w, 2, s), dst(w, 2, d);
      BlendAlpha565(src.Buf(), dst.Buf(), 0, 0, w, 2, c.alpha, {});
      for (int x = 0; x < w; ++x) EXPECT_EQ(dst.At(x, 1), c.want) << c.alpha << " w" << w;
    }
  }
}

TEST(BlendAlpha, ColourKeyLeavesTargetInPairsAndAlone) {
  const uint16_t key = Rgb(31, 0, 31), d = Rgb(1, 2, 3), s = Rgb(10, 20, 30);
  // The odd width leaves column 0 alone, so the pairs start at column 1 and the opaque pixel at 4
  // shares its pair with a keyed one. The key must therefore work per pixel, not per pair.
  Picture src(11, 1, key), dst(11, 1, d);
  src.At(4, 0) = s;  // one opaque pixel inside a pair and inside an 8-pixel run
  BlendAlpha565(src.Buf(), dst.Buf(), 0, 0, 11, 1, 256, {true, key});
  for (int x = 0; x < 11; ++x) EXPECT_EQ(dst.At(x, 0), x == 4 ? s : d) << x;
  // Without the key flag the key colour blends like any other.
  BlendAlpha565(src.Buf(), dst.Buf(), 0, 0, 11, 1, 256, {false, key});
  EXPECT_EQ(dst.At(0, 0), key);
}

// Clipped blends write exactly the visible part of the unclipped result, never outside.
TEST(BlendAlpha, MatchesFormulasAndClipsOnEverySide) {
  // The fixed seed makes a failing iteration repeatable.
  std::mt19937 rng(7);
  const int tw = 23, th = 13;
  for (int iter = 0; iter < 300; ++iter) {
    const int w = 1 + rng() % 30, h = 1 + rng() % 9;
    // The cast to int comes before the subtraction so that the result can be negative. The range
    // places some pictures wholly off the target.
    const int x = static_cast<int>(rng() % 60) - 30, y = static_cast<int>(rng() % 30) - 15;
    const int a = rng() % 257;
    const bool useKey = rng() % 2;
    Picture src(w, h), dst(tw, th);
    // About a quarter of the pixels get the key colour; purely random values would rarely hit it.
    for (auto& p : src.Px) p = (rng() % 4 == 0) ? 0x1234 : static_cast<uint16_t>(rng());
    for (int yy = 0; yy < th; ++yy)
      for (int xx = 0; xx < tw; ++xx) dst.At(xx, yy) = static_cast<uint16_t>(rng());
    Picture want = dst;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const int tx = x + c, ty = y + r;
        if (tx < 0 || ty < 0 || tx >= tw || ty >= th) continue;
        const uint16_t s = src.At(c, r);
        if (useKey && s == 0x1234) continue;
        uint16_t& d = want.At(tx, ty);
        // Which formula applies depends on the full width and the source column, not on what is
        // visible. With w = 5 and x = -1, column 0 is clipped away and the first visible pixel
        // still uses the pair formula.
        d = ((w & 1) && c == 0) ? RefSingle(s, d, a) : RefPair(s, d, a);
      }
    BlendAlpha565(src.Buf(), dst.Buf(), x, y, w, h, a, {useKey, 0x1234});
    // Compares all of the memory, so a changed guard pixel fails here as well.
    ASSERT_EQ(dst.Px, want.Px) << "w" << w << " h" << h << " at " << x << "," << y << " a" << a;
  }
}

TEST(BlendAlpha, AreaLargerThanSourceReadsOnlyTheSource) {
  Picture src(4, 3, 0xFFFF), dst(20, 20, 0);
  // The 10 x 10 area is cut to the 4 x 3 source, so the last pixel written is (2 + 3, 2 + 2) = (5,
  // 4).
  BlendAlpha565(src.Buf(), dst.Buf(), 2, 2, 10, 10, 256, {});
  EXPECT_EQ(dst.At(5, 4), 0xFFFF);
  EXPECT_EQ(dst.At(6, 4), 0);
  EXPECT_EQ(dst.At(5, 5), 0);
  EXPECT_TRUE(dst.GuardsIntact());
}

TEST(MaskAlpha, BlueChannelTable) {
  // The 32 blue levels are spread over 0 to 255 in steps of 8 or 9; a plain b * 8 would stop at
  // 248. Red and green are at full strength in the check below, so they must not count.
  const int want[32] = {0,   8,   16,  24,  32,  41,  49,  57,  65,  74,  82,  90,  98,  106, 115, 123,
                        131, 139, 148, 156, 164, 172, 181, 189, 197, 205, 213, 222, 230, 238, 246, 255};
  for (int b = 0; b < 32; ++b) EXPECT_EQ(MaskAlphaOf(Rgb(31, 63, b)), want[b]) << b;
  Picture mask(3, 2, 0xFFFF);
  mask.At(1, 0) = 0;
  std::vector<uint8_t> table;
  BuildMaskAlpha565(mask.Buf(), 3, 2, table);
  // One entry per pixel, row by row without the padding, so the black pixel at (1, 0) is entry 1.
  EXPECT_EQ(table, (std::vector<uint8_t>{255, 0, 255, 255, 255, 255}));
  table.clear();
  BuildMaskAlpha565(mask.Buf(), 5, 4, table);  // larger than the mask: only what exists
  EXPECT_EQ(table.size(), 6u);
}

TEST(BlendMasked, ThresholdsKeyAndTableEnd) {
  const uint16_t s = Rgb(31, 63, 31), d = Rgb(0, 0, 0), key = Rgb(0, 63, 0);
  struct Case {
    int a;
    uint16_t src;
    uint16_t want;
  } cases[] = {
      {10, s, d},   {11, s, RefSingle(s, d, 11)}, {244, s, RefSingle(s, d, 244)},
      {245, s, s},  {255, key, key},              {128, key, d},
      {0, s, d},
  };
  for (const Case& c : cases) {
    for (int w : {1, 12}) {  // scalar and eight-wide paths
      Picture src(w, 1, c.src), dst(w + 2, 3, d);
      std::vector<uint8_t> table(w, static_cast<uint8_t>(c.a));
      // Placed at (1, 1) because row 0 and column 0 of the target are not written.
      BlendMasked565(src.Buf(), dst.Buf(), 1, 1, w, 1, table, key, 100, 100);
      for (int x = 0; x < w; ++x) EXPECT_EQ(dst.At(1 + x, 1), c.want) << c.a << " w" << w;
    }
  }
  // Past the table's end the alpha is 255 (copy).
  Picture src(10, 2, s), dst(12, 4, d);
  // 13 entries for 20 pixels. Target (3, 2) is source column 2 of row 1, so j = 1 * 10 + 2 = 12,
  // the last entry; its right-hand neighbour is already past the end.
  std::vector<uint8_t> table(13, 0);
  BlendMasked565(src.Buf(), dst.Buf(), 1, 1, 10, 2, table, key, 100, 100);
  EXPECT_EQ(dst.At(3, 2), d);   // j = 12
  EXPECT_EQ(dst.At(4, 2), s);   // j = 13
  EXPECT_EQ(dst.At(10, 2), s);
}

TEST(BlendMasked, MatchesTheRulesWhereverPlaced) {
  std::mt19937 rng(11);
  const int tw = 21, th = 12;
  for (int iter = 0; iter < 300; ++iter) {
    const int w = 1 + rng() % 30, h = 1 + rng() % 8;
    const int x = static_cast<int>(rng() % 50) - 25, y = static_cast<int>(rng() % 24) - 12;
    // The clip may be zero or larger than the target, so the smaller of the two has to count.
    const int clipW = rng() % 30, clipH = rng() % 16;
    Picture src(w, h), dst(tw, th);
    for (auto& p : src.Px) p = (rng() % 5 == 0) ? 0x0F0F : static_cast<uint16_t>(rng());
    for (int yy = 0; yy < th; ++yy)
      for (int xx = 0; xx < tw; ++xx) dst.At(xx, yy) = static_cast<uint16_t>(rng());
    // The size runs from 0 to w * h + 4, which covers empty, short, exact and overlong tables.
    std::vector<uint8_t> table(rng() % (w * h + 5));
    for (auto& a : table) a = static_cast<uint8_t>(rng());
    Picture want = dst;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const int tx = x + c, ty = y + r;
        if (!(tx > 0 && tx < std::min(clipW, tw) && ty > 0 && ty < std::min(clipH, th))) continue;
        const std::size_t j = static_cast<std::size_t>(r) * w + c;
        const int a = j < table.size() ? table[j] : 255;
        const uint16_t s = src.At(c, r);
        uint16_t& d = want.At(tx, ty);
        if (a <= 10) continue;
        // Copying is decided before the key is looked at, so key pixels are copied too at high
        // alpha.
        if (a >= 245) d = s;
        else if (s != 0x0F0F) d = RefSingle(s, d, a);
      }
    BlendMasked565(src.Buf(), dst.Buf(), x, y, w, h, table, 0x0F0F, clipW, clipH);
    ASSERT_EQ(dst.Px, want.Px) << "w" << w << " h" << h << " at " << x << "," << y;
  }
}

TEST(BlendMasked, NeverWritesRowOrColumnZeroOrPastClip) {
  const uint16_t s = 0xFFFF;
  Picture src(30, 30, s), dst(10, 8, 0);
  std::vector<uint8_t> table(900, 255);
  // The clip height of 1000 is bounded by the 8 rows of the target, while the clip width of 7 cuts
  // inside it, so x = 1..6 and y = 1..7 are written.
  BlendMasked565(src.Buf(), dst.Buf(), -5, -5, 30, 30, table, 1, 7, 1000);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(dst.At(x, y), (x > 0 && x < 7 && y > 0) ? s : 0) << x << "," << y;
  EXPECT_TRUE(dst.GuardsIntact());
  // The running index counts pixels outside the clip: pixel j = row * w + col.
  Picture src2(12, 2, s), dst2(20, 5, 0);
  std::vector<uint8_t> t2(24, 0);
  t2[12 + 3] = 255;  // row 1, col 3
  // At x = -2, source column 3 lands on column 1, and row 1 lands on y = 2. Counting only visible
  // pixels would pick another table entry.
  BlendMasked565(src2.Buf(), dst2.Buf(), -2, 1, 12, 2, t2, 1, 100, 100);
  EXPECT_EQ(dst2.At(1, 2), s);
  EXPECT_EQ(dst2.At(2, 2), 0);
}

TEST(Rotate, NinetyDegreesOnThreeByThree) {
  const float cs = static_cast<float>(std::cos(90 * 3.14159265358979323846 / 180));
  const float sn = static_cast<float>(std::sin(90 * 3.14159265358979323846 / 180));
  Picture copy(3, 3, 0);
  const uint16_t A = 0x1111;
  copy.At(0, 0) = A;
  // Marks the last row and column, which must not be stamped at all. The other pixels, apart from
  // A, are 0, the key colour passed below, and so leave no trace.
  for (int i = 0; i < 3; ++i) copy.At(2, i) = copy.At(i, 2) = 0x2222;  // last row and column
  Picture dst(20, 20, 0);
  RotateStamp565(copy.Buf(), dst.Buf(), 10, 10, cs, sn, 0, 20, 20);
  // (0, 0) lands at (12, 10) with its four neighbours.
  for (auto [x, y] : {std::pair{12, 10}, {11, 10}, {13, 10}, {12, 11}, {12, 9}}) EXPECT_EQ(dst.At(x, y), A) << x << "," << y;
  for (const auto& p : dst.Px) EXPECT_NE(p, 0x2222);
}

TEST(Rotate, OffTargetAndTooLargeClipStayInside) {
  std::mt19937 rng(3);
  for (int iter = 0; iter < 200; ++iter) {
    const int w = 2 + rng() % 40, h = 2 + rng() % 40;
    Picture copy(w, h, 0x7777), dst(17, 11, 0);
    const int deg = rng() % 360;
    const double rad = deg * 3.14159265358979323846 / 180;
    // The 1920 x 1080 clip is far larger than the 17 x 11 target, so the kernel has to bound it by
    // the target itself.
    RotateStamp565(copy.Buf(), dst.Buf(), static_cast<int>(rng() % 50) - 25, static_cast<int>(rng() % 40) - 20,
                   static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)), 0, 1920, 1080);
    ASSERT_TRUE(dst.GuardsIntact());
    // Border rows and columns outside 1 < t < clip - 1 of the (bounded) clip are stamped at most
    // as neighbours, never beyond the target.
  }
}

TEST(QuarterTurn, FourByTwoBothWays) {
  // 4 x 2 picture, pixel value 10 * y + x + 1.
  Picture src(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.At(x, y) = 10 * y + x + 1;
  Picture cw(2, 4), ccw(2, 4);
  QuarterTurn565(src.Buf(), cw.Buf(), true);
  QuarterTurn565(src.Buf(), ccw.Buf(), false);
  // Clockwise: the top-left pixel ends at the top right.
  const int wantCw[4][2] = {{11, 1}, {12, 2}, {13, 3}, {14, 4}};
  const int wantCcw[4][2] = {{4, 14}, {3, 13}, {2, 12}, {1, 11}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(cw.At(x, y), wantCw[y][x]) << x << "," << y;
      EXPECT_EQ(ccw.At(x, y), wantCcw[y][x]) << x << "," << y;
    }
  Picture small(1, 1, 0);  // a target too small gets only what fits
  QuarterTurn565(src.Buf(), small.Buf(), true);
  // The one pixel that fits is the top left of the turned picture, which was the bottom left of
  // the source.
  EXPECT_EQ(small.At(0, 0), 11);
  EXPECT_TRUE(small.GuardsIntact());
}

}  // namespace
