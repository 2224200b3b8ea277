// Moves of the main list by item, page and initial letter, the selection list's keys, the
// random game and the selected item's screen file.
#include "frontend/app/list_navigation.h"

#include <algorithm>

#include "common/win_text.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/built_in_screens.h"
#include "frontend/app/key_input.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/config/reload_config_with_overlay.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/game_list_view.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"

// Single steps go through StepItem and page keys through StepPage, whose letter jump ends in one
// StepItem so that the transition state is set as for a single move. Both act on the picture list
// and the text list, whichever are active, and refresh the LED and plug-in effects once the
// selection has moved. While the filter dialog is open, the same keys drive its cursor instead.
// The configuration list has its own key handling. Before a run, the code picks a random game or
// reads the selected item's screen file over FrontEndConfig.
uint8_t ItemConfigLoaded = 0;
std::string SavedScreenFileName;

// "a.b.zip" gives "a.b"; ".zip" gives an empty string.
std::string ItemBaseName(const std::string& key) {
  const size_t dot = key.rfind('.');
  return dot == std::string::npos ? key : key.substr(0, dot);
}

std::string CurrentItemName() { return CurrentMainListItem().name; }

std::string CurrentItemBase() { return ItemBaseName(CurrentItemName()); }

namespace {

// The LED and plug-in effects that end every move.
void AfterMove() {
  // CurrentItemBase reads the list as it stands, so this runs after the selection has moved;
  // before it, the previous item's LED file would be loaded.
  if (FrontEndConfig.LEDWIZMODESELECT == 7) LoadGameLedFile(CurrentItemBase());
  UpdateAllPluginGameVariables();
  FirePluginChangeListItem();
}

void StepItem(bool forward) {
  if (FilterDialogOpen) {
    forward ? FilterCursorDown() : FilterCursorUp();
    return;
  }
  ListMoveDirection = forward ? 1 : 2;
  // Two separate tests, not an else: with both lists active each takes the same step, which keeps
  // them together.
  if (PictureListActive) forward ? MainMarqueeList().SelectNext() : MainMarqueeList().SelectPrevious();
  if (TextListActive) forward ? MainTextList().SelectNext() : MainTextList().SelectPrevious();
  if (BrowseEffectsEnabled) PlayWavSound("navigate.wav");
  // Compared after the move. A name equal to ShownMediaName gets no direction: ItemTransition
  // becomes -1 and the key repeat count starts again at 0.
  if (CurrentItemName() != ShownMediaName) {
    ItemTransition = forward ? 1 : 2;
  } else {
    ItemTransition = -1;
    KeyRepeatCount = 0;
  }
  AfterMove();
}

// Upper-cased first character of a title (0 for an empty one).
unsigned char Initial(const std::string& title) {
  // The cast keeps letters above 127 from turning negative; the empty test comes first because
  // title[0] would have no letter to give.
  return title.empty() ? 0 : static_cast<unsigned char>(ombrix::UpperChar1252(title[0]));
}

// The steps a letter jump takes in `texts` from `index`.
int32_t LetterSteps(const StringArray& texts, int32_t index, bool forward) {
  // For "Alpha", "Asteroids", "Berzerk", forward from 0 stops at 2 and gives 2 steps. Backward
  // from 2 stops at 1 and gives 1, so a backward jump lands on the last item of the previous
  // letter, not its first.
  const unsigned char initial = Initial(texts.Get(index));
  int32_t i = index;
  if (forward) {
    // The game count is the walk's limit; the widget's own count keeps it inside the items.
    const int32_t limit = std::min(GameListStore.GameNames.Count(), texts.Count());
    while (i < limit && Initial(texts.Get(i)) == initial) ++i;
  } else {
    while (i > 0 && Initial(texts.Get(i)) == initial) --i;
  }
  return forward ? i - index : index - i;
}

void StepPage(bool forward) {
  if (FilterDialogOpen) {
    forward ? FilterCursorRight() : FilterCursorLeft();
    return;
  }
  auto& c = FrontEndConfig;
  ListMoveDirection = forward ? 1 : 2;
  TextListView& text = MainTextList();
  MarqueeList& picture = MainMarqueeList();
  if (c.PAGEJUMPLETTER == "YES") {
    int32_t steps = 0;
    // With both lists active the picture list is asked second and its step count is the one used
    // for both.
    if (TextListActive)
      steps = LetterSteps(text.Items.Texts, text.FirstShown + text.GetSelectedRow(), forward);
    if (PictureListActive)
      steps = LetterSteps(picture.Items.Texts, picture.FirstShown + picture.GetSelection(), forward);
    // One step is left for StepItem: of 3 steps, 2 are made here and the third there. With 0 or 1
    // step this loop does nothing and StepItem still moves once.
    for (int32_t i = 0; i < steps - 1; ++i) {
      if (TextListActive) forward ? text.SelectNext() : text.SelectPrevious();
      if (PictureListActive) forward ? picture.SelectNext() : picture.SelectPrevious();
    }
    StepItem(forward);
  } else if (forward) {
    // A forward page needs a last index beyond the page size: with size 24, 25 items stay put (24
    // > 24 fails) and 26 items move by 24.
    if (PictureListActive && picture.GetCount() - 1 > PictureListPageSize && PictureListPageSize > 0)
      for (int32_t i = 0; i < PictureListPageSize; ++i) picture.SelectNext();
    if (TextListActive && text.GetCount() - 1 > TextListPageSize && TextListPageSize > 0)
      for (int32_t i = 0; i < TextListPageSize; ++i) text.SelectNext();
  } else {
    // Going back has no length test; a page size of zero or less simply runs no step.
    if (PictureListActive)
      for (int32_t i = 0; i < PictureListPageSize; ++i) picture.SelectPrevious();
    if (TextListActive)
      for (int32_t i = 0; i < TextListPageSize; ++i) text.SelectPrevious();
  }
  if (BrowseEffectsEnabled) PlayWavSound("navigatepage.wav");
  AfterMove();
}

}  // namespace

void NextGame() { StepItem(true); }
void PrevGame() { StepItem(false); }
void PageDown() { StepPage(true); }
void PageUp() { StepPage(false); }

void NavigateList(uint32_t vkCode) {
  const int32_t vk = static_cast<int32_t>(vkCode);
  GameListView& list = ConfigSelectionList;
  const int32_t row = list.GetSelectedRow();
  if (vk == KeyCodeTable[kSlotEscape] || vk == KeyCodeTable[kSlotPlayer1Start] ||
      vk == KeyCodeTable[kSlotPlayer2Bt3]) {
    // Both flags are cleared, so the same keys close the configuration selection and the sub list.
    ConfigSelectionOpen = 0;
    SubListOpen = 0;
  } else if (vk == KeyCodeTable[kSlotDown]) {
    // At row 19 the selection stays and the list scrolls instead. Above it the row moves down
    // until the last entry, so 5 entries stop at row 4.
    if (row == 19)
      list.ScrollDown();
    else if (row < list.GetCount() - 1)
      list.SetSelectedRow(row + 1);
    PlayWavSound("navigate.wav");
  } else if (vk == KeyCodeTable[kSlotUp]) {
    if (row <= 0)
      list.ScrollUp();
    else
      list.SetSelectedRow(row - 1);
    PlayWavSound("navigate.wav");
  } else if (vk == KeyCodeTable[kSlotRight]) {
    PlayWavSound("navigatepage.wav");
    // Needs at least 22 entries: with 21 the test is 20 > 20 and nothing scrolls.
    if (list.GetCount() - 1 > 20)
      for (int i = 0; i < 20; ++i) list.ScrollDown();
  } else if (vk == KeyCodeTable[kSlotLeft]) {
    PlayWavSound("navigatepage.wav");
    for (int i = 0; i < 20; ++i) list.ScrollUp();
  }
}

void RunRandomGame() {
  auto& c = FrontEndConfig;
  if (c.ISSELECTIONSCREEN == "YES" || c.JUKEBOX == "YES") return;
  const int32_t count = GameListStore.GameNames.Count();
  // An empty list has no game to draw.
  if (count <= 0) return;
  // RandomInRange gives a..b-1, so b = count makes the last game possible too.
  const int32_t index = DisplayEngine.RandomInRange(0, count);
  const std::string name = GameListStore.GameNames.Get(index);
  ResetKeyCount();
  if (c.LEDWIZENABLED == "YES" && c.LEDWIZMODESCREENSAVER == 7) LoadGameLedFile(name);
  RunGame(name);
}

void LoadSelectedItemConfig() {
  auto& c = FrontEndConfig;
  // Taken before the early return and before the record gets another name, so it is set with or
  // without an enhanced list.
  SavedScreenFileName = c.FileName;
  if (c.USEENHANCELIST != "YES") return;
  const MainListItem item = CurrentMainListItem();
  const int32_t count = PictureListActive ? MainMarqueeList().GetCount() : MainTextList().GetCount();
  int32_t index = item.index;
  // The list can hold fewer entries than the item's index implies; the index is then pulled back
  // to the last one.
  if (index > count - 1) index = count - 1;
  const std::string screenFile = GameListStore.EnhancedScreenFiles.Get(index);
  c.ResetWithName(screenFile);
  c.ReadConfigFile();
  // USETRANSFILE and TRANSFILE are read from the item's own configuration here, so this has to
  // follow ReadConfigFile.
  if (c.USETRANSFILE == "YES") RomNameMap.LoadByName(c.TRANSFILE);
  ItemConfigLoaded = 1;
}
