// The script engine the front end talks to: named host objects, running texts, calling
// procedures by name, and the last error with its position.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/script/host_object.h"
#include "platform/script/variant.h"

namespace ombrix::script {

class Interpreter;

// The last error of an engine, as a script site receives it.
struct ScriptError {
  bool compile = false;   // a compile error: nothing of the text ran
  int32_t number = 0;     // VBScript error number (13, 1002, ...); also the error code
  std::string description;
  std::string source;     // "VBScript runtime error", "VBScript compilation error" or Err.Source
  int32_t line = 0;       // 0-based line in the text that holds the failing statement
  int32_t column = 0;     // 0-based column
  std::string line_text;  // that line, without its line break
  uint32_t scode = 0;     // 0x800A0000 | number for VBScript's own numbers
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Adds a named item. Scripts reach it by name ("ScriptObject.Method"); with
  // global_members its methods also resolve unqualified. The engine does not own obj, and
  // obj must outlive the engine (its globals may still refer to obj when it is destroyed).
  void AddNamedObject(std::string_view name, Object* obj, bool global_members = true);

  // Parses text and runs its immediate statements. Procedures, classes and globals it
  // defines stay for later texts (a later definition replaces an earlier one). Returns
  // false on a compile or run-time error (see LastError; the error handler was called).
  // May be called while the engine runs another text (from a host method): an error of
  // the inner text ends only the inner text.
  bool Run(std::string_view text);

  // Calls a global Sub or Function by name. Returns false when it does not exist or fails.
  bool Call(std::string_view name, std::span<const Variant> args = {}, Variant* result = nullptr);
  bool HasProcedure(std::string_view name) const;

  const ScriptError& LastError() const { return last_error_; }
  // Called with every error before Run or Call returns false.
  void SetErrorHandler(std::function<void(const ScriptError&)> handler) { handler_ = std::move(handler); }

  // Limits: statements per outermost run (0 = none), largest array, longest string.
  void SetStepBudget(int64_t steps);
  void SetMemoryLimits(size_t max_array_elements, size_t max_string_length);

  Interpreter& interpreter() { return *in_; }

 private:
  bool Fail(const ScriptError& e);
  std::unique_ptr<Interpreter> in_;
  ScriptError last_error_;
  std::function<void(const ScriptError&)> handler_;
};

}  // namespace ombrix::script
