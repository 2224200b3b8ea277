// Blits through every fast path (row copy, keyed 8-pixel loop, column table) against a plain
// per-pixel reference, and the steady state of blits and text drawing without allocations.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/surface.h"
#include "platform/video/text.h"

namespace video = ombrix::video;
using video::Rect;

namespace {

// Raised by the replaced operator new at the end of the file and read as a difference by
// AllocationsDuring. It is atomic because any thread may allocate, and its initial value is a
// constant, so allocations made by static initialisers before main already find it set.
std::atomic<long> allocations{0};

// Pixels that exercise the key's range ends as well as ordinary values.
uint16_t SourcePixel(int x, int y, uint32_t seed) {
  static constexpr uint16_t kSpecial[] = {0, 1, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF,
                                          0x0FFF, 0x1000, 0x1001, 0x0F00};
  // Unsigned arithmetic wraps, so the same x, y and seed give the same pixel, and a test can
  // rebuild a surface by filling it with the same seed.
  uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
  h ^= seed;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // About one pixel in three comes from the table, so key ends such as 0x1000 meet exact hits and
  // the values next to them.
  if (h % 3 == 0) return kSpecial[(h >> 8) % std::size(kSpecial)];
  return static_cast<uint16_t>(h >> 8);
}

void FillPattern(video::Surface& s, uint32_t seed) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = SourcePixel(x, y, seed);
}

using Pixels = std::vector<std::vector<uint16_t>>;

// Copies the pixels out, so the result stays as it was when a later blit changes the surface.
Pixels Snapshot(const video::Surface& s) {
  Pixels p(static_cast<size_t>(s.Height()));
  for (int y = 0; y < s.Height(); ++y) p[y].assign(s.Row(y), s.Row(y) + s.Width());
  return p;
}

// Filled by position in Cases(), so the order of the fields matters; a row may stop after key and
// take the defaults. Rectangles are half-open: {4, 4, 5, 5} is a single pixel.
struct Case {
  const char* name;
  int srcW, srcH, dstW, dstH;
  Rect sr, dr;
  std::vector<Rect> clips;         // empty: no clipper (dr must lie inside)
  std::optional<video::ColorKey> key;
  uint32_t effects = 0;            // DDBLTFX_* mirrors
  bool self = false;               // source is the destination
};

// The destination after the blit, pixel by pixel: nearest-neighbour, mirrors, key, clip list.
Pixels Reference(const Pixels& before, const Pixels& src, const Case& c) {
  // Starts from the old destination, so pixels outside the rectangle, clipped away or matching the
  // key keep their value.
  Pixels out = before;
  const int64_t sw = c.sr.Width(), sh = c.sr.Height(), dw = c.dr.Width(), dh = c.dr.Height();
  for (int y = 0; y < c.dstH; ++y)
    for (int x = 0; x < c.dstW; ++x) {
      if (x < c.dr.left || x >= c.dr.right || y < c.dr.top || y >= c.dr.bottom) continue;
      // The clip rectangles form a union, and a pixel in two of them is still decided once.
      // Without any, the whole destination counts as inside.
      bool inside = c.clips.empty();
      for (const Rect& r : c.clips)
        inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (!inside) continue;
      // Scaling counts from the unclipped rectangle, so clipping never shifts the picture: with
      // dr.left -5 and no stretch, x 0 reads u 5. Division rounds down: 7 source pixels over 37
      // give u 0 at offset 5 and u 1 at offset 6. The skip above keeps the offsets from being
      // negative.
      int64_t u = (x - c.dr.left) * sw / dw, v = (y - c.dr.top) * sh / dh;
      // Mirroring follows the scaling, and the order shows when the ratio is uneven: with 12
      // pixels stretched to 27, offset 2 gives u 0 and then 11, while mirroring the offset first
      // would give 10.
      if (c.effects & video::DDBLTFX_MIRRORLEFTRIGHT) u = sw - 1 - u;
      if (c.effects & video::DDBLTFX_MIRRORUPDOWN) v = sh - 1 - v;
      const uint16_t p = src[c.sr.top + v][c.sr.left + u];
      // Both key ends are inclusive and compared at full width. A high end of 0x1FFFF therefore
      // keys 0xFFFE and 0xFFFF, while a low end of 0x10000, or a low end above the high one, keys
      // nothing.
      if (c.key && p >= c.key->low && p <= c.key->high) continue;
      out[y][x] = p;
    }
  return out;
}

std::vector<Case> Cases() {
  using K = video::ColorKey;
  // Larger than the destinations it is used with, so the blit runs with a clipper that cuts
  // nothing off.
  const std::vector<Rect> full{Rect{0, 0, 1000, 1000}};
  // Many widths are not multiples of 8, so the 8-pixel loop leaves a remainder: 37 is four groups
  // and 5 pixels, and a width of 7 has no full group at all. Names must stay unique, since they
  // become the test names.
  return {
      {"copy_odd", 37, 11, 37, 11, {0, 0, 37, 11}, {0, 0, 37, 11}, {}, {}},
      {"copy_one_pixel", 5, 5, 5, 5, {4, 4, 5, 5}, {0, 0, 1, 1}, {}, {}},
      {"copy_to_right_edge", 40, 9, 41, 13, {3, 1, 40, 9}, {4, 5, 41, 13}, {}, {}},
      {"keyed_zero", 37, 11, 37, 11, {0, 0, 37, 11}, {0, 0, 37, 11}, {}, K{0, 0}},
      {"keyed_top", 37, 11, 37, 11, {0, 0, 37, 11}, {0, 0, 37, 11}, {}, K{0xFFFF, 0xFFFF}},
      {"keyed_all", 23, 7, 23, 7, {0, 0, 23, 7}, {0, 0, 23, 7}, {}, K{0, 0xFFFF}},
      {"keyed_range", 65, 9, 70, 12, {1, 2, 64, 9}, {7, 5, 70, 12}, {}, K{0x0FFF, 0x1001}},
      {"keyed_sign_bit", 33, 5, 33, 5, {0, 0, 33, 5}, {0, 0, 33, 5}, {}, K{0x7FFF, 0x8001}},
      {"keyed_high_past_16_bits", 31, 6, 31, 6, {0, 0, 31, 6}, {0, 0, 31, 6}, {},
       K{0xFFFE, 0x1FFFF}},
      {"keyed_low_past_16_bits", 31, 6, 31, 6, {0, 0, 31, 6}, {0, 0, 31, 6}, {},
       K{0x10000, 0x10005}},
      {"keyed_low_above_high", 31, 6, 31, 6, {0, 0, 31, 6}, {0, 0, 31, 6}, {}, K{9, 3}},
      {"keyed_widths_7_8_9", 9, 3, 30, 3, {0, 0, 7, 3}, {1, 0, 8, 3}, {}, K{0, 1}},
      {"keyed_width_9", 9, 3, 30, 3, {0, 0, 9, 3}, {20, 0, 29, 3}, {}, K{0, 1}},
      {"keyed_clipped", 50, 20, 60, 30, {0, 0, 50, 20}, {-5, -3, 45, 17},
       {Rect{0, 0, 13, 30}, Rect{17, 2, 61, 9}, Rect{10, 5, 30, 25}}, K{0x8000, 0xFFFF}},
      {"copy_clipped_edges", 50, 20, 60, 30, {0, 0, 50, 20}, {20, 15, 70, 35},
       {Rect{-10, -10, 1000, 1000}}, {}},
      {"copy_vertical_stretch", 21, 5, 21, 31, {0, 0, 21, 5}, {0, 1, 21, 30}, {}, {}},
      {"keyed_vertical_mirror", 21, 9, 21, 9, {0, 0, 21, 9}, {0, 0, 21, 9}, {}, K{0, 0x1000},
       video::DDBLTFX_MIRRORUPDOWN},
      {"stretch_up", 7, 5, 40, 33, {0, 0, 7, 5}, {3, 2, 40, 33}, {}, {}},
      {"stretch_down_keyed", 61, 47, 17, 13, {0, 0, 61, 47}, {0, 0, 17, 13}, {}, K{0, 0x7FFF}},
      {"stretch_clipped_two_parts", 19, 11, 50, 40, {2, 1, 19, 11}, {-7, -2, 55, 45},
       {Rect{0, 0, 20, 40}, Rect{30, 10, 50, 20}}, K{0xFFFF, 0xFFFF}},
      {"stretch_mirror_up_down", 9, 4, 23, 17, {0, 0, 9, 4}, {1, 1, 23, 17}, {}, {},
       video::DDBLTFX_MIRRORUPDOWN},
      {"stretch_keyed_wider_than_a_chunk", 150, 3, 600, 7, {0, 0, 150, 3}, {3, 0, 599, 7}, {},
       K{0, 0x1000}},
      {"mirror_left_right", 25, 9, 25, 9, {0, 0, 25, 9}, {0, 0, 25, 9}, {}, {},
       video::DDBLTFX_MIRRORLEFTRIGHT},
      {"mirror_both_keyed_stretch", 13, 9, 29, 20, {1, 1, 13, 9}, {2, 3, 29, 20}, full, K{0, 2},
       video::DDBLTFX_MIRRORLEFTRIGHT | video::DDBLTFX_MIRRORUPDOWN},
      {"self_overlapping_keyed", 40, 20, 40, 20, {0, 0, 30, 15}, {5, 3, 35, 18}, {},
       K{0x1000, 0x8000}, 0, true},
      {"self_mirror_in_place", 40, 20, 40, 20, {0, 0, 40, 20}, {0, 0, 40, 20}, full, {},
       video::DDBLTFX_MIRRORLEFTRIGHT, true},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure prints the raw bytes of the parameter.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SurfaceBlitFastPath : public testing::TestWithParam<Case> {};

TEST_P(SurfaceBlitFastPath, MatchesPerPixelReference) {
  const Case& c = GetParam();
  video::Surface dst(c.dstW, c.dstH);
  // Source and destination use different seeds, so a pixel left alone can be told from one that
  // was copied.
  FillPattern(dst, 99);
  video::Surface other(c.srcW, c.srcH);
  FillPattern(other, 7);
  video::Surface& src = c.self ? dst : other;
  if (c.key) src.SetColorKey(video::DDCKEY_SRCBLT, &*c.key);
  if (!c.clips.empty()) {
    auto clipper = std::make_shared<video::Clipper>();
    clipper->SetClipList(c.clips);
    dst.SetClipper(clipper);
  }
  // Both snapshots have to be taken before the blit. When the source is the destination, this
  // expects the result of reading the whole source first, even where the rectangles overlap.
  const Pixels expected = Reference(Snapshot(dst), Snapshot(src), c);
  video::BltFx fx;
  fx.effects = c.effects;
  const uint32_t flags = (c.key ? video::DDBLT_KEYSRC : 0) | (c.effects ? video::DDBLT_DDFX : 0);
  ASSERT_EQ(dst.Blt(&c.dr, &src, &c.sr, flags, &fx), video::DD_OK);
  EXPECT_EQ(Snapshot(dst), expected);

  // BltFast takes the same path for an unstretched, unmirrored, unclipped blit.
  if (c.sr.Width() == c.dr.Width() && c.sr.Height() == c.dr.Height() && !c.effects &&
      c.clips.empty() && !c.self) {
    // dst has already been changed, so the second blit needs a new surface; seed 99 gives it the
    // same starting pixels, and expected still applies.
    video::Surface fast(c.dstW, c.dstH);
    FillPattern(fast, 99);
    // BltFast takes a position instead of a destination rectangle, so the size comes from the
    // source rectangle; this is why the condition above asks for equal sizes.
    ASSERT_EQ(fast.BltFast(c.dr.left, c.dr.top, &src, &c.sr,
                           c.key ? video::DDBLTFAST_SRCCOLORKEY : video::DDBLTFAST_NOCOLORKEY),
              video::DD_OK);
    EXPECT_EQ(Snapshot(fast), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceBlitFastPath, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(SurfaceFillFastPath, FillsExactlyTheClippedRectangleOnOddWidths) {
  struct FillCase {
    Rect rect;
    std::vector<Rect> clips;
  };
  // The last case has overlapping clip rectangles, one of them reaching past the top, right and
  // bottom of the 41 x 13 surface.
  const FillCase cases[] = {
      {Rect{0, 0, 1, 1}, {}},
      {Rect{1, 2, 8, 5}, {}},
      {Rect{0, 0, 41, 13}, {}},
      {Rect{3, 1, 20, 12}, {}},
      {Rect{-5, -5, 60, 30}, {Rect{2, 0, 11, 13}, Rect{17, 3, 40, 9}, Rect{30, -4, 50, 50}}},
  };
  for (const FillCase& c : cases) {
    video::Surface s(41, 13);
    FillPattern(s, 5);
    if (!c.clips.empty()) {
      auto clipper = std::make_shared<video::Clipper>();
      clipper->SetClipList(c.clips);
      s.SetClipper(clipper);
    }
    Pixels expected = Snapshot(s);
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        bool inside = c.clips.empty();
        for (const Rect& r : c.clips)
          inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (inside && x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom)
          expected[y][x] = 0xA5C3;
      }
    ASSERT_EQ(s.Fill(0xA5C3, &c.rect), video::DD_OK);
    EXPECT_EQ(Snapshot(s), expected) << c.rect.left << "," << c.rect.top << " " << c.rect.right;
  }
}

// Counts allocations of the whole program while work runs. The callable is taken by its own type,
// so no wrapper such as std::function can add an allocation.
long AllocationsDuring(const auto& work) {
  const long before = allocations.load();
  work();
  return allocations.load() - before;
}

TEST(SurfaceBlitSteadyState, ClippedKeyedStretchedAndSelfBlitsAllocateNothingOnceWarm) {
  video::Surface back(640, 480), sprite(320, 200);
  FillPattern(sprite, 3);
  const video::ColorKey key{0, 0};
  sprite.SetColorKey(video::DDCKEY_SRCBLT, &key);
  auto clipper = std::make_shared<video::Clipper>();
  // The gap from x 300 to 309 makes the wide rectangles below fall into two visible parts.
  clipper->SetClipList({Rect{0, 0, 300, 480}, Rect{310, 0, 640, 480}});
  back.SetClipper(clipper);
  video::BltFx fx;
  fx.effects = video::DDBLTFX_MIRRORLEFTRIGHT;
  // The first is the sprite's own 320 x 200, so nothing is stretched; the second doubles the
  // height and starts left of the surface. Copying the first to the third within the back surface
  // overlaps and stretches 200 rows to 240.
  const Rect same{10, 10, 330, 210}, stretched{-20, 100, 600, 500}, half{0, 0, 320, 240};
  auto frame = [&] {
    back.Blt(&same, &sprite, nullptr, video::DDBLT_KEYSRC);
    back.Blt(&same, &sprite, nullptr, 0);
    back.Blt(&stretched, &sprite, nullptr, video::DDBLT_KEYSRC | video::DDBLT_DDFX, &fx);
    back.Blt(&half, &back, &same, 0);
    back.BltFast(0, 0, &sprite, nullptr, video::DDBLTFAST_SRCCOLORKEY);
    back.Fill(0x1234, &half);
  };
  // The first frame may allocate buffers that are kept; the 20 frames after it may not, so a
  // buffer that grows or is rebuilt per frame fails the test.
  frame();
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 0; i < 20; ++i) frame();
            }),
            0);
}

TEST(SurfaceTextSteadyState, DrawTextAllocatesNothingOnceItsGlyphsAreCached) {
  video::Surface surface(640, 200);
  video::FontSpec spec;
  spec.height = 20;
  spec.face = "Arial";
  video::FontPtr font = video::CreateFont(spec);
  const std::string text =
      "Street Fighter II' - Champion Edition (1992) with a long name that wraps\r\nA&&B &Second";
  auto draw = [&] {
    // Built anew in each round, so the rounds start from the same rectangle whatever the call does
    // to it.
    Rect wrapped{10, 10, 200, 190};
    video::DrawText(surface, *font, text, wrapped, video::DT_WORDBREAK | video::DT_CENTER,
                    video::TextStyle{0xFFFFFF});
    Rect single{10, 10, 630, 40};
    video::DrawText(surface, *font, text, single, video::DT_SINGLELINE | video::DT_VCENTER,
                    video::TextStyle{0x00FF00});
    video::TextOut(surface, *font, 5, 150, text, video::TextStyle{0x0000FF});
    video::GetTextExtent(*font, text);
  };
  // The first round fills the glyph cache and is therefore left out of the count.
  draw();
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 0; i < 10; ++i) draw();
            }),
            0);
}

}  // namespace

// Every allocation of this program is counted. The replaced operators pair malloc with free;
// GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  // Relaxed order is enough for a plain counter that guards no other data. The default array form
  // of operator new calls this one, so arrays are counted too.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// Compilers may call the sized form instead of the plain one; both must hand the block back to
// free, since it came from malloc.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
