// Engine: the host-facing wrapper that turns interpreter exceptions into ScriptError.
#include "platform/script/engine.h"

#include <exception>
#include <new>

#include "platform/script/interpreter.h"
#include "platform/script/lexer.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

namespace {

// Runs script texts and procedures on an Interpreter and turns exceptions into a ScriptError and a
// false result. Run and Call catch what the interpreter throws, FromRuntime fills in default texts
// and the position, and Fail stores the error and calls the handler. A success leaves last_error_
// unchanged, so the return value tells the outcome.
ScriptError FromRuntime(const RuntimeError& e, const ErrorPosition& pos) {
  ScriptError s;
  s.number = e.number;
  s.description = e.description.empty() ? std::string(ErrorText(e.number)) : e.description;
  s.source = e.source.empty() ? std::string(kRuntimeSource) : e.source;
  s.scode = ScodeOf(e.number);
  if (pos.stmt && pos.unit) {
    s.line = pos.stmt->line;
    s.column = pos.stmt->column;
    s.line_text = LineText(pos.unit->text, pos.stmt->line);
  }
  return s;
}

}  // namespace

Engine::Engine() : in_(std::make_unique<Interpreter>()) {}
// Defined here because unique_ptr needs the full Interpreter type to delete it, and the header
// only declares it.
Engine::~Engine() = default;

void Engine::AddNamedObject(std::string_view name, Object* obj, bool global_members) {
  in_->AddNamedObject(name, obj, global_members);
}

void Engine::SetStepBudget(int64_t steps) { in_->step_budget = steps; }

void Engine::SetMemoryLimits(size_t max_array_elements, size_t max_string_length) {
  in_->max_array_elements = max_array_elements;
  in_->max_string_length = max_string_length;
}

bool Engine::Fail(const ScriptError& e) {
  if (in_->depth_ == 0) in_->retired_.clear();
  // Stored before the handler runs, so the handler can already read LastError.
  last_error_ = e;
  if (handler_) handler_(last_error_);
  return false;
}

bool Engine::Run(std::string_view text) {
  try {
    in_->RunText(text);
    return true;
  } catch (const CompileError& e) {
    ScriptError s;
    s.compile = true;
    s.number = e.number;
    s.description = std::string(ErrorText(e.number));
    s.source = std::string(kCompileSource);
    s.line = e.line;
    s.column = e.column;
    s.line_text = LineText(text, e.line);
    s.scode = ScodeOf(e.number);
    return Fail(s);
  } catch (const PositionedError& e) {
    return Fail(FromRuntime(e, e.pos));
  } catch (const RuntimeError& e) {
    return Fail(FromRuntime(e, {}));
  } catch (const std::bad_alloc&) {
    return Fail(FromRuntime(RuntimeError{kErrOutOfMemory, {}, {}}, {}));
  } catch (const std::exception&) {
    return Fail(FromRuntime(RuntimeError{51, {}, {}}, {}));  // a host method failed
  }
}

bool Engine::HasProcedure(std::string_view name) const { return in_->HasProc(name); }

bool Engine::Call(std::string_view name, std::span<const Variant> args, Variant* result) {
  // The call works on its own copies, so the caller's Variants stay unchanged.
  std::vector<Variant> copy(args.begin(), args.end());
  try {
    Variant r = in_->CallByName(name, Args{copy.data(), static_cast<int>(copy.size())});
    // result may be null and is written only on success.
    if (result) *result = std::move(r);
    return true;
  } catch (const PositionedError& e) {
    return Fail(FromRuntime(e, e.pos));
  } catch (const RuntimeError& e) {
    return Fail(FromRuntime(e, {}));
  } catch (const std::bad_alloc&) {
    return Fail(FromRuntime(RuntimeError{kErrOutOfMemory, {}, {}}, {}));
  } catch (const std::exception&) {
    return Fail(FromRuntime(RuntimeError{51, {}, {}}, {}));
  }
}

}  // namespace ombrix::script
