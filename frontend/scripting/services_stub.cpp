// Placeholder bodies of the scripting, plug-in and LED services: each does the least its
// callers rely on and names itself in the debug output.
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

std::array<PluginSlot, kPluginSlotCount> PluginSlots;
CScriptObject MainScriptObject;
uint8_t MainScriptEngineReady = 0;
MainScriptSectionTexts MainScriptSections;
std::atomic<uint8_t> LedThreadBusy{0};

void CScriptObject::SetLayout(FrontEndConfigRecord* config) { Layout = config; }
void CScriptObject::SetGameNameList(StringArray* list) { GameNameList = list; }
void CScriptObject::SetCustomList(StringArray* list) { CustomList = list; }
void CScriptObject::SetUserList(StringArray* list) { UserList = list; }
void CScriptObject::SetGameExtensionList(StringArray* list) { GameExtensionList = list; }
void CScriptObject::SetCustomExtensionList(StringArray* list) { CustomExtensionList = list; }
void CScriptObject::SetUserExtensionList(StringArray* list) { UserExtensionList = list; }
void CScriptObject::SetSimilarList(StringArray* list) { SimilarList = list; }
void CScriptObject::SetDisplayEngine(class DisplayEngine* engine) { Display = engine; }
void CScriptObject::SetPointerPosition(int32_t x, int32_t y) {
  PointerX = x;
  PointerY = y;
}
void CScriptObject::SetPointerButton1(int32_t down) { PointerButton1 = down; }
void CScriptObject::SetPointerButton2(int32_t down) { PointerButton2 = down; }
void CScriptObject::SetActionKeyPressed(const std::string& inputName) {
  DebugPrint("SetActionKeyPressed " + inputName);
  ActionKeyPressed = inputName;
}
void CScriptObject::SetSelectedGame(const std::string& name, int32_t index) {
  SelectedGame = name;
  SelectedIndex = index;
}
void CScriptObject::SetCurrentLayer(int32_t layer) { CurrentLayer = layer; }

void CreateMainScriptEngine() {
  DebugPrint("CreateMainScriptEngine");
  MainScriptEngineReady = 1;
  FrontEndConfig.ScriptEngineStarted = "YES";
}

void RunMainScript(std::string scriptText) {
  if (!MainScriptEngineReady) return;
  DebugPrint("RunMainScript " + std::to_string(scriptText.size()));
}

void PreprocessScript(const std::string& scriptText) {
  DebugPrint("PreprocessScript");
  auto flag = [&](const char* declaration) {
    return scriptText.find(declaration) != std::string::npos ? "YES" : "NO";
  };
  FrontEndConfig.FRAMESCRIPT = flag("FRAMESCRIPT=YES;");
  FrontEndConfig.CONTROLSCRIPT = flag("CONTROLSCRIPT=YES;");
  FrontEndConfig.LAYERSCRIPT = flag("LAYERSCRIPT=YES;");
  FrontEndConfig.INPUTSCRIPT = flag("INPUTSCRIPT=YES;");
}

bool FirePluginKeyPressed() {
  OutputDebugString("\r\n#PLUGIN:_KeyPressed");
  return false;
}

void FirePluginRender() {}

void FirePluginChangeListItem() { OutputDebugString("#PLUGIN:_ChangeListItem"); }

void FirePluginScreenSaverStart() { DebugPrint("FirePluginScreenSaverStart"); }
void FirePluginScreenSaverStop() { DebugPrint("FirePluginScreenSaverStop"); }

void FirePluginExit() { OutputDebugString("\r\n#PLUGIN:_Exit"); }

void UpdatePluginGameVariables(int slot) { DebugPrint("UpdatePluginGameVariables " + std::to_string(slot)); }

void UpdateAllPluginGameVariables() {
  for (int slot = 0; slot < kPluginSlotCount; ++slot)
    if (PluginSlots[slot].Loaded) UpdatePluginGameVariables(slot);
}

