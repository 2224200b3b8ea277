// String runtime functions.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/win_text.h"
#include "platform/script/builtins.h"
#include "platform/script/operators.h"

namespace ombrix::script {

namespace {

// Searches, cuts, changes, splits and joins strings for scripts, one byte per character. Arguments
// are turned into std::string with Text, worked on with offsets from 0 and wrapped again as
// variants, while scripts see positions from 1. Searches go through Find or RFind, whose last
// argument chooses a comparison that ignores case, and functions that return lists hand their
// pieces to MakeStringArray. Null is returned or raised depending on the function, and the order
// of checks decides which error wins when several arguments are bad.
std::string Text(const Variant& v) { return ToString(v); }

// For text comparison both strings are folded to lower case first. Callers apply the returned
// offset to the unfolded text, so folding must keep every character at its place.
size_t Find(std::string_view hay, std::string_view needle, size_t from, bool text) {
  if (!text) return hay.find(needle, from);
  std::string h = ToLower1252(hay), n = ToLower1252(needle);
  return h.find(n, from);
}

// Here from is the last offset at which a match may start, not the end of the searched range.
size_t RFind(std::string_view hay, std::string_view needle, size_t from, bool text) {
  if (!text) return hay.rfind(needle, from);
  std::string h = ToLower1252(hay), n = ToLower1252(needle);
  return h.rfind(n, from);
}

// Has to run before a length is cast to size_t or memory is reserved, since a negative count would
// turn into a huge one.
void CheckLength(Interpreter& in, double n) {
  if (n < 0) Throw(kErrInvalidCall);
  if (n > static_cast<double>(in.max_string_length)) Throw(kErrOutOfMemory);
}

// An empty list gives an upper bound of -1, so script loops from 0 to UBound do not run.
Variant MakeStringArray(std::vector<std::string>& parts) {
  Array* arr = new Array();
  arr->ubound.push_back(static_cast<int32_t>(parts.size()) - 1);
  arr->data.reserve(parts.size());
  for (std::string& p : parts) arr->data.push_back(Variant::String(p));
  return Variant::AdoptArr(arr);
}

}  // namespace

OMBRIX_BUILTIN(BiLen) {
  (void)in;
  const Variant& v = a[0];
  if (v.type == VT::Null) { r = v; return; }
  if (v.type == VT::String) { r = Variant::Long(static_cast<int32_t>(v.s->len)); return; }
  // Other types are measured by their text form: the number 123 has length 3.
  r = Variant::Long(static_cast<int32_t>(Text(v).size()));
}

OMBRIX_BUILTIN(BiLeft) {
  (void)in;
  int32_t n = ToLong(a[1]);
  // The count is checked before the Null test, so a negative one raises an error even when the
  // text is Null.
  if (n < 0) Throw(kErrInvalidCall);
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = Text(a[0]);
  r = Variant::String(std::string_view(s).substr(0, static_cast<size_t>(n)));
}

OMBRIX_BUILTIN(BiRight) {
  (void)in;
  int32_t n = ToLong(a[1]);
  if (n < 0) Throw(kErrInvalidCall);
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = Text(a[0]);
  // Limiting the count to the text's size keeps the subtraction below from wrapping: for "abc" and
  // 5, k is 3 and the whole text comes back.
  size_t k = std::min(s.size(), static_cast<size_t>(n));
  r = Variant::String(std::string_view(s).substr(s.size() - k));
}

OMBRIX_BUILTIN(BiMid) {
  (void)in;
  int32_t start = ToLong(a[1]);
  if (start < 1) Throw(kErrInvalidCall);
  // -1 stands for a missing length and means up to the end; a length given by the script can never
  // be negative past the check below.
  int32_t len = -1;
  if (!a.Missing(2)) {
    len = ToLong(a[2]);
    if (len < 0) Throw(kErrInvalidCall);
  }
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = Text(a[0]);
  size_t st = static_cast<size_t>(start - 1);
  // Needed because substr throws std::out_of_range when the offset lies beyond the end.
  if (st >= s.size()) { r = Variant::String(""); return; }
  r = Variant::String(std::string_view(s).substr(st, len < 0 ? std::string::npos : static_cast<size_t>(len)));
}

OMBRIX_BUILTIN(BiInStr) {
  (void)in;
  int first = 0;
  int32_t start = 1;
  // The optional start comes first, so its presence is told from the argument count and shifts the
  // others by one. With three arguments the first is always the start, so a comparison mode can
  // only be given as the fourth.
  if (a.n >= 3) {
    if (a[0].type == VT::Null) Throw(kErrInvalidNull);
    start = ToLong(a[0]);
    if (start < 1) Throw(kErrInvalidCall);
    first = 1;
  }
  if (a.n < first + 2) Throw(kErrWrongArgs);
  bool text = CompareArg(a, first + 2);
  if (a[first].type == VT::Null || a[first + 1].type == VT::Null) { r = Variant::MakeNull(); return; }
  std::string h = Text(a[first]), n = Text(a[first + 1]);
  // A start past the last character gives 0, even for an empty search text; looking in an empty
  // string therefore always gives 0.
  if (static_cast<size_t>(start) > h.size()) { r = Variant::Long(n.empty() && static_cast<size_t>(start) == h.size() + 1 ? 0 : 0); return; }
  if (n.empty()) { r = Variant::Long(start); return; }
  // Converts the position from 1-based to 0-based and back: looking for "b" in "abcabc" from 3
  // searches from offset 2, finds 4 and returns 5.
  size_t p = Find(h, n, static_cast<size_t>(start - 1), text);
  r = Variant::Long(p == std::string::npos ? 0 : static_cast<int32_t>(p + 1));
}

OMBRIX_BUILTIN(BiInStrRev) {
  (void)in;
  int32_t start = LongArg(a, 2, -1);
  if (start == 0 || start < -1) Throw(kErrInvalidCall);
  bool text = CompareArg(a, 3);
  if (a[0].type == VT::Null || a[1].type == VT::Null) { r = Variant::MakeNull(); return; }
  std::string h = Text(a[0]), n = Text(a[1]);
  // For an empty text the start becomes 0, and the tests below then give 0 for any search text.
  if (start == -1) start = static_cast<int32_t>(h.size());
  if (static_cast<size_t>(start) > h.size()) { r = Variant::Long(0); return; }
  if (n.empty()) { r = Variant::Long(start); return; }
  if (n.size() > static_cast<size_t>(start)) { r = Variant::Long(0); return; }
  // The text is cut at start, so a match must end there or earlier: "bc" in "abcabc" from 5 is
  // sought in "abcab" and found at position 2.
  size_t p = RFind(std::string_view(h).substr(0, static_cast<size_t>(start)), n, std::string::npos, text);
  r = Variant::Long(p == std::string::npos ? 0 : static_cast<int32_t>(p + 1));
}

OMBRIX_BUILTIN(BiUCase) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  r = Variant::String(ToUpper1252(Text(a[0])));
}

OMBRIX_BUILTIN(BiLCase) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  r = Variant::String(ToLower1252(Text(a[0])));
}

// Removes only the space character; tabs and line breaks stay. The b < e and e > b tests keep the
// two ends from crossing when the text is all spaces.
static void TrimImpl(const Args& a, Variant& r, bool left, bool right) {
  if (a[0].type == VT::Null) { r = a[0]; return; }
  std::string s = Text(a[0]);
  size_t b = 0, e = s.size();
  if (left) while (b < e && s[b] == ' ') ++b;
  if (right) while (e > b && s[e - 1] == ' ') --e;
  r = Variant::String(std::string_view(s).substr(b, e - b));
}

OMBRIX_BUILTIN(BiTrim) { (void)in; TrimImpl(a, r, true, true); }
OMBRIX_BUILTIN(BiLTrim) { (void)in; TrimImpl(a, r, true, false); }
OMBRIX_BUILTIN(BiRTrim) { (void)in; TrimImpl(a, r, false, true); }

OMBRIX_BUILTIN(BiReplace) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  if (a[1].type == VT::Null || a[2].type == VT::Null) Throw(kErrInvalidNull);
  std::string s = Text(a[0]), find = Text(a[1]), with = Text(a[2]);
  int32_t start = LongArg(a, 3, 1);
  int32_t count = LongArg(a, 4, -1);
  bool text = CompareArg(a, 5);
  if (start < 1 || count < -1) Throw(kErrInvalidCall);
  if (static_cast<size_t>(start) > s.size()) { r = Variant::String(""); return; }
  // What lies before start is dropped from the result, not just skipped: replacing "a" by "x" in
  // "abcabc" from 4 gives "xbc".
  std::string src = s.substr(static_cast<size_t>(start - 1));
  // An empty search text would match at every position without moving on, so it is handled before
  // the loop.
  if (find.empty() || count == 0) { r = Variant::String(src); return; }
  std::string out;
  size_t pos = 0;
  int32_t done = 0;
  for (;;) {
    if (count != -1 && done >= count) break;
    size_t p = Find(src, find, pos, text);
    if (p == std::string::npos) break;
    out.append(src, pos, p - pos);
    out += with;
    if (out.size() > Str::max_length) Throw(14);
    // The search goes on in the source behind the match, so inserted text is never searched again
    // and replacing "a" by "aa" ends.
    pos = p + find.size();
    ++done;
  }
  out.append(src, pos, std::string::npos);
  r = Variant::String(out);
}

OMBRIX_BUILTIN(BiSplit) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  std::string s = Text(a[0]);
  std::string delim = a.Missing(1) ? " " : Text(a[1]);
  int32_t count = LongArg(a, 2, -1);
  bool text = CompareArg(a, 3);
  if (count < -1) Throw(kErrInvalidCall);
  std::vector<std::string> parts;
  // An empty text or a count of 0 gives an array with no elements, not one with an empty string.
  if (!s.empty() && count != 0) {
    if (delim.empty()) {
      parts.push_back(s);
    } else {
      size_t pos = 0;
      for (;;) {
        // The last permitted piece takes all the rest, delimiters included: "a,b,c" with a count
        // of 2 gives "a" and "b,c".
        if (count != -1 && static_cast<int32_t>(parts.size()) == count - 1) {
          parts.push_back(s.substr(pos));
          break;
        }
        size_t p = Find(s, delim, pos, text);
        if (p == std::string::npos) {
          parts.push_back(s.substr(pos));
          break;
        }
        // Neighbouring delimiters give an empty piece: "a,,b" splits into three.
        parts.push_back(s.substr(pos, p - pos));
        pos = p + delim.size();
      }
    }
  }
  r = MakeStringArray(parts);
}

OMBRIX_BUILTIN(BiJoin) {
  (void)in;
  const Variant& arr = a[0];
  if (arr.type != VT::Array) Throw(kErrTypeMismatch);
  if (arr.a->Dims() > 1) Throw(kErrSubscript);
  std::string delim = a.Missing(1) ? " " : Text(a[1]);
  std::string out;
  for (size_t i = 0; i < arr.a->data.size(); ++i) {
    if (i) out += delim;
    const Variant& el = arr.a->data[i];
    // A Null element adds no text but its delimiter stays, so the number of fields is kept.
    if (el.type != VT::Null) out += Text(el);
    if (out.size() > Str::max_length) Throw(14);
  }
  r = Variant::String(out);
}

OMBRIX_BUILTIN(BiSpace) {
  int32_t n = ToLong(a[0]);
  CheckLength(in, n);
  r = Variant::String(std::string(static_cast<size_t>(n), ' '));
}

OMBRIX_BUILTIN(BiString) {
  int32_t n = ToLong(a[0]);
  CheckLength(in, n);
  if (a[1].type == VT::Null) { r = a[1]; return; }
  char c;
  if (a[1].type == VT::String) {
    if (a[1].s->len == 0) Throw(kErrInvalidCall);
    // Only the first character of the string is repeated.
    c = a[1].s->data[0];
  } else {
    int32_t code = ToLong(a[1]);
    if (code < 0) Throw(kErrInvalidCall);
    // Codes above 255 wrap round: 321 gives 65, the letter A.
    c = static_cast<char>(code % 256);
  }
  r = Variant::String(std::string(static_cast<size_t>(n), c));
}

OMBRIX_BUILTIN(BiStrComp) {
  (void)in;
  bool text = CompareArg(a, 2);
  if (a[0].type == VT::Null || a[1].type == VT::Null) { r = Variant::MakeNull(); return; }
  // Both sides are rewrapped as strings so that Compare gets text whatever the arguments were: 10
  // and 9 are passed as "10" and "9".
  Variant x = Variant::String(Text(a[0])), y = Variant::String(Text(a[1]));
  r = Variant::Int(static_cast<int16_t>(Compare(x, y, text)));
}

OMBRIX_BUILTIN(BiStrReverse) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  std::string s = Text(a[0]);
  std::reverse(s.begin(), s.end());
  r = Variant::String(s);
}

OMBRIX_BUILTIN(BiChr) {
  (void)in;
  int32_t c = ToLong(a[0]);
  if (c < 0 || c > 255) Throw(kErrInvalidCall);
  char ch = static_cast<char>(c);
  // The explicit length of 1 keeps character 0, which a C string would read as empty.
  r = Variant::String(std::string_view(&ch, 1));
}

OMBRIX_BUILTIN(BiAsc) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  std::string s = Text(a[0]);
  if (s.empty()) Throw(kErrInvalidCall);
  // Without the unsigned cast, bytes above 127 could come out negative where char is signed: 0xE9
  // has to give 233.
  r = Variant::Int(static_cast<int16_t>(static_cast<unsigned char>(s[0])));
}

static void RadixImpl(const Args& a, Variant& r, bool hex) {
  const Variant& v = a[0];
  if (v.type == VT::Null) { r = v; return; }
  if (v.type == VT::Empty) { r = Variant::String("0"); return; }
  int32_t n = ToLong(v);
  uint32_t u = static_cast<uint32_t>(n);
  // Negative values of the small types show 16 bits: -1 as an Integer is FFFF in hex, as a Long
  // FFFFFFFF. A string holding "-1" counts as wide.
  bool narrow = (v.type == VT::Integer || v.type == VT::Byte || v.type == VT::Boolean) && n < 0;
  if (narrow) u &= 0xFFFF;
  char buf[24];
  std::snprintf(buf, sizeof buf, hex ? "%X" : "%o", u);
  r = Variant::String(buf);
}

OMBRIX_BUILTIN(BiHex) { (void)in; RadixImpl(a, r, true); }
OMBRIX_BUILTIN(BiOct) { (void)in; RadixImpl(a, r, false); }

OMBRIX_BUILTIN(BiFilter) {
  (void)in;
  const Variant& arr = a[0];
  if (arr.type != VT::Array) Throw(kErrTypeMismatch);
  if (arr.a->Dims() != 1) Throw(kErrSubscript);
  if (a[1].type == VT::Null) Throw(kErrInvalidNull);
  std::string match = Text(a[1]);
  bool include = a.Missing(2) ? true : ToBool(a[2]);
  bool text = CompareArg(a, 3);
  std::vector<std::string> parts;
  for (const Variant& el : arr.a->data) {
    // A Null element stops the whole call with an error, whereas Join passes over it.
    if (el.type == VT::Null) Throw(kErrInvalidNull);
    std::string s = Text(el);
    bool hit = Find(s, match, 0, text) != std::string::npos;
    // With include false the elements without a match are kept instead. An empty search text is
    // found in every element, so it keeps all or none.
    if (hit == include) parts.push_back(s);
  }
  r = MakeStringArray(parts);
}

}  // namespace ombrix::script
