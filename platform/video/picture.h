// Pictures from files: PNG, JPEG and BMP decoded into RGB565, and BMP / PNG writers.
//
// Paths are Windows-style (resolved with ombrix::fs::ResolvePath). The format is taken from
// the file's first bytes, not its extension. Alpha is dropped (the colour stored under it is
// kept), as a copy onto a 16-bit surface does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/surface.h"

namespace ombrix::video {

struct Picture {
  int32_t width = 0, height = 0;
  std::vector<uint16_t> pixels;  // RGB565, width * height, top row first, rows packed
  uint16_t At(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// 8-bit RGB pixels, width * height * 3 bytes, top row first.
struct RgbImage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// The picture in the file, or nothing when the file is missing, unreadable, of another
// format or damaged. Never throws.
std::optional<Picture> LoadPicture(std::string_view path);

// The same from the rest of an open file (left open).
std::optional<Picture> ReadPicture(std::FILE* file);
// The same from bytes in memory.
std::optional<Picture> DecodePicture(const uint8_t* data, std::size_t size);

// The three decoders (8-bit RGB), for the formats by name. Nothing on any fault.
std::optional<RgbImage> DecodePng(const uint8_t* data, std::size_t size);
std::optional<RgbImage> DecodeJpeg(const uint8_t* data, std::size_t size);
std::optional<RgbImage> DecodeBmp(const uint8_t* data, std::size_t size);

// RGB565 <-> 8-bit RGB (565 widened by repeating each channel's top bits; 8-bit narrowed by
// keeping the top bits).
Picture ToPicture(const RgbImage& image);
RgbImage ToRgb(int32_t width, int32_t height, const uint16_t* pixels, int32_t pitchPixels);

// Writers (native or Windows-style paths). False when the file cannot be written.
bool SavePng(std::string_view path, const RgbImage& image);
bool SaveBmp(std::string_view path, const RgbImage& image);  // 24-bit, bottom-up

// Copies a w x h part of the picture from (srcX, srcY) to (x, y) of the surface, as BitBlt
// SRCCOPY does; both sides are cut to what exists. Not clipped by the surface's clipper.
void CopyPictureToSurface(const Picture& picture, int32_t srcX, int32_t srcY, Surface& surface,
                          int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace ombrix::video
