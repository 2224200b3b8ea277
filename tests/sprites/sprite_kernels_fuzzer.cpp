// Fuzz target: the sprite pixel kernels at any size, position, clip, alpha and angle must stay
// inside their buffers (exactly sized, so the sanitizers see any stray access).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/display/sprite_pixels.h"

namespace {

struct Reader {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  // Takes two bytes, low byte first, and folds them into the range: 65 in 1..64 gives 1 + 65 % 64
  // = 2. Once the input runs out, each call returns `lo`, so short inputs still work.
  int Next(int lo, int hi) {  // a value in lo..hi
    const int span = hi - lo + 1;
    int v = 0;
    if (at + 1 < size) v = data[at] | (data[at + 1] << 8);
    at += 2;
    return lo + v % span;
  }
};

struct Buffer {
  std::vector<uint16_t> px;
  PixelBuffer buf;
  // `buf` points into `px`, so `px` must not be resized afterwards. The stride is in bytes, hence
  // the factor of 2.
  Buffer(int w, int h, int padPixels, Reader& r) : px(static_cast<std::size_t>(w + padPixels) * h) {
    for (auto& p : px) p = static_cast<uint16_t>(r.Next(0, 65535));
    buf = {reinterpret_cast<uint8_t*>(px.data()), (w + padPixels) * 2, w, h};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Reader r{data, size};
  const int sw = r.Next(1, 64), sh = r.Next(1, 64), tw = r.Next(1, 64), th = r.Next(1, 64);
  Buffer src(sw, sh, r.Next(0, 3), r), dst(tw, th, r.Next(0, 3), r);
  const int x = r.Next(-100, 100), y = r.Next(-100, 100);
  // Covers negative and zero sizes as well as areas larger than the 64-pixel pictures.
  const int w = r.Next(-2, 100), h = r.Next(-2, 100);
  const int alpha = r.Next(-10, 300);
  // Reaches one step beyond the 16-bit pixel range at both ends.
  const int key = r.Next(-1, 65536);
  const int clipW = r.Next(-5, 3000), clipH = r.Next(-5, 3000);
  BlendAlpha565(src.buf, dst.buf, x, y, w, h, alpha, PixelKey{alpha % 2 == 0, key});
  // Often shorter than w * h, which can be 10000, so reads past the table's end are exercised too.
  std::vector<uint8_t> table(static_cast<std::size_t>(r.Next(0, 5000)));
  for (auto& a : table) a = static_cast<uint8_t>(r.Next(0, 255));
  BlendMasked565(src.buf, dst.buf, x, y, w, h, table, key, clipW, clipH);
  std::vector<uint8_t> built;
  BuildMaskAlpha565(src.buf, w, h, built);
  const double rad = r.Next(0, 359) * 3.14159265358979323846 / 180;
  RotateStamp565(src.buf, dst.buf, x, y, static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)), key,
                 clipW, clipH);
  QuarterTurn565(src.buf, dst.buf, key % 2 == 0);
  return 0;
}
