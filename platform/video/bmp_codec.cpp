// Windows BMP reading (1, 4, 8, 16, 24, 32 bits; uncompressed, bit fields, RLE4, RLE8) and
// 24-bit writing.
#include <bit>
#include <cstdio>

#include "platform/fs/fs.h"
#include "platform/video/picture.h"

namespace ombrix::video {

namespace {

// Turns the bytes of a BMP file into a top-down RGB image and writes such an image back as a
// bottom-up 24-bit file. DecodeBmp reads the size, depth, channel masks and palette, and checks
// them against the bytes available before it allocates the pixels. Run-length data is first
// expanded to palette indexes by DecodeRle, while other formats are unpacked row by row. The
// little-endian readers do no bounds checks, so a caller must have checked the size first. SaveBmp
// builds the whole file in memory before it opens the output.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  // The top byte is made unsigned first, since 0x80 or more shifted left by 24 does not fit a
  // signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One channel out of a bit-field pixel, scaled to 8 bits.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  // An absent channel reads as 0; countr_zero would return 32 for it, and shifting by that much is
  // undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask >> shift);
  uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
  // Widen by repeating the top bits.
  uint32_t wide = 0;
  // With 5 bits, 22 is repeated to 22 * 32 + 22 = 726, ten bits in all, and dropping the lowest
  // two gives 181. In the same way 31 becomes 255, so full intensity stays full.
  for (int filled = 0; filled < 8; filled += bits) wide = (wide << bits) | value;
  const int total = ((8 + bits - 1) / bits) * bits;
  return static_cast<uint8_t>(wide >> (total - 8));
}

// All 256 entries exist and start black, so an 8-bit index stays in bounds even when the file
// supplies fewer colours.
struct Palette {
  uint8_t rgb[256][3] = {};
  uint32_t count = 0;
};

// Decodes RLE8 / RLE4 into palette indexes (bottom-up rows as stored).
bool DecodeRle(const uint8_t* p, const uint8_t* end, bool four, int32_t width, int32_t height,
               std::vector<uint8_t>& indexes) {
  // Pixels that the stream skips or never reaches keep index 0.
  indexes.assign(static_cast<std::size_t>(width) * height, 0);
  int32_t x = 0, y = 0;
  auto put = [&](uint8_t index) {
    // Pixels outside the picture are dropped, but x still advances, so an overlong run does not
    // spill into the next row.
    if (x < width && y < height) indexes[static_cast<std::size_t>(y) * width + x] = index;
    ++x;
  };
  while (p + 1 < end) {
    const uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      // An RLE4 run alternates the two halves of its byte, high half first: count 5 with value
      // 0x12 gives 1, 2, 1, 2, 1.
      for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // delta
      if (p + 1 >= end) return false;
      x += p[0];
      y += p[1];
      p += 2;
    } else {  // absolute run of `value` pixels, padded to 16 bits
      // Five 4-bit pixels take 3 bytes, and the step past the run below rounds that up to 4.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (p + bytes > end) return false;
      for (int i = 0; i < value; ++i) put(four ? ((i & 1) ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i]);
      p += (bytes + 1) & ~std::size_t{1};
    }
    // Past the last row nothing more can be stored, so the rest of the stream is ignored.
    if (y >= height) return true;
  }
  // A stream that ends without an end-of-picture code is accepted with what was decoded; only a
  // cut-off delta or absolute run fails.
  return true;
}

}  // namespace

std::optional<RgbImage> DecodeBmp(const uint8_t* data, std::size_t size) {
  // 26 bytes are the 14-byte file header plus the smallest information header of 12, enough for
  // the fixed reads that follow.
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const uint32_t dataOffset = U32(data + 10);
  const uint32_t headerSize = U32(data + 14);
  // The sum is made in 64 bits so that a huge header size cannot wrap and pass.
  if (headerSize < 12 || 14 + static_cast<uint64_t>(headerSize) > size) return std::nullopt;
  const uint8_t* h = data + 14;
  int64_t width, height;
  uint32_t bpp, compression = 0, colorsUsed = 0;
  if (headerSize == 12) {
    width = static_cast<int16_t>(U16(h + 4));
    height = static_cast<int16_t>(U16(h + 6));
    bpp = U16(h + 10);
  } else {
    // Sizes from 13 to 39 are refused, because the fields read below reach 36 bytes into the
    // header.
    if (headerSize < 40) return std::nullopt;
    width = static_cast<int32_t>(U32(h + 4));
    height = static_cast<int32_t>(U32(h + 8));
    bpp = U16(h + 14);
    compression = U32(h + 16);
    colorsUsed = U32(h + 32);
  }
  // A negative height means the top row is stored first. With 64-bit values, negating the lowest
  // 32-bit height cannot overflow.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768 ||
      width * height > (int64_t{1} << 28))
    return std::nullopt;

  // Bit fields: in the header (V2 and later) or just after a 40-byte header.
  uint32_t masks[3] = {0, 0, 0};
  if (compression == 3 || compression == 6) {
    const uint8_t* m = h + 40;
    if (14 + 40 + 12 > size) return std::nullopt;
    masks[0] = U32(m);
    masks[1] = U32(m + 4);
    masks[2] = U32(m + 8);
  } else if (bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else if (bpp == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0xFF00;
    masks[2] = 0xFF;
  }

  Palette palette;
  if (bpp <= 8) {
    const uint32_t entrySize = headerSize == 12 ? 3 : 4;
    // Zero colours used means the full table for the depth, 16 entries at 4 bits.
    palette.count = colorsUsed ? std::min<uint32_t>(colorsUsed, 256) : (1u << bpp);
    const uint64_t start = 14 + static_cast<uint64_t>(headerSize) +
                           ((compression == 3 && headerSize == 40) ? 12 : 0);
    for (uint32_t i = 0; i < palette.count; ++i) {
      const uint64_t at = start + static_cast<uint64_t>(i) * entrySize;
      // A palette cut short by the end of the file is not an error; the remaining entries stay
      // black.
      if (at + 3 > size) break;
      palette.rgb[i][0] = data[at + 2];
      palette.rgb[i][1] = data[at + 1];
      palette.rgb[i][2] = data[at];
    }
  }

  if (dataOffset >= size) return std::nullopt;
  const uint8_t* pixels = data + dataOffset;
  const uint8_t* end = data + size;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return std::nullopt;
  if (compression != 0 && compression != 1 && compression != 2 && compression != 3 &&
      compression != 6)
    return std::nullopt;
  // Nothing is allocated for a size the file's bytes cannot hold (even RLE skips are short).
  const uint64_t available = static_cast<uint64_t>(end - pixels);
  // Rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits, which round up to 8 words, or
  // 32 bytes.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  const bool rle = compression == 1 || compression == 2;
  // For plain data this proves every row lies inside the file, padding of the last one included,
  // so the unpacking loop needs no checks of its own.
  if (rle ? static_cast<uint64_t>(width * height) > available * 4096 : stride * height > available)
    return std::nullopt;
  RgbImage out;
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  out.rgb.assign(static_cast<std::size_t>(width * height) * 3, 0);
  auto target = [&](int32_t storedRow) {
    // Output rows run top-down, so stored row 0 of a bottom-up file lands on the last output row.
    const int32_t y = topDown ? storedRow : out.height - 1 - storedRow;
    return out.rgb.data() + static_cast<std::size_t>(y) * out.width * 3;
  };

  if (rle) {
    if ((compression == 1 && bpp != 8) || (compression == 2 && bpp != 4) || topDown)
      return std::nullopt;
    std::vector<uint8_t> indexes;
    if (!DecodeRle(pixels, end, compression == 2, out.width, out.height, indexes))
      return std::nullopt;
    for (int32_t row = 0; row < out.height; ++row) {
      uint8_t* t = target(row);
      for (int32_t x = 0; x < out.width; ++x) {
        const uint8_t* c = palette.rgb[indexes[static_cast<std::size_t>(row) * out.width + x]];
        t[x * 3] = c[0];
        t[x * 3 + 1] = c[1];
        t[x * 3 + 2] = c[2];
      }
    }
    return out;
  }

  for (int32_t row = 0; row < out.height; ++row) {
    const uint8_t* s = pixels + stride * row;
    uint8_t* t = target(row);
    for (int32_t x = 0; x < out.width; ++x) {
      uint8_t* px = t + x * 3;
      if (bpp <= 8) {
        const int perByte = 8 / bpp;
        // The leftmost pixel sits in the highest bits. At 1 bit per pixel, x = 10 reads byte 1
        // with shift 8 - (1 + 2) = 5.
        const int shift = 8 - bpp * (1 + x % perByte);
        const uint8_t index = (s[x / perByte] >> shift) & ((1 << bpp) - 1);
        px[0] = palette.rgb[index][0];
        px[1] = palette.rgb[index][1];
        px[2] = palette.rgb[index][2];
      } else if (bpp == 24) {
        px[0] = s[x * 3 + 2];
        px[1] = s[x * 3 + 1];
        px[2] = s[x * 3];
      } else {
        const uint32_t value = bpp == 16 ? U16(s + x * 2) : U32(s + x * 4);
        px[0] = Channel(value, masks[0]);
        px[1] = Channel(value, masks[1]);
        px[2] = Channel(value, masks[2]);
      }
    }
  }
  return out;
}

bool SaveBmp(std::string_view path, const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  const uint32_t stride = ((static_cast<uint32_t>(image.width) * 3 + 3) / 4) * 4;
  const uint32_t imageSize = stride * static_cast<uint32_t>(image.height);
  // The zero fill supplies the row padding and the header fields not set below, among them
  // compression 0. The pixels start after 14 + 40 = 54 bytes.
  std::vector<uint8_t> file(54 + static_cast<std::size_t>(imageSize), 0);
  auto put16 = [&](std::size_t at, uint32_t v) {
    file[at] = v & 0xFF;
    file[at + 1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](std::size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(image.width));
  put32(22, static_cast<uint32_t>(image.height));
  put16(26, 1);
  put16(28, 24);
  put32(34, imageSize);
  put32(38, 3780);  // 96 dpi
  put32(42, 3780);
  for (int32_t y = 0; y < image.height; ++y) {
    const uint8_t* s = image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3;
    // The positive height in the header declares bottom-up order, so the top image row is written
    // last.
    uint8_t* t = file.data() + 54 + static_cast<std::size_t>(image.height - 1 - y) * stride;
    for (int32_t x = 0; x < image.width; ++x) {
      t[x * 3] = s[x * 3 + 2];
      t[x * 3 + 1] = s[x * 3 + 1];
      t[x * 3 + 2] = s[x * 3];
    }
  }
  FILE* out = ombrix::fs::OpenFile(path, "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose comes first so that the file is closed even after a short write; its result matters
  // because buffered data may fail to reach the disk only then.
  return std::fclose(out) == 0 && written;
}

}  // namespace ombrix::video
