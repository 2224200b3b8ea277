// The list switches, the name filters and the filter dialog's commands.
#include "frontend/lists/shown_list.h"

#include "frontend/lists/lists_services.h"
#include "tests/lists/list_test_util.h"

namespace {

using Names = std::vector<std::string>;

class ShownListTest : public ListFolderTest {
 protected:
  void SetUp() override {
    ListFolderTest::SetUp();
    // Four names but three extensions, so the tests also cover a name whose index has no
    // extension.
    GameListStore.GameNames.Assign({"pacman", "mspacman", "galaga", "nodict"});
    GameListStore.GameExtensions.Assign({"zip", "7z", "zip"});  // no extension for nodict
    LoadTitles({{"PACMAN", "Pac-Man"}, {"MSPACMAN", "Ms. Pac-Man"}, {"GALAGA", "Galaga"}});
  }
};

TEST_F(ShownListTest, PrefixAndContainedFilters) {
  struct Case {
    const char* filter;
    bool anywhere;
    Names names;
  } cases[] = {
      {"pac", false, {"pacman"}},
      {"pac", true, {"pacman", "mspacman"}},
      {"NOD", false, {"nodict"}},  // no title: the ROM name, upper-cased
      {"", false, {"pacman", "mspacman", "galaga", "nodict"}},
      {"xyz", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    // Both filters read GameNames and refill FilteredNames, so results do not pile up from case to
    // case. Case is ignored: "pac" meets "PAC-MAN" at its start, but "MS. PAC-MAN" only inside, so
    // just the second form keeps mspacman.
    c.anywhere ? FilterListByPrefix2(c.filter) : FilterListByPrefix(c.filter);
    EXPECT_EQ(Entries(GameListStore.FilteredNames), c.names);
    EXPECT_TRUE(GameListStore.FilteredExtensions.empty());  // MULTIEXTENSION "NO"
  }
  FrontEndConfig.MULTIEXTENSION = "YES";
  // An empty filter matches every game. With MULTIEXTENSION "YES" the missing fourth extension is
  // filled with "", so that names and extensions keep the same index.
  FilterListByPrefix2("");
  EXPECT_EQ(Entries(GameListStore.FilteredNames), (Names{"pacman", "mspacman", "galaga", "nodict"}));
  EXPECT_EQ(Entries(GameListStore.FilteredExtensions), (Names{"zip", "7z", "zip", ""}));
}

TEST_F(ShownListTest, SelectedRowOfASwitch) {
  // A position beyond the new list falls back to the first row, not the last: 5 is invalid for 3
  // rows but is the last row of 6. An empty list gives 0 too, so callers must not take the result
  // as proof that a row exists.
  ListSelectionPos = 5;
  EXPECT_EQ(ShownListRow(3), 0);
  EXPECT_EQ(ShownListRow(6), 5);
  EXPECT_EQ(ShownListRow(0), 0);
}

TEST_F(ShownListTest, SwitchesCopyTheirListIntoTheShownList) {
  GameListStore.UserNames.Assign({"u1", "u2"});
  GameListStore.UserExtensions.Assign({"zip", "7z"});
  GameListStore.CustomNames.Assign({"c1"});
  GameListStore.FilteredNames.Assign({"f1"});

  // The source is CustomNames here, FilteredNames for the filter switch and UserNames for the
  // memory switch. While MULTIEXTENSION is "NO", only names are copied.
  RebuildListFromFullList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"c1"}));
  EXPECT_EQ(FavoritesShown, 0);
  RebuildListFromFilter();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"f1"}));
  RebuildListFromMemory();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"u1", "u2"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"zip", "7z", "zip"}));  // untouched
  EXPECT_EQ(FavoritesShown, 1);
  RebuildListFromFullList();
  EXPECT_EQ(FavoritesShown, 1);  // the custom and filtered switches keep it

  FrontEndConfig.MULTIEXTENSION = "YES";  // the switches with extensions
  GameListStore.CustomExtensions.Assign({"nes"});
  RebuildListFromFullList();
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"nes"}));
  // Cleared first, so that the 1 below must come from the switch with extensions.
  FavoritesShown = 0;
  RebuildListFromMemory();
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"zip", "7z"}));
  EXPECT_EQ(FavoritesShown, 1);

  GameListStore.UserNames.Clear();  // an empty user list: nothing switches
  GameListStore.GameNames.Assign({"g"});
  RebuildListFromMemory();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"g"}));
  // The custom switch has no guard like that of the user list: an empty source empties the shown
  // list.
  GameListStore.CustomNames.Clear();
  FrontEndConfig.MULTIEXTENSION = "NO";
  RebuildListFromFullList();
  EXPECT_TRUE(GameListStore.GameNames.empty());
}

TEST_F(ShownListTest, ApplyFilterReloadsThenShowsMatchesOnly) {
  AddRoms({"pacman.zip", "mspacman.zip", "galaga.zip"});
  FilterText = "GAL";
  ApplyFilter();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"galaga"}));
  FilterText = "PAC";
  // The list shown at this point holds only galaga. Finding both PAC games proves that the full
  // list is reloaded from the ROM folder before filtering.
  ApplyFilter2();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"mspacman", "pacman"}));
  FilterText = "QQQ";  // no match: the reloaded full list stays
  // Set to 1 because applying a filter must leave the favorites view even when nothing matches.
  FavoritesShown = 1;
  ApplyFilter();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"galaga", "mspacman", "pacman"}));
  EXPECT_TRUE(GameListStore.FilteredNames.empty());
  EXPECT_EQ(FavoritesShown, 0);
}

TEST_F(ShownListTest, FilterDialogCells) {
  auto press = [](char cell) {
    // FilterDialogKey takes no argument and reads the cell under the cursor from FilterCursorChar,
    // so that must be set before the call.
    FilterCursorChar = static_cast<uint8_t>(cell);
    FilterDialogKey();
  };
  press('A');
  // The cell code '[' enters a space and '\' deletes the last character.
  press('[');
  press('7');
  EXPECT_EQ(FilterText, "A 7");
  press('\\');
  press('\\');
  press('\\');
  // The fourth deletion meets an already empty text and must do nothing.
  press('\\');
  EXPECT_EQ(FilterText, "");
  FilterText = std::string(24, 'B');
  press('C');
  press('[');
  EXPECT_EQ(FilterText, std::string(24, 'B'));  // full: letters and spaces ignored
  press('\\');
  EXPECT_EQ(FilterText, std::string(23, 'B'));
  // At 23 characters there is room for one more, so the text stays unchanged because of the code
  // itself, not the limit of 24.
  press('a');  // not a cell code
  press('_');  // the full list again; the text stays
  EXPECT_EQ(FilterText, std::string(23, 'B'));
  FilterDialogOpen = 1;
  press('`');
  EXPECT_EQ(FilterDialogOpen, 0);
}

}  // namespace
