// CScriptSite and the script engines: creation, the runs of prepared texts, error reporting
// and the script error dialog.
#include "frontend/scripting/script_site.h"

#include <cstdio>
#include <vector>

#include "common/win_text.h"
#include "frontend/app/program_start.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/list_state.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"

using ombrix::script::Engine;
using ombrix::script::ScriptError;

// Holds the main script's engine and one engine per plug-in slot, and runs script texts on them
// through one shared path. Creation wires an engine to its site before storing it there, so an
// error raised in a run comes back to OnScriptError, which leaves the text and line in that site.
// When the run then reports failure, the error dialog is built from those two fields and the quit
// message is posted. NestedRuns and RetiredEngines are shared by all engines, so an engine
// released in the middle of a run lives until the outermost run has returned.
std::array<PluginSlot, kPluginSlotCount> PluginSlots;
CScriptObject MainScriptObject;
CScriptSite MainScriptSite;
uint8_t MainScriptEngineReady = 0;
uint8_t ScriptErrorQuitPosted = 0;
int64_t ScriptStepBudget = 200'000'000;

namespace {

std::unique_ptr<Engine> MakeDefaultEngine() { return std::make_unique<Engine>(); }
// Not null at any time: SetScriptEngineFactory puts the default back when it is handed null.
ScriptEngineFactory EngineFactory = &MakeDefaultEngine;

// Runs in progress, all engines together; engines released during a run wait here.
int NestedRuns = 0;
std::vector<std::unique_ptr<Engine>> RetiredEngines;

// The class-not-registered code of a failed engine creation.
constexpr int32_t kEngineNotFound = static_cast<int32_t>(0x80040154u);

// Steps 3 to 6 of an engine creation; false (reported) when no engine could be made.
bool CreateEngine(CScriptSite& site) {
  static thread_local bool comReady = false;
  if (!comReady) {
    comReady = true;
    DebugPrint("Com Initiatized.");
  }
  std::unique_ptr<Engine> engine;
  try {
    // A factory that throws ends on the same path as one that returns null, so both give the
    // message box and a false result.
    engine = EngineFactory();
  } catch (...) {
    engine.reset();
  }
  if (!engine) {
    DebugPrint("Script Engine Error:");
    DebugPrintInt(kEngineNotFound);
    ombrix::win::ShowMessageBox("", "Can not find scripting engine!");
    return false;
  }
  engine->SetStepBudget(ScriptStepBudget);
  CScriptSite* s = &site;
  // The handler keeps a plain pointer to the site, so the site must outlive its engine.
  engine->SetErrorHandler([s](const ScriptError& e) { s->OnScriptError(e); });
  if (site.ScriptObject)
    engine->AddNamedObject("ScriptObject", &site.ScriptObject->Dispatch(), true);
  site.Engine = std::move(engine);
  FrontEndConfig.ScriptEngineStarted = "YES";
  return true;
}

// Parses and runs `text` on the site's engine; false when it failed.
bool RunOnSite(CScriptSite& site, const std::string& text) {
  // With the limit of 16, a text started while 16 runs are open is dropped. The result is true
  // because false would make the caller show the error dialog and post quit.
  if (NestedRuns >= kMaxNestedScriptRuns) {
    DebugPrint("Script run skipped: nested too deep");
    return true;
  }
  // The plain pointer stays valid if the text releases its own slot, since the engine then moves
  // to RetiredEngines instead of being destroyed.
  Engine* engine = site.Engine.get();
  ++NestedRuns;
  bool ok = false;
  try {
    ok = engine->Run(text);
  } catch (...) {
    // An exception that escapes the engine is turned into an ordinary script error, so the site's
    // text and line are fresh for the dialog and the count below is still lowered.
    ScriptError e;
    e.description = "Internal script engine error";
    e.source = "Ombrix";
    site.OnScriptError(e);
    ok = false;
  }
  // Only the outermost run may destroy retired engines; at a deeper level one of them could still
  // be executing.
  if (--NestedRuns == 0) RetiredEngines.clear();
  return ok;
}

void ShowScriptErrorDialog(const CScriptSite& site, const std::string& text) {
  CScriptDlg dialog;
  dialog.ScriptText = text;
  dialog.ErrorText = site.ErrorText;
  dialog.ErrorLine = static_cast<int32_t>(site.ErrorLine);
  if (!CursorShown) {
    DisplayEngine.ShowCursor(true);
    CursorShown = 1;
  }
  dialog.DoModal();
  if (CursorShown) {
    DisplayEngine.ShowCursor(false);
    CursorShown = 0;
  }
  ScriptErrorQuitPosted = 1;
  PostQuitMessage(0);
}

}  // namespace

void SetScriptEngineFactory(ScriptEngineFactory factory) {
  EngineFactory = factory ? factory : &MakeDefaultEngine;
}

CScriptObject* CScriptSite::GetItemInfo(const std::string& name) const {
  if (!ombrix::EqualsNoCase(name, "ScriptObject")) return nullptr;
  return ScriptObject;
}

void CScriptSite::OnScriptError(const ScriptError& error) {
  char numbers[96];
  // Only the three numbers go through the fixed buffer, at most 55 characters for 32-bit values.
  // Description and source have no length limit and are joined as strings.
  std::snprintf(numbers, sizeof numbers, "\r\nLine:%d \r\nError:%d \r\nScode:%x", error.line,
                error.number, error.scode);
  ErrorText = error.description + "\r\nSrc: " + error.source + numbers;
  ErrorLine = static_cast<uint32_t>(error.line);
  if (!Quiet) ombrix::win::ShowMessageBox("", ErrorText);
}

std::string CScriptDlg::FailingLineText() const {
  if (ErrorLine < 0) return {};
  size_t start = 0;
  // Lines count from 0. For "a\r\nbc\r\nd" and ErrorLine 1, one pass moves start to 3, the next
  // line end is at 5, and the result is "bc". Running out of line ends gives an empty text.
  for (int32_t line = 0; line < ErrorLine; ++line) {
    const size_t next = ScriptText.find("\r\n", start);
    if (next == std::string::npos) return {};
    start = next + 2;
  }
  const size_t end = ScriptText.find("\r\n", start);
  return ScriptText.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int64_t CScriptDlg::FailingLineStart() const {
  const std::string line = FailingLineText();
  if (line.empty()) return -1;
  const size_t at = ScriptText.find(line);
  return at == std::string::npos ? -1 : static_cast<int64_t>(at);
}

std::string CScriptDlg::Compose() const {
  const std::string line = FailingLineText();
  const int64_t at = FailingLineStart();
  std::string marked = ScriptText;
  if (at >= 0) {
    // The end mark goes in first, because inserting the front mark would shift the end position.
    // With "a\r\nbc" and the line "bc" at 3, " <<<" goes in at 5 and ">>> " at 3, giving "a\r\n>>>
    // bc <<<".
    marked.insert(static_cast<size_t>(at) + line.size(), " <<<");
    marked.insert(static_cast<size_t>(at), ">>> ");
  }
  return "Script Error :\r\n" + ErrorText + "\r\nThe Last Scipt executed with error is :\r\n" +
         marked + "\r\nLine where error occured is :\r\n" + line;
}

void CScriptDlg::DoModal() const { ombrix::win::ShowMessageBox("Plug'in script Error", Compose()); }

void CreateMainScriptEngine() {
  if (MainScriptEngineReady) return;
  MainScriptSite.ScriptObject = &MainScriptObject;
  if (!CreateEngine(MainScriptSite)) return;
  MainScriptEngineReady = 1;
}

void CreatePluginScriptEngine(int slot) {
  if (slot < 0 || slot >= kPluginSlotCount) return;
  PluginSlot& s = PluginSlots[static_cast<size_t>(slot)];
  if (s.Loaded) return;
  s.Object.PluginFileName = s.FileName;
  s.Object.SlotNumber = slot;
  s.Site.ScriptObject = &s.Object;
  // A plug-in error is recorded without a message box; the dialog opened by RunPluginScript is
  // what shows it.
  s.Site.Quiet = 1;
  if (!CreateEngine(s.Site)) return;
  s.Loaded = 1;
}

void ReleasePluginScriptEngine(int slot) {
  if (slot < 0 || slot >= kPluginSlotCount) return;
  PluginSlot& s = PluginSlots[static_cast<size_t>(slot)];
  if (s.Site.Engine) {
    // An engine may be releasing itself from inside one of its own texts.
    if (NestedRuns > 0) RetiredEngines.push_back(std::move(s.Site.Engine));
    s.Site.Engine.reset();
  }
  s.Loaded = 0;
}

void RunMainScript(std::string scriptText) {
  if (ListEmpty || !MainScriptEngineReady || !MainScriptSite.Engine || ScriptErrorQuitPosted)
    return;
  if (RunOnSite(MainScriptSite, scriptText)) return;
  // Until the surfaces are ready a failed text opens no dialog and leaves ScriptErrorQuitPosted
  // clear, so later texts still run.
  if (DisplayEngine.SurfacesReady) ShowScriptErrorDialog(MainScriptSite, scriptText);
}

void RunPluginScript(const std::string& text, int slot) {
  if (slot < 0 || slot >= kPluginSlotCount) return;
  PluginSlot& s = PluginSlots[static_cast<size_t>(slot)];
  if (ListEmpty || !s.Loaded || !s.Site.Engine || ScriptErrorQuitPosted) return;
  if (RunOnSite(s.Site, text)) return;
  ShowScriptErrorDialog(s.Site, text);
}
