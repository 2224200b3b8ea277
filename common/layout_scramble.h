// Line scrambling of layout files and the byte scrambling of ".omb" pictures, with their
// constants. The front end, the layout editor and the studio use these values unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

// Marker line: key "ZKR" (any case), then "=" and a value. A value that begins with the
// syntax tag marks the current syntax (rule B); any other value an older scrambled file
// (rule A). The writer always writes kLayoutMarkerValue.
inline constexpr std::string_view kLayoutMarkerKey = "ZKR";
inline constexpr std::string_view kLayoutSyntaxTag = "47";
inline constexpr std::string_view kLayoutMarkerValue = "4718203956";

// Shift K (base offset) and period M. With K = 251 and M = 5 rule B shifts by 251 to 255,
// so no byte from 0x20 up (nor a tab) is ever stored as NUL, LF, CR or Ctrl-Z.
inline constexpr uint8_t kLayoutScrambleBase = 251;
inline constexpr int kLayoutScramblePeriod = 5;

// ".omb" pictures: adding this constant to every byte (mod 256) gives back the PNG file.
inline constexpr uint8_t kPictureScrambleConstant = 0x9E;

// The two rules; the numbers are the editor's ScrambleRule values.
enum class LayoutScrambleRule : int { A = 1, B = 2 };

// Shift of line n (the marker line is 0). Rule A counts n in one byte: s = (n + K) mod 256.
inline uint8_t LayoutShiftA(uint8_t n) { return static_cast<uint8_t>(n + kLayoutScrambleBase); }
// Rule B: s = ((n mod M) + K) mod 256, for n >= 0.
inline uint8_t LayoutShiftB(uint32_t n) {
  return static_cast<uint8_t>(n % kLayoutScramblePeriod + kLayoutScrambleBase);
}
// The shift of line n under `rule` (rule A takes n modulo 256).
uint8_t LayoutShift(LayoutScrambleRule rule, uint32_t n);

// Adds (scramble) or subtracts (unscramble) `shift` from every byte of `line`, in place.
void ScrambleLine(std::string& line, uint8_t shift);
void UnscrambleLine(std::string& line, uint8_t shift);

// True when the marker line's value selects the current syntax (rule B).
inline bool IsCurrentSyntaxMarker(std::string_view value) {
  return value.substr(0, kLayoutSyntaxTag.size()) == kLayoutSyntaxTag;
}

// True when a (plain) byte cannot be stored on line n under rule B: its scrambled code
// would be NUL, LF, CR or Ctrl-Z, which a text line cannot hold.
bool IsUnstorableInLineB(char c, uint32_t n);

// Turns a ".omb" picture's bytes back into the PNG bytes, in place.
void UnscramblePictureBytes(char* data, std::size_t size);

}  // namespace ombrix
