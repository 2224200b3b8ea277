// The name filters and the filter dialog's commands.
#include "frontend/app/app_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/rom_folder_scan.h"
#include "frontend/lists/shown_list.h"

namespace {

// `anywhere`: the filter may stand anywhere in the title, else only at its start.
void FilterByTitle(std::string filter, bool anywhere) {
  // Filter and title are both upper-cased, which makes the match ignore case.
  MakeUpperString(filter);
  StringArray& names = GameListStore.FilteredNames;
  StringArray& extensions = GameListStore.FilteredExtensions;
  names.Clear();
  extensions.Clear();
  const bool multi = FrontEndConfig.MULTIEXTENSION == "YES";
  const StringArray& gameNames = GameListStore.GameNames;
  const StringArray& gameExtensions = GameListStore.GameExtensions;
  for (int32_t i = 0; i < gameNames.Count(); ++i) {
    const std::string& name = gameNames.Get(i);
    std::string title = TitleDictionary.Lookup(name);
    // A game without a title entry is matched by its own name.
    if (title == "NOT_FOUND") title = name;
    MakeUpperString(title);
    const size_t at = title.find(filter);
    // The first hit is enough for the prefix test, since a match at the start is always found
    // first. An empty filter is found at 0 and keeps every game.
    if (at == std::string::npos || (!anywhere && at != 0)) continue;
    names.Add(name);
    // A placeholder line has no extension: the pair keeps one index with an empty one.
    if (multi) extensions.Add(i < gameExtensions.Count() ? gameExtensions.Get(i) : std::string());
  }
}

void ApplyFilterWith(bool anywhere) {
  // Reloading first makes the filter search the full list instead of an earlier filter's result.
  // When nothing matches, the reloaded list simply stays.
  ReloadGameList();
  FilterByTitle(FilterText, anywhere);
  if (!GameListStore.FilteredNames.empty()) RebuildListFromFilter();
}

void AppendFilterChar(char c) {
  // Once the text holds kFilterTextMax characters, further ones are dropped silently.
  if (FilterText.size() < kFilterTextMax) FilterText += c;
}

}  // namespace

void FilterListByPrefix(std::string filter) { FilterByTitle(std::move(filter), false); }
void FilterListByPrefix2(std::string filter) { FilterByTitle(std::move(filter), true); }

void ApplyFilter() { ApplyFilterWith(false); }
void ApplyFilter2() { ApplyFilterWith(true); }

void FilterDialogKey() {
  const uint8_t c = FilterCursorChar;
  // Codes below '[' (0x5B), which include digits and capital letters, type themselves: 'Z' is 0x5A
  // and is appended. The six codes from '[' to '`' stand for the dialog's commands, and higher
  // ones do nothing.
  if (c < '[') {
    AppendFilterChar(c);
    return;
  }
  switch (c) {
    case '[': AppendFilterChar(' '); break;
    case '\\': RemoveLastInputChar(); break;
    case ']': ApplyFilter(); break;
    case '^': ApplyFilter2(); break;
    case '_': ReloadGameList(); break;
    case '`': FilterDialogOpen = 0; break;
    default: break;
  }
}
