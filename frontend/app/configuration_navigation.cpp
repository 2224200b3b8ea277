// The selection overlays, per-game sub-layouts, the configuration history and list switches.
#include "frontend/app/configuration_navigation.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/built_in_screens.h"
#include "frontend/app/key_input.h"
#include "frontend/app/list_navigation.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/config/layout_file.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/game_list_view.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"

// Switches what the front end shows: another screen, a layout that suits the selected game, or
// another list of names. OpenSelectedEntry and GoBack both activate a screen file, one from the
// overlay's choice and one from ConfigHistory, while ReloadList changes only the layout within a
// screen. These switches save the list position under ActiveScreenFile before they change anything
// and load a position once the new state is in place. The list switches copy a stored pair of
// arrays into GameNames and GameExtensions, then refill the main widget.
uint8_t GoBackInProgress = 0;

std::string LastReloadKey;
std::string LastLayoutFile;

namespace {

// Moves the cursor within the visible rows and scrolls once it reaches an edge. With lastRow 9,
// Down on row 9 scrolls; in a list of 4 entries, Down on row 3 does nothing because 3 is not below
// 4 - 1. The sound plays in either case.
void UpDownKeys(int32_t vk, int32_t lastRow) {
  GameListView& list = ConfigSelectionList;
  const int32_t row = list.GetSelectedRow();
  if (vk == KeyCodeTable[kSlotDown]) {
    if (row == lastRow)
      list.ScrollDown();
    else if (row < list.GetCount() - 1)
      list.SetSelectedRow(row + 1);
  } else {
    if (row <= 0)
      list.ScrollUp();
    else
      list.SetSelectedRow(row - 1);
  }
  PlayWavSound("navigate.wav");
}

}  // namespace

void OpenSelectedEntry(uint32_t vkCode) {
  const int32_t vk = static_cast<int32_t>(vkCode);
  // The button that closes the overlay depends on its kind, so this test comes before the one
  // below that ignores other buttons.
  if ((ConfigListKind == 1 && vk == KeyCodeTable[kSlotPlayer2Bt1]) ||
      (ConfigListKind == 2 && vk == KeyCodeTable[kSlotPlayer2Bt3])) {
    ConfigSelectionOpen = 0;
    return;
  }
  // Tested ahead of Escape, the arrows and Return, so a key that KeyCodeTable gives to one of
  // these buttons and also to a later slot does nothing here.
  if (vk == KeyCodeTable[kSlotPlayer1Bt2] || vk == KeyCodeTable[kSlotPlayer1Bt1]) return;
  if (vk == KeyCodeTable[kSlotEscape]) {
    ConfigSelectionOpen = 0;
    return;
  }
  if (vk == KeyCodeTable[kSlotDown] || vk == KeyCodeTable[kSlotUp]) {
    UpDownKeys(vk, 9);
    return;
  }
  if (vk != KeyCodeTable[kSlotReturn] && vk != KeyCodeTable[kSlotPlayer1Start]) return;
  const std::string selected = ItemBaseName(ConfigSelectionList.GetCurrentName());
  if (ConfigListKind == 1) {
    // Must come before the activation, while the list and ActiveScreenFile still belong to the
    // screen being left.
    SaveListPos(ActiveScreenFile + ".mem");
    PresentPleaseWait();
    ActivateConfiguration(selected + ".cfg");
    LoadConfigScriptAndListPosition();
    ConfigSelectionOpen = 0;
  } else if (ConfigListKind == 2) {
    // The info page is built in ConfigSelectionList, the list the choice was just made from, so
    // the name is copied out beforehand and the overlay flag gives way to SubListOpen.
    ShowGameInfoList(CurrentItemBase(), selected + ".dat");
    ConfigSelectionOpen = 0;
    SubListOpen = 1;
  }
}

// Paints back to front: the list screen's frame, the picture stretched over the full resolution,
// then the entries. The sprite is local, so the picture is loaded again on each call.
void DrawConfigSelection() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  DrawFrame();
  ListTextSprite sprite;
  sprite.SetTextMode(c.LAYOUTORIENTATION);
  sprite.Load(d.DirectDraw7, "systemlayout\\selectconf.png", d.BackSurface);
  sprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
  sprite.SetRect(0, 0, c.RESOLUTIONX, c.RESOLUTIONY);
  sprite.Draw();
  ConfigSelectionList.Draw();
}

void DrawSubListScreen() {
  DrawFrame();
  ConfigSelectionList.Draw();
}

namespace {

// Music stops at a layout switch unless the screen's or the global music plays.
void StopLayoutMusic() {
  const auto& c = FrontEndConfig;
  if (c.ScreenMusicPlaying == "NO" && c.GlobalMusicPlaying == "NO") CloseMusicWindow();
}

// Videos of the old layout are closed before the build replaces it, and the position is loaded
// last because it applies to the newly built list.
void BuildSubLayout() {
  CloseLayoutVideos();
  BuildGameListLayout(1);
  LoadListPos();
}

// The layout of folder `name` under the layout root.
void LoadFolderLayout(const std::string& name) {
  auto& c = FrontEndConfig;
  // Ends in a backslash, unlike BaseTemplateDir: base "layouts\a" and name "b" give
  // "layouts\a\b\", to which "Layout.cfg" is appended directly.
  const std::string folder = c.BaseTemplateDir + "\\" + name + "\\";
  SaveListPos(ActiveScreenFile + ".mem");
  c.TEMPLATEDIR = folder;
  StopLayoutMusic();
  LayoutMusicPending = 1;
  ReadLayoutFile(folder + "Layout.cfg");
  // Recorded so that LoadScreenLayout can tell that the screen's own file has to be read again.
  LastLayoutFile = folder + "Layout.cfg";
  BuildSubLayout();
}

// The screen's own layout again; read only when another file was read last.
void LoadScreenLayout() {
  auto& c = FrontEndConfig;
  SaveListPos(ActiveScreenFile + ".mem");
  c.TEMPLATEDIR = c.BaseTemplateDir;
  StopLayoutMusic();
  LayoutMusicPending = 1;
  const std::string file = c.BaseTemplateDir + "\\Layout.cfg";
  if (LastLayoutFile != file) {
    ReadLayoutFile(file);
    LastLayoutFile = file;
    BuildSubLayout();
  } else {
    // The screen's own file was the last one read, so its layout is kept and only the list
    // position is loaded.
    LoadListPos();
  }
}

bool FolderHasLayout(const std::string& name) {
  return ombrix::fs::FileExists(FrontEndConfig.BaseTemplateDir + "\\" + name + "\\Layout.cfg");
}

}  // namespace

void ReloadList(const std::string& key) {
  // Repeated calls for the same item stop here, which avoids reading and building a layout again.
  if (key == LastReloadKey) return;
  LastReloadKey = key;
  auto& c = FrontEndConfig;
  const std::string base = ItemBaseName(key);
  // Taken before any layout is loaded, because the loaders also load a saved list position; the
  // row is put back at the end.
  const int32_t row = TextListActive ? MainTextList().GetSelectedRow() : MainMarqueeList().GetSelection();
  if (FolderHasLayout(base)) {
    LoadFolderLayout(base);
  } else {
    // An item's own folder wins over LayoutMap. With no mapping, the screen's layout returns only
    // if a folder layout is in use; a mapping to a folder without a layout file falls back to it
    // as well.
    const std::string mapped = LayoutMap.Lookup(base);
    if (mapped == "NOT_FOUND") {
      if (c.TEMPLATEDIR != c.BaseTemplateDir) LoadScreenLayout();
    } else if (FolderHasLayout(mapped)) {
      LoadFolderLayout(mapped);
    } else {
      LoadScreenLayout();
    }
  }
  if (PictureListActive) MainMarqueeList().SetSelection(row);
  if (TextListActive) MainTextList().SelectRow(row);
}

void GoBack() {
  if (PreviewMode) return;
  // An open filter dialog takes the key for itself: the screen and the play queue stay as they
  // are.
  if (FilterDialogOpen) {
    ApplyFilter2();
    return;
  }
  CloseZoneVideos();
  const bool videoPlays = VideoWindowExists() && VideoWindowPlaying();
  // While a video plays, going back only stops it and the screen stays. The history needs two
  // entries because the last one is the current screen: from A, B the code drops B and activates
  // A, and back() still has an entry to read.
  if (!videoPlays && ConfigHistory.size() > 1) {
    auto& c = FrontEndConfig;
    SaveListPos(ActiveScreenFile + ".mem");
    ConfigHistory.pop_back();
    const std::string previous = ConfigHistory.back();
    PresentPleaseWait();
    ombrix::devices::LedWiz_AllLedOff();
    // The screen returned to does not ask its parental password again.
    GoBackInProgress = 1;
    ActivateConfiguration(previous);
    GoBackInProgress = 0;
    // The running display keeps its exclusive mode whatever the screen file says.
    c.EXCLUSIFMODE = ExclusiveDisplay ? "YES" : "NO";
    DisplayEngine.UseFlipChain = ExclusiveDisplay != 0;
    LoadConfigScriptAndListPosition();
  }
  PlayQueuePlaying = 0;
  // Asked again instead of reusing videoPlays, since a screen may have been activated in between.
  if (VideoWindowExists() && VideoWindowPlaying()) {
    StopVideoWindow();
    CloseVideoWindow();
  }
  GameListStore.JukeboxQueue.Clear();
}

void ResetMainListWidget(int32_t row) {
  const bool picture = PictureListActive != 0;
  MainListClear(picture);
  MainListSelectRow(picture, row);
  MainListSetFirstShown(picture, 0);
}

namespace {

void ShowPair(const StringArray& names, const StringArray& extensions) {
  GameListStore.GameNames.Assign(names.Items());
  GameListStore.GameExtensions.Assign(extensions.Items());
  // Keeps the position only if the new list reaches it: with 5 names position 4 stays and position
  // 5 becomes 0. An empty list gives 0 too.
  ResetMainListWidget(names.Count() - 1 >= ListSelectionPos ? ListSelectionPos : 0);
  BuildDisplayNames();
}

}  // namespace

void ShowUserList() {
  // Saved before ShowPair replaces the names, so the position belongs to the list being left. The
  // two switches below neither save a position nor touch FavoritesShown.
  SaveListPos(ActiveScreenFile + ".mem");
  ShowPair(GameListStore.UserNames, GameListStore.UserExtensions);
  FavoritesShown = 1;
}

void ShowCustomList() { ShowPair(GameListStore.CustomNames, GameListStore.CustomExtensions); }

void ShowFilteredList() { ShowPair(GameListStore.FilteredNames, GameListStore.FilteredExtensions); }
