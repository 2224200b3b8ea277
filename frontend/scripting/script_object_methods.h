// The methods scripts call on "ScriptObject": the ordered dispatch table of CScriptObject.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script/host_object.h"

class CScriptObject;

// One method as a family file defines it: kinds as the dispatcher converts them, and the
// body, which acts on the object the table was bound to.
struct ScriptMethodEntry {
  std::vector<ombrix::script::ParamKind> params;
  ombrix::script::ResultKind result = ombrix::script::ResultKind::None;
  ombrix::script::Variant (*fn)(CScriptObject& self, const ombrix::script::HostArgs& args) = nullptr;
};

// Methods of one family by name (the name as the table lists it).
using ScriptMethodMap = std::unordered_map<std::string_view, ScriptMethodEntry>;

// Each family adds its methods.
void AddScriptValueMethods(ScriptMethodMap& map);    // variables, configuration, layout
void AddScriptDrawMethods(ScriptMethodMap& map);     // drawing, sprites, zones, pictures, text
void AddScriptTextMethods(ScriptMethodMap& map);     // scroll and zone texts, trajectories
void AddScriptListMethods(ScriptMethodMap& map);     // game lists, actions, input
void AddScriptSystemMethods(ScriptMethodMap& map);   // messages, sounds, files, processes, LEDs

// The 145 method names in dispatch order (a method's dispatch number is its position from 1;
// SpriteDisplay, ScrollTextPlaceResize and ZoneTextPlaceResize occur twice).
const std::vector<std::string_view>& ScriptMethodNames();

// Appends the 145 methods, in dispatch order, to `host`, each bound to `object` (which must
// outlive the host's engines). Call once per host object.
void AddScriptObjectMethods(CScriptObject& object, ombrix::script::HostObject& host);

// Shows a script method's message box ("Invalid Sprite Number!" and the like); the script
// goes on when it is closed.
void ShowScriptMethodMessage(std::string_view text);
