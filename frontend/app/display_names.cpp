// Display titles of the main list, parents and clones, and the string-array operations.
#include "frontend/app/display_names.h"

#include "common/win_text.h"
#include "frontend/app/app_actions.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/list_neighbours.h"

// Fills the main list with titles, finds a game's parent together with its clones, and wraps a few
// string-array operations. BuildDisplayNames empties the active widget and refills it from
// GameNames, so it has to run after those names change. Both parent lookups share one scan of
// CloneMap and overwrite SimilarGames, so that list holds good only until the next lookup.
int32_t BuildDisplayNames() {
  const bool picture = PictureListActive != 0;
  const int32_t first = MainListFirstShown(picture);
  MainListClear(picture);
  // Clearing resets the first shown item; the callers set the selection themselves.
  MainListSetFirstShown(picture, first);
  const std::string extension = "." + FrontEndConfig.SNAPEXTENSION;
  int32_t count = 0;
  for (const std::string& name : GameListStore.GameNames) {
    std::string title = TitleDictionary.Lookup(name);
    if (title == "NOT_FOUND") title = name;
    MainListAddItem(picture, name + extension, title);
    ++count;
  }
  return count;
}

namespace {

// If a and b both map to p and are both listed, asking for a returns p and collects a and b, the
// asked game included. The parent is not added unless CloneMap has an entry mapping it to itself.
std::string FindParent(const std::string& gameName, bool includeExcluded) {
  std::string parent = CloneMap.Lookup(gameName);
  if (parent == "NOT_FOUND") parent = gameName;
  StringArray& similar = GameListStore.SimilarGames;
  similar.Clear();
  for (size_t entry = 0; entry < CloneMap.size(); ++entry) {
    if (CloneMap.ValueAt(entry) != parent) continue;
    std::string clone = CloneMap.KeyAt(entry);
    const std::string lower = ombrix::ToLower1252(clone);
    if (GameListStore.GameNames.Find(lower) >= 0 ||
        (includeExcluded && GameListStore.ExcludedNames.Find(lower) >= 0))
      similar.Add(std::move(clone));
  }
  return parent;
}

}  // namespace

std::string FindParentRom(const std::string& gameName) { return FindParent(gameName, false); }

std::string FindParentRomIncludingExclude(const std::string& gameName) {
  return FindParent(gameName, true);
}

std::string GetStringAt(const StringArray& array, int32_t index) { return array.Get(index); }

bool AddStringByValue(StringArray& array, std::string text) {
  // Comparing the counts reveals a dropped append, which leaves the array no longer than before.
  const int32_t before = array.Count();
  array.Add(std::move(text));
  return array.Count() > before;
}

void InsertStringAt(StringArray& array, int32_t index, std::string text) {
  array.Insert(index, std::move(text));
}
