// The game-list cache and the reload of the shown list.
#include "frontend/lists/game_list_cache.h"

#include "tests/lists/list_test_util.h"

#include <chrono>

namespace {

using Names = std::vector<std::string>;

// Checks when a game list may be taken from its cache files and when the ROM folder must be
// scanned again. A save writes a five-line header, with the folder, two YES/NO lines and the
// folder time in two parts, followed by the names; extensions go to a second file. A load compares
// that header with the current configuration before it replaces the names in the shared store. The
// tests therefore save or write a cache first, change one condition, and then see whether load or
// reload still uses it.
class GameListCacheTest : public ListFolderTest {
 protected:
  void SetUp() override {
    ListFolderTest::SetUp();
    // The files are added out of order, so a result of a, b shows that sorting took place.
    AddRoms({"b.zip", "a.zip"});
    FrontEndConfig.SORTED = "YES";
  }
  // Moves the ROM folder's time, as adding a file would.
  void TouchRomFolder() {
    const auto path = root() / "roms";
    // The time is moved explicitly because a file added within the same clock tick might leave the
    // folder time unchanged.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  }
  std::string CacheText() const { return Read("Test.LIST.CFG.dynagamelst"); }
};

TEST_F(GameListCacheTest, WrittenWholeAndReadBack) {
  GameListStore.GameNames.Assign({"a", "b"});
  GameListStore.GameExtensions.Assign({"zip", "7z"});
  SaveGameListCache();
  std::string high, low;
  ASSERT_TRUE(ReadRomFolderTime(RomDir(), high, low));
  EXPECT_FALSE(high.empty());
  // Each half of the time is stored as lower-case hexadecimal text, and the high part has no
  // leading zero.
  EXPECT_EQ(high.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(high[0], '0');
  EXPECT_EQ(CacheText(), RomDir() + "\r\nYES\r\nNO\r\n" + high + "\r\n" + low + "\r\na\r\nb\r\n");
  EXPECT_EQ(Read("Test.LIST.CFG.dynaextlst"), "zip\r\n7z\r\n");
  // Nothing but the two files is left in the folder.
  size_t files = 0;
  // The iterator does not descend into subfolders, and the regular-file test leaves out the ROM
  // folder itself, so a leftover temporary file would raise the count.
  for (const auto& entry : std::filesystem::directory_iterator(root()))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2u);

  // Emptying the store first shows that the names come from disk and not from memory.
  GameListStore = GameListStoreRecord{};
  EXPECT_TRUE(LoadGameListCache());
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a", "b"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"zip", "7z"}));
}

TEST_F(GameListCacheTest, HeaderDecidesValidity) {
  std::string high, low;
  ReadRomFolderTime(RomDir(), high, low);
  const std::string romDir = RomDir();
  const std::string header = romDir + "\r\nYES\r\nNO\r\n";
  const std::string time = high + "\r\n" + low + "\r\n";
  // This value also stands for refusal: a refused load must leave the previous name in place,
  // while an empty result is a successful load.
  const Names invalid{"previous"};  // a cache that does not match is never trusted
  // Setting the time test to NO skips the comparison but not the shape of the header, so a file
  // that ends after the first time line is still refused.
  struct Case {
    std::string text;
    std::string testFolderTime;
    Names names;
  } cases[] = {
      {header + time + "A\r\nb\r\n", "YES", {"a", "b"}},  // names lower-cased
      {header + time, "YES", {}},                              // a list without games
      {header + "1\r\n2\r\nA\r\n", "YES", invalid},        // another folder time
      {header + "1\r\n2\r\nA\r\n", "NO", {"a"}},
      {romDir + "\r\nNO\r\nNO\r\n" + time + "A\r\n", "YES", invalid},
      {romDir + "\r\nYES\r\nYES\r\n" + time + "A\r\n", "YES", invalid},
      {"C:\\other\\\r\nYES\r\nNO\r\n" + time + "A\r\n", "YES", invalid},
      {header + high + "\r\n", "NO", invalid},  // torn header
      {"", "NO", invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("Test.LIST.CFG.dynagamelst", c.text);
    FrontEndConfig.TESTFOLDERTIME = c.testFolderTime;
    // Each round starts from the same earlier list, so names loaded in the round before cannot
    // hide a refusal.
    GameListStore.GameNames.Assign({"previous"});
    EXPECT_EQ(LoadGameListCache(), c.names != invalid);
    EXPECT_EQ(Entries(GameListStore.GameNames), c.names);
  }
}

TEST_F(GameListCacheTest, NeverUsedWhereTheConfigurationForbidsIt) {
  GameListStore.GameNames.Assign({"a"});
  SaveGameListCache();
  // This load must succeed, so that the refusals below are due to the settings and not to a bad
  // cache.
  ASSERT_TRUE(LoadGameListCache());
  FrontEndConfig.DYNALIST = "NO";
  EXPECT_FALSE(LoadGameListCache());
  FrontEndConfig.DYNALIST = "YES";
  FrontEndConfig.ISSELECTIONSCREEN = "YES";
  EXPECT_FALSE(LoadGameListCache());
  FrontEndConfig.ISSELECTIONSCREEN = "NO";
  PnpSelectorActive = 1;
  CurrentConfigName = "PlugNPlay\\PLUGNPLAY.cfg";
  EXPECT_FALSE(LoadGameListCache());
  PnpSelectorActive = 0;
  FrontEndConfig.USEENHANCELIST = "YES";
  EXPECT_TRUE(LoadGameListCache());  // an enhanced list needs no build

  // Not written for a selection screen, nor for a list without games.
  std::filesystem::remove("Test.LIST.CFG.dynagamelst");
  FrontEndConfig.ISSELECTIONSCREEN = "YES";
  SaveGameListCache();
  FrontEndConfig.ISSELECTIONSCREEN = "NO";
  GameListStore.GameNames.Assign({"NO ROMS FOUND!", "Extension:.ZIP"});
  SaveGameListCache();
  EXPECT_FALSE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));
}

TEST_F(GameListCacheTest, MultiExtensionCacheNeedsItsExtensions) {
  FrontEndConfig.MULTIEXTENSION = "YES";
  GameListStore.GameNames.Assign({"a", "b"});
  GameListStore.GameExtensions.Assign({"zip", "7z"});
  SaveGameListCache();
  EXPECT_TRUE(LoadGameListCache());
  // Two names with only one extension cannot be paired, so the whole cache is refused, just as
  // when the extension file is gone.
  Write("Test.LIST.CFG.dynaextlst", "zip\r\n");
  EXPECT_FALSE(LoadGameListCache());
  std::filesystem::remove("Test.LIST.CFG.dynaextlst");
  EXPECT_FALSE(LoadGameListCache());
}

TEST_F(GameListCacheTest, ReloadReadsTheCacheUntilTheFolderChanges) {
  ReloadGameList();  // no cache: the sorted scan
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a", "b"}));
  EXPECT_FALSE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));  // reload writes none
  // These names match no file in the folder, so seeing them later proves that the cache was read.
  GameListStore.GameNames.Assign({"x", "y"});
  SaveGameListCache();

  AddRoms({"c.zip"});
  TouchRomFolder();
  FavoritesShown = 1;
  FrontEndConfig.TESTFOLDERTIME = "NO";
  ReloadGameList();  // folder time not compared: the stale cache is used
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"x", "y"}));
  EXPECT_EQ(FavoritesShown, 0);

  FrontEndConfig.TESTFOLDERTIME = "YES";
  // The folder time now differs from the saved one, so the folder is scanned and c appears.
  ReloadGameList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a", "b", "c"}));

  FrontEndConfig.SORTED = "NO";
  FrontEndConfig.SORTED2 = "YES";
  // Sorting now goes by title: a is listed as Zulu and moves behind b and c, which have no title
  // here.
  LoadTitles({{"A", "Zulu"}});
  ReloadGameList();  // another sort order: the cache no longer matches
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"b", "c", "a"}));
}

TEST_F(GameListCacheTest, ReloadWithEnhancedListUsesItAlone) {
  FrontEndConfig.USEENHANCELIST = "YES";
  // The enhanced list names only z.zip, so a and b from the folder must not appear.
  FrontEndConfig.GAMELIST = Write("My.MULTILIST", "T[:]s.cfg[/]X[;]z.zip\r\n");
  ReloadGameList();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"z"}));
  EXPECT_FALSE(std::filesystem::exists("Test.LIST.CFG.dynagamelst"));
}

TEST_F(GameListCacheTest, UnreadableFolderGivesEmptyTimeLines) {
  FrontEndConfig.ROMDIR = RomDir() + "missing/";
  std::string high = "x", low = "y";
  EXPECT_FALSE(ReadRomFolderTime(FrontEndConfig.ROMDIR, high, low));
  // Both outputs are cleared on failure, so the old x and y do not reach the cache header.
  EXPECT_EQ(high + low, "");
  GameListStore.GameNames.Assign({"a"});
  SaveGameListCache();
  // The two time lines are kept as empty lines, so the header still has five lines and the name
  // stays on the sixth.
  EXPECT_EQ(CacheText(), FrontEndConfig.ROMDIR + "\r\nYES\r\nNO\r\n\r\n\r\na\r\n");
  EXPECT_TRUE(LoadGameListCache());
}

}  // namespace
