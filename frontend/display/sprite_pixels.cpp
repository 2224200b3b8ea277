// RGB565 pixel kernels of the sprites over plain pixel buffers (blends, mask table, rotation, turns).
#include "frontend/display/sprite_pixels.h"

#include <algorithm>
#include <cstring>

namespace {

// Eight 16-bit lanes; GCC and Clang map these to the target's SIMD registers (SSE2 here).
typedef int16_t V8 __attribute__((vector_size(16)));
// Unsigned lanes make right shifts fill with zeros, so a red value of 16 or more is not read as
// negative. V8 is signed because channel differences can be.
typedef uint16_t U8 __attribute__((vector_size(16)));

// Pixel pointers are only sure to be 2-byte aligned, so memcpy is used instead of a 16-byte vector
// access.
inline U8 Load8(const uint16_t* p) {
  U8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store8(uint16_t* p, U8 v) { std::memcpy(p, &v, sizeof v); }

// A value such as 0xFFFF turns into -1 here, but casting the lanes to U8 gives the same bits back.
inline V8 Splat(int v) { return V8{} + static_cast<int16_t>(v); }

// Every lane all ones (every pixel keyed).
inline bool AllSet(U8 v) {
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  return (half[0] & half[1]) == ~uint64_t{0};
}

// Channel values of a pixel.
inline int Red(int p) { return p >> 11; }
inline int Green(int p) { return (p >> 5) & 63; }
inline int Blue(int p) { return p & 31; }
// Nothing is masked, so each channel must already be in range or it spills into its neighbour.
inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }

// d + floor((s - d) a / 256) per channel.
inline uint16_t BlendSingle(int s, int d, int a) {
  // The shift rounds down for negative differences too. At alpha 128, red 31 over 0 gives 15, and
  // 0 over 31 gives 31 - 16 = 15.
  return Pack(Red(d) + (((Red(s) - Red(d)) * a) >> 8), Green(d) + (((Green(s) - Green(d)) * a) >> 8),
              Blue(d) + (((Blue(s) - Blue(d)) * a) >> 8));
}

// d + floor((s - d + 64) a / 256) - floor(a / 4) per channel.
inline uint16_t BlendPair(int s, int d, int a) {
  // Adding 64 keeps the product positive, and q takes the bias out again. When alpha is not a
  // multiple of 4 the result can be one higher than BlendSingle's: at 255, red 31 over 0 gives 94
  // - 63 = 31, against 30 there.
  const int q = a >> 2;
  return Pack(Red(d) + (((Red(s) - Red(d) + 64) * a) >> 8) - q,
              Green(d) + (((Green(s) - Green(d) + 64) * a) >> 8) - q,
              Blue(d) + (((Blue(s) - Blue(d) + 64) * a) >> 8) - q);
}

// The pair formula on eight pixels with one alpha (bias 64, q = a / 4) or the single formula
// (bias 0, q = 0) with per-lane alpha. All intermediate values fit in 16-bit lanes:
// |s - d + bias| <= 127 and a <= 256.
inline U8 BlendLanes(U8 s, U8 d, V8 a, V8 bias, V8 q) {
  const V8 sr = (V8)(s >> 11), dr = (V8)(d >> 11);
  const V8 sg = (V8)((s >> 5) & 63), dg = (V8)((d >> 5) & 63);
  const V8 sb = (V8)(s & 31), db = (V8)(d & 31);
  // The largest product is (63 + 64) * 256 = 32512, just inside a signed lane. A greater alpha or
  // bias would overflow.
  const V8 r = dr + (((sr - dr + bias) * a) >> 8) - q;
  const V8 g = dg + (((sg - dg + bias) * a) >> 8) - q;
  const V8 b = db + (((sb - db + bias) * a) >> 8) - q;
  return (U8)((r << 11) | (g << 5) | b);
}

// Columns [c0, c1) of an area placed at x, cut to the target width.
struct Span {
  int c0, c1;
};

// At x = -5 a width of 20 gives columns 5 to 19; at x = 630 on a 640-wide target it gives 0 to 9.
// An area wholly outside gives c0 >= c1, which callers must test.
inline Span ClipSpan(int x, int w, int targetWidth) {
  return {std::max(0, -x), std::min(w, targetWidth - x)};
}

}  // namespace

void BlendAlpha565(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int w, int h,
                   int alpha, PixelKey key) {
  if (!src.Valid() || !dst.Valid() || w <= 0 || h <= 0) return;
  const int a = std::clamp(alpha, 0, 256);
  // A key outside 16 bits matches no pixel. Without this test the cast below would cut it down to
  // some real colour.
  const bool useKey = key.Use && key.Value >= 0 && key.Value <= 0xFFFF;
  const uint16_t k = static_cast<uint16_t>(key.Value);
  // Taken from the requested width, not the clipped one, so clipping on the right does not change
  // how column 0 is rounded.
  const bool oddFirst = (w & 1) != 0;
  // Columns and rows inside both the source and the target.
  const Span cols = ClipSpan(x, std::min(w, src.Width), dst.Width);
  const int r0 = std::max(0, -y), r1 = std::min({h, src.Height, dst.Height - y});
  if (cols.c0 >= cols.c1 || r0 >= r1) return;

  const V8 av = Splat(a), bias = Splat(64), q = Splat(a >> 2);
  const U8 kv = (U8)Splat(k);

  for (int row = r0; row < r1; ++row) {
    const uint16_t* s = src.Row(row);
    // With a negative x this starts left of the row; c0 is then at least -x, so d + c stays
    // inside.
    uint16_t* d = dst.Row(y + row) + x;
    int c = cols.c0;
    // In areas of odd width, column 0 uses the single formula and the rest the pair formula. If
    // clipping removed column 0, all visible pixels use the pair formula.
    if (oddFirst && c == 0) {
      if (!(useKey && s[0] == k)) d[0] = BlendSingle(s[0], d[0], a);
      c = 1;
    }
    if (useKey) {
      for (; c + 8 <= cols.c1; c += 8) {
        const U8 sv = Load8(s + c);
        const U8 keep = (U8)(sv == kv);
        // A fully keyed run leaves the target as it is, so loading and blending are skipped.
        if (AllSet(keep)) continue;
        const U8 dv = Load8(d + c);
        const U8 out = BlendLanes(sv, dv, av, bias, q);
        Store8(d + c, (dv & keep) | (out & ~keep));
      }
    } else {
      for (; c + 8 <= cols.c1; c += 8) Store8(d + c, BlendLanes(Load8(s + c), Load8(d + c), av, bias, q));
    }
    // The last pixels, up to seven, use the same formula as the lanes, so the split into eights
    // does not show.
    for (; c < cols.c1; ++c)
      if (!(useKey && s[c] == k)) d[c] = BlendPair(s[c], d[c], a);
  }
}

void BlendMasked565(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int w, int h,
                    const std::vector<uint8_t>& alpha, int32_t keyValue, int clipWidth, int clipHeight) {
  if (!src.Valid() || !dst.Valid() || w <= 0 || h <= 0) return;
  const int cw = std::min(clipWidth, dst.Width), ch = std::min(clipHeight, dst.Height);
  // Targets 1 .. clip - 1, sources inside src.
  const int c0 = std::max(0, 1 - x), c1 = std::min({w, src.Width, cw - x});
  const int r0 = std::max(0, 1 - y), r1 = std::min({h, src.Height, ch - y});
  if (c0 >= c1 || r0 >= r1) return;
  const std::size_t n = alpha.size();
  const uint8_t* table = alpha.data();
  const bool keyed = keyValue >= 0 && keyValue <= 0xFFFF;
  const uint16_t k = static_cast<uint16_t>(keyValue);
  const V8 zero = Splat(0);
  const U8 kv = (U8)Splat(k);

  for (int row = r0; row < r1; ++row) {
    const uint16_t* s = src.Row(row);
    uint16_t* d = dst.Row(y + row) + x;
    // Based on the unclipped width, so table and picture stay in step when columns are cut: with w
    // = 100, row 2, column 5 reads entry 205.
    const std::size_t j0 = static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
    int c = c0;
    // Eight at a time while the table covers the pixels.
    for (; c + 8 <= c1 && j0 + c + 8 <= n; c += 8) {
      uint8_t a8[8];
      std::memcpy(a8, table + j0 + c, 8);
      const V8 av = {a8[0], a8[1], a8[2], a8[3], a8[4], a8[5], a8[6], a8[7]};
      const U8 sv = Load8(s + c), dv = Load8(d + c);
      // Alpha of 245 or more copies the source, 10 or less keeps the target, and values between
      // blend. The two masks never overlap, so the three parts can be joined with OR.
      const U8 copy = (U8)(av >= 245);
      U8 blend = (U8)(av > 10) & ~copy;
      // The key counts only in the blended band; a key-coloured pixel with alpha of 245 or more is
      // still copied.
      if (keyed) blend &= ~(U8)(sv == kv);
      // Zero bias and zero q give BlendSingle's result, matching the scalar loop below.
      const U8 mixed = BlendLanes(sv, dv, av, zero, zero);
      Store8(d + c, (sv & copy) | (mixed & blend) | (dv & ~(copy | blend)));
    }
    for (; c < c1; ++c) {
      const std::size_t j = j0 + c;
      // Pixels beyond the table count as opaque, so an empty table copies the whole area.
      const int a = j < n ? table[j] : 255;
      if (a <= 10) continue;
      if (a >= 245) {
        d[c] = s[c];
      } else if (!(keyed && s[c] == k)) {
        d[c] = BlendSingle(s[c], d[c], a);
      }
    }
  }
}

uint8_t MaskAlphaOf(uint16_t pixel) {
  // Only the blue channel is read, so masks are meant to be grey. Blue 31 gives 255 and 0 gives 0.
  // With BlendMasked565's limits, blue 1 (8) leaves the target alone, 2 (16) to 29 (238) blend,
  // and 30 (246) copies.
  const int v = static_cast<int>((pixel & 31) * 8.23);
  return static_cast<uint8_t>(std::min(v, 255));
}

void BuildMaskAlpha565(const PixelBuffer& mask, int w, int h, std::vector<uint8_t>& table) {
  if (!mask.Valid() || w <= 0 || h <= 0) return;
  // Rows are stored at the cut width, without padding, so a mask narrower than w gives shorter
  // table rows.
  const int rows = std::min(h, mask.Height), cols = std::min(w, mask.Width);
  table.reserve(table.size() + static_cast<std::size_t>(rows) * cols);
  for (int y = 0; y < rows; ++y) {
    const uint16_t* p = mask.Row(y);
    for (int x = 0; x < cols; ++x) table.push_back(MaskAlphaOf(p[x]));
  }
}

void RotateStamp565(const PixelBuffer& copy, const PixelBuffer& dst, int posX, int posY, float cs,
                    float sn, int32_t keyValue, int clipWidth, int clipHeight) {
  if (!copy.Valid() || !dst.Valid()) return;
  const int cw = std::min(clipWidth, dst.Width), ch = std::min(clipHeight, dst.Height);
  // Integer division puts the centre on a whole pixel: width 100 turns about column 49.
  const float cx = static_cast<float>((copy.Width - 1) / 2);
  const float cy = static_cast<float>((copy.Height - 1) / 2);
  const float px = static_cast<float>(posX), py = static_cast<float>(posY);
  const float maxX = static_cast<float>(cw - 1), maxY = static_cast<float>(ch - 1);
  for (int y = 0; y < copy.Height - 1; ++y) {
    const uint16_t* s = copy.Row(y);
    const float dy = static_cast<float>(y) - cy;
    for (int x = 0; x < copy.Width - 1; ++x) {
      const uint16_t p = s[x];
      // The comparison is made as int, so a key outside 0 to 65535 skips nothing.
      if (p == keyValue) continue;
      const float dx = static_cast<float>(x) - cx;
      // Maps source to target. At 90 degrees a pixel 10 to the right of the centre lands 10 below
      // it, which is clockwise on screen.
      const float tx = cs * dx - sn * dy + px + cx;
      const float ty = sn * dx + cs * dy + py + cy;
      // Leaves a margin for the neighbours written below. Written as a negated test, it also
      // rejects NaN.
      if (!(tx > 1.0f && tx < maxX && ty > 1.0f && ty < maxY)) continue;
      const int ix = static_cast<int>(tx), iy = static_cast<int>(ty);
      uint16_t* row = dst.Row(iy);
      // Rotated pixels do not hit every target cell, so each one is stamped as a cross of five to
      // close gaps. Later source pixels overwrite the arms of earlier ones.
      row[ix] = p;
      row[ix - 1] = p;
      row[ix + 1] = p;
      dst.Row(static_cast<int>(ty + 1.0f))[ix] = p;
      dst.Row(static_cast<int>(ty - 1.0f))[ix] = p;
    }
  }
}

void QuarterTurn565(const PixelBuffer& src, const PixelBuffer& dst, bool clockwise) {
  if (!src.Valid() || !dst.Valid()) return;
  const int W = src.Width, H = src.Height;
  for (int y = 0; y < H; ++y) {
    const uint16_t* s = src.Row(y);
    for (int x = 0; x < W; ++x) {
      // The target should be H wide and W high; whatever falls outside is dropped. For a 4 x 3
      // source turned clockwise, the top-left pixel goes to column 2, row 0. Source and target
      // must not share memory, since pixels would be overwritten before being read.
      const int tx = clockwise ? H - 1 - y : y;
      const int ty = clockwise ? x : W - 1 - x;
      if (tx < dst.Width && ty < dst.Height) dst.Row(ty)[tx] = s[x];
    }
  }
}
