// The dispatch table of "ScriptObject": the 145 method names in order, bound to one object.
#include "frontend/scripting/script_object_methods.h"

#include <cstdlib>
#include <string>

#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"

using ombrix::script::HostArgs;
using ombrix::script::HostMethod;
using ombrix::script::Variant;

// Binds script method names to C++ bodies for one CScriptObject. The families fill one shared map
// from name to body, built on first use; AddScriptObjectMethods then walks the ordered name list,
// looks up each name and appends a HostMethod whose callable passes the object to the body. The
// name list alone sets the dispatch numbers, so the order in which the families register has no
// effect on them. A new method needs both a family entry and a name in the list.
const std::vector<std::string_view>& ScriptMethodNames() {
  // The order is part of the interface: inserting or removing a name moves the dispatch numbers of
  // those after it. SpriteDisplay, for one, stands at 49 and 53, and dropping the second would
  // shift SpriteInZone from 54 to 53. The views point at string literals, which live for the whole
  // run.
  static const std::vector<std::string_view> names = {
      "ShowMessage", "MoveSnap", "StoreIntVar", "GetIntVar", "StoreStringVar", "GetStringVar",
      "StoreFloatVar", "GetFloatVar", "GetLayoutProperty", "SetLayoutProperty",
      "SetLayoutPropertyText", "GetConfigProperty", "SetConfigProperty", "GetConfigPropertyInt",
      "SetConfigPropertyInt", "GameListGetSelectedIndex", "GameListGetSize",
      "GameListGetSelectedGame", "GameListGetGameNameAt", "GameListGetTitleOf", "LogToConsole",
      "LogToScreen", "ActionInsertCredit1", "ActionInsertCredit2", "ActionUserListRemove",
      "ActionUserListAdd", "ActionGameListNext", "ActionGameListPrevious",
      "ActionGameListPageDown", "ActionGameListPageUp", "ActionBack", "ActionRun",
      "ActionRunGame", "GetActionKeyPressed", "PointerGetX", "PointerGetY",
      "PointerIsButton1Pressed", "PointerIsButton2Pressed", "GetCurrentLayer", "RefreshScreen",
      "ClearScreen", "DisplayOmbrix", "SpriteCreate", "SpriteMask", "SpriteDraw",
      "SpriteDrawResize", "SpritePlace", "SpritePlaceResize", "SpriteDisplay",
      "SpriteAddAnimationFrame", "SpriteSetAnimationDelay", "SpriteCollision", "SpriteDisplay",
      "SpriteInZone", "ScrollTextCreate", "ScrollTextMask", "ScrollTextDraw",
      "ScrollTextPlaceResize", "ScrollTextPlace", "ScrollTextPlaceResize", "ScrollTextDisplay",
      "ScrollTextSetText", "ScrollTextScroll", "ScrollTextSetBackGroundColor", "ZoneTextCreate",
      "ZoneTextMask", "ZoneTextDraw", "ZoneTextPlaceResize", "ZoneTextPlace",
      "ZoneTextPlaceResize", "ZoneTextDisplay", "ZoneTextSetText", "ZoneTextSetBackGroundColor",
      "ImageDrawResize", "ImageDrawResizeMasked", "RotateScreen", "CocktailDisplay",
      "GetMilliSecondCount", "GetRandomNumber", "ZoneActionDefine", "ZoneActionTestPoint",
      "ZoneActionDraw", "PlaySound", "IsKeyPressed", "Play_MP3", "Stop_MP3", "Is_MP3Playing",
      "TrajectoryLoad", "TrajectoryReset", "TrajectoryNext", "TrajectoryGetX", "TrajectoryGetY",
      "TrajectoryGetIndex", "TrajectoryGetXAt", "TrajectoryGetYAt", "FileExtract", "ColorRGB",
      "GetOmbrixVariable", "GetOmbrixVariableInt", "DrawText", "DrawTextInRect", "SetTextColor",
      "GetKeyCode", "SetFont", "RunProcess", "Run_Game", "ClearCustomList", "AddToCustomList",
      "InsertCustomListAt", "GetCustomListAt", "GetCustomExtensionListAt", "GetCustomListSize",
      "GetFavoryListAt", "GetFavoryExtensionListAt", "GetFavoryListSize", "GetGameListAt",
      "GetGameExtensionListAt", "GetGameListSize", "GetSimilarListAt", "GetSimilarListSize",
      "Switch_To_CustomList", "Switch_To_FavoryList", "Switch_To_GameList",
      "Switch_To_FilteredList", "ClearStringList", "AddToStringList", "InsertStringListAt",
      "GetStringListSize", "GetStringListValueAt", "FindInStringList", "SetOverrideKeyPressed",
      "StartThread", "RegisterKeyCode", "FilterList", "SetTransparentColor", "LEDWIZ_Init",
      "LEDWIZ_ClearStates", "LEDWIZ_ClearProfiles", "LEDWIZ_SetState", "LEDWIZ_SetIntensity",
      "LEDWIZ_Send", "GetPluginFileName", "GetPluginConfigFileName", "Find_ParentRom",
      "Find_ParentRomIncludingExclude"};
  return names;
}

namespace {

const ScriptMethodMap& AllMethods() {
  // One map serves all script objects, because the bodies get their object as an argument instead
  // of holding it. The static initialiser fills it completely before first use.
  static const ScriptMethodMap map = [] {
    ScriptMethodMap m;
    AddScriptValueMethods(m);
    AddScriptDrawMethods(m);
    AddScriptTextMethods(m);
    AddScriptListMethods(m);
    AddScriptSystemMethods(m);
    return m;
  }();
  return map;
}

}  // namespace

void AddScriptObjectMethods(CScriptObject& object, ombrix::script::HostObject& host) {
  const ScriptMethodMap& map = AllMethods();
  for (std::string_view name : ScriptMethodNames()) {
    // A name listed twice finds the same entry twice, so both of its dispatch numbers run the same
    // body.
    const auto it = map.find(name);
    if (it == map.end()) {
      // A name without a body would shift every later dispatch number.
      DebugPrint("ScriptObject method missing: " + std::string(name));
      std::abort();
    }
    const ScriptMethodEntry& entry = it->second;
    auto* fn = entry.fn;
    CScriptObject* self = &object;
    // The callable holds the function pointer and the object's address by value, so it needs
    // neither the entry nor the map afterwards, but it does not keep the object alive.
    host.Add(HostMethod{std::string(name), entry.params, entry.result,
                        [self, fn](const HostArgs& args) { return fn(*self, args); }});
  }
}

// Ok is the sole button, so the answer is not read.
void ShowScriptMethodMessage(std::string_view text) {
  ombrix::win::ShowMessageBox("Ombrix", text, ombrix::win::MessageBoxButtons::Ok);
}
