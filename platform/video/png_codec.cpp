// PNG reading and writing through libpng.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/fs/fs.h"
#include "platform/video/picture.h"

namespace ombrix::video {

// Reads and writes PNG through libpng's simplified interface, where one png_image carries the
// state of a whole read or write. DecodePng parses the header, checks the declared size, lets
// libpng convert the content to RGBA and packs the colour bytes. SavePng writes 8-bit RGB straight
// from the caller's buffer.
std::optional<RgbImage> DecodePng(const uint8_t* data, std::size_t size) {
  png_image image;
  // libpng expects a zeroed structure with its version set before the read begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
  // Checked before the RGBA buffer is allocated; a 100-byte file may declare at most 110,000
  // pixels.
  if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768 ||
      static_cast<uint64_t>(image.width) * image.height > (1u << 28) ||
      // zlib packs at most about 1032 bytes into one: refuse sizes the data cannot hold.
      static_cast<uint64_t>(image.width) * image.height > static_cast<uint64_t>(size) * 1100) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Read with alpha and drop it, so a transparent pixel keeps the colour stored under it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  RgbImage out;
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  const std::size_t count = static_cast<std::size_t>(out.width) * out.height;
  out.rgb.resize(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    out.rgb[i * 3] = rgba[i * 4];
    out.rgb[i * 3 + 1] = rgba[i * 4 + 1];
    out.rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return out;
}

bool SavePng(std::string_view path, const RgbImage& rgb) {
  if (rgb.width <= 0 || rgb.height <= 0) return false;
  FILE* file = ombrix::fs::OpenFile(path, "wb");
  if (file == nullptr) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgb.width);
  image.height = static_cast<png_uint_32>(rgb.height);
  image.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_stdio(&image, file, 0, rgb.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // The file is closed even after a failed write, and the result of fclose counts because buffered
  // bytes may reach the file only then.
  return std::fclose(file) == 0 && written;
}

}  // namespace ombrix::video
