// Conversion, math, type test and array runtime functions.
#include <cmath>
#include <cstring>
#include <ctime>

#include "platform/script/builtins.h"
#include "platform/script/operators.h"

namespace ombrix::script {

namespace {

// Converts script values to given types, computes numeric functions, tests types and builds or
// measures arrays. Where Null is an error, NoNull runs before the conversion; Int, Fix, Round and
// Abs return Null instead. Those four and Sgn first reduce the argument with NumericValue, and the
// four then choose a result type from what it returned. Rnd and Randomize share the generator's
// seed, which is kept in the interpreter, so the order of their calls decides the numbers a script
// sees.
void NoNull(const Variant& v) {
  if (v.type == VT::Null) Throw(kErrInvalidNull);
}

// Reduces a value to a numeric variant while keeping its type where it can, so callers can switch
// on the result. Strings become Double, Empty becomes Integer 0 and a Boolean becomes an Integer
// with its stored value.
Variant NumericValue(const Variant& v) {
  if (v.type == VT::String) return Variant::Dbl(ToDouble(v));
  if (v.type == VT::Empty) return Variant::Int(0);
  if (v.type == VT::Boolean) return Variant::Int(v.i);
  if (!v.IsNumeric()) Throw(kErrTypeMismatch);
  return v;
}

// Turns floating-point failures into script errors, so no NaN or infinity reaches a script from
// here: Exp(1000) is infinite and raises the overflow error.
Variant MathResult(double x) {
  if (std::isnan(x)) Throw(kErrInvalidCall);
  if (std::isinf(x)) Throw(kErrOverflow);
  return Variant::Dbl(x);
}

}  // namespace

// In these conversions Null is refused first; the To helpers do the rest, and the result always
// has the named type.
OMBRIX_BUILTIN(BiCStr) { (void)in; NoNull(a[0]); r = Variant::String(ToString(a[0])); }
OMBRIX_BUILTIN(BiCInt) { (void)in; NoNull(a[0]); r = Variant::Int(ToInteger(a[0])); }
OMBRIX_BUILTIN(BiCLng) { (void)in; NoNull(a[0]); r = Variant::Long(ToLong(a[0])); }
OMBRIX_BUILTIN(BiCSng) { (void)in; NoNull(a[0]); r = Variant::Sng(ToSingle(a[0])); }
OMBRIX_BUILTIN(BiCDbl) { (void)in; NoNull(a[0]); r = Variant::Dbl(ToDouble(a[0])); }
OMBRIX_BUILTIN(BiCBool) { (void)in; NoNull(a[0]); r = Variant::Bool(ToBool(a[0])); }
OMBRIX_BUILTIN(BiCByte) { (void)in; NoNull(a[0]); r = Variant::MakeByte(ToByte(a[0])); }
OMBRIX_BUILTIN(BiCCur) { (void)in; NoNull(a[0]); r = Variant::Cur(ToCurrency(a[0])); }

// RGB(r, g, b): each part rounded, above 255 taken as 255; a negative part raises 5.
OMBRIX_BUILTIN(BiRGB) {
  (void)in;
  int32_t parts[3];
  for (int i = 0; i < 3; ++i) {
    if (a[i].type == VT::Null) Throw(kErrTypeMismatch);
    parts[i] = ToLong(a[i]);
    if (parts[i] < 0) Throw(kErrInvalidCall);
    if (parts[i] > 255) parts[i] = 255;
  }
  // Red goes in the lowest byte: RGB(255, 128, 0) is 255 + 128 * 256 = 33023.
  r = Variant::Long(parts[0] | parts[1] << 8 | parts[2] << 16);
}

// Shared by Int, which rounds down, and Fix, which cuts toward zero: -2.5 gives -3 and -2. The
// result keeps the numeric type, and whole-number types come back as they are.
static void IntFix(const Args& a, Variant& r, bool floor_it) {
  const Variant& v = a[0];
  if (v.type == VT::Null) { r = v; return; }
  Variant n = NumericValue(v);
  switch (n.type) {
    case VT::Integer: case VT::Long: case VT::Byte: r = n; return;
    case VT::Single: r = Variant::Sng(floor_it ? std::floor(n.f) : std::trunc(n.f)); return;
    case VT::Date: r = Variant::Date(floor_it ? std::floor(n.d) : std::trunc(n.d)); return;
    case VT::Currency: {
      // Currency is an integer count of ten-thousandths. -2.5 is -25000, which division cuts to
      // -20000; that lies above the value, so rounding down takes off one more unit and gives
      // -30000.
      int64_t whole = n.cy / 10000 * 10000;
      if (floor_it && whole > n.cy) whole -= 10000;
      r = Variant::Cur(whole);
      return;
    }
    default: r = Variant::Dbl(floor_it ? std::floor(n.d) : std::trunc(n.d)); return;
  }
}

OMBRIX_BUILTIN(BiInt) { (void)in; IntFix(a, r, true); }
OMBRIX_BUILTIN(BiFix) { (void)in; IntFix(a, r, false); }

// Halves go to the even neighbour, through nearbyint in the default rounding mode: 2.5 gives 2 and
// 3.5 gives 4.
OMBRIX_BUILTIN(BiRound) {
  (void)in;
  const Variant& v = a[0];
  if (v.type == VT::Null) { r = v; return; }
  int32_t digits = LongArg(a, 1, 0);
  if (digits < 0) Throw(kErrInvalidCall);
  Variant n = NumericValue(v);
  if (n.type == VT::Integer || n.type == VT::Long || n.type == VT::Byte) { r = n; return; }
  if (n.type == VT::Currency) {
    // Currency has just four decimals, so there is nothing to round away.
    if (digits >= 4) { r = n; return; }
    int64_t unit = 1;
    // The unit is the size of the last kept decimal in ten-thousandths. For two digits it is 100,
    // so 1.235 (12350) becomes 123.5, rounds to 124 and is stored as 12400.
    for (int i = digits; i < 4; ++i) unit *= 10;
    long double q = std::nearbyint(static_cast<long double>(n.cy) / unit);
    r = Variant::Cur(static_cast<int64_t>(q) * unit);
    return;
  }
  double x = ToDouble(n);
  // 10^22 is the largest power of ten that a double holds exactly, hence the cap.
  double scale = std::pow(10.0, std::min(digits, 22));
  double y = std::nearbyint(x * scale) / scale;
  // keep the value exact when scaling overflows the precision
  if (std::isinf(x * scale)) y = x;
  if (n.type == VT::Single) r = Variant::Sng(static_cast<float>(y));
  else r = Variant::Dbl(y);
}

OMBRIX_BUILTIN(BiAbs) {
  (void)in;
  const Variant& v = a[0];
  if (v.type == VT::Null) { r = v; return; }
  Variant n = NumericValue(v);
  switch (n.type) {
    // The lowest Integer has no positive counterpart in 16 bits, so that one value widens to Long;
    // the lowest Long widens to Double in the same way.
    case VT::Integer: r = n.i == -32768 ? Variant::Long(32768) : Variant::Int(static_cast<int16_t>(std::abs(n.i))); return;
    case VT::Long: r = n.l == INT32_MIN ? Variant::Dbl(2147483648.0) : Variant::Long(std::abs(n.l)); return;
    case VT::Byte: r = n; return;
    case VT::Currency:
      // No wider type is used for Currency, so its lowest value raises an error; negating it would
      // overflow.
      if (n.cy == INT64_MIN) Throw(kErrOverflow);
      r = Variant::Cur(n.cy < 0 ? -n.cy : n.cy);
      return;
    case VT::Single: r = Variant::Sng(std::fabs(n.f)); return;
    default: r = Variant::Dbl(std::fabs(n.d)); return;
  }
}

OMBRIX_BUILTIN(BiSgn) {
  (void)in;
  // Unlike Abs, Null raises an error here instead of being returned.
  NoNull(a[0]);
  double x = ToDouble(NumericValue(a[0]));
  r = Variant::Int(static_cast<int16_t>(x > 0 ? 1 : (x < 0 ? -1 : 0)));
}

OMBRIX_BUILTIN(BiSqr) {
  (void)in;
  NoNull(a[0]);
  double x = ToDouble(a[0]);
  if (x < 0) Throw(kErrInvalidCall);
  r = Variant::Dbl(std::sqrt(x));
}
OMBRIX_BUILTIN(BiSin) { (void)in; NoNull(a[0]); r = MathResult(std::sin(ToDouble(a[0]))); }
OMBRIX_BUILTIN(BiCos) { (void)in; NoNull(a[0]); r = MathResult(std::cos(ToDouble(a[0]))); }
OMBRIX_BUILTIN(BiTan) { (void)in; NoNull(a[0]); r = MathResult(std::tan(ToDouble(a[0]))); }
OMBRIX_BUILTIN(BiAtn) { (void)in; NoNull(a[0]); r = MathResult(std::atan(ToDouble(a[0]))); }
OMBRIX_BUILTIN(BiExp) { (void)in; NoNull(a[0]); r = MathResult(std::exp(ToDouble(a[0]))); }
OMBRIX_BUILTIN(BiLog) {
  (void)in;
  NoNull(a[0]);
  double x = ToDouble(a[0]);
  // Zero is refused along with negatives, so Log(0) raises the invalid call error and no infinity
  // arises.
  if (x <= 0) Throw(kErrInvalidCall);
  r = Variant::Dbl(std::log(x));
}

// The classic 24-bit generator: x = (x * 0x43FD43FD + 0xC39EC3) mod 2^24.
OMBRIX_BUILTIN(BiRnd) {
  // A missing argument acts like any positive one and takes the next number. Zero skips the step
  // below and gives the number for the current seed again.
  float n = a.Missing(0) ? 1.0f : ToSingle(a[0]);
  if (n < 0) {
    uint32_t bits;
    std::memcpy(&bits, &n, 4);
    // The seed comes from the float's bits alone, with the top byte folded into the low 24, so the
    // same negative argument always yields the same number.
    in.rnd_seed = (bits + (bits >> 24)) & 0xFFFFFF;
  }
  if (n != 0) in.rnd_seed = (in.rnd_seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFF;
  // A 24-bit seed fits a float exactly and is at most 16777215, so the result is at least 0 and
  // strictly below 1.
  in.rnd_last = static_cast<float>(in.rnd_seed) / 16777216.0f;
  r = Variant::Sng(in.rnd_last);
}

OMBRIX_BUILTIN(BiRandomize) {
  double seed;
  if (a.Missing(0)) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    seed = static_cast<double>(ts.tv_sec % 86400) + ts.tv_nsec / 1e9;
  } else {
    seed = ToDouble(a[0]);
  }
  uint64_t bits;
  std::memcpy(&bits, &seed, 8);
  // Only the upper half of the double is used, so seeds that differ just in the lowest 32 bits of
  // their representation act alike.
  uint32_t hi = static_cast<uint32_t>(bits >> 32);
  hi ^= hi >> 16;
  // Only the upper 16 bits of the seed are replaced. The low byte survives from earlier calls, so
  // Randomize with the same number need not restart the same sequence; a Rnd call with a negative
  // argument just before it fixes that byte.
  in.rnd_seed = (in.rnd_seed & 0xFF) | ((hi & 0xFFFF) << 8);
  r = Variant();
}

// Strings count when they parse as a number, and the parsed value is dropped. Dates, Null, arrays
// and objects fall to the default and give False.
OMBRIX_BUILTIN(BiIsNumeric) {
  (void)in;
  const Variant& v = a[0];
  double d;
  switch (v.type) {
    case VT::Empty: case VT::Boolean: case VT::Byte: case VT::Integer: case VT::Long:
    case VT::Single: case VT::Double: case VT::Currency:
      r = Variant::Bool(true); return;
    case VT::String: r = Variant::Bool(ParseNumeric(v.s->view(), d)); return;
    default: r = Variant::Bool(false); return;
  }
}

// These tests read only the type tag and convert nothing, so Null is a valid argument.
OMBRIX_BUILTIN(BiIsEmpty) { (void)in; r = Variant::Bool(a[0].type == VT::Empty); }
OMBRIX_BUILTIN(BiIsNull) { (void)in; r = Variant::Bool(a[0].type == VT::Null); }
OMBRIX_BUILTIN(BiIsArray) { (void)in; r = Variant::Bool(a[0].type == VT::Array); }
OMBRIX_BUILTIN(BiIsObject) { (void)in; r = Variant::Bool(a[0].type == VT::Object); }
OMBRIX_BUILTIN(BiTypeName) { (void)in; r = Variant::String(TypeNameOf(a[0])); }
OMBRIX_BUILTIN(BiVarType) { (void)in; r = Variant::Int(static_cast<int16_t>(VarTypeOf(a[0]))); }

OMBRIX_BUILTIN(BiArray) {
  (void)in;
  Array* arr = new Array();
  // Bounds are inclusive, so a call without arguments gives -1, the mark of an empty array.
  arr->ubound.push_back(a.n - 1);
  for (int i = 0; i < a.n; ++i) {
    if (a.Missing(i)) Throw(kErrArgNotOptional);
    arr->data.push_back(a[i]);
  }
  r = Variant::AdoptArr(arr);
}

static void BoundImpl(const Args& a, Variant& r, bool upper) {
  const Variant& v = a[0];
  if (v.type != VT::Array) Throw(kErrTypeMismatch);
  int32_t dim = LongArg(a, 1, 1);
  if (dim < 1 || dim > v.a->Dims()) Throw(kErrSubscript);
  // Each dimension starts at 0, yet the dimension number is checked for LBound too, so a wrong one
  // raises an error in both functions.
  r = Variant::Long(upper ? v.a->ubound[dim - 1] : 0);
}

OMBRIX_BUILTIN(BiUBound) { (void)in; BoundImpl(a, r, true); }
OMBRIX_BUILTIN(BiLBound) { (void)in; BoundImpl(a, r, false); }

}  // namespace ombrix::script
