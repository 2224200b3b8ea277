// State of configuration activation and list building that the list builders read and set.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

// The configuration asked for by the last activation (names the game-list caches).
extern std::string CurrentConfigName;
// The configuration the last activation completed (list positions, the user list).
extern std::string ActiveConfigName;
// Set while "plugnplay\plugnplay.cfg" is being activated.
extern uint8_t PnpSelectorActive;
// Set when the list came out empty; the scans and the sorted game-list source clear it.
extern uint8_t ListEmpty;
// Set once the first-use notice was drawn; the scans' progress screen shows only then.
extern uint8_t BuildNoticeShown;
// The selection position of the layout's list item (0 until a layout sets it).
extern int32_t ListSelectionPos;

// True for the plug'n'play selection configuration: PnpSelectorActive set and
// CurrentConfigName, lower-cased, holding "plugnplay.cfg". It is never cached.
bool PnpSelectorConfigActive();
