// The operators of VBScript on plain values (objects already replaced by their default value).
#pragma once

#include "platform/script/variant.h"

namespace ombrix::script {

enum class BinOp : uint8_t {
  Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat,
  Eq, Ne, Lt, Gt, Le, Ge, Is,
  And, Or, Xor, Eqv, Imp
};

// Result of a binary operator; raises 6, 11, 13, 94 or 5 as VBScript does.
Variant BinaryOp(BinOp op, const Variant& a, const Variant& b);
Variant Negate(const Variant& a);
Variant LogicalNot(const Variant& a);

// -1, 0, 1, or kCompareNull when either side is Null. text_compare: case-insensitive
// strings (StrComp mode 1).
inline constexpr int kCompareNull = 2;
int Compare(const Variant& a, const Variant& b, bool text_compare = false);

// Concatenation of two values (Null only when both are Null).
Variant Concat(const Variant& a, const Variant& b);

}  // namespace ombrix::script
