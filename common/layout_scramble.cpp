// Line scrambling of layout files and ".omb" picture bytes.
#include "common/layout_scramble.h"

namespace ombrix {

uint8_t LayoutShift(LayoutScrambleRule rule, uint32_t n) {
  if (rule == LayoutScrambleRule::A) return LayoutShiftA(static_cast<uint8_t>(n));
  return LayoutShiftB(n);
}

void ScrambleLine(std::string& line, uint8_t shift) {
  // The sum is cut back to one byte, so it wraps: '0' (48) with shift 251 gives 299, stored as 43.
  // UnscrambleLine wraps the other way and restores 48.
  for (char& c : line) c = static_cast<char>(static_cast<uint8_t>(c) + shift);
}

void UnscrambleLine(std::string& line, uint8_t shift) {
  for (char& c : line) c = static_cast<char>(static_cast<uint8_t>(c) - shift);
}

bool IsUnstorableInLineB(char c, uint32_t n) {
  const uint8_t stored = static_cast<uint8_t>(static_cast<uint8_t>(c) + LayoutShiftB(n));
  return stored == 0 || stored == '\n' || stored == '\r' || stored == 0x1A;
}

void UnscramblePictureBytes(char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    data[i] = static_cast<char>(static_cast<uint8_t>(data[i]) + kPictureScrambleConstant);
  }
}

}  // namespace ombrix
