// Moves between screens and layouts without a run: the selection overlays' keys and
// drawing, the per-game sub-layout, the return through the configuration history and the
// list switches. OpenSelectedEntry, DrawConfigSelection, DrawSubListScreen, ReloadList and
// GoBack are declared in app_actions.h, the list switches in frontend/lists/list_neighbours.h.
// Main thread only.
#pragma once

#include <string>

// Key of the item ReloadList last ran for, and the layout file it last read.
extern std::string LastReloadKey;
extern std::string LastLayoutFile;
