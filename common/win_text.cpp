// Windows C runtime text behaviour on 8-bit text.
#include "common/win_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace ombrix {

// Reads leading blanks, one optional sign and then digits up to the first other character: "
// -12abc" gives -12. Text without a number gives 0, and a number too large stops at the nearest
// int32_t limit: "99999999999" gives 2147483647.
int32_t WinAtoi(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  // The digits are gathered without their sign, so the limit is a magnitude: 2147483648 for a
  // negative number, one more than for a positive one. It needs 64 bits, as int32_t cannot hold
  // it.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : int64_t{std::numeric_limits<int32_t>::max()};
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping at each digit keeps the value at 2147483648 or less, so the next multiplication by
    // 10 cannot overflow int64_t however many digits follow.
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
  // The accented letters lie 32 above their capitals as in ASCII. 0xF7 is the division sign, not a
  // letter; 0xDF (sharp s) has no capital in this code page and lies outside the range.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  // Letters that do not follow the distance of 32. Three of them lie 16 above their capital, and
  // the capital of 0xFF is 0x9F.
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
  // The mirror of the range in UpperChar1252; 0xD7 is the multiplication sign and stays as it is.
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
  // Each Map gets its own table, filled on the first call. The language makes this initialisation
  // run once even when several threads arrive together, and the reference returned stays valid
  // until the program ends.
  static const std::array<char, 256> table = [] {
    std::array<char, 256> cases{};
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int c = 0; c < 256; ++c) cases[static_cast<size_t>(c)] = Map(static_cast<char>(c));
    return cases;
  }();
  return table;
}

template <char (*Map)(char)>
void MapInPlace(char* text, size_t size) {
  const std::array<char, 256>& table = CaseTable<Map>();
  // The cast matters where char is signed: a byte from 0x80 up would otherwise give a negative
  // index.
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
    // Such a byte could carry into its neighbour in the additions below (0xC1 + 0x3F = 0x100), so
    // these eight bytes are mapped one at a time.
    if (word & kTop) {
      MapInPlace<LowerChar1252>(text + i, 8);
      continue;
    }
    // Adding 0x3F sets the top bit from 'A' up and adding 0x25 sets it from 'Z' + 1 up, so the xor
    // leaves it only for capitals. 'M' (0x4D) gives 0x8C and 0x72: the top bits differ, so it is
    // one.
    const uint64_t upper = ((word + kFromA) ^ (word + kPastZ)) & kTop;
    // The marker 0x80 moved down by two is 0x20, the bit that is clear in a capital and set in its
    // small letter: 0x4D becomes 0x6D, 'm'.
    word |= upper >> 2;
    std::memcpy(text + i, &word, 8);
  }
  // The last bytes, fewer than eight, which do not fill a word.
  MapInPlace<LowerChar1252>(text + i, size - i);
}

// Decodes the multi-byte sequence that starts at text[i] and returns its length, or 0 when it is
// not well formed. An ASCII byte also gives 0, so callers deal with ASCII first. `i` must be
// inside the text, and `code` is written only on success.
size_t Utf8SequenceAt(std::string_view text, size_t i, uint32_t* code) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  uint32_t value = 0, least = 0;
  // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
  // character; leads above 0xF4 would pass 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  // `least` catches overlong forms that the lead byte alone does not show: E0 80 80 decodes to 0,
  // below 0x800. Surrogates, such as ED A0 80 for 0xD800, are refused as well.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code = value;
  return length;
}

bool HasHighByte(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

namespace {

// A run of capital letters and the distance to their lower case; with `alternate` only
// every second code point from `first` is a capital (each followed by its small letter).
struct CaseRange {
  // Both ends belong to the run; a single letter has first equal to last.
  uint32_t first, last;
  int32_t delta;
  bool alternate;
};

// The simple lower-case mappings of Unicode 14 (UnicodeData.txt), sorted by code point.
constexpr CaseRange kLowerCase[] = {
    {0x0041, 0x005A, 32, false}, {0x00C0, 0x00D6, 32, false}, {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012E, 1, true}, {0x0130, 0x0130, -199, false}, {0x0132, 0x0136, 1, true},
    {0x0139, 0x0147, 1, true}, {0x014A, 0x0176, 1, true}, {0x0178, 0x0178, -121, false},
    {0x0179, 0x017D, 1, true}, {0x0181, 0x0181, 210, false}, {0x0182, 0x0184, 1, true},
    {0x0186, 0x0186, 206, false}, {0x0187, 0x0187, 1, false}, {0x0189, 0x018A, 205, false},
    {0x018B, 0x018B, 1, false}, {0x018E, 0x018E, 79, false}, {0x018F, 0x018F, 202, false},
    {0x0190, 0x0190, 203, false}, {0x0191, 0x0191, 1, false}, {0x0193, 0x0193, 205, false},
    {0x0194, 0x0194, 207, false}, {0x0196, 0x0196, 211, false}, {0x0197, 0x0197, 209, false},
    {0x0198, 0x0198, 1, false}, {0x019C, 0x019C, 211, false}, {0x019D, 0x019D, 213, false},
    {0x019F, 0x019F, 214, false}, {0x01A0, 0x01A4, 1, true}, {0x01A6, 0x01A6, 218, false},
    {0x01A7, 0x01A7, 1, false}, {0x01A9, 0x01A9, 218, false}, {0x01AC, 0x01AC, 1, false},
    {0x01AE, 0x01AE, 218, false}, {0x01AF, 0x01AF, 1, false}, {0x01B1, 0x01B2, 217, false},
    {0x01B3, 0x01B5, 1, true}, {0x01B7, 0x01B7, 219, false}, {0x01B8, 0x01B8, 1, false},
    {0x01BC, 0x01BC, 1, false}, {0x01C4, 0x01C4, 2, false}, {0x01C5, 0x01C5, 1, false},
    {0x01C7, 0x01C7, 2, false}, {0x01C8, 0x01C8, 1, false}, {0x01CA, 0x01CA, 2, false},
    {0x01CB, 0x01DB, 1, true}, {0x01DE, 0x01EE, 1, true}, {0x01F1, 0x01F1, 2, false},
    {0x01F2, 0x01F4, 1, true}, {0x01F6, 0x01F6, -97, false}, {0x01F7, 0x01F7, -56, false},
    {0x01F8, 0x021E, 1, true}, {0x0220, 0x0220, -130, false}, {0x0222, 0x0232, 1, true},
    {0x023A, 0x023A, 10795, false}, {0x023B, 0x023B, 1, false}, {0x023D, 0x023D, -163, false},
    {0x023E, 0x023E, 10792, false}, {0x0241, 0x0241, 1, false}, {0x0243, 0x0243, -195, false},
    {0x0244, 0x0244, 69, false}, {0x0245, 0x0245, 71, false}, {0x0246, 0x024E, 1, true},
    {0x0370, 0x0372, 1, true}, {0x0376, 0x0376, 1, false}, {0x037F, 0x037F, 116, false},
    {0x0386, 0x0386, 38, false}, {0x0388, 0x038A, 37, false}, {0x038C, 0x038C, 64, false},
    {0x038E, 0x038F, 63, false}, {0x0391, 0x03A1, 32, false}, {0x03A3, 0x03AB, 32, false},
    {0x03CF, 0x03CF, 8, false}, {0x03D8, 0x03EE, 1, true}, {0x03F4, 0x03F4, -60, false},
    {0x03F7, 0x03F7, 1, false}, {0x03F9, 0x03F9, -7, false}, {0x03FA, 0x03FA, 1, false},
    {0x03FD, 0x03FF, -130, false}, {0x0400, 0x040F, 80, false}, {0x0410, 0x042F, 32, false},
    {0x0460, 0x0480, 1, true}, {0x048A, 0x04BE, 1, true}, {0x04C0, 0x04C0, 15, false},
    {0x04C1, 0x04CD, 1, true}, {0x04D0, 0x052E, 1, true}, {0x0531, 0x0556, 48, false},
    {0x10A0, 0x10C5, 7264, false}, {0x10C7, 0x10C7, 7264, false}, {0x10CD, 0x10CD, 7264, false},
    {0x13A0, 0x13EF, 38864, false}, {0x13F0, 0x13F5, 8, false}, {0x1C90, 0x1CBA, -3008, false},
    {0x1CBD, 0x1CBF, -3008, false}, {0x1E00, 0x1E94, 1, true}, {0x1E9E, 0x1E9E, -7615, false},
    {0x1EA0, 0x1EFE, 1, true}, {0x1F08, 0x1F0F, -8, false}, {0x1F18, 0x1F1D, -8, false},
    {0x1F28, 0x1F2F, -8, false}, {0x1F38, 0x1F3F, -8, false}, {0x1F48, 0x1F4D, -8, false},
    {0x1F59, 0x1F59, -8, false}, {0x1F5B, 0x1F5B, -8, false}, {0x1F5D, 0x1F5D, -8, false},
    {0x1F5F, 0x1F5F, -8, false}, {0x1F68, 0x1F6F, -8, false}, {0x1F88, 0x1F8F, -8, false},
    {0x1F98, 0x1F9F, -8, false}, {0x1FA8, 0x1FAF, -8, false}, {0x1FB8, 0x1FB9, -8, false},
    {0x1FBA, 0x1FBB, -74, false}, {0x1FBC, 0x1FBC, -9, false}, {0x1FC8, 0x1FCB, -86, false},
    {0x1FCC, 0x1FCC, -9, false}, {0x1FD8, 0x1FD9, -8, false}, {0x1FDA, 0x1FDB, -100, false},
    {0x1FE8, 0x1FE9, -8, false}, {0x1FEA, 0x1FEB, -112, false}, {0x1FEC, 0x1FEC, -7, false},
    {0x1FF8, 0x1FF9, -128, false}, {0x1FFA, 0x1FFB, -126, false}, {0x1FFC, 0x1FFC, -9, false},
    {0x2126, 0x2126, -7517, false}, {0x212A, 0x212A, -8383, false}, {0x212B, 0x212B, -8262, false},
    {0x2132, 0x2132, 28, false}, {0x2160, 0x216F, 16, false}, {0x2183, 0x2183, 1, false},
    {0x24B6, 0x24CF, 26, false}, {0x2C00, 0x2C2F, 48, false}, {0x2C60, 0x2C60, 1, false},
    {0x2C62, 0x2C62, -10743, false}, {0x2C63, 0x2C63, -3814, false},
    {0x2C64, 0x2C64, -10727, false}, {0x2C67, 0x2C6B, 1, true}, {0x2C6D, 0x2C6D, -10780, false},
    {0x2C6E, 0x2C6E, -10749, false}, {0x2C6F, 0x2C6F, -10783, false},
    {0x2C70, 0x2C70, -10782, false}, {0x2C72, 0x2C72, 1, false}, {0x2C75, 0x2C75, 1, false},
    {0x2C7E, 0x2C7F, -10815, false}, {0x2C80, 0x2CE2, 1, true}, {0x2CEB, 0x2CED, 1, true},
    {0x2CF2, 0x2CF2, 1, false}, {0xA640, 0xA66C, 1, true}, {0xA680, 0xA69A, 1, true},
    {0xA722, 0xA72E, 1, true}, {0xA732, 0xA76E, 1, true}, {0xA779, 0xA77B, 1, true},
    {0xA77D, 0xA77D, -35332, false}, {0xA77E, 0xA786, 1, true}, {0xA78B, 0xA78B, 1, false},
    {0xA78D, 0xA78D, -42280, false}, {0xA790, 0xA792, 1, true}, {0xA796, 0xA7A8, 1, true},
    {0xA7AA, 0xA7AA, -42308, false}, {0xA7AB, 0xA7AB, -42319, false},
    {0xA7AC, 0xA7AC, -42315, false}, {0xA7AD, 0xA7AD, -42305, false},
    {0xA7AE, 0xA7AE, -42308, false}, {0xA7B0, 0xA7B0, -42258, false},
    {0xA7B1, 0xA7B1, -42282, false}, {0xA7B2, 0xA7B2, -42261, false}, {0xA7B3, 0xA7B3, 928, false},
    {0xA7B4, 0xA7C2, 1, true}, {0xA7C4, 0xA7C4, -48, false}, {0xA7C5, 0xA7C5, -42307, false},
    {0xA7C6, 0xA7C6, -35384, false}, {0xA7C7, 0xA7C9, 1, true}, {0xA7D0, 0xA7D0, 1, false},
    {0xA7D6, 0xA7D8, 1, true}, {0xA7F5, 0xA7F5, 1, false}, {0xFF21, 0xFF3A, 32, false},
    {0x10400, 0x10427, 40, false}, {0x104B0, 0x104D3, 40, false}, {0x10570, 0x1057A, 39, false},
    {0x1057C, 0x1058A, 39, false}, {0x1058C, 0x10592, 39, false}, {0x10594, 0x10595, 39, false},
    {0x10C80, 0x10CB2, 64, false}, {0x118A0, 0x118BF, 32, false}, {0x16E40, 0x16E5F, 32, false},
    {0x1E900, 0x1E921, 34, false},
};

// Gives the lower case of one code point, or the code point itself when the table has no capital
// there. The search relies on the ranges being sorted and not overlapping, so a new entry must go
// in its place by code point.
uint32_t LowerCodePoint(uint32_t code) {
  if (code < 0x80) return code >= 'A' && code <= 'Z' ? code + 32 : code;
  size_t low = 0, high = std::size(kLowerCase);
  // Finds the first range whose end is not below `code`. That range may still start after it,
  // which is checked below.
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (kLowerCase[mid].last < code) low = mid + 1;
    else high = mid;
  }
  if (low == std::size(kLowerCase)) return code;
  const CaseRange& range = kLowerCase[low];
  // In an alternating run the odd distances are already small letters: 0x0100 becomes 0x0101,
  // while 0x0101 is returned unchanged.
  if (code < range.first || (range.alternate && (code - range.first) % 2 != 0)) return code;
  // Signed arithmetic, because some small letters come before their capital: 0x0178 - 121 =
  // 0x00FF.
  return static_cast<uint32_t>(static_cast<int32_t>(code) + range.delta);
}

// The character at text[i] (ASCII or a well-formed sequence) and its length, or length 0.
size_t CodePointAt(std::string_view text, size_t i, uint32_t* code) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    *code = lead;
    return 1;
  }
  return Utf8SequenceAt(text, i, code);
}

// Writes one code point in the shortest form that holds it: 0x20AC becomes E2 82 AC. The value is
// not checked here; the callers pass results of the decoder, of the lower-case table or of
// CodePointOf1252.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Equal when both are valid UTF-8 whose characters have the same lower case.
bool EqualsNoCaseUtf8(std::string_view a, std::string_view b) {
  // Each text has its own position, since characters with the same lower case can differ in
  // length: the Kelvin sign U+212A takes three bytes and lowers to the one-byte 'k'.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    uint32_t x = 0, y = 0;
    const size_t lengthA = CodePointAt(a, i, &x), lengthB = CodePointAt(b, j, &y);
    if (lengthA == 0 || lengthB == 0 || LowerCodePoint(x) != LowerCodePoint(y)) return false;
    i += lengthA;
    j += lengthB;
  }
  // When one text ends first, the other has characters left and they are not equal.
  return i == a.size() && j == b.size();
}

}  // namespace

// One malformed sequence makes the whole text count as not UTF-8. Plain ASCII and the empty text
// give false too, because `multiByte` stays unset; callers then take their Windows-1252 path,
// which treats ASCII the same.
bool IsUtf8Text(std::string_view text) {
  bool multiByte = false;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    uint32_t code = 0;
    const size_t length = Utf8SequenceAt(text, i, &code);
    if (length == 0) return false;
    multiByte = true;
    i += length;
  }
  return multiByte;
}

std::string ToLowerUtf8(std::string_view text) {
  std::string out;
  // A first estimate only, as lower case can be longer: U+023A takes two bytes and its small
  // letter U+2C65 three.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    uint32_t code = 0;
    const size_t length = CodePointAt(text, i, &code);
    if (length == 0) {
      out += text[i++];  // not part of a well-formed sequence: kept
      continue;
    }
    AppendUtf8(out, LowerCodePoint(code));
    i += length;
  }
  return out;
}

namespace {

// Code points of the bytes 0x80..0x9F.
constexpr uint16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

uint32_t CodePointOf1252(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : byte; }

char ByteOf1252(uint32_t codePoint) {
  // Code points 0x80 to 0x9F are not passed through, because those bytes mostly stand for other
  // characters. 0x81 is found in the table as itself; 0x80 is not there and gives '?'.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
  for (int i = 0; i < 32; ++i)
    if (kHigh1252[i] == codePoint) return static_cast<char>(0x80 + i);
  // This cannot be told from a real question mark, so a caller that must know has to compare the
  // code point.
  return '?';
}

std::string Utf8From1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Every byte has a code point, so this cannot fail; one byte becomes up to three, as 0x80 does
  // (the euro sign, E2 82 AC).
  for (const char c : text) AppendUtf8(out, CodePointOf1252(static_cast<unsigned char>(c)));
  return out;
}

std::string ToLowerText(std::string_view text) {
  // The encoding is chosen for the text as a whole: C3 89 is lowered as one character to C3 A9,
  // while a lone C9 is not valid UTF-8 and goes through the byte table to E9.
  return IsUtf8Text(text) ? ToLowerUtf8(text) : ToLower1252(text);
}

// Compares in steps from cheap to costly: the same bytes, then the same letters byte by byte in
// Windows-1252, then the same characters in UTF-8. The encodings are not converted into each
// other, so E9 and C3 A9 are not equal although both stand for the same letter.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a == b) return true;  // the usual case: the same bytes
  // The byte table keeps the length, so texts of different sizes can only match in the UTF-8 step.
  if (a.size() == b.size()) {
    const std::array<char, 256>& upper = UpperTable1252();
    size_t i = 0;
    while (i < a.size() && upper[static_cast<unsigned char>(a[i])] == upper[static_cast<unsigned char>(b[i])]) ++i;
    if (i == a.size()) return true;
  }
  // Plain ASCII names differ in UTF-8 as they do in Windows-1252.
  if (!HasHighByte(a) && !HasHighByte(b)) return false;
  return EqualsNoCaseUtf8(a, b);
}

}  // namespace ombrix
