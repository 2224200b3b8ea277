// Binary operators and comparisons on plain values, with fast paths for the common
// subtypes; shared by the tree walk and the bytecode.
#pragma once

#include <cmath>

#include "platform/script/conversions.h"
#include "platform/script/operators.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

// Writes the type and the whole payload of a number at once.
[[gnu::always_inline]] inline void SetInt(Variant& out, int64_t z, bool narrow) {
  if (narrow && z >= -32768 && z <= 32767) {
    out.type = VT::Integer;
    out.cy = static_cast<uint16_t>(z);
  } else if (z >= INT32_MIN && z <= INT32_MAX) {
    out.type = VT::Long;
    out.cy = static_cast<uint32_t>(z);
  } else {
    out.type = VT::Double;
    out.d = static_cast<double>(z);
  }
}
[[gnu::always_inline]] inline void SetBool(Variant& out, bool b) {
  out.type = VT::Boolean;
  out.cy = b ? 0xFFFF : 0;
}

// out = a OP b when both are Integer or Long, or Double with Double, Integer or Long;
// false (out untouched) otherwise. out must hold nothing to release; it may be a or b.
template <BinOp OP>
[[gnu::always_inline]] inline bool FastBinaryOp(const Variant& a, const Variant& b, Variant& out) {
  constexpr bool kCompare = OP >= BinOp::Eq && OP <= BinOp::Ge;
  auto compare = [&](auto x, auto y) {
    if constexpr (OP == BinOp::Eq) return x == y;
    else if constexpr (OP == BinOp::Ne) return x != y;
    else if constexpr (OP == BinOp::Lt) return x < y;
    else if constexpr (OP == BinOp::Gt) return x > y;
    else if constexpr (OP == BinOp::Le) return x <= y;
    else return x >= y;
  };
  if (a.IsIntLike() && b.IsIntLike()) {
    int64_t x = a.type == VT::Integer ? a.i : a.l;
    int64_t y = b.type == VT::Integer ? b.i : b.l;
    int64_t z;
    if constexpr (kCompare) {
      SetBool(out, compare(x, y));
      return true;
    } else if constexpr (OP == BinOp::Add) {
      z = x + y;
    } else if constexpr (OP == BinOp::Sub) {
      z = x - y;
    } else if constexpr (OP == BinOp::Mul) {
      z = x * y;
    } else if constexpr (OP == BinOp::Mod) {
      if (y == 0) Throw(kErrDivByZero);
      z = y == -1 ? 0 : static_cast<int32_t>(x) % static_cast<int32_t>(y);
    } else if constexpr (OP == BinOp::IntDiv) {
      if (y == 0) Throw(kErrDivByZero);
      if (y == -1) {
        if (-x > INT32_MAX) Throw(kErrOverflow);
        z = -x;
      } else {
        z = static_cast<int32_t>(x) / static_cast<int32_t>(y);
      }
    } else {
      return false;
    }
    SetInt(out, z, a.type == VT::Integer && b.type == VT::Integer);
    return true;
  }
  if constexpr (kCompare || OP == BinOp::Add || OP == BinOp::Sub || OP == BinOp::Mul) {
    if ((a.type == VT::Double && (b.type == VT::Double || b.IsIntLike())) ||
        (b.type == VT::Double && a.IsIntLike())) {
      // Double with Double, Integer or Long: the result is a Double (comparisons as reals)
      double x = a.type == VT::Double ? a.d : a.type == VT::Integer ? a.i : a.l;
      double y = b.type == VT::Double ? b.d : b.type == VT::Integer ? b.i : b.l;
      if constexpr (kCompare) {
        SetBool(out, compare(x, y));
        return true;
      } else {
        if constexpr (OP == BinOp::Add) x += y;
        else if constexpr (OP == BinOp::Sub) x -= y;
        else x *= y;
        if (std::isinf(x)) Throw(kErrOverflow);
        out.type = VT::Double;
        out.d = x;
        return true;
      }
    }
  }
  return false;
}

// FastBinaryOp for an operator known at run time.
[[gnu::always_inline]] inline bool FastBinary(BinOp op, const Variant& a, const Variant& b, Variant& out) {
  switch (op) {
    case BinOp::Add: return FastBinaryOp<BinOp::Add>(a, b, out);
    case BinOp::Sub: return FastBinaryOp<BinOp::Sub>(a, b, out);
    case BinOp::Mul: return FastBinaryOp<BinOp::Mul>(a, b, out);
    case BinOp::Mod: return FastBinaryOp<BinOp::Mod>(a, b, out);
    case BinOp::IntDiv: return FastBinaryOp<BinOp::IntDiv>(a, b, out);
    case BinOp::Eq: return FastBinaryOp<BinOp::Eq>(a, b, out);
    case BinOp::Ne: return FastBinaryOp<BinOp::Ne>(a, b, out);
    case BinOp::Lt: return FastBinaryOp<BinOp::Lt>(a, b, out);
    case BinOp::Gt: return FastBinaryOp<BinOp::Gt>(a, b, out);
    case BinOp::Le: return FastBinaryOp<BinOp::Le>(a, b, out);
    case BinOp::Ge: return FastBinaryOp<BinOp::Ge>(a, b, out);
    default: return false;
  }
}

// a op b for operands that are no objects (BinaryOp, faster for Integer, Long and Double).
[[gnu::always_inline]] inline Variant ApplyBinary(BinOp op, const Variant& a, const Variant& b) {
  Variant r;
  if (FastBinary(op, a, b, r)) return r;
  return BinaryOp(op, a, b);
}

// The truth of a comparison as an If or a loop test sees it (Null is false).
[[gnu::always_inline]] inline bool CompareTruth(BinOp op, const Variant& a, const Variant& b) {
  const Variant* pa = &a;
  const Variant* pb = &b;
  if (pa->IsIntLike() && pb->IsIntLike()) {
    int32_t x = pa->type == VT::Integer ? pa->i : pa->l;
    int32_t y = pb->type == VT::Integer ? pb->i : pb->l;
    switch (op) {
      case BinOp::Eq: return x == y;
      case BinOp::Ne: return x != y;
      case BinOp::Lt: return x < y;
      case BinOp::Gt: return x > y;
      case BinOp::Le: return x <= y;
      default: return x >= y;
    }
  }
  Variant r = BinaryOp(op, *pa, *pb);
  return r.type == VT::Boolean ? r.i != 0 : (r.type == VT::Null ? false : ToBool(r));
}

// dst = v for a dst that holds nothing to release (the usual case of a number), else a
// plain assignment.
[[gnu::always_inline]] inline void Put(Variant& dst, Variant&& v) {
  if (dst.type < VT::String) {
    dst.type = v.type;
    dst.d = v.d;
    v.type = VT::Empty;
    return;
  }
  dst = std::move(v);
}

// The truth of a condition's value (Null is false).
inline bool Truth(const Variant& v) {
  if (v.type == VT::Boolean || v.type == VT::Integer) return v.i != 0;
  if (v.type == VT::Null) return false;
  return ToBool(v);
}

}  // namespace ombrix::script
