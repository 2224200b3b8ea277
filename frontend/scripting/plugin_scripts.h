// Plug-in scripts (".ombplug") and plug-in lists (".plugin.load"): the slots' prepared texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/scripting/main_script_preprocess.h"

// The event sections of a plug-in, in file-table order.
enum class PluginSection : int {
  Init,
  LoadConfig,
  ChangeListItem,
  RunGame,
  BackToOmbrix,
  Exit,
  KeyPressed,
  Render,
  Thread,
  ScreenSaverStart,
  ScreenSaverStop,
  CoinInserted,
  Count
};
inline constexpr int kPluginSectionCount = static_cast<int>(PluginSection::Count);

// The section's name as its header writes it after "OmbrixEvent " ("PluginRender").
const char* PluginSectionName(PluginSection section);

// One slot's prepared texts; they live from one scan to the next.
struct PluginScriptTexts {
  std::string FullText;
  std::string GlobalVariables;  // never run
  std::string Common;
  std::array<std::string, kPluginSectionCount> Sections;
  uint8_t HasRender = 0;  // the text holds the PluginRender header
  GlobalDeclarations Declarations;

  const std::string& Section(PluginSection s) const { return Sections[static_cast<int>(s)]; }
};

// Plug-ins taken by the last scan that found a list file or a plug-in file.
extern int32_t PluginCount;

// Fills the slots from PLUGINDIR: every "*.ombplug" with PLUGINBROWSE = "YES", else the lines
// of "<screen file name>.plugin.load"; at most 32.
void ScanPlugins();

// Cuts `text` into the slot's section texts.
void PreprocessPluginScript(const std::string& text, int slot);
