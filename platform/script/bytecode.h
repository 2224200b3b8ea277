// The compact bytecode a procedure body is compiled to on its first call. It covers the
// core (locals, operators, array elements, calls of procedures and built-ins, If, loops,
// For, Exit); every other statement or expression is one instruction that hands it to the
// tree walk, so the two run the same language.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/script/ast.h"
#include "platform/script/variant.h"

namespace ombrix::script {

enum class Op : uint8_t {
  Step,      // one statement of the budget
  Tree,      // Exec(stmts[d]); Exit For / Exit Do go to a / b, Exit Sub returns
  TreeExpr,  // R[d] = Eval(exprs[a])
  Let,       // R[d] = a as a Let stores it (an object gives its default value)
  Move,      // R[d] = a, as it is
  MakeRef,   // R[d] = a reference to local a (a ByRef argument)
  Missing,   // R[d] = an omitted argument
  Bin,       // R[d] = a <sub> b
  Add, Sub, Mul, Mod, IntDiv,  // Bin of that operator
  Neg,       // R[d] = -a
  Not,       // R[d] = Not a
  ElemGet,   // R[d] = local a (b), the default value when sub is 1
  ElemSet,   // local a (b) = d; stmts[c] does what the fast way cannot
  Jmp,       // go to t
  JmpIf,     // go to t when the truth of a equals sub
  JmpCmp,    // go to t when the comparison a <c> b equals sub
  JmpCmpElem,  // the same with local a (b) on the left and e on the right
  Call,      // R[d] = procedure a (arguments args[b] .. args[b + c - 1]); d < 0: no result; sub 1: Let
  Builtin,   // R[d] = built-in a (arguments R[b] .. R[b + c - 1]), as Call
  ForPrep,   // For d = a To b Step c: the state in R[e], R[e + 1]; go to t when it runs no time
  ForNext,   // next step of the For on d with the state in R[e]; go to t while it goes on
  Ret,       // Exit Sub / Function / Property
  End,       // the end of the body
};

// An argument of a Call: a local (ByRef where the parameter is), a constant, a temporary
// (moved into the callee) or an omitted argument.
struct CallArg {
  enum Kind : uint8_t { kLocal, kConst, kTemp, kMissing };
  Kind kind;
  int32_t operand;
};

// Operands: a value >= 0 is a frame slot (local or temporary), a value < 0 the constant
// -1 - value.
struct Ins {
  Op op;
  uint8_t sub = 0;
  int32_t d = 0, a = 0, b = 0, c = 0, e = 0, t = 0;
};

struct Code {
  std::vector<Ins> ins;
  std::vector<int32_t> resume;       // per instruction: where On Error Resume Next goes on (-1: not here)
  std::vector<const Stmt*> stmt;     // per instruction: the statement an error is reported at
  std::vector<Variant> consts;
  std::vector<const Expr*> exprs;
  std::vector<const Stmt*> stmts;
  std::vector<CallArg> args;
  int32_t first_temp = 0;            // slots from here on are temporaries
  int32_t nslots = 0;                // locals and temporaries
};

// Compiles a procedure's body; with `budget`, Step instructions count statements as the tree
// walk does.
std::shared_ptr<const Code> CompileProc(const Proc& p, bool budget);

}  // namespace ombrix::script
