// JPEG reading through libjpeg.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/video/picture.h"

namespace ombrix::video {

namespace {

// Turns a JPEG held in memory into packed 8-bit RGB. DecodeJpeg owns the output image and the scan
// line buffer and passes both to Decode, which takes libjpeg through header, size checks, start,
// scan lines and finish. A fatal libjpeg error must not return to the library, so the error
// handler jumps back into Decode, which cleans up and reports an ordinary failure.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
  // The cast from info->err holds only while base is the first member of ErrorManager.
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr /*info*/) {}

// Everything libjpeg touches lives in this frame: no C++ object with a destructor is
// created between setjmp and the last libjpeg call.
bool Decode(const uint8_t* data, std::size_t size, RgbImage& out, std::vector<uint8_t>& row) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Refuse sizes that the data cannot hold before libjpeg allocates for them.
  const uint64_t declared = static_cast<uint64_t>(info.image_width) * info.image_height;
  // A 1000-byte file may declare at most 4,096,000 pixels, and no file more than 268,435,456.
  if (declared == 0 || declared > (1u << 28) || declared > static_cast<uint64_t>(size) * 4096) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  const uint64_t pixels = static_cast<uint64_t>(info.output_width) * info.output_height;
  if (info.output_width == 0 || pixels > (1u << 28)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  out.width = static_cast<int32_t>(info.output_width);
  out.height = static_cast<int32_t>(info.output_height);
  out.rgb.resize(pixels * 3);
  row.resize(static_cast<std::size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    // Worked out before the read, because jpeg_read_scanlines advances output_scanline.
    uint8_t* target = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int32_t x = 0; x < out.width; ++x) {
      if (cmyk) {
        // Adobe files store CMYK inverted.
        const uint32_t k = row[x * 4 + 3];
        // Inverted, 255 means no ink, so the product is already RGB: 200 with k = 128 gives 200 *
        // 128 / 255 = 100.
        for (int c = 0; c < 3; ++c) target[x * 3 + c] = static_cast<uint8_t>(row[x * 4 + c] * k / 255);
      } else {
        for (int c = 0; c < 3; ++c) target[x * 3 + c] = row[x * 3 + c];
      }
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<RgbImage> DecodeJpeg(const uint8_t* data, std::size_t size) {
  RgbImage image;
  std::vector<uint8_t> row;
  if (size < 3 || !Decode(data, size, image, row)) return std::nullopt;
  return image;
}

}  // namespace ombrix::video
