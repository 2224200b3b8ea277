// CScriptObject: the data of the automation object scripts see as "ScriptObject" and the
// setters through which the front end feeds it. Its script methods live in a separate table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/config/front_end_config.h"
#include "frontend/display/sprite.h"
#include "frontend/display/text_sprite.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/scripting/script_slots.h"

class DisplayEngine;
class KeyValueTable;

namespace ombrix::script {
class HostObject;
}

inline constexpr int kScriptSpriteCount = 255;
inline constexpr int kScriptScrollTextCount = 20;
inline constexpr int kScriptZoneTextCount = 100;
inline constexpr int kScriptZoneActionCount = 255;
inline constexpr int kScriptTrajectoryCount = 20;
inline constexpr int kScriptTrajectoryMaxPoints = 32767;
inline constexpr int kScriptStringListCount = 5;
// The variable methods reach indices 0 to 255 only.
inline constexpr int kScriptVariableCount = 256;

struct ScriptRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct ScriptTrajectoryPoint {
  int32_t x = 0, y = 0;
};

// One per script: 33 static instances (main script and plug-in slots 0 to 31), living for the
// whole run; scripts' contents (sprites, variables, lists) are never reset by the front end.
// Pointers are stored as given and not owned. Main thread only.
class CScriptObject {
 public:
  CScriptObject();
  ~CScriptObject();
  CScriptObject(const CScriptObject&) = delete;
  CScriptObject& operator=(const CScriptObject&) = delete;

  void SetLayout(FrontEndConfigRecord* config);
  void SetTitleTable(KeyValueTable* table);
  void SetGameNameList(StringArray* list);
  void SetCustomList(StringArray* list);
  void SetUserList(StringArray* list);
  void SetGameExtensionList(StringArray* list);
  void SetCustomExtensionList(StringArray* list);
  void SetUserExtensionList(StringArray* list);
  void SetSimilarList(StringArray* list);
  void SetDisplayEngine(class DisplayEngine* engine);

  // Pointer position in window pixels; buttons 0 or 1.
  void SetPointerPosition(int32_t x, int32_t y);
  void SetPointerButton1(int32_t down);
  void SetPointerButton2(int32_t down);
  // An input name ("PLAYER1_UP", ...).
  void SetActionKeyPressed(const std::string& inputName);
  // What GameListGetSelectedGame and GameListGetSelectedIndex return.
  void SetSelectedGame(const std::string& name, int32_t index);
  // What GetCurrentLayer returns.
  void SetCurrentLayer(int32_t layer);

  // The front-end variables by name: GetOmbrixVariable ("ROM", ... ; empty for another name)
  // and GetOmbrixVariableInt ("NBITEM", "NBSELECTEDITEMINDEX"; -1 for another name).
  std::string GetOmbrixVariable(const std::string& name) const;
  int32_t GetOmbrixVariableInt(const std::string& name) const;

  // The dispatch object the engines see as "ScriptObject", with its methods bound to this
  // object; made on first use and kept for the run.
  ombrix::script::HostObject& Dispatch();

  // 1. The slot's plug-in file name; empty in the main object.
  std::string PluginFileName;
  // 2.
  class DisplayEngine* Display = nullptr;
  // 3 to 8: drawing resources (sprites and texts made when a script first names them).
  ScriptSlots<Sprite, kScriptSpriteCount> Sprites;
  ScriptSlots<TextSprite, kScriptScrollTextCount> ScrollTexts;
  ScriptSlots<TextSprite, kScriptZoneTextCount> ZoneTexts;
  std::array<uint8_t, kScriptSpriteCount> SpriteCreated{};
  std::array<uint8_t, kScriptZoneActionCount> ZoneActionDefined{};
  std::array<ScriptRect, kScriptZoneActionCount> ZoneActionRects{};
  // 9, 10: trajectories (points as loaded, at most kScriptTrajectoryMaxPoints each).
  std::array<std::vector<ScriptTrajectoryPoint>, kScriptTrajectoryCount> Trajectories;
  std::array<int32_t, kScriptTrajectoryCount> TrajectoryCursors{};
  // 11 to 13.
  std::array<StringArray, kScriptStringListCount> StringLists;
  std::vector<uint16_t> RegisteredKeyCodes;
  int32_t TransparentColor = 0;  // RGB565
  // 14, 15.
  FrontEndConfigRecord* Layout = nullptr;
  KeyValueTable* TitleTable = nullptr;
  // 16: the global variable store.
  std::array<int32_t, kScriptVariableCount> IntVars{};
  std::array<std::string, kScriptVariableCount> StringVars;
  std::array<float, kScriptVariableCount> FloatVars{};
  // 17, 18.
  std::string SelectedGame;
  int32_t SelectedIndex = 0;
  StringArray* GameNameList = nullptr;
  StringArray* CustomList = nullptr;
  StringArray* UserList = nullptr;
  StringArray* GameExtensionList = nullptr;
  StringArray* CustomExtensionList = nullptr;
  StringArray* UserExtensionList = nullptr;
  StringArray* SimilarList = nullptr;
  // 19, 20.
  std::string ActionKeyPressed;
  int32_t PointerX = 0, PointerY = 0, CurrentLayer = 0;
  int32_t PointerButton2 = 0, PointerButton1 = 0;
  // 21: front-end variables, written for plug-in objects only.
  std::string ROM, ROMFILENAME, ROMEXTENSION, ROMTITLE, CONFIGNAME, CONFIGTITLE, CONFIGFILENAME,
      EMULATORDIR, EMULATOREXE, TRANSLATEDROM;
  int32_t NBITEM = -1, NBSELECTEDITEMINDEX = -1;
  int32_t SlotNumber = 0;
  // 22: the virtual-key code of the last key, written directly on every key-down.
  uint16_t LastKey = 0;
  // 23.
  int32_t TextColor = 0xFFFFFF;  // 0x00BBGGRR
  std::string FontFace;

 private:
  std::unique_ptr<ombrix::script::HostObject> dispatch_;
};

// Hands `object` the record, the game lists of GameListStore and the title dictionary, each
// as a pointer it keeps (the setters above).
void HandFrontEndDataTo(CScriptObject& object);
