// The plug-in events: a debug line, then the event's section on every plug-in in slot order.
#include "frontend/scripting/plugin_events.h"

#include "frontend/display/frame_drawing.h"
#include "frontend/lists/list_state.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

uint8_t PluginKeyOverride = 0;

namespace {

void RunSection(PluginSection section, bool renderOnly = false) {
  const int count = PluginCount < kPluginSlotCount ? PluginCount : kPluginSlotCount;
  for (int slot = 0; slot < count; ++slot) {
    // A failed text ends the program: the remaining slots do not run.
    if (ScriptErrorQuitPosted) return;
    const PluginSlot& s = PluginSlots[static_cast<size_t>(slot)];
    if (renderOnly && !s.Texts.HasRender) continue;
    // A copy: a text may replace the slot's texts while it runs.
    const std::string text = s.Texts.Section(section);
    RunPluginScript(text, slot);
  }
}

void Fire(const char* line, PluginSection section) {
  OutputDebugString(line);
  RunSection(section);
}

}  // namespace

void FirePluginLoadConfig() { Fire("\r\n#PLUGIN:_LoadConfig", PluginSection::LoadConfig); }
void FirePluginRunGame() { Fire("\r\n#PLUGIN:_RunGame", PluginSection::RunGame); }
void FirePluginBackToOmbrix() { Fire("\r\n#PLUGIN:_BackToOmbrix", PluginSection::BackToOmbrix); }
void FirePluginExit() { Fire("\r\n#PLUGIN:_Exit", PluginSection::Exit); }
void FirePluginScreenSaverStart() {
  Fire("\r\n#PLUGIN:_ScreenSaverStart", PluginSection::ScreenSaverStart);
}
void FirePluginScreenSaverStop() {
  Fire("\r\n#PLUGIN:_ScreenSaverStop", PluginSection::ScreenSaverStop);
}

void FirePluginRender() { RunSection(PluginSection::Render, true); }

bool FirePluginKeyPressed() {
  OutputDebugString("\r\n#PLUGIN:_KeyPressed");
  PluginKeyOverride = 0;
  RunSection(PluginSection::KeyPressed);
  return PluginKeyOverride != 0;
}

void FirePluginChangeListItem() {
  OutputDebugString("\r\n#PLUGIN:_ChangeListItem");
  DrawFrame();
  RunSection(PluginSection::ChangeListItem);
}

void UpdateAllPluginGameVariables() {
  if (ListEmpty) return;
  for (int slot = 0; slot < kPluginSlotCount; ++slot)
    if (PluginSlots[static_cast<size_t>(slot)].Loaded) UpdatePluginGameVariables(slot);
}
