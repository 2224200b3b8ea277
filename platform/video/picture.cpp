// Picture loading by content, RGB565 conversion and the copy of a picture onto a surface.
#include "platform/video/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/fs/fs.h"
#include "platform/video/picture_prefetch.h"

namespace ombrix::video {

// Turns file bytes into RGB565 pictures and puts them onto surfaces. LoadPicture takes a
// prefetched result or opens the file, ReadPicture gathers the bytes, DecodePicture picks a
// decoder by the leading signature, and ToPicture narrows the decoded RGB to 16 bits. ToRgb goes
// the other way, and CopyPictureToSurface clips a rectangle before copying it row by row.
std::optional<Picture> DecodePicture(const uint8_t* data, std::size_t size) {
  std::optional<RgbImage> image;
  if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
    image = DecodePng(data, size);
  } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    image = DecodeJpeg(data, size);
  } else if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    image = DecodeBmp(data, size);
  }
  if (!image) return std::nullopt;
  return ToPicture(*image);
}

std::optional<Picture> LoadPicture(std::string_view path) {
  // The outer optional says whether the prefetch has an answer; an empty inner one is a decode
  // that failed, and it is returned without reading the file again.
  if (std::optional<std::optional<Picture>> prefetched = TakePrefetchedPicture(path)) return std::move(*prefetched);
  FILE* file = ombrix::fs::OpenFile(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::optional<Picture> picture = ReadPicture(file);
  std::fclose(file);
  return picture;
}

std::optional<Picture> ReadPicture(FILE* file) {
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  std::size_t got;
  // A read error ends the loop just as the end of the file does, and the decoder then judges
  // whatever arrived.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  return DecodePicture(bytes.data(), bytes.size());
}

Picture ToPicture(const RgbImage& image) {
  Picture picture;
  picture.width = image.width;
  picture.height = image.height;
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* p = image.rgb.data() + i * 3;
    // For example 255, 128, 64 becomes 31 << 11 | 32 << 5 | 8, which is 0xFC08.
    picture.pixels[i] = static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
  }
  return picture;
}

RgbImage ToRgb(int32_t width, int32_t height, const uint16_t* pixels, int32_t pitchPixels) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int32_t y = 0; y < height; ++y) {
    const uint16_t* row = pixels + static_cast<std::size_t>(y) * pitchPixels;
    uint8_t* out = image.rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = Rgb565ToColorRef(row[x]);
      out[x * 3] = c & 0xFF;
      out[x * 3 + 1] = (c >> 8) & 0xFF;
      out[x * 3 + 2] = (c >> 16) & 0xFF;
    }
  }
  return image;
}

void CopyPictureToSurface(const Picture& picture, int32_t srcX, int32_t srcY, Surface& surface,
                          int32_t x, int32_t y, int32_t w, int32_t h) {
  // Cut the source rectangle to the picture, then the destination to the surface.
  if (srcX < 0) { x -= srcX; w += srcX; srcX = 0; }
  if (srcY < 0) { y -= srcY; h += srcY; srcY = 0; }
  w = std::min(w, picture.width - srcX);
  h = std::min(h, picture.height - srcY);
  // The source moves with the destination: x = -5 and w = 20 leave 15 pixels, read from 5 columns
  // further into the picture.
  if (x < 0) { srcX -= x; w += x; x = 0; }
  if (y < 0) { srcY -= y; h += y; y = 0; }
  w = std::min(w, surface.Width() - x);
  h = std::min(h, surface.Height() - y);
  // The cuts can leave a negative size, which would become huge when cast to size_t below.
  if (w <= 0 || h <= 0) return;
  for (int32_t row = 0; row < h; ++row)
    std::memcpy(surface.Row(y + row) + x,
                picture.pixels.data() + static_cast<std::size_t>(srcY + row) * picture.width + srcX,
                static_cast<std::size_t>(w) * 2);
}

}  // namespace ombrix::video
