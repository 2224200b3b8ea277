// Putting a screen's own configuration back after an item's own one (the overlay included).
#pragma once

#include <cstdint>
#include <string>

// Kept by the item loading: set while an enhanced-list item's own screen file is loaded,
// and the screen file that was active before it. Defined with the item loading.
extern uint8_t ItemConfigLoaded;
extern std::string SavedScreenFileName;

// Nothing when ItemConfigLoaded is 0. Otherwise ResetWithName(SavedScreenFileName),
// ReadConfigFile (result ignored), the overlay GLOBALFILE when it exists (GLOBAL is not
// consulted), then ItemConfigLoaded := 0.
void ReloadConfigWithOverlay();
