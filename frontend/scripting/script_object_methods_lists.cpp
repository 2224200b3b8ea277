// Script methods on game lists, the custom and string lists, list switches, actions and input.
#include <string>

#include "frontend/app/app_actions.h"
#include "frontend/app/display_names.h"
#include "frontend/app/run_actions.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/shown_list.h"
#include "frontend/scripting/plugin_events.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"

using ombrix::script::HostArgs;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;

namespace {

// Entry i of a list; empty outside it or without a list.
std::string EntryAt(const StringArray* list, int32_t i) {
  // The null test comes first because Count is read through the pointer. With three entries, 0 to
  // 2 reach Get while -1 and 3 give an empty string, so handlers that pass a script's index here
  // need no bounds test of their own.
  if (!list || i < 0 || i >= list->Count()) return {};
  return list->Get(i);
}

int32_t SizeOf(const StringArray* list) { return list ? list->Count() : 0; }

// Scripts number the string lists from 1, the array from 0: list 1 is StringLists[0]. Any other
// number outside 1 to kScriptStringListCount gives null, which a caller must test or hand to
// EntryAt before using the list.
StringArray* StringList(CScriptObject& self, int32_t n) {
  return n >= 1 && n <= kScriptStringListCount ? &self.StringLists[n - 1] : nullptr;
}

Variant GameListGetSelectedIndex(CScriptObject& self, const HostArgs&) {
  return Variant::Long(self.SelectedIndex);
}
Variant GameListGetSelectedGame(CScriptObject& self, const HostArgs&) {
  return Variant::String(self.SelectedGame);
}
Variant GameListGetSize(CScriptObject& self, const HostArgs&) {
  return Variant::Long(SizeOf(self.GameNameList));
}
Variant GameListGetGameNameAt(CScriptObject& self, const HostArgs& a) {
  return Variant::String(EntryAt(self.GameNameList, a.Long(0)));
}
Variant GameListGetTitleOf(CScriptObject& self, const HostArgs& a) {
  // NOT_FOUND is answered here only when there is no title table; with one, the result is whatever
  // Lookup returns for the name.
  return Variant::String(self.TitleTable ? self.TitleTable->Lookup(a.String(0)) : "NOT_FOUND");
}
Variant Find_ParentRom(CScriptObject&, const HostArgs& a) {
  return Variant::String(FindParentRom(a.String(0)));
}
Variant Find_ParentRomIncludingExclude(CScriptObject&, const HostArgs& a) {
  return Variant::String(FindParentRomIncludingExclude(a.String(0)));
}
Variant GetSimilarListAt(CScriptObject& self, const HostArgs& a) {
  return Variant::String(EntryAt(self.SimilarList, a.Long(0)));
}
Variant GetSimilarListSize(CScriptObject& self, const HostArgs&) {
  return Variant::Long(SizeOf(self.SimilarList));
}

// The front end's own actions, run exactly as the player's control runs them.
template <void (*Action)()>
Variant Act(CScriptObject&, const HostArgs&) {
  // Action is a template argument, so each registration below gets a function of its own with the
  // handler signature; the script object and the arguments go unused.
  Action();
  return {};
}
Variant ActionRunGame(CScriptObject&, const HostArgs& a) {
  RunGameByName(a.String(0));
  return {};
}
Variant Run_Game(CScriptObject&, const HostArgs& a) {
  RunGame(a.String(0));
  return {};
}

// The two custom lists are paired by index: an entry sits in CustomList and its extension at the
// same position in CustomExtensionList. They are cleared, added to and inserted into together,
// because a change to just one would shift the pairs.
Variant ClearCustomList(CScriptObject& self, const HostArgs&) {
  if (self.CustomList) self.CustomList->Clear();
  if (self.CustomExtensionList) self.CustomExtensionList->Clear();
  return {};
}
Variant AddToCustomList(CScriptObject& self, const HostArgs& a) {
  // The text is stored as passed. GetCustomListAt cuts at the last ".", so a script that wants
  // "galaga" back has to add something like "galaga.png".
  if (self.CustomList) self.CustomList->Add(a.String(0));
  if (self.CustomExtensionList) self.CustomExtensionList->Add(a.String(1));
  return {};
}
Variant InsertCustomListAt(CScriptObject& self, const HostArgs& a) {
  // Unlike AddToCustomList, the insert appends the layout's SNAPEXTENSION itself: "galaga" with
  // "png" is stored as "galaga.png". Without a layout the entry becomes "galaga.", which
  // GetCustomListAt still reads back as "galaga".
  const std::string snapExtension = self.Layout ? self.Layout->SNAPEXTENSION : std::string();
  if (self.CustomList) self.CustomList->Insert(a.Long(0), a.String(1) + "." + snapExtension);
  if (self.CustomExtensionList) self.CustomExtensionList->Insert(a.Long(0), a.String(2));
  return {};
}
// The entry up to its last "."; empty when it holds none.
Variant GetCustomListAt(CScriptObject& self, const HostArgs& a) {
  const std::string entry = EntryAt(self.CustomList, a.Long(0));
  // Searching from the end keeps dots inside the name: "a.b.png" gives "a.b", where a search from
  // the front would give "a".
  const size_t dot = entry.rfind('.');
  return Variant::String(dot == std::string::npos ? std::string() : entry.substr(0, dot));
}
Variant GetCustomExtensionListAt(CScriptObject& self, const HostArgs& a) {
  return Variant::String(EntryAt(self.CustomExtensionList, a.Long(0)));
}
Variant GetCustomListSize(CScriptObject& self, const HostArgs&) {
  return Variant::Long(SizeOf(self.CustomList));
}

Variant FilterList(CScriptObject&, const HostArgs& a) {
  // A non-zero second argument picks FilterListByPrefix, so a script's -1 counts as true just like
  // 1; 0 picks FilterListByPrefix2.
  if (a.Long(1) != 0)
    FilterListByPrefix(a.String(0));
  else
    FilterListByPrefix2(a.String(0));
  return {};
}

Variant ClearStringList(CScriptObject& self, const HostArgs& a) {
  // A list number outside the range yields null and the call does nothing, with no message to the
  // script; AddToStringList and InsertStringListAt do the same.
  if (StringArray* list = StringList(self, a.Long(0))) list->Clear();
  return {};
}
Variant AddToStringList(CScriptObject& self, const HostArgs& a) {
  if (StringArray* list = StringList(self, a.Long(0))) list->Add(a.String(1));
  return {};
}
// An index outside 0..size is the list's bounds error: nothing is inserted.
Variant InsertStringListAt(CScriptObject& self, const HostArgs& a) {
  if (StringArray* list = StringList(self, a.Long(0))) list->Insert(a.Long(1), a.String(2));
  return {};
}
Variant GetStringListSize(CScriptObject& self, const HostArgs& a) {
  const StringArray* list = StringList(self, a.Long(0));
  // -1 marks a list number that does not exist and so stays distinct from 0, the size of an empty
  // list.
  return Variant::Long(list ? list->Count() : -1);
}
Variant GetStringListValueAt(CScriptObject& self, const HostArgs& a) {
  // A bad list number arrives in EntryAt as null, so it reads the same as a bad index: an empty
  // string.
  return Variant::String(EntryAt(StringList(self, a.Long(0)), a.Long(1)));
}
Variant FindInStringList(CScriptObject& self, const HostArgs& a) {
  const StringArray* list = StringList(self, a.Long(0));
  return Variant::Long(list ? list->Find(a.String(1)) : -1);
}

Variant GetActionKeyPressed(CScriptObject& self, const HostArgs&) {
  return Variant::String(self.ActionKeyPressed);
}
Variant PointerGetX(CScriptObject& self, const HostArgs&) { return Variant::Long(self.PointerX); }
Variant PointerGetY(CScriptObject& self, const HostArgs&) { return Variant::Long(self.PointerY); }
Variant PointerIsButton1Pressed(CScriptObject& self, const HostArgs&) {
  return Variant::Bool(self.PointerButton1 != 0);
}
Variant PointerIsButton2Pressed(CScriptObject& self, const HostArgs&) {
  return Variant::Bool(self.PointerButton2 != 0);
}
Variant IsKeyPressed(CScriptObject& self, const HostArgs& a) {
  // Without a display no key counts as pressed; the && also keeps IsKeyDown from being called
  // through a null pointer.
  return Variant::Bool(self.Display && self.Display->IsKeyDown(a.Long(0)));
}
Variant GetKeyCode(CScriptObject& self, const HostArgs&) { return Variant::Long(self.LastKey); }
Variant RegisterKeyCode(CScriptObject& self, const HostArgs& a) {
  // Only the low 16 bits are kept, so 0x10041 is stored as 0x0041. Codes are appended without a
  // search for duplicates, so registering one twice stores it twice.
  self.RegisteredKeyCodes.push_back(static_cast<uint16_t>(a.Long(0) & 0xFFFF));
  return {};
}
Variant StartThread(CScriptObject&, const HostArgs&) { return {}; }
// The front end's own handling skips the key being handled.
Variant SetOverrideKeyPressed(CScriptObject&, const HostArgs&) {
  PluginKeyOverride = 1;
  return {};
}

}  // namespace

// Fills the map from script name to parameter kinds, result kind and handler. The kinds have to
// agree with what the handler reads by position: InsertStringListAt reads Long(0), Long(1) and
// String(2), hence {L, L, S}. Assigning through operator[] means that a name registered twice
// keeps its last entry without any error.
void AddScriptListMethods(ScriptMethodMap& m) {
  using P = ParamKind;
  using R = ResultKind;
  const P L = P::Long;
  const P S = P::String;
  m["GameListGetSelectedIndex"] = {{}, R::Long, GameListGetSelectedIndex};
  m["GameListGetSize"] = {{}, R::Long, GameListGetSize};
  m["GameListGetSelectedGame"] = {{}, R::String, GameListGetSelectedGame};
  m["GameListGetGameNameAt"] = {{L}, R::String, GameListGetGameNameAt};
  m["GameListGetTitleOf"] = {{S}, R::String, GameListGetTitleOf};
  m["Find_ParentRom"] = {{S}, R::String, Find_ParentRom};
  m["Find_ParentRomIncludingExclude"] = {{S}, R::String, Find_ParentRomIncludingExclude};
  m["GetSimilarListAt"] = {{L}, R::String, GetSimilarListAt};
  m["GetSimilarListSize"] = {{}, R::Long, GetSimilarListSize};

  m["ActionInsertCredit1"] = {{}, R::None, Act<InsertCoinSlot1>};
  m["ActionInsertCredit2"] = {{}, R::None, Act<InsertCoinSlot2>};
  m["ActionUserListRemove"] = {{}, R::None, Act<RemoveFromList>};
  m["ActionUserListAdd"] = {{}, R::None, Act<AddToList>};
  m["ActionGameListNext"] = {{}, R::None, Act<NextGame>};
  m["ActionGameListPrevious"] = {{}, R::None, Act<PrevGame>};
  m["ActionGameListPageDown"] = {{}, R::None, Act<PageDown>};
  m["ActionGameListPageUp"] = {{}, R::None, Act<PageUp>};
  m["ActionBack"] = {{}, R::None, Act<GoBack>};
  m["ActionRun"] = {{}, R::None, Act<RunGameAction>};
  m["ActionRunGame"] = {{S}, R::None, ActionRunGame};
  m["Run_Game"] = {{S}, R::None, Run_Game};

  m["ClearCustomList"] = {{}, R::None, ClearCustomList};
  m["AddToCustomList"] = {{S, S}, R::None, AddToCustomList};
  m["InsertCustomListAt"] = {{L, S, S}, R::None, InsertCustomListAt};
  // Three script names share one handler, so each of them reads CustomList; the extension and size
  // loops below work likewise. A change to the handler alters all three names at once.
  for (const char* name : {"GetCustomListAt", "GetFavoryListAt", "GetGameListAt"})
    m[name] = {{L}, R::String, GetCustomListAt};
  for (const char* name :
       {"GetCustomExtensionListAt", "GetFavoryExtensionListAt", "GetGameExtensionListAt"})
    m[name] = {{L}, R::String, GetCustomExtensionListAt};
  for (const char* name : {"GetCustomListSize", "GetFavoryListSize", "GetGameListSize"})
    m[name] = {{}, R::Long, GetCustomListSize};

  m["Switch_To_CustomList"] = {{}, R::None, Act<RebuildListFromFullList>};
  m["Switch_To_FavoryList"] = {{}, R::None, Act<RebuildListFromMemory>};
  m["Switch_To_FilteredList"] = {{}, R::None, Act<RebuildListFromFilter>};
  m["Switch_To_GameList"] = {{}, R::None, Act<ReloadGameList>};
  m["FilterList"] = {{S, L}, R::None, FilterList};

  m["ClearStringList"] = {{L}, R::None, ClearStringList};
  m["AddToStringList"] = {{L, S}, R::None, AddToStringList};
  m["InsertStringListAt"] = {{L, L, S}, R::None, InsertStringListAt};
  m["GetStringListSize"] = {{L}, R::Long, GetStringListSize};
  m["GetStringListValueAt"] = {{L, L}, R::String, GetStringListValueAt};
  m["FindInStringList"] = {{L, S}, R::Long, FindInStringList};

  m["GetActionKeyPressed"] = {{}, R::String, GetActionKeyPressed};
  m["PointerGetX"] = {{}, R::Long, PointerGetX};
  m["PointerGetY"] = {{}, R::Long, PointerGetY};
  m["PointerIsButton1Pressed"] = {{}, R::Bool, PointerIsButton1Pressed};
  m["PointerIsButton2Pressed"] = {{}, R::Bool, PointerIsButton2Pressed};
  m["IsKeyPressed"] = {{L}, R::Bool, IsKeyPressed};
  m["GetKeyCode"] = {{}, R::Long, GetKeyCode};
  m["RegisterKeyCode"] = {{L}, R::None, RegisterKeyCode};
  m["StartThread"] = {{}, R::None, StartThread};
  m["SetOverrideKeyPressed"] = {{}, R::None, SetOverrideKeyPressed};
}
