// Nearest-neighbour RGB565 to 32-bit copy for the SDL window surface.
#include "platform/video/scaled_copy.h"

#include <cstring>

namespace ombrix::video {

// Converts and scales RGB565 frames into 32-bit pixels by table lookup. SetFormat fills the table
// for one pixel format and has to run before Copy, which does nothing without it. Copy keeps its
// column map from call to call.
void ScaledCopy::SetFormat(uint32_t formatId, const std::function<uint32_t(uint8_t, uint8_t, uint8_t)>& mapRgb) {
  // The pointer is tested too, since a first call with format 0 would match the initial formatId_
  // and leave no table.
  if (table_ && formatId == formatId_) return;
  if (!table_) table_ = std::make_unique<std::array<uint32_t, 65536>>();
  for (uint32_t v = 0; v < 65536; ++v) {
    // 5 and 6 bits widened to 8 with their top bits repeated, so white stays white.
    const uint32_t r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
    (*table_)[v] = mapRgb(static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
                          static_cast<uint8_t>((b << 3) | (b >> 2)));
  }
  formatId_ = formatId;
}

void ScaledCopy::Copy(const Frame& frame, const Rect& dest, uint8_t* pixels, int32_t pitchBytes) {
  const int32_t width = dest.Width(), height = dest.Height();
  if (!table_ || frame.width <= 0 || frame.height <= 0 || width <= 0 || height <= 0) return;
  const auto& table = *table_;
  if (sourceWidth_ != frame.width || sourceX_.size() != static_cast<std::size_t>(width)) {
    sourceX_.resize(static_cast<std::size_t>(width));
    // Widening 640 to 1920 gives columns 0, 0, 0, 1, 1, 1 and so on; the division rounds down, so
    // the last index stays below frame.width.
    for (int32_t x = 0; x < width; ++x)
      sourceX_[static_cast<std::size_t>(x)] = static_cast<int32_t>(static_cast<int64_t>(x) * frame.width / width);
    sourceWidth_ = frame.width;
  }
  // No source row is -1, so the first row is converted and lastRow is set before it is ever copied
  // from.
  int32_t lastSourceY = -1;
  uint32_t* lastRow = nullptr;
  for (int32_t y = 0; y < height; ++y) {
    // Nothing is clipped here: dest has to lie inside the surface.
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(dest.top + y) * pitchBytes) + dest.left;
    const auto sourceY = static_cast<int32_t>(static_cast<int64_t>(y) * frame.height / height);
    if (sourceY == lastSourceY) {
      // A source row shown on several screen rows is converted once.
      std::memcpy(row, lastRow, static_cast<std::size_t>(width) * 4);
      continue;
    }
    const uint16_t* source = frame.pixels.data() + static_cast<std::size_t>(sourceY) * frame.width;
    if (width == frame.width) {
      for (int32_t x = 0; x < width; ++x) row[x] = table[source[x]];
    } else {
      for (int32_t x = 0; x < width; ++x) row[x] = table[source[sourceX_[static_cast<std::size_t>(x)]]];
    }
    lastSourceY = sourceY;
    lastRow = row;
  }
}

}  // namespace ombrix::video
