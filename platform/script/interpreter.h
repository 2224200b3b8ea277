// The tree-walking interpreter: engine state (globals, procedures, classes), binder,
// evaluation of expressions and execution of statements.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script/ast.h"
#include "platform/script/bytecode.h"
#include "platform/script/script_error.h"
#include "platform/script/value_stack.h"
#include "platform/script/variant.h"

namespace ombrix::script {

class ErrObject;
class Instance;

// A run past its statement budget ends as "Out of memory".
inline constexpr int32_t kErrBudget = 7;

struct GlobalVar {
  Variant value;
  std::string name;
  bool declared = false;
  bool is_const = false;
};

enum class NameKind : uint8_t { Var, Proc, Class };
struct NameEntry {
  NameKind kind;
  int32_t index;
};

struct ProcEntry {
  const Proc* proc = nullptr;
  std::shared_ptr<Unit> unit;
};

struct ClassEntry {
  const ClassDef* cls = nullptr;
  std::shared_ptr<Unit> unit;
};

struct NamedObject {
  std::string name;  // upper-cased
  Object* obj;
  bool global_members;
};

enum class Flow : uint8_t { Normal, ExitFor, ExitDo, ExitProc };

struct Frame {
  Variant* locals = nullptr;
  const Proc* proc = nullptr;
  Instance* me = nullptr;
  const Unit* unit = nullptr;
  bool resume_next = false;
};

// Where the last run-time error happened.
struct ErrorPosition {
  const Stmt* stmt = nullptr;
  const Unit* unit = nullptr;
};

using BuiltinFn = void (*)(Interpreter&, const Args&, Variant& result);
struct Builtin {
  const char* name;  // upper-cased
  BuiltinFn fn;
  int8_t min_args;
  int8_t max_args;
};

// Built-in functions and constants (builtins_*.cpp).
int FindBuiltin(std::string_view upper_name);
const Builtin& BuiltinAt(int index);
bool FindBuiltinConstant(std::string_view upper_name, Variant& value);

class Interpreter {
 public:
  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Compiles and runs a text at global scope. Compile errors leave the engine unchanged
  // except for unused slots. Raises CompileError or RuntimeError (with position).
  void RunText(std::string_view text);
  // Compiles an expression and evaluates it at global scope (Eval).
  Variant EvalText(std::string_view text);
  // Calls a global procedure by name. Raises RuntimeError.
  Variant CallByName(std::string_view name, const Args& args);
  bool HasProc(std::string_view name) const;

  void AddNamedObject(std::string_view name, Object* obj, bool global_members);

  // calls
  Variant CallProc(const Proc* p, Instance* me, const Args& args);
  // The same with arguments as the bytecode holds them (see CallArg).
  Variant CallWith(const Proc* p, const CallArg* args, int n, Variant* locals, const Variant* consts);
  template <typename Fill>
  Variant RunFrame(const Proc* p, Instance* me, Fill&& fill);
  template <typename Body>
  void Positioned(Body&& body);
  // The default value of an object (default member, no arguments); Nothing raises 91.
  Variant DefaultValue(const Variant& v);
  // Element of an array or default member of an object for v(args).
  Variant IndexValue(const Variant& v, const Args& args);
  // The value a Let (an object gives its default value) or a Set (objects only) stores.
  // Call it before taking a reference to the storage: it may run script code.
  Variant PrepareStore(Variant value, bool is_set);
  // Stores value into var with Let or Set semantics (var must stay valid: see PrepareStore).
  void Store(Variant& var, Variant value, bool is_set) { var.Deref() = PrepareStore(std::move(value), is_set); }
  // Element storage for an array variable (unshares a shared array).
  Variant& ElementRef(Variant& arr, const Args& args);
  Instance* NewInstance(const ClassDef* cls, std::shared_ptr<Unit> unit);
  Variant NewObjectByName(std::string_view upper_name);
  void CallTerminate(Instance* inst);

  // Err object
  ErrObject& Err() { return *err_; }
  Object* ErrObj();
  void SetErrFrom(const RuntimeError& e);

  // limits
  int64_t step_budget = 0;              // statements allowed per run; 0 = unlimited
  size_t max_array_elements = 1u << 26;
  size_t max_string_length = 1u << 30;
  size_t native_stack_budget = 2u << 20;  // bytes of native stack for nested calls
  int max_depth = 3000;
  bool bytecode = true;  // procedures run as bytecode (false: every statement by the tree walk)

  // state visible to builtins
  uint32_t rnd_seed = 0x50000;
  float rnd_last = 0;
  std::function<void(std::string_view)> echo;  // MsgBox-free output hook (tests)
  ErrorPosition last_position;  // of the last RuntimeError that left a frame
  bool text_compare_default = false;
  int32_t locale = 1033;  // GetLocale / SetLocale

  // name tables
  std::deque<GlobalVar> globals_;
  std::unordered_map<std::string, NameEntry> names_;
  std::vector<ProcEntry> procs_;
  std::vector<ClassEntry> classes_;
  std::vector<NamedObject> named_;
  uint64_t generation_ = 1;

  // evaluation (interp_eval.cpp)
  Variant Eval(const Expr* e, Frame& f);
  Variant EvalValue(const Expr* e, Frame& f) {  // objects replaced by their default value
    Variant v = Eval(e, f);
    if (v.type == VT::Object) return DefaultValue(v);
    return v;
  }
  bool EvalTruth(const Expr* e, Frame& f);  // the condition of If, ElseIf, Do, While
  // EvalTruth of a statement's condition; under On Error Resume Next an error is recorded in
  // Err and gives on_error.
  bool CondTruth(const Expr* e, Frame& f, bool on_error);
  // An operand of a binary operator: EvalValue, with operator nodes evaluated directly.
  Variant EvalOperand(const Expr* e, Frame& f) {
    if (e->kind == EK::Binary && e->op != BinOp::Is) return EvalBinary(e, f);
    return EvalValue(e, f);
  }
  Variant EvalBinary(const Expr* e, Frame& f);
  Variant EvalCallable(const Expr* e, Frame& f, InvokeKind kind);
  Variant* VarRef(const Expr* e, Frame& f);  // storage of a plain variable reference
  Variant* LRef(const Expr* e, Frame& f);    // storage of a variable or array element
  void Assign(const Expr* target, Variant value, bool is_set, Frame& f);
  Variant InvokeMember(const Variant& obj, const Expr* e, InvokeKind kind, const Args& args);

  // bytecode (bytecode_run.cpp): a procedure's code, compiled on first use (nullptr when
  // bytecode is off), and its run in frame f
  const Code* CodeOf(const Proc* p) {
    if (!bytecode) return nullptr;
    int k = step_budget ? 1 : 0;
    const Code* c = p->code_ptr[k];
    return c ? c : CompileCode(p, k);
  }
  const Code* CompileCode(const Proc* p, int budgeted);
  Flow RunCode(const Code& code, Frame& f);

  // execution (interp_exec.cpp)
  Flow ExecBlock(const Block& b, Frame& f);
  Flow Exec(const Stmt* s, Frame& f);
  Flow ExecFor(const Stmt* s, Frame& f);
  Flow ExecForEach(const Stmt* s, Frame& f);
  void ExecReDim(const Stmt* s, Frame& f);
  void AllocateFixedArrays(const Proc* p, Frame& f);
  Variant MakeArray(const std::vector<int32_t>& ubounds);

  // binder (binder.cpp)
  std::shared_ptr<Unit> Compile(std::string_view text, bool expression);
  void RunUnit(const std::shared_ptr<Unit>& unit);

  ValueStack stack_{1u << 16};
  size_t sp_ = 0;
  int depth_ = 0;
  const char* native_base_ = nullptr;
  int64_t budget_left_ = 0;
  const Stmt* cur_stmt_ = nullptr;
  const Unit* cur_unit_ = nullptr;
  std::vector<std::shared_ptr<Unit>> retired_;  // units replaced while code runs
  std::unordered_map<std::string, std::pair<uint64_t, std::shared_ptr<Unit>>> cache_;
  ErrObject* err_ = nullptr;

  // One level deeper: raises 28 past max_depth or the native stack budget.
  void EnterCall() {
    char probe;
    if (depth_ == 0) native_base_ = &probe;
    if (depth_ >= max_depth || static_cast<size_t>(native_base_ - &probe) > native_stack_budget)
      Throw(kErrOutOfStack);
    ++depth_;
  }
  void LeaveCall() { --depth_; }
  void Retire(std::shared_ptr<Unit> unit);
};

// a(k) of a local one-dimensional array read in place when the index is an Integer/Long
// local or constant within bounds; nullptr otherwise. Evaluates nothing.
const Variant* PeekArrayElement(const Expr* e, Frame& f);

// Marks where a run-time error left the interpreter (first frame that sees it wins).
struct PositionedError : RuntimeError {
  ErrorPosition pos;
};

}  // namespace ombrix::script
