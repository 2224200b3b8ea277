// Fuzz target: picture decoding (PNG, JPEG, BMP by content) must never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "platform/video/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto picture = ombrix::video::DecodePicture(data, size);
  if (picture) {
    volatile uint32_t sum = 0;
    for (uint16_t p : picture->pixels) sum = sum + p;
  }
  return 0;
}
