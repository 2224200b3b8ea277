// Wide-character, byte and escape functions over the engine's 8-bit strings. Characters are
// Windows-1252 bytes; the wide forms map them to and from Unicode code points, and the byte
// forms count two bytes per character, as a UTF-16 string has them.
#include <cstdio>

#include "common/win_text.h"
#include "platform/script/builtins.h"

namespace ombrix::script {

namespace {

uint32_t CodePoint(unsigned char c) { return ombrix::CodePointOf1252(c); }
char ByteOf(uint32_t cp) { return ombrix::ByteOf1252(cp); }

const Variant& Str0(const Args& a) {
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  return a[0];
}

Variant OneChar(char c) { return Variant::String(std::string_view(&c, 1)); }

// Byte length n as a count of whole characters.
int32_t Chars(int32_t bytes) { return bytes / 2; }

// The result of a character function called through its own table entry.
Variant CallBuiltin(Interpreter& in, const char* name, Variant* args, int n) {
  Variant r;
  BuiltinAt(FindBuiltin(name)).fn(in, Args{args, n}, r);
  return r;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

uint32_t HexValue(std::string_view t) {
  uint32_t v = 0;
  for (char c : t) v = v * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  return v;
}

}  // namespace

OMBRIX_BUILTIN(BiChrW) {
  (void)in;
  int32_t c = ToLong(a[0]);
  if (c < -32768 || c > 65535) Throw(kErrInvalidCall);
  r = OneChar(ByteOf(static_cast<uint32_t>(c < 0 ? c + 65536 : c)));
}

OMBRIX_BUILTIN(BiAscW) {
  (void)in;
  std::string s = ToString(Str0(a));
  if (s.empty()) Throw(kErrInvalidCall);
  uint32_t cp = CodePoint(static_cast<unsigned char>(s[0]));
  r = Variant::Int(static_cast<int16_t>(static_cast<uint16_t>(cp)));
}

OMBRIX_BUILTIN(BiChrB) {
  (void)in;
  int32_t c = ToLong(a[0]);
  if (c < 0 || c > 255) Throw(kErrInvalidCall);
  r = OneChar(ByteOf(static_cast<uint32_t>(c)));
}

OMBRIX_BUILTIN(BiAscB) {
  (void)in;
  std::string s = ToString(Str0(a));
  if (s.empty()) Throw(kErrInvalidCall);
  r = Variant::Int(static_cast<int16_t>(CodePoint(static_cast<unsigned char>(s[0])) & 0xFF));
}

OMBRIX_BUILTIN(BiLenB) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  r = Variant::Long(static_cast<int32_t>(ToString(a[0]).size() * 2));
}

OMBRIX_BUILTIN(BiLeftB) {
  Variant args[2] = {a[0], Variant::Long(Chars(ToLong(a[1])))};
  if (ToLong(a[1]) < 0) Throw(kErrInvalidCall);
  r = CallBuiltin(in, "LEFT", args, 2);
}

OMBRIX_BUILTIN(BiRightB) {
  Variant args[2] = {a[0], Variant::Long(Chars(ToLong(a[1])))};
  if (ToLong(a[1]) < 0) Throw(kErrInvalidCall);
  r = CallBuiltin(in, "RIGHT", args, 2);
}

// MidB(s, start, n): byte `start` falls in character (start + 1) \ 2.
OMBRIX_BUILTIN(BiMidB) {
  int32_t start = ToLong(a[1]);
  if (start < 1) Throw(kErrInvalidCall);
  Variant args[3] = {a[0], Variant::Long((start + 1) / 2), Variant()};
  int n = 2;
  if (!a.Missing(2)) {
    int32_t len = ToLong(a[2]);
    if (len < 0) Throw(kErrInvalidCall);
    args[2] = Variant::Long(Chars(len));
    n = 3;
  }
  r = CallBuiltin(in, "MID", args, n);
}

// InStrB([start,] s1, s2[, compare]): byte position of the match (2 * character - 1).
OMBRIX_BUILTIN(BiInStrB) {
  Variant args[4];
  for (int i = 0; i < a.n; ++i) args[i] = a.Missing(i) ? Variant::MakeMissing() : a[i];
  if (a.n >= 3 && args[0].type != VT::Null) {
    int32_t start = ToLong(args[0]);
    if (start < 1) Throw(kErrInvalidCall);
    args[0] = Variant::Long((start + 1) / 2);
  }
  r = CallBuiltin(in, "INSTR", args, a.n);
  if (r.type == VT::Long && r.l > 0) r.l = r.l * 2 - 1;
}

// Escape: letters, digits and @*_+-./ stay; other characters become %XX, or %uXXXX past 255.
OMBRIX_BUILTIN(BiEscape) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = ToString(a[0]), out;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 (c != 0 && std::string_view("@*_+-./").find(ch) != std::string_view::npos);
    if (plain) {
      out += ch;
      continue;
    }
    uint32_t cp = CodePoint(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, cp > 0xFF ? "%%u%04X" : "%%%02X", cp);
    out += buf;
  }
  r = Variant::String(out);
}

// Unescape: %XX and %uXXXX back to characters ('?' when Windows-1252 lacks one); a % that
// starts neither form stays as it is.
OMBRIX_BUILTIN(BiUnescape) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = ToString(a[0]), out;
  std::string_view v = s;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%') {
      if (i + 5 < v.size() && (v[i + 1] == 'u' || v[i + 1] == 'U') && IsHexDigit(v[i + 2]) &&
          IsHexDigit(v[i + 3]) && IsHexDigit(v[i + 4]) && IsHexDigit(v[i + 5])) {
        out += ByteOf(HexValue(v.substr(i + 2, 4)));
        i += 5;
        continue;
      }
      if (i + 2 < v.size() && IsHexDigit(v[i + 1]) && IsHexDigit(v[i + 2])) {
        out += ByteOf(HexValue(v.substr(i + 1, 2)));
        i += 2;
        continue;
      }
    }
    out += v[i];
  }
  r = Variant::String(out);
}

}  // namespace ombrix::script
