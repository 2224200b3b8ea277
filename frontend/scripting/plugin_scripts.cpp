// ScanPlugins and PreprocessPluginScript: the plug-in list or folder into the 32 slots.
#include "frontend/scripting/plugin_scripts.h"

#include "common/text_lines.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/list_state.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"

// Fills the plug-in slots with script texts ready to run. ScanPlugins chooses the file names, from
// a folder search or from a list file, and passes them one by one to TakePlugin, which stores the
// name in the slot and hands the file's text to PreprocessPluginScript. That cuts the text at its
// section markers in a fixed order: global declarations, common functions, then the event
// sections, which are built from the first two. PluginCount is written after the slots are filled.
int32_t PluginCount = 0;

namespace {

// Sections whose missing end marker leaves an empty text rather than the error text.
bool EmptyWithoutEnd(PluginSection s) {
  return s == PluginSection::ScreenSaverStart || s == PluginSection::ScreenSaverStop ||
         s == PluginSection::CoinInserted;
}

void TakePlugin(int slot, const std::string& name) {
  auto& c = FrontEndConfig;
  PluginSlots[static_cast<size_t>(slot)].FileName = name;
  PreprocessPluginScript(c.ReadTextFile(c.PLUGINDIR + "\\" + name), slot);
}

}  // namespace

const char* PluginSectionName(PluginSection section) {
  // Indexed by the enum value, so the order must follow PluginSection. A section added to the enum
  // without a name here would leave a null pointer at the end of the array.
  static const char* const names[kPluginSectionCount] = {"PluginInit",
                                                         "PluginLoadConfig",
                                                         "PluginChangeListItem",
                                                         "PluginRunGame",
                                                         "PluginBackToOmbrix",
                                                         "PluginExit",
                                                         "PluginKeyPressed",
                                                         "PluginRender",
                                                         "PluginThread",
                                                         "PluginScreenSaverStart",
                                                         "PluginScreenSaverStop",
                                                         "PluginCoinInserted"};
  const int i = static_cast<int>(section);
  return i >= 0 && i < kPluginSectionCount ? names[i] : "";
}

void ScanPlugins() {
  auto& c = FrontEndConfig;
  if (c.PLUGINBROWSE == "YES") {
    const auto found = ombrix::fs::FindFiles(c.PLUGINDIR + "*.ombplug");
    int taken = 0;
    for (const auto& file : found) {
      if (taken == kPluginSlotCount) break;
      // A folder whose name matches the pattern uses up no slot.
      if (file.isDirectory) continue;
      TakePlugin(taken++, file.name);
    }
    if (taken == 0) {
      DebugPrint("No plug'in found.");
      return;
    }
    PluginCount = taken;
    return;
  }
  // The screen file's own name, after its last "\" or "/" (a native path).
  const std::string screen = CurrentConfigName.substr(CurrentConfigName.find_last_of("\\/") + 1);
  // With CurrentConfigName "themes/arcade" this ends in "arcade.plugin.load". A name without a
  // separator is used whole: find_last_of gives npos, and npos + 1 wraps to 0.
  const std::string listPath = c.PLUGINDIR + "\\" + screen + ".plugin.load";
  if (!ombrix::fs::FileExists(listPath)) return;
  std::vector<std::string> lines;
  ombrix::ReadTextLines(ombrix::fs::ResolvePath(listPath), lines);
  int taken = 0;
  for (const auto& line : lines) {
    if (taken == kPluginSlotCount) break;
    TakePlugin(taken++, line);
  }
  PluginCount = taken;
}

void PreprocessPluginScript(const std::string& text, int slot) {
  if (slot < 0 || slot >= kPluginSlotCount) return;
  PluginScriptTexts& t = PluginSlots[static_cast<size_t>(slot)].Texts;
  t.FullText = text;
  bool hasEnd = false;
  std::string body;
  if (FindScriptSection(text, "OmbrixDef GlobalVariables", "end OmbrixDef", hasEnd, body)) {
    if (!hasEnd) {
      t.GlobalVariables = MissingEndMarkerText("OmbrixDef", "GlobalVariables");
    } else {
      t.GlobalVariables = body;
      // Declarations that cannot be read end the cutting here, before Common and the event
      // sections are filled.
      if (!ReadGlobalDeclarations(body, t.Declarations)) return;
    }
  }
  if (FindScriptSection(text, "OmbrixDef CommonFunctions", "end OmbrixDef", hasEnd, body))
    t.Common = hasEnd ? body : MissingEndMarkerText("OmbrixDef", "CommonFunctions");
  for (int i = 0; i < kPluginSectionCount; ++i) {
    const auto section = static_cast<PluginSection>(i);
    const std::string header = std::string("OmbrixEvent ") + PluginSectionName(section);
    const bool found = FindScriptSection(text, header, "end OmbrixEvent", hasEnd, body);
    // Set on both outcomes, so a rescan clears the flag; a header without an end marker still
    // counts as found.
    if (section == PluginSection::Render) t.HasRender = found ? 1 : 0;
    if (!found) continue;
    std::string& target = t.Sections[static_cast<size_t>(i)];
    if (!hasEnd) {
      target = EmptyWithoutEnd(section)
                   ? std::string()
                   : MissingEndMarkerText("OmbrixEvent", PluginSectionName(section));
      continue;
    }
    // Common is joined in before the rewrite so that global variables used in the common functions
    // are rewritten along with those in the section.
    target = t.Common + "\r\n" + body;
    RewriteGlobalVariables(target, t.Declarations);
  }
}
