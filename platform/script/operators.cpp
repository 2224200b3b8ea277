// Arithmetic, comparison, concatenation and logical operators with VBScript's type rules.
#include "platform/script/operators.h"

#include <cmath>
#include <algorithm>
#include <cstring>

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

namespace {

// Numeric rank of a value in arithmetic: 1 Byte, 2 Integer (Boolean, Empty), 3 Long,
// 4 Single, 5 Double (strings), 6 Date, 7 Currency.
int Rank(const Variant& v) {
  // Arith takes the larger rank as the result type, so the order of these numbers matters. Types
  // with no rank, Null among them, raise a type mismatch; BinaryOp deals with Null before it gets
  // here.
  switch (v.type) {
    case VT::Byte: return 1;
    case VT::Empty: case VT::Boolean: case VT::Integer: return 2;
    case VT::Long: return 3;
    case VT::Single: return 4;
    case VT::Double: case VT::String: return 5;
    case VT::Date: return 6;
    case VT::Currency: return 7;
    default: Throw(kErrTypeMismatch);
  }
}

// Serves ranks 1 to 3. Empty has no case of its own and becomes 0 through the default, and a
// Boolean reads its stored integer, so True + True is -2.
int64_t AsInt(const Variant& v) {
  switch (v.type) {
    case VT::Byte: return v.by;
    case VT::Boolean: case VT::Integer: return v.i;
    case VT::Long: return v.l;
    default: return 0;
  }
}

// An integer result of rank r, moved up to the next wider type when it does not fit.
Variant FitInt(int64_t x, int r) {
  // Byte 200 + Byte 100 is 300 and becomes an Integer, and Byte 5 - Byte 10 is -5 and does too,
  // since a Byte has no sign. Integer 32767 + 1 becomes a Long. A result is not narrowed below
  // rank r.
  if (r <= 1 && x >= 0 && x <= 255) return Variant::MakeByte(static_cast<uint8_t>(x));
  if (r <= 2 && x >= -32768 && x <= 32767) return Variant::Int(static_cast<int16_t>(x));
  if (x >= INT32_MIN && x <= INT32_MAX) return Variant::Long(static_cast<int32_t>(x));
  return Variant::Dbl(static_cast<double>(x));
}

// Turns a floating-point result into a value of rank r, or into a script error when it is not
// finite. NaN is tested separately because it is an invalid call and not an overflow, as with a
// negative base raised to a fractional power.
Variant FitReal(double x, int r) {
  if (std::isnan(x)) Throw(kErrInvalidCall);
  if (std::isinf(x)) Throw(kErrOverflow);
  if (r == 4) {
    // The sum was worked out in double, so a result too large for a Single can still be kept as a
    // Double instead of raising an overflow.
    if (std::fabs(x) <= 3.402823466e38) return Variant::Sng(static_cast<float>(x));
    return Variant::Dbl(x);
  }
  if (r == 6) return Variant::Date(x);
  return Variant::Dbl(x);
}

// Result rank of + - * on two non-integer ranks: Date wins in + and -, Currency next
// (even over Double); * gives Double for a Double, string or Date operand and for Currency
// with Single; Single with Long gives Double.
int RealRank(BinOp op, int ra, int rb, const Variant& a, const Variant& b) {
  auto either = [&](int k) { return ra == k || rb == k; };
  if (op == BinOp::Mul) {
    if (either(5) || either(6)) return 5;
    if (either(7)) return either(4) ? 5 : 7;
  } else {
    // The difference of two dates is a number of days, hence a Double; a date plus or minus
    // another kind of number stays a Date.
    if (either(6)) return op == BinOp::Sub && a.type == VT::Date && b.type == VT::Date ? 5 : 6;
    if (either(7)) return 7;
  }
  // A Single has 24 significant bits and cannot hold every Long, 16777217 for one, so the pair
  // goes to Double.
  if (either(4) && either(3)) return 5;
  return ra > rb ? ra : rb;
}

// Works on currency amounts held as integers scaled by 10000, which keeps sums and differences
// exact.
Variant CurrencyArith(BinOp op, const Variant& a, const Variant& b) {
  int64_t x = ToCurrency(a), y = ToCurrency(b), z;
  if (op == BinOp::Mul) {
    // The product carries the scale twice, so one factor is divided out: 1.5 * 2.5 is 15000 *
    // 25000 / 10000 = 37500, which is 3.75. The range is tested before the cast because converting
    // an out-of-range value to int64_t is undefined.
    long double p = static_cast<long double>(x) * static_cast<long double>(y) / 10000.0L;
    long double r = std::nearbyint(p);
    if (r < -9223372036854775807.0L || r > 9223372036854775807.0L) Throw(kErrOverflow);
    return Variant::Cur(static_cast<int64_t>(r));
  }
  bool over = op == BinOp::Add ? __builtin_add_overflow(x, y, &z) : __builtin_sub_overflow(x, y, &z);
  if (over) Throw(kErrOverflow);
  return Variant::Cur(z);
}

Variant Arith(BinOp op, const Variant& a, const Variant& b) {
  int ra = Rank(a), rb = Rank(b);
  int r = ra > rb ? ra : rb;
  // With both operands at Long or below, 64-bit arithmetic cannot overflow: the largest product is
  // 2^62. FitInt then picks the type that holds the result.
  if (r <= 3) {
    int64_t x = AsInt(a), y = AsInt(b), z;
    switch (op) {
      case BinOp::Add: z = x + y; break;
      case BinOp::Sub: z = x - y; break;
      default: z = x * y; break;
    }
    return FitInt(z, r);
  }
  r = RealRank(op, ra, rb, a, b);
  // Currency leaves before the conversion to double, which would lose digits of large amounts.
  if (r == 7) return CurrencyArith(op, a, b);
  double x = ToDouble(a), y = ToDouble(b), z;
  switch (op) {
    case BinOp::Add: z = x + y; break;
    case BinOp::Sub: z = x - y; break;
    default: z = x * y; break;
  }
  return FitReal(z, r);
}

// Integer operands of \ and Mod, and of the logical operators: 1 Byte, 2 Integer, 3 Long.
int IntRank(const Variant& v) {
  switch (v.type) {
    case VT::Byte: return 1;
    case VT::Empty: case VT::Boolean: case VT::Integer: return 2;
    case VT::Long: case VT::Single: case VT::Double: case VT::Date: case VT::String:
    case VT::Currency:
      return 3;
    default: Throw(kErrTypeMismatch);
  }
}

Variant IntDivMod(BinOp op, const Variant& a, const Variant& b) {
  int r = std::max(IntRank(a), IntRank(b));
  int64_t x = ToLong(a), y = ToLong(b);
  if (y == 0) Throw(kErrDivByZero);
  int64_t z = op == BinOp::IntDiv ? x / y : x % y;
  if (z > INT32_MAX) Throw(kErrOverflow);
  return FitInt(z, r);
}

// Value of an operand of a logical operator: Boolean stays Boolean.
int64_t LogicalValue(const Variant& v, int& rank) {
  // Rank 0 marks a Boolean, so that the caller can give a Boolean back when no number takes part.
  // The texts True and False count as Booleans in any letter case, while other strings must
  // convert to a Long.
  if (v.type == VT::Boolean) { rank = 0; return v.i; }
  if (v.type == VT::String) {
    std::string_view t = v.s->view();
    if (EqualsNoCase(t, "True")) { rank = 0; return -1; }
    if (EqualsNoCase(t, "False")) { rank = 0; return 0; }
  }
  rank = IntRank(v);
  return ToLong(v);
}

Variant Logical(BinOp op, const Variant& a, const Variant& b) {
  bool an = a.type == VT::Null, bn = b.type == VT::Null;
  // With one Null side the answer is known only when the other side settles it alone: 0 for And,
  // all bits set for Or. Otherwise the result is Null, so 5 And Null is Null but 0 And Null is 0.
  if (an || bn) {
    if (an && bn) return Variant::MakeNull();
    const Variant& other = an ? b : a;
    int rk;
    int64_t x = LogicalValue(other, rk);
    auto same = [&](int64_t val) {
      // Gives the settled value in the type of the known operand, except that a Byte operand
      // yields an Integer.
      if (rk == 0) return Variant::Bool(val != 0);
      return FitInt(val, rk == 1 ? 2 : rk);
    };
    switch (op) {
      case BinOp::And: if (x == 0) return same(0); break;
      // All bits set is -1 for the signed types and 255 for a Byte, so the two are tested
      // separately.
      case BinOp::Or: if (x == -1 && rk != 1) return same(-1); if (rk == 1 && x == 255) return same(255); break;
      case BinOp::Imp:
        if (bn && x == 0) return same(-1);          // False Imp Null = True
        if (an && x == -1) return same(-1);         // Null Imp True = True
        break;
      default: break;
    }
    return Variant::MakeNull();
  }
  int ra, rb;
  int64_t x = LogicalValue(a, ra), y = LogicalValue(b, rb), z;
  switch (op) {
    case BinOp::And: z = x & y; break;
    case BinOp::Or: z = x | y; break;
    case BinOp::Xor: z = x ^ y; break;
    case BinOp::Eqv: z = ~(x ^ y); break;
    default: z = ~x | y; break;
  }
  if (ra == 0 && rb == 0) return Variant::Bool(z != 0);
  // A Boolean beside a number counts as an Integer: True And 6 is -1 & 6, giving Integer 6.
  int r = std::max(ra == 0 ? 2 : ra, rb == 0 ? 2 : rb);
  // The bits were combined in 64 bits, so the inverting operators set high bits that must be cut
  // off: Byte 5 Eqv Byte 5 is ~0, which becomes 255.
  if (r == 1) return Variant::MakeByte(static_cast<uint8_t>(z & 0xFF));
  if (r == 2) return Variant::Int(static_cast<int16_t>(z));
  return Variant::Long(static_cast<int32_t>(z));
}

// Compares byte by byte. Bytes are taken as unsigned so that characters from 128 up sort after
// ASCII, and in text mode each is first lowered by the Windows-1252 rules. When one string is the
// start of the other, the shorter is less.
int CompareText(std::string_view x, std::string_view y, bool text) {
  size_t n = x.size() < y.size() ? x.size() : y.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
    if (text) {
      cx = static_cast<unsigned char>(LowerChar1252(static_cast<char>(cx)));
      cy = static_cast<unsigned char>(LowerChar1252(static_cast<char>(cy)));
    }
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

}  // namespace

// Orders two values, choosing the method by their types. Callers must test for kCompareNull before
// using the sign, since its value 2 would otherwise pass for greater.
int Compare(const Variant& a, const Variant& b, bool text) {
  if (a.type == VT::Null || b.type == VT::Null) return kCompareNull;
  bool as = a.type == VT::String, bs = b.type == VT::String;
  if (as && bs) return CompareText(a.s->view(), b.s->view(), text);
  if (as || bs) {
    const Variant& other = as ? b : a;
    // Empty beside a string acts as a zero-length string, so it equals one of length 0 and is less
    // than any other.
    if (other.type == VT::Empty) {
      std::string_view t = as ? a.s->view() : b.s->view();
      int c = t.empty() ? 0 : 1;
      return as ? c : -c;
    }
    if (!other.IsNumeric()) Throw(kErrTypeMismatch);
    // The string is not converted, so the number 10 is less than the string "2".
    return as ? 1 : -1;  // a number is less than a string
  }
  if (!a.IsNumeric() && a.type != VT::Empty) Throw(kErrTypeMismatch);
  if (!b.IsNumeric() && b.type != VT::Empty) Throw(kErrTypeMismatch);
  if (a.IsIntLike() && b.IsIntLike()) {
    int32_t x = a.type == VT::Long ? a.l : a.i, y = b.type == VT::Long ? b.l : b.i;
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Two currency amounts are compared as integers, because a double cannot tell neighbouring large
  // 64-bit values apart.
  if (a.type == VT::Currency && b.type == VT::Currency) return a.cy < b.cy ? -1 : (a.cy > b.cy ? 1 : 0);
  double x = ToDouble(a), y = ToDouble(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

Variant Concat(const Variant& a, const Variant& b) {
  if (a.type == VT::Null && b.type == VT::Null) return Variant::MakeNull();
  // hold owns the left text, so it is released if converting the right side throws. The AddRef
  // below gives x a second reference, which the explicit Release calls balance.
  Variant hold = Variant::AdoptStr(a.type == VT::Null ? Str::Empty() : ToStr(a));
  Str* y = b.type == VT::Null ? Str::Empty() : ToStr(b);
  Str* x = hold.s;
  x->AddRef();
  // Added in 64 bits so that two large 32-bit lengths cannot wrap around and pass the limit test.
  uint64_t total = static_cast<uint64_t>(x->len) + y->len;
  if (total > Str::max_length) {
    x->Release();
    y->Release();
    Throw(14);
  }
  uint32_t n = static_cast<uint32_t>(total);
  Str* s = Str::Alloc(n);
  std::memcpy(s->data, x->data, x->len);
  std::memcpy(s->data + x->len, y->data, y->len);
  s->len = n;
  // The terminating zero lies past len and is not part of the string's length.
  s->data[n] = 0;
  x->Release();
  y->Release();
  return Variant::AdoptStr(s);
}

Variant BinaryOp(BinOp op, const Variant& a, const Variant& b) {
  if (op == BinOp::Concat) return Concat(a, b);
  // This range test and the one for And further down depend on the order of BinOp: Eq to Ge must
  // stay together, and the logical operators must stay last.
  if (op >= BinOp::Eq && op <= BinOp::Ge) {
    int c = Compare(a, b);
    if (c == kCompareNull) return Variant::MakeNull();
    bool r = false;
    switch (op) {
      case BinOp::Eq: r = c == 0; break;
      case BinOp::Ne: r = c != 0; break;
      case BinOp::Lt: r = c < 0; break;
      case BinOp::Gt: r = c > 0; break;
      case BinOp::Le: r = c <= 0; break;
      default: r = c >= 0; break;
    }
    return Variant::Bool(r);
  }
  if (op == BinOp::Is) {
    if (a.type != VT::Object || b.type != VT::Object) Throw(kErrObjectRequired);
    return Variant::Bool(a.o == b.o);
  }
  if (op >= BinOp::And) return Logical(op, a, b);
  // Null makes an arithmetic result Null, but the other operand must still be of a kind that
  // arithmetic accepts; otherwise the type mismatch comes first. Comparison, concatenation and
  // logic have their own Null rules and have already returned.
  if (a.type == VT::Null || b.type == VT::Null) {
    if (a.type != VT::Null && !a.IsNumeric() && a.type != VT::Empty && a.type != VT::String) Throw(kErrTypeMismatch);
    if (b.type != VT::Null && !b.IsNumeric() && b.type != VT::Empty && b.type != VT::String) Throw(kErrTypeMismatch);
    return Variant::MakeNull();
  }
  switch (op) {
    case BinOp::Add:
      // Two strings are joined, so "1" + "2" is "12", while "1" + 2 goes on to Arith and gives
      // Double 3. Empty beside a string is joined as well.
      if (a.type == VT::String && (b.type == VT::String || b.type == VT::Empty)) return Concat(a, b);
      if (b.type == VT::String && a.type == VT::Empty) return Concat(a, b);
      return Arith(op, a, b);
    case BinOp::Sub:
    case BinOp::Mul:
      return Arith(op, a, b);
    case BinOp::Div: {
      // Single only when one side is Single and the other Single, Integer or Byte
      int ra = Rank(a), rb = Rank(b);
      bool single = (ra == 4 || rb == 4) && std::max(ra, rb) == 4 && ra != 3 && rb != 3;
      double x = ToDouble(a), y = ToDouble(b);
      // Zero divided by zero raises an overflow, and any other number divided by zero raises
      // division by zero. Both must be caught before FitReal sees NaN or infinity.
      if (y == 0) Throw(x == 0 ? kErrOverflow : kErrDivByZero);
      return FitReal(x / y, single ? 4 : 5);
    }
    case BinOp::IntDiv:
    case BinOp::Mod:
      return IntDivMod(op, a, b);
    case BinOp::Pow: {
      // Called for the type check alone; the ranks are not used because a power is a Double
      // whatever its operands are.
      Rank(a);
      Rank(b);
      double x = ToDouble(a), y = ToDouble(b);
      // Zero to a negative power would come back from pow as infinity and be reported as an
      // overflow, so it is caught first as an invalid call.
      if (x == 0 && y < 0) Throw(kErrInvalidCall);
      return FitReal(std::pow(x, y), 5);
    }
    default: break;
  }
  Throw(kErrTypeMismatch);
}

Variant Negate(const Variant& a) {
  switch (a.type) {
    case VT::Null: return a;
    case VT::Empty: return Variant::Int(0);
    // Widened before the sign changes: -(-32768) is 32768, which FitInt moves up to a Long.
    // Negating True gives Integer 1.
    case VT::Boolean: case VT::Integer: return FitInt(-static_cast<int64_t>(a.i), 2);
    // Rank 2 and not 1, so that the negative of a Byte is an Integer, and so is the negative of
    // Byte 0.
    case VT::Byte: return FitInt(-static_cast<int64_t>(a.by), 2);
    case VT::Long: return FitInt(-static_cast<int64_t>(a.l), 3);
    case VT::Single: return Variant::Sng(-a.f);
    case VT::Double: return Variant::Dbl(-a.d);
    case VT::Date: return Variant::Date(-a.d);
    case VT::Currency:
      // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
      if (a.cy == INT64_MIN) Throw(kErrOverflow);
      return Variant::Cur(-a.cy);
    case VT::String: return Variant::Dbl(-ToDouble(a));
    default: Throw(kErrTypeMismatch);
  }
}

Variant LogicalNot(const Variant& a) {
  // Must come first, because LogicalValue raises a type mismatch for Null.
  if (a.type == VT::Null) return a;
  int r;
  int64_t x = LogicalValue(a, r);
  // A Boolean is inverted as a truth value and other types bit by bit: Not 5 is -6, while Not on
  // Byte 5 keeps 8 bits and gives 250.
  if (r == 0) return Variant::Bool(x == 0);
  if (r == 1) return Variant::MakeByte(static_cast<uint8_t>(~x & 0xFF));
  if (r == 2) return Variant::Int(static_cast<int16_t>(~x));
  return Variant::Long(static_cast<int32_t>(~x));
}

}  // namespace ombrix::script
