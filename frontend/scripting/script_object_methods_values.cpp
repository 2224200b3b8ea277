// Script methods on variables, configuration values, layout properties and front-end variables.
#include <array>
#include <string>
#include <string_view>

#include "common/win_text.h"
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"
#include "platform/win/debug_output.h"

using ombrix::script::HostArgs;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;
using Cfg = FrontEndConfigRecord;

namespace {

// One size for the integer, string and float variables, whose arrays in the script object must
// each hold at least this many.
constexpr int32_t kVariableCount = 256;

// Strips the blanks at both ends and keeps those inside. For "  Snap_Top\t" first is 2 and last is
// 9, so substr(2, 8) gives "Snap_Top". Text made of blanks alone returns early, which is why last
// needs no test against npos.
std::string Trimmed(std::string_view text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

// One row links a script key to an integer member of the configuration record, so a single loop
// can serve the whole table. The array size is written by hand: an extra row fails to compile,
// while a size left too large adds rows with an empty key and a null field, which an empty name
// would match.
struct IntProperty {
  std::string_view key;  // upper case
  // A pointer to member names a field without a record; LayoutProperty joins it with self.Layout
  // at the time of the call.
  int32_t Cfg::*field;
};

// The layout properties scripts reach, in the order of their keys.
constexpr std::array<IntProperty, 93> kLayoutProperties = {{
    {"SNAP_TOP", &Cfg::SNAP_TOP}, {"SNAP_LEFT", &Cfg::SNAP_LEFT},
    {"SNAP_HEIGHT", &Cfg::SNAP_HEIGHT}, {"SNAP_WIDTH", &Cfg::SNAP_WIDTH},
    {"SNAP_ALPHA", &Cfg::SNAP_ALPHA}, {"LIST_TOP", &Cfg::LIST_TOP},
    {"LIST_LEFT", &Cfg::LIST_LEFT}, {"LIST_HEIGHT", &Cfg::LIST_HEIGHT},
    {"LIST_WIDTH", &Cfg::LIST_WIDTH}, {"LIST_NBITEMS", &Cfg::LIST_NBITEMS},
    {"LIST_ALPHA", &Cfg::LIST_ALPHA}, {"LIST_SELECTION_ALPHA", &Cfg::LIST_SELECTION_ALPHA},
    {"INFO_TOP", &Cfg::INFO_TOP}, {"INFO_LEFT", &Cfg::INFO_LEFT},
    {"INFO_HEIGHT", &Cfg::INFO_HEIGHT}, {"INFO_WIDTH", &Cfg::INFO_WIDTH},
    {"INFO_FONT_SIZEX", &Cfg::INFO_FONT_SIZEX}, {"INFO_FONT_SIZEY", &Cfg::INFO_FONT_SIZEY},
    {"LISTTXT_TOP", &Cfg::LISTTXT_TOP}, {"LISTTXT_LEFT", &Cfg::LISTTXT_LEFT},
    {"LISTTXT_HEIGHT", &Cfg::LISTTXT_HEIGHT}, {"LISTTXT_WIDTH", &Cfg::LISTTXT_WIDTH},
    {"LISTTXT_NBITEMS", &Cfg::LISTTXT_NBITEMS}, {"LISTTXT_ALPHA", &Cfg::LISTTXT_ALPHA},
    {"LISTTXT_SELECTION_ALPHA", &Cfg::LISTTXT_SELECTION_ALPHA},
    {"LISTTXT_FONT_SIZEX", &Cfg::LISTTXT_FONT_SIZEX},
    {"LISTTXT_FONT_SIZEY", &Cfg::LISTTXT_FONT_SIZEY},
    {"LISTTXT_ALIGNMENT", &Cfg::LISTTXT_ALIGNMENT},
    {"LISTTXT_FONT_COLOR", &Cfg::LISTTXT_FONT_COLOR}, {"MARQUEE_TOP", &Cfg::MARQUEE_TOP},
    {"MARQUEE_LEFT", &Cfg::MARQUEE_LEFT}, {"MARQUEE_HEIGHT", &Cfg::MARQUEE_HEIGHT},
    {"MARQUEE_WIDTH", &Cfg::MARQUEE_WIDTH}, {"MARQUEE_ALPHA", &Cfg::MARQUEE_ALPHA},
    {"CUSTOM1_TOP", &Cfg::CUSTOM1_TOP}, {"CUSTOM1_LEFT", &Cfg::CUSTOM1_LEFT},
    {"CUSTOM1_HEIGHT", &Cfg::CUSTOM1_HEIGHT}, {"CUSTOM1_WIDTH", &Cfg::CUSTOM1_WIDTH},
    {"CUSTOM1_ALPHA", &Cfg::CUSTOM1_ALPHA}, {"CUSTOM2_TOP", &Cfg::CUSTOM2_TOP},
    {"CUSTOM2_LEFT", &Cfg::CUSTOM2_LEFT}, {"CUSTOM2_HEIGHT", &Cfg::CUSTOM2_HEIGHT},
    {"CUSTOM2_WIDTH", &Cfg::CUSTOM2_WIDTH}, {"CUSTOM2_ALPHA", &Cfg::CUSTOM2_ALPHA},
    {"CUSTOM3_TOP", &Cfg::CUSTOM3_TOP}, {"CUSTOM3_LEFT", &Cfg::CUSTOM3_LEFT},
    {"CUSTOM3_HEIGHT", &Cfg::CUSTOM3_HEIGHT}, {"CUSTOM3_WIDTH", &Cfg::CUSTOM3_WIDTH},
    {"CUSTOM3_ALPHA", &Cfg::CUSTOM3_ALPHA}, {"CUSTOM4_TOP", &Cfg::CUSTOM4_TOP},
    {"CUSTOM4_LEFT", &Cfg::CUSTOM4_LEFT}, {"CUSTOM4_HEIGHT", &Cfg::CUSTOM4_HEIGHT},
    {"CUSTOM4_WIDTH", &Cfg::CUSTOM4_WIDTH}, {"CUSTOM4_ALPHA", &Cfg::CUSTOM4_ALPHA},
    {"CUSTOM0_TOP", &Cfg::CUSTOM0_TOP}, {"CUSTOM0_LEFT", &Cfg::CUSTOM0_LEFT},
    {"CUSTOM0_HEIGHT", &Cfg::CUSTOM0_HEIGHT}, {"CUSTOM0_WIDTH", &Cfg::CUSTOM0_WIDTH},
    {"CUSTOM0_ALPHA", &Cfg::CUSTOM0_ALPHA}, {"LISTTXT_SCROLL", &Cfg::LISTTXT_SCROLL},
    {"INFO_SCROLL", &Cfg::INFO_SCROLL}, {"LIST_SCROLL", &Cfg::LIST_SCROLL},
    {"SNAP_SCROLL", &Cfg::SNAP_SCROLL}, {"BACKGROUND_SCROLL", &Cfg::BACKGROUND_SCROLL},
    {"MARQUEE_SCROLL", &Cfg::MARQUEE_SCROLL}, {"CUSTOM1_SCROLL", &Cfg::CUSTOM1_SCROLL},
    {"CUSTOM2_SCROLL", &Cfg::CUSTOM2_SCROLL}, {"CUSTOM3_SCROLL", &Cfg::CUSTOM3_SCROLL},
    {"CUSTOM4_SCROLL", &Cfg::CUSTOM4_SCROLL}, {"CUSTOM0_SCROLL", &Cfg::CUSTOM0_SCROLL},
    {"LISTTXT_SPEED", &Cfg::LISTTXT_SPEED}, {"INFO_SPEED", &Cfg::INFO_SPEED},
    {"LIST_SPEED", &Cfg::LIST_SPEED}, {"SNAP_SPEED", &Cfg::SNAP_SPEED},
    {"BACKGROUND_SPEED", &Cfg::BACKGROUND_SPEED}, {"MARQUEE_SPEED", &Cfg::MARQUEE_SPEED},
    {"CUSTOM1_SPEED", &Cfg::CUSTOM1_SPEED}, {"CUSTOM2_SPEED", &Cfg::CUSTOM2_SPEED},
    {"CUSTOM3_SPEED", &Cfg::CUSTOM3_SPEED}, {"CUSTOM4_SPEED", &Cfg::CUSTOM4_SPEED},
    {"CUSTOM0_SPEED", &Cfg::CUSTOM0_SPEED}, {"LAYOUT_LAYER", &Cfg::LAYOUT_LAYER},
    {"LISTTXT_LAYER", &Cfg::LISTTXT_LAYER}, {"INFO_LAYER", &Cfg::INFO_LAYER},
    {"LIST_LAYER", &Cfg::LIST_LAYER}, {"SNAP_LAYER", &Cfg::SNAP_LAYER},
    {"BACKGROUND_LAYER", &Cfg::BACKGROUND_LAYER}, {"MARQUEE_LAYER", &Cfg::MARQUEE_LAYER},
    {"CUSTOM1_LAYER", &Cfg::CUSTOM1_LAYER}, {"CUSTOM2_LAYER", &Cfg::CUSTOM2_LAYER},
    {"CUSTOM3_LAYER", &Cfg::CUSTOM3_LAYER}, {"CUSTOM4_LAYER", &Cfg::CUSTOM4_LAYER},
    {"CUSTOM0_LAYER", &Cfg::CUSTOM0_LAYER},
}};

// The same pattern for string fields. Keys have to be upper case here too, as they are compared
// with the upper-cased name.
struct TextProperty {
  std::string_view key;
  std::string Cfg::*field;
};

// The visibility settings are texts, so they are kept apart from the integer table:
// SetLayoutPropertyText reaches these alone, and SetLayoutProperty does not find them.
constexpr std::array<TextProperty, 10> kVisibilityTexts = {{
    {"SNAP_VISIBLE", &Cfg::SNAP_VISIBLE}, {"LIST_VISIBLE", &Cfg::LIST_VISIBLE},
    {"INFO_VISIBLE", &Cfg::INFO_VISIBLE}, {"LISTTXT_VISIBLE", &Cfg::LISTTXT_VISIBLE},
    {"MARQUEE_VISIBLE", &Cfg::MARQUEE_VISIBLE}, {"CUSTOM1_VISIBLE", &Cfg::CUSTOM1_VISIBLE},
    {"CUSTOM2_VISIBLE", &Cfg::CUSTOM2_VISIBLE}, {"CUSTOM3_VISIBLE", &Cfg::CUSTOM3_VISIBLE},
    {"CUSTOM4_VISIBLE", &Cfg::CUSTOM4_VISIBLE}, {"CUSTOM0_VISIBLE", &Cfg::CUSTOM0_VISIBLE},
}};

// Configuration texts GetConfigProperty reads; `settable` marks those SetConfigProperty writes.
struct ConfigText {
  std::string_view key;
  std::string Cfg::*field;
  bool settable;
};

// TEMPLATEDIR and LAYOUTDIR are two names for one field. It can be written under TEMPLATEDIR
// alone, and the new text then shows when LAYOUTDIR is read.
constexpr std::array<ConfigText, 12> kConfigTexts = {{
    {"ROMDIR", &Cfg::ROMDIR, true}, {"ROMEXTENSION", &Cfg::ROMEXTENSION, true},
    {"SNAPEXTENSION", &Cfg::SNAPEXTENSION, true}, {"SNAPDIR", &Cfg::SNAPDIR, true},
    {"MARQUEEDIR", &Cfg::MARQUEEDIR, true}, {"MAMEEXE", &Cfg::MAMEEXE, true},
    {"TEMPLATEDIR", &Cfg::TEMPLATEDIR, true}, {"METADATADIR", &Cfg::METADATADIR, true},
    {"CUSTOMDIR1", &Cfg::CUSTOMDIR1, true}, {"CUSTOMDIR2", &Cfg::CUSTOMDIR2, true},
    {"LAYOUTDIR", &Cfg::TEMPLATEDIR, false}, {"PLUGINDIR", &Cfg::PLUGINDIR, false},
}};

// Returns a pointer into the layout record itself, so one search serves both directions:
// GetLayoutProperty reads through it and SetLayoutProperty writes through it. Null stands for a
// missing layout as well as for an unknown name.
int32_t* LayoutProperty(CScriptObject& self, std::string_view key) {
  if (!self.Layout) return nullptr;
  // The name is trimmed and upper-cased once, before the loop, so " snap_top " finds SNAP_TOP.
  const std::string upper = ombrix::ToUpper1252(Trimmed(key));
  for (const IntProperty& p : kLayoutProperties)
    if (p.key == upper) return &(self.Layout->*p.field);
  return nullptr;
}

// Returns the table row instead of the value, because SetConfigProperty also needs the settable
// flag. The search works without a layout, so callers must test self.Layout before they apply the
// field.
const ConfigText* FindConfigText(std::string_view key) {
  const std::string upper = ombrix::ToUpper1252(Trimmed(key));
  for (const ConfigText& c : kConfigTexts)
    if (c.key == upper) return &c;
  return nullptr;
}

// Only these three names have an integer value here. The resolution names lead to LayoutWidth and
// LayoutHeight, the same fields that size the resized surface of a newly created text sprite.
int32_t* ConfigInt(CScriptObject& self, std::string_view key) {
  if (!self.Layout) return nullptr;
  const std::string upper = ombrix::ToUpper1252(Trimmed(key));
  if (upper == "LAYOUTORIENTATION") return &self.Layout->LAYOUTORIENTATION;
  if (upper == "LAYOUT_RESOLUTIONX") return &self.Layout->LayoutWidth;
  if (upper == "LAYOUT_RESOLUTIONY") return &self.Layout->LayoutHeight;
  return nullptr;
}

// Guards the variable arrays: 0 and 255 pass, -1 and 256 do not. Outside the range the store
// handlers drop the value, and the get handlers answer -1, an empty string or -1.0.
bool InRange(int32_t i) { return i >= 0 && i < kVariableCount; }

Variant StoreIntVar(CScriptObject& self, const HostArgs& a) {
  if (InRange(a.Long(0))) self.IntVars[a.Long(0)] = a.Long(1);
  return {};
}
Variant GetIntVar(CScriptObject& self, const HostArgs& a) {
  // -1 can also be a stored value, so this answer alone does not tell a script that its index was
  // invalid.
  return Variant::Long(InRange(a.Long(0)) ? self.IntVars[a.Long(0)] : -1);
}
Variant StoreStringVar(CScriptObject& self, const HostArgs& a) {
  if (InRange(a.Long(0))) self.StringVars[a.Long(0)] = a.String(1);
  return {};
}
Variant GetStringVar(CScriptObject& self, const HostArgs& a) {
  return Variant::String(InRange(a.Long(0)) ? self.StringVars[a.Long(0)] : std::string());
}
Variant StoreFloatVar(CScriptObject& self, const HostArgs& a) {
  if (InRange(a.Long(0))) self.FloatVars[a.Long(0)] = a.Float(1);
  return {};
}
Variant GetFloatVar(CScriptObject& self, const HostArgs& a) {
  return Variant::Sng(InRange(a.Long(0)) ? self.FloatVars[a.Long(0)] : -1.0f);
}

Variant GetLayoutProperty(CScriptObject& self, const HostArgs& a) {
  const int32_t* field = LayoutProperty(self, a.String(0));
  return Variant::Long(field ? *field : -1);
}
Variant SetLayoutProperty(CScriptObject& self, const HostArgs& a) {
  // The value goes into the layout record as given, with no range check; an unknown name changes
  // nothing.
  if (int32_t* field = LayoutProperty(self, a.String(0))) *field = a.Long(1);
  return {};
}
Variant SetLayoutPropertyText(CScriptObject& self, const HostArgs& a) {
  if (!self.Layout) return {};
  const std::string upper = ombrix::ToUpper1252(Trimmed(a.String(0)));
  // A name outside the visibility table, SNAP_TOP for instance, is ignored. The loop does not stop
  // at a match, but the keys are distinct, so at most one field is written.
  for (const TextProperty& p : kVisibilityTexts)
    if (p.key == upper) self.Layout->*p.field = a.String(1);
  return {};
}
Variant MoveSnap(CScriptObject& self, const HostArgs& a) {
  if (!self.Layout) return {};
  // Left comes first, then top: MoveSnap(10, 20) has the same effect as setting SNAP_LEFT to 10
  // and SNAP_TOP to 20 through SetLayoutProperty.
  self.Layout->SNAP_LEFT = a.Long(0);
  self.Layout->SNAP_TOP = a.Long(1);
  return {};
}

Variant GetConfigProperty(CScriptObject& self, const HostArgs& a) {
  const ConfigText* c = FindConfigText(a.String(0));
  // -> binds tighter than ->*, so this reads as Layout->*(c->field). The layout is tested as well
  // as the row, because a row is found even without a layout.
  return Variant::String(c && self.Layout ? self.Layout->*c->field : std::string());
}
Variant SetConfigProperty(CScriptObject& self, const HostArgs& a) {
  const ConfigText* c = FindConfigText(a.String(0));
  // Unknown names and the read-only rows, LAYOUTDIR and PLUGINDIR, are passed over without a
  // message.
  if (c && c->settable && self.Layout) self.Layout->*c->field = a.String(1);
  return {};
}
Variant GetConfigPropertyInt(CScriptObject& self, const HostArgs& a) {
  const int32_t* field = ConfigInt(self, a.String(0));
  return Variant::Long(field ? *field : -1);
}
Variant SetConfigPropertyInt(CScriptObject& self, const HostArgs& a) {
  // Narrower than GetConfigPropertyInt: the orientation alone can be written, while the two
  // resolution names are readable but ignored here.
  if (!self.Layout || ombrix::ToUpper1252(Trimmed(a.String(0))) != "LAYOUTORIENTATION") return {};
  DebugPrint("LayoutOrientation Set");
  self.Layout->LAYOUTORIENTATION = a.Long(1);
  return {};
}
Variant RotateScreen(CScriptObject& self, const HostArgs& a) {
  // Writes the same field as SetConfigPropertyInt, but without the debug line.
  if (self.Layout) self.Layout->LAYOUTORIENTATION = a.Long(0);
  return {};
}
// Part of the interface without a defined behaviour.
Variant CocktailDisplay(CScriptObject&, const HostArgs&) { return {}; }

Variant GetOmbrixVariable(CScriptObject& self, const HostArgs& a) {
  // The values come from the script object's own fields, not from the layout, so ROMEXTENSION here
  // and ROMEXTENSION in GetConfigProperty are two separate strings. An unknown name leaves value
  // null and gives an empty string.
  const std::string name = ombrix::ToUpper1252(Trimmed(a.String(0)));
  const std::string* value = nullptr;
  if (name == "ROM") value = &self.ROM;
  else if (name == "ROMFILENAME") value = &self.ROMFILENAME;
  else if (name == "ROMEXTENSION") value = &self.ROMEXTENSION;
  else if (name == "ROMTITLE") value = &self.ROMTITLE;
  else if (name == "CONFIGNAME") value = &self.CONFIGNAME;
  else if (name == "CONFIGTITLE") value = &self.CONFIGTITLE;
  else if (name == "CONFIGFILENAME") value = &self.CONFIGFILENAME;
  else if (name == "EMULATORDIR") value = &self.EMULATORDIR;
  else if (name == "EMULATOREXE") value = &self.EMULATOREXE;
  else if (name == "TRANSLATEDROM") value = &self.TRANSLATEDROM;
  return Variant::String(value ? *value : std::string());
}
Variant GetOmbrixVariableInt(CScriptObject& self, const HostArgs& a) {
  const std::string name = ombrix::ToUpper1252(Trimmed(a.String(0)));
  if (name == "NBITEM") return Variant::Long(self.NBITEM);
  if (name == "NBSELECTEDITEMINDEX") return Variant::Long(self.NBSELECTEDITEMINDEX);
  // Names of text variables such as ROM end here too, since only the two numeric ones are known.
  return Variant::Long(-1);
}

Variant GetPluginFileName(CScriptObject& self, const HostArgs&) {
  return Variant::String(self.PluginFileName);
}
Variant GetPluginConfigFileName(CScriptObject& self, const HostArgs&) {
  // Lower-casing first lets ".OMBPLUG" match too, and it leaves the whole answer in lower case:
  // "Clock.OMBPLUG" becomes "clock.plugcfg". The cut is at the first ".ombplug"; a name without it
  // gives just ".plugcfg".
  const std::string lower = ombrix::ToLower1252(self.PluginFileName);
  const size_t at = lower.find(".ombplug");
  const std::string base = at == std::string::npos ? std::string() : lower.substr(0, at);
  return Variant::String(base + ".plugcfg");
}

}  // namespace

// The kinds listed must follow the handlers: StoreFloatVar reads Float(1), so its second parameter
// is P::Float, and GetFloatVar answers with Variant::Sng, so its result is R::Float.
// CocktailDisplay is registered although it does nothing, so the map still holds its name.
void AddScriptValueMethods(ScriptMethodMap& m) {
  using P = ParamKind;
  using R = ResultKind;
  m["StoreIntVar"] = {{P::Long, P::Long}, R::None, StoreIntVar};
  m["GetIntVar"] = {{P::Long}, R::Long, GetIntVar};
  m["StoreStringVar"] = {{P::Long, P::String}, R::None, StoreStringVar};
  m["GetStringVar"] = {{P::Long}, R::String, GetStringVar};
  m["StoreFloatVar"] = {{P::Long, P::Float}, R::None, StoreFloatVar};
  m["GetFloatVar"] = {{P::Long}, R::Float, GetFloatVar};
  m["GetLayoutProperty"] = {{P::String}, R::Long, GetLayoutProperty};
  m["SetLayoutProperty"] = {{P::String, P::Long}, R::None, SetLayoutProperty};
  m["SetLayoutPropertyText"] = {{P::String, P::String}, R::None, SetLayoutPropertyText};
  m["MoveSnap"] = {{P::Long, P::Long}, R::None, MoveSnap};
  m["GetConfigProperty"] = {{P::String}, R::String, GetConfigProperty};
  m["SetConfigProperty"] = {{P::String, P::String}, R::None, SetConfigProperty};
  m["GetConfigPropertyInt"] = {{P::String}, R::Long, GetConfigPropertyInt};
  m["SetConfigPropertyInt"] = {{P::String, P::Long}, R::None, SetConfigPropertyInt};
  m["RotateScreen"] = {{P::Long}, R::None, RotateScreen};
  m["CocktailDisplay"] = {{P::Bool}, R::None, CocktailDisplay};
  m["GetOmbrixVariable"] = {{P::String}, R::String, GetOmbrixVariable};
  m["GetOmbrixVariableInt"] = {{P::String}, R::Long, GetOmbrixVariableInt};
  m["GetPluginFileName"] = {{}, R::String, GetPluginFileName};
  m["GetPluginConfigFileName"] = {{}, R::String, GetPluginConfigFileName};
}
