// Game lists from game-list, exclusion and enhanced-list files.
#include "frontend/lists/game_list_file.h"

#include "frontend/lists/game_list_cache.h"
#include "tests/lists/list_test_util.h"

namespace {

using Names = std::vector<std::string>;

class GameListFileTest : public ListFolderTest {};

// Covers how one line splits at the dot: the name is lower-cased, while the extension keeps the
// case written in the list.
TEST_F(GameListFileTest, GameListLinesGiveNamesAndExtensions) {
  AddRoms({"Pacman.zip", "sub/Galaga.7z"});
  FrontEndConfig.GAMELIST = Write("My.GAMELIST", "PACMAN.ZIP\r\nsub\\Galaga.7z\r\nmissing.zip\r\nnoext\r\n");

  // With CHECKGAME "NO" the ROM folder has no say, so "missing" is listed although no such file
  // was added. A line without a dot serves whole as name and as extension, which keeps both lists
  // the same length.
  FrontEndConfig.CHECKGAME = "NO";
  BuildListFromGameList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"pacman", "sub\\galaga", "missing", "noext"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"ZIP", "7z", "zip", "noext"}));

  FrontEndConfig.CHECKGAME = "YES";  // only lines whose file exists in ROMDIR
  // "PACMAN.ZIP" finds Pacman.zip and "sub\Galaga.7z" finds sub/Galaga.7z, so the check ignores
  // case and accepts backslashes. The extension still comes from the line ("ZIP"), not from the
  // disk ("zip"). The build replaces the four earlier entries instead of adding to them.
  BuildListFromGameList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"pacman", "sub\\galaga"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"ZIP", "7z"}));
}

TEST_F(GameListFileTest, EmptyAndMissingFiles) {
  FrontEndConfig.ROMEXTENSION = "7Z";
  // A list file that exists but is empty yields two message rows, the second naming ROMEXTENSION.
  // These rows stand in GameNames like games, so code that walks the list meets them.
  FrontEndConfig.GAMELIST = Write("Empty.GAMELIST", "");
  BuildListFromGameList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"NO ROMS FOUND!", "Extension:.7Z"}));
  // Reads the same GAMELIST setting; the two rows must stand there once, not twice.
  LoadEnhancedList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"NO ROMS FOUND!", "Extension:.7Z"}));

  // A file that cannot be found is treated differently from an empty one: all three loaders leave
  // the lists as they were, with no message rows.
  GameListStore.GameNames.Assign({"kept"});
  FrontEndConfig.GAMELIST = "absent.GAMELIST";
  BuildListFromGameList();
  LoadEnhancedList();
  FrontEndConfig.EXCLUDELIST = "absent.EXCLUDELIST";
  GameListStore.ExcludedNames.Add("old");
  LoadExcludeList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"kept"}));
  EXPECT_EQ(Entries(GameListStore.ExcludedNames), (Names{"old"}));
}

TEST_F(GameListFileTest, ExclusionRemovesFirstEqualNameWithItsExtension) {
  GameListStore.GameNames.Assign({"a", "b", "c", "b", "d"});
  GameListStore.GameExtensions.Assign({"1", "2", "3", "4"});  // one short
  FrontEndConfig.EXCLUDELIST =
      Write("My.EXCLUDELIST", "b.zip\r\nC.zip\r\nd.zip\r\nnothere.zip\r\nb\r\nb\r\n");
  // Lines are applied in order to the list as it then stands. "b" takes index 1 and extension "2",
  // leaving a, c, b, d with 1, 3, 4. "d" is at index 3, where no extension exists, so only the
  // name goes. The next "b" is at index 2 and takes "4".
  LoadExcludeList();
  // "C" matches nothing (case-sensitive); the third "b" finds no entry left.
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a", "c"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"1", "3"}));
  // Only names really removed are recorded, once for each removal, so "b" appears twice and
  // "nothere" not at all.
  EXPECT_EQ(Entries(GameListStore.ExcludedNames), (Names{"b", "d", "b"}));
}

TEST_F(GameListFileTest, EnhancedListFieldsAndMalformedLines) {
  // The separators must come in the order [:] then [/] then [;]. Lines that lack them or have them
  // in another order add nothing to any of the six lists, so one index still means one game in all
  // of them.
  FrontEndConfig.GAMELIST = Write("My.MULTILIST",
                                  "Pac-Man[:]mame.cfg[/]X[;]Pacman.ZIP\r\n"
                                  "no separators\r\n"
                                  "\r\n"
                                  "Wrong[/]order[:]x[;]y.zip\r\n"
                                  "Pac-Man NES[:]nes.cfg[/]X[;]pacman.nes\r\n"
                                  "Odd[:]s[/]r[;]a[:]b.zip\r\n");
  LoadEnhancedList();
  const auto& s = GameListStore;
  // Names come from the ROM file field, lower-cased and cut at its last dot. Equal names are both
  // kept, and a [:] after the [;] is plain text.
  EXPECT_EQ(Entries(s.GameNames), (Names{"pacman", "pacman", "a[:]b"}));
  EXPECT_EQ(Entries(s.GameExtensions), (Names{"ZIP", "nes", "zip"}));
  EXPECT_EQ(Entries(s.EnhancedTitles), (Names{"Pac-Man", "Pac-Man NES", "Odd"}));
  EXPECT_EQ(Entries(s.EnhancedScreenFiles), (Names{"mame.cfg", "nes.cfg", "s"}));
  EXPECT_EQ(Entries(s.EnhancedReserved), (Names{"X", "X", "r"}));
  EXPECT_EQ(Entries(s.EnhancedRomFiles), (Names{"Pacman.ZIP", "pacman.nes", "a[:]b.zip"}));
}

TEST_F(GameListFileTest, SortedGameListIsOrderedByTitleAndCached) {
  LoadTitles({{"ZZZ", "Alpha"}, {"AAA", "Omega"}});
  FrontEndConfig.CHECKGAME = "NO";
  FrontEndConfig.USEGAMELIST = "YES";
  FrontEndConfig.GAMELIST = Write("My.GAMELIST", "AAA.zip\r\nmmm.7z\r\nZZZ.zip\r\n");
  FrontEndConfig.SORTED2 = "NO";
  // Starts as 1 so that the 0 expected below must come from the build.
  ListEmpty = 1;
  BuildGameListSorted();
  EXPECT_EQ(ListEmpty, 0);
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"aaa", "mmm", "zzz"}));
  EXPECT_FALSE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));

  FrontEndConfig.SORTED2 = "YES";
  BuildGameListSorted();
  // The sort keys are ALPHA for zzz, MMM for mmm, which has no title and sorts by its own name,
  // and OMEGA for aaa. The extensions must move with their names, which the "7z" in the middle
  // shows.
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"zzz", "mmm", "aaa"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"zip", "7z", "zip"}));
  EXPECT_EQ(Read("Test.LIST.CFG.dynaextlst"), "zip\r\n7z\r\nzip\r\n");

  // The second time the cache answers, even after the file changed.
  Write("My.GAMELIST", "other.zip\r\n");
  BuildGameListSorted();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"zzz", "mmm", "aaa"}));
}

TEST_F(GameListFileTest, SortedGameListWithoutGamesIsNotCached) {
  FrontEndConfig.SORTED2 = "YES";
  FrontEndConfig.GAMELIST = Write("My.GAMELIST", "");
  // The message rows are not games; if they were saved, a later build could take them from the
  // cache as a finished list.
  BuildGameListSorted();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"NO ROMS FOUND!", "Extension:.ZIP"}));
  EXPECT_FALSE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));
}

}  // namespace

namespace {

TEST_F(GameListFileTest, FirstUseNoticeOnlyForCachedScreensOutsidePreview) {
  FrontEndConfig.SORTED2 = "YES";
  FrontEndConfig.CHECKGAME = "NO";
  FrontEndConfig.GAMELIST = Write("My.GAMELIST", "a.zip\r\n");
  // The fixture sets PreviewMode to 1 to suppress the notice, so it has to be off here.
  PreviewMode = 0;
  // Starts as 1 to show that a build without a notice resets the flag.
  BuildNoticeShown = 1;
  FrontEndConfig.ISSELECTIONSCREEN = "YES";  // never cached: no notice
  BuildGameListSorted();
  EXPECT_EQ(BuildNoticeShown, 0);
  EXPECT_EQ(Entries(GameListStore.GameNames), (std::vector<std::string>{"a"}));

  FrontEndConfig.ISSELECTIONSCREEN = "NO";  // the notice, its pause, then the progress screen
  // The selection-screen build left no cache behind, so this one has to build the list again and
  // reaches the notice.
  BuildGameListSorted();
  EXPECT_EQ(BuildNoticeShown, 1);
  EXPECT_TRUE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));
}

}  // namespace
