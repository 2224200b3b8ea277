// Parser of script texts into a syntax tree (names still unresolved).
#pragma once

#include <memory>
#include <string_view>

#include "platform/script/ast.h"

namespace ombrix::script {

// Limits that keep the parser and the tree walk off the end of the native stack.
inline constexpr int kMaxNesting = 250;       // nested blocks and parentheses
inline constexpr int kMaxExprHeight = 1000;   // height of one expression tree

// Parses a whole text. Raises CompileError (number, 0-based line and column).
std::unique_ptr<Unit> Parse(std::string_view text);
// Parses a single expression (Eval); the unit's top block holds one Nop statement with it.
std::unique_ptr<Unit> ParseExpressionText(std::string_view text);

}  // namespace ombrix::script
