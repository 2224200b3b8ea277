// The titles the main list shows, the similar-games list of a game's parent, and the small
// string-array operations of the game lists. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/lists/game_list_store.h"

// BuildDisplayNames (declared in frontend/lists/list_neighbours.h): empties the main widget
// and adds one item per GameNames entry, key name + "." + SNAPEXTENSION, text its
// TitleDictionary title (the name when the lookup answers "NOT_FOUND"); the number added.
// The widget's selection is left to the callers.

// The parent of `gameName` from CloneMap (the name itself when it is no clone). SimilarGames
// becomes the clones of that parent (as CloneMap stores them, upper case) whose lower-cased
// name is in GameNames, in clone-table order.
std::string FindParentRom(const std::string& gameName);
// As FindParentRom, a clone also counting when it is in ExcludedNames.
std::string FindParentRomIncludingExclude(const std::string& gameName);

// A copy of entry `index`; outside the array the arrays' bounds error (an empty string).
std::string GetStringAt(const StringArray& array, int32_t index);
// Appends `text`; false when the append was dropped.
bool AddStringByValue(StringArray& array, std::string text);
// Inserts `text` before `index` (0..Count(), Count() appends); any other index is the bounds
// error and leaves the array as it was.
void InsertStringAt(StringArray& array, int32_t index, std::string text);
