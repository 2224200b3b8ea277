// Placeholder bodies of the application and widget operations that the list code calls,
// until their own subsystems provide them: each does the least the list code relies on.
#include "frontend/lists/list_neighbours.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "platform/win/debug_output.h"

uint8_t FilterCursorChar = '0';

void LoadListPos() { LoadListPosition(); }

int32_t BuildDisplayNames() { return GameListStore.GameNames.Count(); }

namespace {

void ShowPair(const StringArray& names, const StringArray& extensions) {
  GameListStore.GameNames.Assign(names.Items());
  GameListStore.GameExtensions.Assign(extensions.Items());
  const int32_t n = names.Count();
  ResetMainListWidget(n - 1 >= ListSelectionPos ? ListSelectionPos : 0);
  BuildDisplayNames();
}

}  // namespace

void ShowUserList() {
  SaveListPos(ActiveConfigName + ".mem");
  ShowPair(GameListStore.UserNames, GameListStore.UserExtensions);
  UserListShown = 1;
}

void ShowCustomList() { ShowPair(GameListStore.CustomNames, GameListStore.CustomExtensions); }

void ShowFilteredList() { ShowPair(GameListStore.FilteredNames, GameListStore.FilteredExtensions); }

void ResetMainListWidget(int32_t row) { DebugPrint("ResetMainListWidget " + std::to_string(row)); }

void RemoveLastInputChar() {
  if (!FilterText.empty()) FilterText.pop_back();
}
