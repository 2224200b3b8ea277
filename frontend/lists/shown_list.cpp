// The list switches: user, custom and filtered lists shown in place of the game list.
#include "frontend/lists/shown_list.h"

#include "frontend/app/app_actions.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"

namespace {

bool MultiExtension() { return FrontEndConfig.MULTIEXTENSION == "YES"; }

void ShowNamesOnly(const StringArray& source) {
  GameListStore.GameNames.Assign(source.Items());
  RefreshShownList(source.Count());
}

}  // namespace

int32_t ShownListRow(int32_t sourceCount) {
  return sourceCount - 1 >= ListSelectionPos ? ListSelectionPos : 0;
}

void RefreshShownList(int32_t sourceCount) {
  ResetMainListWidget(ShownListRow(sourceCount));
  BuildDisplayNames();
}

void RebuildListFromMemory() {
  SaveListPos(ActiveConfigName + ".mem");
  if (GameListStore.UserNames.empty()) return;
  if (MultiExtension()) {
    // The switch with extensions; it does not restore the list position.
    ShowUserList();
    return;
  }
  ShowNamesOnly(GameListStore.UserNames);
  FavoritesShown = 1;
  LoadListPos();
}

void RebuildListFromFullList() {
  if (MultiExtension())
    ShowCustomList();
  else
    ShowNamesOnly(GameListStore.CustomNames);
}

void RebuildListFromFilter() {
  if (MultiExtension())
    ShowFilteredList();
  else
    ShowNamesOnly(GameListStore.FilteredNames);
}
