// Nearest-neighbour scaling of an RGB565 frame into a 32-bit window surface, through a
// table from each RGB565 value to the surface's own pixel value.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/video/display.h"

namespace ombrix::video {

class ScaledCopy {
 public:
  // `mapRgb` gives the surface's 32-bit pixel for an 8-bit red, green and blue; the table
  // is rebuilt whenever `formatId` differs from the last call's.
  void SetFormat(uint32_t formatId, const std::function<uint32_t(uint8_t, uint8_t, uint8_t)>& mapRgb);

  // Copies `frame` scaled to `dest` (inside a surface of `pitchBytes` per row, 32-bit
  // pixels at `pixels`); every destination pixel takes the nearest source pixel.
  void Copy(const Frame& frame, const Rect& dest, uint8_t* pixels, int32_t pitchBytes);

 private:
  uint32_t formatId_ = 0;
  std::unique_ptr<std::array<uint32_t, 65536>> table_;
  // The source column of each destination column, kept while the two widths stay.
  std::vector<int32_t> sourceX_;
  int32_t sourceWidth_ = 0;
};

}  // namespace ombrix::video
