// Variant storage, reference counting and the conversions between subtypes.
#include "platform/script/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

// ---- strings ----

Str* Str::Alloc(uint32_t capacity) {
  if (capacity > max_length) Throw(14);
  // Capacity counts text characters only, because data[1] inside the struct already supplies the
  // byte for the terminating zero.
  void* mem = std::malloc(sizeof(Str) + capacity);
  if (!mem) throw std::bad_alloc();
  Str* s = static_cast<Str*>(mem);
  s->refs = 1;
  s->len = 0;
  s->cap = capacity;
  s->data[0] = 0;
  return s;
}

// The caller owns one reference to the result. Empty text gets the shared empty string, which also
// keeps a default string_view's null pointer away from memcpy.
Str* Str::Make(std::string_view text) {
  if (text.empty()) return Empty();
  Str* s = Alloc(static_cast<uint32_t>(text.size()));
  std::memcpy(s->data, text.data(), text.size());
  s->len = static_cast<uint32_t>(text.size());
  s->data[s->len] = 0;
  return s;
}

// The count starts at 2^30 so that it stays far from zero and does not look like a string with a
// single owner. It is constant-initialised and has no destructor to run, so other static objects
// can use it at start-up and exit.
static Str g_empty{1u << 30, 0, 0, {0}};

Str* Str::Empty() {
  ++g_empty.refs;
  return &g_empty;
}

void Str::Free() {
  // If the count does reach zero it is set back, since this object is static storage and must not
  // go to std::free.
  if (this == &g_empty) {  // shared, never freed
    refs = 1u << 30;
    return;
  }
  std::free(this);
}

// Deleting the array destroys its data vector, so each element drops its own reference and nested
// arrays or objects may be destroyed in turn.
void Array::Release() {
  if (--refs == 0) delete this;
}

// The inline copy code calls this just for tags from VT::String up. Nothing is an Object with a
// null pointer, hence the test in that case.
void Variant::AddRefSlow() const {
  switch (type) {
    case VT::String: s->AddRef(); break;
    case VT::Object: if (o) o->AddRef(); break;
    case VT::Array: a->AddRef(); break;
    default: break;
  }
}

void Variant::ReleaseSlow() {
  VT t = type;
  // The tag is cleared before the release, because destroying an object may run code that reaches
  // this variant again; it then finds Empty and cannot release the same pointer twice.
  type = VT::Empty;
  switch (t) {
    case VT::String: s->Release(); break;
    case VT::Object: if (o) o->Release(); break;
    case VT::Array: a->Release(); break;
    default: break;
  }
}

// The tags are not in VarType order (Boolean is the third tag but reports 11), so each one is
// mapped explicitly and the enum can be reordered without changing results.
int VarTypeOf(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Empty: return 0;
    case VT::Null: return 1;
    case VT::Integer: return 2;
    case VT::Long: return 3;
    case VT::Single: return 4;
    case VT::Double: return 5;
    case VT::Currency: return 6;
    case VT::Date: return 7;
    case VT::String: return 8;
    case VT::Object: return 9;
    case VT::Missing: return 10;
    case VT::Boolean: return 11;
    case VT::Byte: return 17;
    // Arrays hold Variant elements, so the array flag 8192 is combined with the element type 12,
    // giving 8204.
    case VT::Array: return 8192 + 12;
    default: return 0;
  }
}

std::string TypeNameOf(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Empty: return "Empty";
    case VT::Null: return "Null";
    case VT::Integer: return "Integer";
    case VT::Long: return "Long";
    case VT::Single: return "Single";
    case VT::Double: return "Double";
    case VT::Currency: return "Currency";
    case VT::Date: return "Date";
    case VT::String: return "String";
    case VT::Object: return v.o ? v.o->TypeName() : "Nothing";
    case VT::Missing: return "Error";
    case VT::Boolean: return "Boolean";
    case VT::Byte: return "Byte";
    case VT::Array: return "Variant()";
    default: return "Unknown";
  }
}

// ---- numbers ----

int64_t RoundBankers(double x, double lo, double hi) {
  // NaN fails both range comparisons below, so without this test it would reach the integer cast,
  // which is undefined for it.
  if (std::isnan(x)) Throw(kErrOverflow);
  double r = std::nearbyint(x);  // default rounding mode: half to even
  // The range applies to the rounded value: with ToByte's limits 255.4 becomes 255 and passes,
  // while 255.5 becomes 256 and overflows.
  if (r < lo || r > hi) Throw(kErrOverflow);
  return static_cast<int64_t>(r);
}

static bool ParseRadix(std::string_view t, int radix, double& out) {
  if (t.empty() || t.size() > 22) return false;
  uint64_t v = 0;
  for (char c : t) {
    int dgt;
    if (c >= '0' && c <= '9') dgt = c - '0';
    else if (c >= 'a' && c <= 'f') dgt = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') dgt = c - 'A' + 10;
    else return false;
    // The character tests accept hexadecimal digits for either radix, so this is what rejects
    // "&O8".
    if (dgt >= radix) return false;
    v = v * radix + dgt;
    // Testing after each digit keeps v within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot wrap.
    if (v > 0xFFFFFFFFull) return false;
  }
  // &H strings convert as 32-bit values (&HFFFF is 65535 in a string, unlike a literal).
  out = static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  return true;
}

// Copies a cleaned form of the text into buf for strtod and fails if any character is left over.
// For example " 1,234.5d2 " becomes "1234.5e2" and gives 123450.
bool ParseNumeric(std::string_view text, double& out) {
  size_t b = 0, e = text.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return false;
  if (t[0] == '&' && t.size() > 1) {
    if (t[1] == 'h' || t[1] == 'H') return ParseRadix(t.substr(2), 16, out);
    if (t[1] == 'o' || t[1] == 'O') return ParseRadix(t.substr(2), 8, out);
    // A bare ampersand also means octal: "&17" gives 15.
    return ParseRadix(t.substr(1), 8, out);
  }
  // sign, digits, point, digits, exponent
  size_t i = 0;
  char buf[400];
  // Each input character adds at most one to buf, so this limit also leaves room for the
  // terminating zero.
  if (t.size() >= sizeof(buf)) return false;
  size_t k = 0;
  if (t[i] == '+' || t[i] == '-') buf[k++] = t[i++];
  while (i < t.size() && blank(t[i])) ++i;  // "- 5" is a number
  size_t digits = 0;
  while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ',')) {
    // Commas are dropped wherever they stand in the integer part, without checking the grouping,
    // and do not count as digits.
    if (t[i] != ',') { buf[k++] = t[i]; ++digits; }
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    buf[k++] = t[i++];
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { buf[k++] = t[i++]; ++digits; }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    // strtod does not know the 'd' exponent letter, so either letter is written as 'e'.
    buf[k++] = 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) buf[k++] = t[i++];
    size_t ed = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { buf[k++] = t[i++]; ++ed; }
    if (ed == 0) return false;
  }
  if (i != t.size()) return false;
  buf[k] = 0;
  out = std::strtod(buf, nullptr);
  // A number too large for a double, such as "1e400", counts as not numeric; out has been
  // overwritten by then.
  if (std::isinf(out)) return false;
  return true;
}

// The common route for conversions without an exact path of their own. Empty counts as 0 and True
// as -1; Null has its own error, and objects, arrays and missing arguments raise a type mismatch.
double ToDouble(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Empty: return 0;
    case VT::Boolean: case VT::Integer: return v.i;
    case VT::Byte: return v.by;
    case VT::Long: return v.l;
    case VT::Single: return v.f;
    case VT::Double: case VT::Date: return v.d;
    case VT::Currency: return static_cast<double>(v.cy) / 10000.0;
    case VT::String: {
      double d;
      if (ParseNumeric(v.s->view(), d)) return d;
      Throw(kErrTypeMismatch);
    }
    case VT::Null: Throw(kErrInvalidNull);
    default: Throw(kErrTypeMismatch);
  }
}

int32_t ToLong(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Integer: case VT::Boolean: return v.i;
    case VT::Long: return v.l;
    case VT::Byte: return v.by;
    case VT::Empty: return 0;
    // Other subtypes go through double, which holds every 32-bit integer exactly, so only the
    // rounding can change a value in range.
    default: return static_cast<int32_t>(RoundBankers(ToDouble(v), -2147483648.0, 2147483647.0));
  }
}

int16_t ToInteger(const Variant& x) {
  const Variant& v = x.Deref();
  if (v.type == VT::Integer || v.type == VT::Boolean) return v.i;
  return static_cast<int16_t>(RoundBankers(ToDouble(v), -32768.0, 32767.0));
}

uint8_t ToByte(const Variant& v) {
  return static_cast<uint8_t>(RoundBankers(ToDouble(v), 0.0, 255.0));
}

float ToSingle(const Variant& v) {
  double d = ToDouble(v);
  if (std::fabs(d) > 3.402823466e38) Throw(kErrOverflow);
  return static_cast<float>(d);
}

bool ToBool(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Boolean: case VT::Integer: return v.i != 0;
    case VT::Long: return v.l != 0;
    case VT::Currency: return v.cy != 0;
    case VT::Empty: return false;
    case VT::String: {
      std::string_view t = v.s->view();
      // The two words are tried before the numeric parse, which would reject them. Any other text
      // must be a number: "0" is false and "abc" raises a type mismatch.
      if (EqualsNoCase(t, "True")) return true;
      if (EqualsNoCase(t, "False")) return false;
      return ToDouble(v) != 0;
    }
    default: return ToDouble(v) != 0;
  }
}

std::string FormatDouble(double x) {
  // This also catches negative zero, which snprintf would print as "-0".
  if (x == 0) return "0";
  char buf[64];
  // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3; from 1E+15 upward
  // the format switches to an exponent.
  std::snprintf(buf, sizeof buf, "%.15G", x);
  return buf;
}

std::string FormatSingle(float x) {
  if (x == 0) return "0";
  char buf[64];
  // Seven digits suit a float's precision: 0.1f prints as 0.1, where fifteen digits would show
  // 0.100000001490116.
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(x));
  return buf;
}

int64_t CurrencyFromDouble(double x) {
  if (std::isnan(x)) Throw(kErrOverflow);
  // scaled in extended precision: 0.00005 is a little above half a unit, as a double holds it
  long double scaled = static_cast<long double>(x) * 10000.0L;
  // Where long double is wider than double, 0.00005 rounds to 1 here; a double product would be
  // exactly 0.5 and round to 0.
  long double r = std::nearbyint(scaled);
  if (r < -9223372036854775807.0L || r > 9223372036854775807.0L) Throw(kErrOverflow);
  return static_cast<int64_t>(r);
}

// Integer subtypes are scaled in 64-bit arithmetic and stay exact; even the largest Long times
// 10000 fits. The rest go through double.
int64_t ToCurrency(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Currency: return v.cy;
    case VT::Boolean: case VT::Integer: return v.i * int64_t{10000};
    case VT::Byte: return v.by * int64_t{10000};
    case VT::Long: return v.l * int64_t{10000};
    case VT::Empty: return 0;
    default: return CurrencyFromDouble(ToDouble(v));
  }
}

std::string FormatCurrencyValue(int64_t cy) {
  // Negating in unsigned arithmetic keeps the most negative value defined, as its magnitude does
  // not fit int64_t.
  uint64_t mag = cy < 0 ? 0 - static_cast<uint64_t>(cy) : static_cast<uint64_t>(cy);
  std::string out = std::to_string(mag / 10000);
  // For 12500 the whole part is 1 and frac is 2500, so ".2500" is trimmed to ".25". A nonzero frac
  // guarantees that trimming stops before the point.
  if (uint64_t frac = mag % 10000) {
    char buf[8];
    std::snprintf(buf, sizeof buf, ".%04u", static_cast<unsigned>(frac));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  return cy < 0 ? "-" + out : out;
}

std::string ToString(const Variant& x) {
  const Variant& v = x.Deref();
  switch (v.type) {
    case VT::Empty: return {};
    case VT::String: return std::string(v.s->view());
    case VT::Boolean: return v.i ? "True" : "False";
    case VT::Integer: return std::to_string(v.i);
    case VT::Byte: return std::to_string(v.by);
    case VT::Long: return std::to_string(v.l);
    case VT::Single: return FormatSingle(v.f);
    case VT::Double: return FormatDouble(v.d);
    case VT::Currency: return FormatCurrencyValue(v.cy);
    case VT::Date: return FormatDate(v.d);
    case VT::Null: Throw(kErrInvalidNull);
    default: Throw(kErrTypeMismatch);
  }
}

// The caller receives a reference it must release or hand to Variant::AdoptStr. A string argument
// is shared rather than copied, so its characters must not be changed while others hold it.
Str* ToStr(const Variant& x) {
  const Variant& v = x.Deref();
  if (v.type == VT::String) {
    v.s->AddRef();
    return v.s;
  }
  return Str::Make(ToString(v));
}

}  // namespace ombrix::script
