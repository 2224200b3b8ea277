// RGB565 pixel kernels of the sprites over plain pixel buffers (blends, mask table, rotation, turns).
#pragma once

#include <cstdint>
#include <vector>

// A locked picture: Width x Height 16-bit RGB565 pixels (red bits 11-15, green 5-10, blue 0-4),
// rows Pitch bytes apart. Every kernel below reads and writes only inside the buffers it gets.
struct PixelBuffer {
  uint8_t* Bits = nullptr;
  int Pitch = 0;
  int Width = 0;
  int Height = 0;

  uint16_t* Row(int y) const { return reinterpret_cast<uint16_t*>(Bits + static_cast<std::ptrdiff_t>(y) * Pitch); }
  bool Valid() const { return Bits != nullptr && Width > 0 && Height > 0; }
};

// A colour key as the blends test it: a 16-bit pixel value, or none.
struct PixelKey {
  bool Use = false;
  int32_t Value = 0;
};

// Alpha blend of the w x h area read from (0, 0) of src onto (x, y) of dst, alpha 0..256
// (above 256 taken as 256, below 0 as 0). In rows of odd w the first pixel takes the single
// formula d + floor((s - d) a / 256), every other pixel the pair formula
// d + floor((s - d + 64) a / 256) - floor(a / 4), channel by channel. A source pixel equal to
// the key leaves its target. Clipped to both buffers; which formula a pixel takes does not
// depend on the clipping.
void BlendAlpha565(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int w, int h,
                   int alpha, PixelKey key);

// Gradual-mask blend: pixel j (row-major over the w x h area) takes a = alpha[j], or 255 past
// the table's end: a <= 10 leaves the target, a >= 245 copies the source, otherwise a source
// pixel other than keyValue blends by the single formula. Only targets with
// 0 < tx < clipWidth and 0 < ty < clipHeight are written; the clip is also bounded by dst.
void BlendMasked565(const PixelBuffer& src, const PixelBuffer& dst, int x, int y, int w, int h,
                    const std::vector<uint8_t>& alpha, int32_t keyValue, int clipWidth, int clipHeight);

// The gradual-mask alpha of a mask pixel: trunc(blue x 8.23), at most 255.
uint8_t MaskAlphaOf(uint16_t pixel);

// Appends MaskAlphaOf of the w x h pixels of mask (row-major) to table; rows or columns
// outside mask are not read and give no entries.
void BuildMaskAlpha565(const PixelBuffer& mask, int w, int h, std::vector<uint8_t>& table);

// Forward-mapped rotation of copy (w x h, the last row and column never drawn) onto dst at
// (posX, posY) with cos cs and sin sn about the centre (trunc((w-1)/2), trunc((h-1)/2)); a
// pixel equal to keyValue is skipped; each target point with 1 < tx < clipWidth - 1 and
// 1 < ty < clipHeight - 1 stamps five pixels (itself, left, right, below, above). The clip is
// bounded by dst.
void RotateStamp565(const PixelBuffer& copy, const PixelBuffer& dst, int posX, int posY, float cs,
                    float sn, int32_t keyValue, int clipWidth, int clipHeight);

// Quarter turn of src (W x H) into dst (H x W): clockwise puts (x, y) at (H - 1 - y, x),
// otherwise at (y, W - 1 - x). Pixels whose target falls outside dst are skipped.
void QuarterTurn565(const PixelBuffer& src, const PixelBuffer& dst, bool clockwise);
