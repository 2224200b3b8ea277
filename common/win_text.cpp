// Windows C runtime text behaviour on 8-bit text.
#include "common/win_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ombrix {

int32_t WinAtoi(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : int64_t{std::numeric_limits<int32_t>::max()};
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) {
      value = limit;
      // Keep consuming digits; the result stays clamped.
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

char UpperChar1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

char LowerChar1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  switch (u) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

namespace {

// Each byte's case, as UpperChar1252 and LowerChar1252 give it.
template <char (*Map)(char)>
const std::array<char, 256>& CaseTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> cases{};
    for (int c = 0; c < 256; ++c) cases[static_cast<size_t>(c)] = Map(static_cast<char>(c));
    return cases;
  }();
  return table;
}

template <char (*Map)(char)>
void MapInPlace(char* text, size_t size) {
  const std::array<char, 256>& table = CaseTable<Map>();
  for (size_t i = 0; i < size; ++i) text[i] = table[static_cast<unsigned char>(text[i])];
}

template <char (*Map)(char)>
void MapInPlace(std::string& text) {
  MapInPlace<Map>(text.data(), text.size());
}

}  // namespace

const std::array<char, 256>& UpperTable1252() { return CaseTable<UpperChar1252>(); }
const std::array<char, 256>& LowerTable1252() { return CaseTable<LowerChar1252>(); }

std::string ToUpper1252(std::string_view text) {
  std::string out(text);
  MapInPlace<UpperChar1252>(out);
  return out;
}

std::string ToLower1252(std::string_view text) {
  std::string out(text);
  MapInPlace<LowerChar1252>(out);
  return out;
}

void LowerInPlace1252(std::string& text) { MapInPlace<LowerChar1252>(text); }
void LowerInPlace1252(char* text, size_t size) {
  // Eight ASCII bytes at a time (a byte's top bit is set in `upper` for 'A'..'Z'); a word
  // with any byte from 0x80 up goes through the table.
  constexpr uint64_t kTop = 0x8080808080808080ULL;
  constexpr uint64_t kFromA = 0x3F3F3F3F3F3F3F3FULL;   // 0x80 - 'A'
  constexpr uint64_t kPastZ = 0x2525252525252525ULL;   // 0x80 - ('Z' + 1)
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, text + i, 8);
    if (word & kTop) {
      MapInPlace<LowerChar1252>(text + i, 8);
      continue;
    }
    const uint64_t upper = ((word + kFromA) ^ (word + kPastZ)) & kTop;
    word |= upper >> 2;
    std::memcpy(text + i, &word, 8);
  }
  MapInPlace<LowerChar1252>(text + i, size - i);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case: the same bytes
  const std::array<char, 256>& upper = UpperTable1252();
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

}  // namespace ombrix
