// CScriptObject: construction, the front end's setters, the front-end variables and the
// dispatch object bound to the script methods.
#include "frontend/scripting/script_object.h"

#include "frontend/scripting/script_object_methods.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/game_list_store.h"

#include "platform/script/host_object.h"

// Holds what the front end tells a script's object and answers questions about it. The setters and
// HandFrontEndDataTo store pointers to the front end's live data, or plain copies of pointer, key
// and selection state, for the script methods to read later. Dispatch builds the table the script
// engine calls through the first time it is asked for, so the setters may run before or after it.
CScriptObject::CScriptObject() = default;
// Defined here because dispatch_ is a unique_ptr to HostObject, which the class header merely
// forward-declares; deleting it needs the full type.
CScriptObject::~CScriptObject() = default;

void CScriptObject::SetLayout(FrontEndConfigRecord* config) { Layout = config; }
void CScriptObject::SetTitleTable(KeyValueTable* table) { TitleTable = table; }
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
  ActionKeyPressed = inputName;
}
void CScriptObject::SetSelectedGame(const std::string& name, int32_t index) {
  SelectedGame = name;
  SelectedIndex = index;
}
void CScriptObject::SetCurrentLayer(int32_t layer) { CurrentLayer = layer; }

// Compares exactly, case included, and returns a copy. A known variable that was not yet written
// also gives an empty string, so the caller cannot tell it from an unknown name.
std::string CScriptObject::GetOmbrixVariable(const std::string& name) const {
  const std::pair<const char*, const std::string*> table[] = {
      {"ROM", &ROM},
      {"ROMFILENAME", &ROMFILENAME},
      {"ROMEXTENSION", &ROMEXTENSION},
      {"ROMTITLE", &ROMTITLE},
      {"CONFIGNAME", &CONFIGNAME},
      {"CONFIGTITLE", &CONFIGTITLE},
      {"CONFIGFILENAME", &CONFIGFILENAME},
      {"EMULATORDIR", &EMULATORDIR},
      {"EMULATOREXE", &EMULATOREXE},
      {"TRANSLATEDROM", &TRANSLATEDROM},
  };
  for (const auto& [key, value] : table)
    if (name == key) return *value;
  return {};
}

int32_t CScriptObject::GetOmbrixVariableInt(const std::string& name) const {
  if (name == "NBITEM") return NBITEM;
  if (name == "NBSELECTEDITEMINDEX") return NBSELECTEDITEMINDEX;
  return -1;
}

ombrix::script::HostObject& CScriptObject::Dispatch() {
  // Built once: AddScriptObjectMethods appends, so a second run would add the names again at new
  // dispatch numbers. The bound methods keep this object's address.
  if (!dispatch_) {
    dispatch_ = std::make_unique<ombrix::script::HostObject>("CScriptObject");
    AddScriptObjectMethods(*this, *dispatch_);
  }
  return *dispatch_;
}

// The pointers lead to the global lists themselves, so entries changed there later are seen
// without another call. Display is not set here and needs SetDisplayEngine.
void HandFrontEndDataTo(CScriptObject& object) {
  auto& lists = GameListStore;
  object.SetLayout(&FrontEndConfig);
  object.SetGameNameList(&lists.GameNames);
  object.SetCustomList(&lists.CustomNames);
  object.SetUserList(&lists.UserNames);
  object.SetGameExtensionList(&lists.GameExtensions);
  object.SetCustomExtensionList(&lists.CustomExtensions);
  object.SetUserExtensionList(&lists.UserExtensions);
  object.SetSimilarList(&lists.SimilarGames);
  object.SetTitleTable(&TitleDictionary);
}
