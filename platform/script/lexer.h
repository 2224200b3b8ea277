// Splits a script text into tokens (lines, comments, continuations, literals, names).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::script {

enum class Tok : uint8_t {
  End, Newline, Colon, Ident, Number, String, Date,
  LParen, RParen, Comma, Dot, Plus, Minus, Star, Slash, Backslash, Caret, Amp,
  Eq, Ne, Lt, Gt, Le, Ge,
  // reserved words
  KwAnd, KwOr, KwNot, KwXor, KwEqv, KwImp, KwIs, KwMod,
  KwDim, KwReDim, KwPreserve, KwConst, KwSet, KwLet, KwGet, KwCall, KwIf, KwThen, KwElse,
  KwElseIf, KwEnd, KwSelect, KwCase, KwFor, KwTo, KwNext, KwEach, KwIn, KwDo, KwLoop,
  KwWhile, KwUntil, KwWend, KwExit, KwSub, KwFunction, KwClass, KwWith, KwOn, KwResume,
  KwGoTo, KwOption, KwByVal, KwByRef, KwPublic, KwPrivate, KwNew, KwNothing, KwEmpty,
  KwNull, KwTrue, KwFalse, KwMe, KwErase,
};

struct Token {
  Tok kind;
  int32_t line;    // 0-based
  int32_t column;  // 0-based, in bytes
  // Ident: the name upper-cased (Windows-1252) in text, as written in raw.
  // String: the value. Number: the literal as written.
  std::string text;
  std::string raw;
  double number = 0;
  uint8_t number_kind = 0;  // 0 Integer, 1 Long, 2 Double
  bool space_before = false;
};

// Tokenises a whole text. Raises CompileError for an unterminated string, an invalid
// character or an invalid number. Ends with one Newline and End.
std::vector<Token> Tokenize(std::string_view text);

// Text of the given 0-based line (without its line break); empty past the end.
std::string LineText(std::string_view text, int32_t line);

}  // namespace ombrix::script
