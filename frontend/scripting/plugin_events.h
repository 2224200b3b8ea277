// Plug-in events: each runs the matching section of the plug-ins in slots 0 to PluginCount - 1.
#pragma once

#include <cstdint>

// Set by a plug-in that takes the pressed key (SetOverrideKeyPressed); cleared by every key
// event.
extern uint8_t PluginKeyOverride;

void FirePluginLoadConfig();
void FirePluginRunGame();
void FirePluginBackToOmbrix();
void FirePluginExit();
void FirePluginScreenSaverStart();
void FirePluginScreenSaverStop();
// PluginRender of the slots whose text has that section; no debug line.
void FirePluginRender();
// True when a plug-in took the key (the front end then drops it).
bool FirePluginKeyPressed();
// Draws the frame once more, then runs PluginChangeListItem.
void FirePluginChangeListItem();
// UpdatePluginGameVariables for every loaded slot, unless ListEmpty is set.
void UpdateAllPluginGameVariables();
