// Display names, parents and clones, and the string-array operations, on the real globals.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/app/display_names.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/app/built_in_screens.h"
#include "frontend/app/key_input.h"
#include "frontend/app/screen_state.h"
#include "frontend/display/game_list_view.h"
#include "frontend/display/marquee_list.h"
#include "frontend/lists/configuration_activation.h"

namespace {

std::string WriteTable(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void SetGames(const std::vector<std::string>& names) {
  GameListStore.GameNames.Assign(names);
  GameListStore.ExcludedNames.Clear();
}

TEST(DisplayNames, TitlesComeFromTheDictionaryOrTheName) {
  TitleDictionary.LoadByName(WriteTable("titles.txt",
                                        "alpha \"Alpha One\"\r\n"
                                        "bravo \"NOT_FOUND\"\r\n"
                                        "charlie \"NOT_FOUND at all\"\r\n"
                                        "zulu \"Zulu\"\r\n"));
  FrontEndConfig.SNAPEXTENSION = "png";
  PictureListActive = 0;
  TextListActive = 1;
  SetGames({"alpha", "bravo", "charlie", "delta"});
  EXPECT_EQ(BuildDisplayNames(), 4);
  const ListItemMap& items = MainTextList().Items;
  const std::vector<std::string> keys = {"alpha.png", "bravo.png", "charlie.png", "delta.png"};
  const std::vector<std::string> texts = {"Alpha One", "bravo", "NOT_FOUND at all", "delta"};
  EXPECT_EQ(items.Keys.Items(), keys);
  EXPECT_EQ(items.Texts.Items(), texts);

  SetGames({});
  EXPECT_EQ(BuildDisplayNames(), 0);
  EXPECT_EQ(MainTextList().GetCount(), 0);
}

TEST(DisplayNames, ParentAndSimilarGames) {
  CloneMap.LoadByName(WriteTable("clones.txt",
                                 "pacmanf \"puckman\"\r\n"
                                 "pacmod \"puckman\"\r\n"
                                 "puckman \"puckman\"\r\n"
                                 "galaxian2 \"galaxian\"\r\n"
                                 "galaxianx \"Galaxian\"\r\n"));
  SetGames({"puckman", "pacmanf", "galaxian2"});
  GameListStore.ExcludedNames.Add("pacmod");

  struct Case {
    const char* name;
    bool includeExcluded;
    std::string parent;
    std::vector<std::string> similar;
  };
  const Case cases[] = {
      // pacmod is not in the game list; the parent maps to itself and so is listed.
      {"pacmanf", false, "puckman", {"PACMANF", "PUCKMAN"}},
      {"PACMANF", true, "puckman", {"PACMANF", "PACMOD", "PUCKMAN"}},
      // Not a clone: the name itself, with the clones naming it (case counts: not Galaxian).
      {"galaxian", false, "galaxian", {"GALAXIAN2"}},
      {"unknown", false, "unknown", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string parent =
        c.includeExcluded ? FindParentRomIncludingExclude(c.name) : FindParentRom(c.name);
    EXPECT_EQ(parent, c.parent);
    EXPECT_EQ(GameListStore.SimilarGames.Items(), c.similar);
  }
}

TEST(DisplayNames, StringArrayOperations) {
  StringArray array;
  EXPECT_TRUE(AddStringByValue(array, "a"));
  EXPECT_TRUE(AddStringByValue(array, "c"));
  InsertStringAt(array, 1, "b");
  InsertStringAt(array, 3, "d");  // Count() appends
  EXPECT_EQ(array.Items(), (std::vector<std::string>{"a", "b", "c", "d"}));

  const uint32_t errors = StringArray::BoundsErrors();
  InsertStringAt(array, 5, "x");
  InsertStringAt(array, -1, "x");
  EXPECT_EQ(array.Items(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(GetStringAt(array, 2), "c");
  EXPECT_EQ(GetStringAt(array, 4), "");
  EXPECT_EQ(StringArray::BoundsErrors(), errors + 3);
}

void FillSelectionList(int count) {
  GameListView& list = ConfigSelectionList;
  list.Items.RemoveAll();
  for (int i = 0; i < count; ++i) list.AddItem("file" + std::to_string(i) + ".cfg", "file");
  list.VisibleRows = 20;
  list.FirstShown = 0;
  list.SetSelectedRow(0);
}

// The selection overlay scrolls after its tenth row, the information overlay after its 20th.
TEST(ConfigurationNavigation, OverlaysScrollAfterTheirLastRow) {
  FrontEndConfig.ResetDefaults();
  FillKeyCodeTable();
  struct Case {
    bool information;
    int32_t row;
    int32_t wantRow, wantFirst;
  };
  for (const Case& c : {Case{false, 8, 9, 0}, Case{false, 9, 9, 1}, Case{true, 9, 10, 0},
                        Case{true, 19, 19, 1}}) {
    FillSelectionList(30);
    ConfigSelectionList.SetSelectedRow(c.row);
    ConfigListKind = 1;
    if (c.information)
      NavigateList(static_cast<uint32_t>(FrontEndConfig.DOWN));
    else
      OpenSelectedEntry(static_cast<uint32_t>(FrontEndConfig.DOWN));
    EXPECT_EQ(ConfigSelectionList.GetSelectedRow(), c.wantRow) << c.row;
    EXPECT_EQ(ConfigSelectionList.FirstShown, c.wantFirst) << c.row;
  }
  // The last item stops the cursor; UP at row 0 scrolls back.
  FillSelectionList(3);
  ConfigSelectionList.SetSelectedRow(2);
  OpenSelectedEntry(static_cast<uint32_t>(FrontEndConfig.DOWN));
  EXPECT_EQ(ConfigSelectionList.GetSelectedRow(), 2);
}

TEST(ConfigurationNavigation, OverlayKeysCloseOnlyTheirOwnOverlay) {
  FrontEndConfig.ResetDefaults();
  FrontEndConfig.PLAYER2_BT1 = 65;
  FrontEndConfig.PLAYER2_BT3 = 81;
  FillKeyCodeTable();
  FillSelectionList(3);
  // Kind 2 (".dat"): PLAYER2_BT1 does not close it, PLAYER2_BT3 does.
  ConfigListKind = 2;
  ConfigSelectionOpen = 1;
  OpenSelectedEntry(65);
  EXPECT_EQ(ConfigSelectionOpen, 1);
  OpenSelectedEntry(81);
  EXPECT_EQ(ConfigSelectionOpen, 0);
  ConfigListKind = 1;
  ConfigSelectionOpen = 1;
  OpenSelectedEntry(static_cast<uint32_t>(FrontEndConfig.ESCAPE));
  EXPECT_EQ(ConfigSelectionOpen, 0);
  // The information overlay closes on PLAYER2_BT3 but not on PLAYER2_BT1.
  SubListOpen = 1;
  NavigateList(65);
  EXPECT_EQ(SubListOpen, 1);
  NavigateList(81);
  EXPECT_EQ(SubListOpen, 0);
}

// A picture list of 6 items and a page of 5: PageDown needs more than page + 1 items.
TEST(ListNavigation, PageDownNeedsMoreThanAPageAndOne) {
  FrontEndConfig.ResetDefaults();
  FilterDialogOpen = 0;
  PictureListActive = 1;
  TextListActive = 0;
  PictureListPageSize = 5;
  MarqueeList& list = MainMarqueeList();
  for (int count : {6, 7}) {
    list.ClearItems();
    for (int i = 0; i < count; ++i) list.AddItem("g" + std::to_string(i) + ".png", "G");
    list.VisibleRows = 10;
    list.FirstShown = 0;
    list.SetSelection(0);
    PageDown();
    EXPECT_EQ(list.GetSelection(), count == 6 ? 0 : 5) << count;
  }
  list.SetSelection(5);
  PageUp();
  EXPECT_EQ(list.GetSelection(), 0);
  PictureListActive = 0;
}

// A random pick from an empty list does nothing.
TEST(ListNavigation, RandomGameOfAnEmptyListDoesNothing) {
  FrontEndConfig.ResetDefaults();
  GameListStore.GameNames.Clear();
  LastGameName = "before";
  const uint32_t errors = StringArray::BoundsErrors();
  RunRandomGame();
  EXPECT_EQ(StringArray::BoundsErrors(), errors);
  EXPECT_EQ(LastGameName, "before");
}

// The play queue with credits: a song costs one credit, a negative count is no credit, a
// removed song gives its credit back.
TEST(RunActions, PlayQueueSpendsAndReturnsCredits) {
  FrontEndConfig.ResetDefaults();
  FrontEndConfig.JUKEBOX = "YES";
  FrontEndConfig.CREDITS = "YES";
  FilterDialogOpen = 0;
  PictureListActive = 0;
  TextListActive = 1;
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  list.AddItem("song.mp3", "Song");
  list.FirstShown = 0;
  list.SetSelectedRow(0);
  StringArray& queue = GameListStore.JukeboxQueue;
  queue.Clear();
  CreditCount = -1;
  AddToList();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(CreditCount, -1);
  CreditCount = 1;
  AddToList();
  AddToList();
  EXPECT_EQ(queue.Items(), std::vector<std::string>{"song.mp3"});
  EXPECT_EQ(CreditCount, 0);
  RemoveFromList();
  RemoveFromList();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(CreditCount, 1);
  // Without credits an item can be queued twice.
  FrontEndConfig.CREDITS = "NO";
  AddToList();
  AddToList();
  EXPECT_EQ(queue.Count(), 2);
  queue.Clear();
}

// With the filter dialog open the moves drive its cursor and the list stays; the remove
// input deletes the last typed character.
TEST(ListNavigation, FilterDialogTakesTheMovesAndTheRemoveInput) {
  FrontEndConfig.ResetDefaults();
  PictureListActive = 0;
  TextListActive = 1;
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  for (int i = 0; i < 5; ++i) list.AddItem("g" + std::to_string(i) + ".png", "G");
  list.VisibleRows = 5;
  list.FirstShown = 0;
  list.SetSelectedRow(2);
  FilterDialogOpen = 1;
  FilterCursorRow = 0;
  FilterCursorColumn = 0;
  NextGame();
  EXPECT_EQ(FilterCursorRow, 1);
  PageDown();
  EXPECT_EQ(FilterCursorColumn, 1);
  EXPECT_EQ(list.GetSelectedRow(), 2);
  FilterText = "AB";
  RemoveFromList();
  EXPECT_EQ(FilterText, "A");
  FilterDialogOpen = 0;
  FilterText.clear();
}

}  // namespace
