// Fields of the hardware manager's text lines, cut at the first occurrence of a character.
#pragma once

#include <string_view>

namespace ombrix::hardware {

// The text between the first `from` and the first `to` of the line; empty when either is
// missing or `to` does not come after `from`.
inline std::string_view TextBetween(std::string_view line, char from, char to) {
  const size_t a = line.find(from);
  const size_t b = line.find(to);
  if (a == std::string_view::npos || b == std::string_view::npos || b <= a) return {};
  return line.substr(a + 1, b - a - 1);
}

// The text before the first `to`; the whole line when it has none.
inline std::string_view TextBefore(std::string_view line, char to) {
  return line.substr(0, line.find(to));
}

// At most `count` characters after the first `from`; empty when it is missing.
inline std::string_view TextAfter(std::string_view line, char from,
                                  size_t count = std::string_view::npos) {
  const size_t a = line.find(from);
  if (a == std::string_view::npos) return {};
  return line.substr(a + 1, count);
}

}  // namespace ombrix::hardware
