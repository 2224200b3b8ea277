// The host side of a script engine (CScriptSite), the main and plug-in engines, the runs of
// prepared texts and the script error dialog. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/script/engine.h"

class CScriptObject;

// One engine's site: its script object, the engine, and the last error as OnScriptError
// formatted it. Quiet sites (plug-ins) record errors without a message box.
class CScriptSite {
 public:
  CScriptSite() = default;
  CScriptSite(const CScriptSite&) = delete;
  CScriptSite& operator=(const CScriptSite&) = delete;

  int32_t AddRef() { return ++RefCount; }
  // Never deletes the site (sites are static).
  int32_t Release() { return --RefCount; }

  // The object for `name` when it is "ScriptObject" (any case), else null.
  CScriptObject* GetItemInfo(const std::string& name) const;

  // Formats "%s\r\nSrc: %s\r\nLine:%d \r\nError:%d \r\nScode:%x" into ErrorText, keeps the
  // line, and shows the text in a message box unless Quiet is set.
  void OnScriptError(const ombrix::script::ScriptError& error);

  int32_t RefCount = 1;
  CScriptObject* ScriptObject = nullptr;
  std::string ErrorText;
  uint32_t ErrorLine = 0;
  uint8_t Quiet = 0;
  // The engine while the slot (or the main script) has one.
  std::unique_ptr<ombrix::script::Engine> Engine;
};

// The error dialog "Plug'in script Error": the error text, the script text with the failing
// line marked, and that line. DoModal returns when it is closed (at once, logged, headless).
class CScriptDlg {
 public:
  std::string ScriptText;
  std::string ErrorText;
  int32_t ErrorLine = 0;

  // The text of line ErrorLine of ScriptText (lines end with "\r\n"); empty when absent.
  std::string FailingLineText() const;
  // Position of the first occurrence of the failing line's text in ScriptText; -1 when the
  // line is empty or absent.
  int64_t FailingLineStart() const;
  // The dialog's content as one text.
  std::string Compose() const;
  void DoModal() const;
};

extern CScriptSite MainScriptSite;

// Set once a failed text has shown the error dialog and posted the quit message; no script
// text runs after it.
extern uint8_t ScriptErrorQuitPosted;

// Engine creation; a failure shows "Can not find scripting engine!" or "Can not initialize
// the parser!" and leaves the engine out.
void CreateMainScriptEngine();
void CreatePluginScriptEngine(int slot);
// Drops the slot's engine and clears its loaded flag.
void ReleasePluginScriptEngine(int slot);

// Runs a prepared text on a plug-in slot's engine (nothing while ListEmpty is set or the slot
// is not loaded). A failing text shows the error dialog and posts the quit message.
void RunPluginScript(const std::string& text, int slot);

// Bounds of one run: statements per outermost text (applied when an engine is made; a text
// that exceeds it fails like any run-time error), and nested runs across all engines (a
// script method that fires events runs texts within a text; deeper runs are skipped).
extern int64_t ScriptStepBudget;  // 200,000,000 by default
inline constexpr int kMaxNestedScriptRuns = 16;

// Test seam: makes the engines; the default makes an ombrix::script::Engine. A factory that
// returns null stands for an engine that cannot be created.
using ScriptEngineFactory = std::unique_ptr<ombrix::script::Engine> (*)();
void SetScriptEngineFactory(ScriptEngineFactory factory);
