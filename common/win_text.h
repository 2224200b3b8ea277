// Text helpers that behave as the Windows C runtime does on 8-bit (Windows-1252) text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

// atoi as the Windows C runtime does it: leading blanks (space, \t \n \v \f \r) skipped,
// an optional sign, then decimal digits up to the first other byte; no digit gives 0;
// a value past the 32-bit range is clamped to INT32_MAX or INT32_MIN.
int32_t WinAtoi(std::string_view text);

// Upper and lower case of one Windows-1252 byte (ASCII letters, the accented letters
// 0xC0..0xDE / 0xE0..0xFE except the multiplication and division signs, and the
// pairs 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E, 0x9F/0xFF).
char UpperChar1252(char c);
char LowerChar1252(char c);
// The same for every byte, as tables indexed by the byte (unsigned), for loops over many.
const std::array<char, 256>& UpperTable1252();
const std::array<char, 256>& LowerTable1252();

std::string ToUpper1252(std::string_view text);
std::string ToLower1252(std::string_view text);
// Lower-cases `text` (or `size` bytes at `text`) where it stands.
void LowerInPlace1252(std::string& text);
void LowerInPlace1252(char* text, size_t size);

// The length of the well-formed UTF-8 sequence of two to four bytes at text[i] (no overlong
// forms, surrogates or code points past U+10FFFF), or 0; *code receives its code point.
size_t Utf8SequenceAt(std::string_view text, size_t i, uint32_t* code);

// True when a byte of `text` is 0x80 or above.
bool HasHighByte(std::string_view text);

// True when `text` is valid UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF) holding at least one multi-byte sequence: such text is taken as UTF-8, any
// other as Windows-1252.
bool IsUtf8Text(std::string_view text);

// The lower case of valid UTF-8 text: each letter that has a simple lower case (Latin,
// Greek, Cyrillic, Armenian, Georgian and the other bicameral scripts) takes it; every
// other character, and any byte of an ill-formed sequence, stays as it is. The result is
// valid UTF-8 when `text` is.
std::string ToLowerUtf8(std::string_view text);

// Windows-1252 text as UTF-8: each byte becomes the character it stands for there (the five
// bytes without one, 0x81 0x8D 0x8F 0x90 0x9D, the control character of the same value).
std::string Utf8From1252(std::string_view text);

// The Unicode code point of one Windows-1252 byte (the five unused bytes keep their own
// value), and the byte of a code point ('?' when Windows-1252 has no such character).
uint32_t CodePointOf1252(unsigned char byte);
char ByteOf1252(uint32_t codePoint);

// The lower case of a text as the tools read it: as UTF-8 (ToLowerUtf8) when IsUtf8Text,
// otherwise byte by byte as Windows-1252.
std::string ToLowerText(std::string_view text);

// True when a and b are the same name without regard to case under either folding: equal
// byte by byte in Windows-1252 case, or, both being valid UTF-8, equal in UTF-8 lower case.
// A name saved in either case form thus finds the same file ("Fond_\xC3\x89cran.png" is
// matched by "fond_\xC3\xA9cran.png" and by the Windows-1252 lower case "fond_\xE3\x89cran.png").
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace ombrix
