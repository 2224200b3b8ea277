// Game lists on the real data set: a ROM folder of every name the emulator package knows
// (about 45,000 empty files), its title dictionary, and an exclusion list of its clones.
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_file.h"
#include "frontend/lists/rom_folder_scan.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "tests/lists/list_test_util.h"

#include <chrono>
#include <set>

namespace {

// The first blank-separated word of each line after the header line.
std::vector<std::string> FirstWords(const char* path) {
  std::vector<std::string> lines, words;
  if (!ombrix::ReadTextLines(path, lines)) return words;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string word = lines[i].substr(0, lines[i].find(' '));
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

class MameDatasetTest : public ListFolderTest {
 protected:
  void SetUp() override {
    ListFolderTest::SetUp();
    names_ = FirstWords(OMBRIX_MAME_LISTFULL);
    if (names_.size() < 1000) GTEST_SKIP() << "no emulator data set at " << OMBRIX_MAME_LISTFULL;
    for (const std::string& name : names_) std::ofstream(root() / "roms" / (name + ".zip"));
    TitleDictionary.LoadByName(OMBRIX_MAME_LISTFULL);
  }
  std::vector<std::string> names_;
};

TEST_F(MameDatasetTest, TitleOrderedListIsCachedAndLessItsClones) {
  FrontEndConfig.SORTED = "NO";
  FrontEndConfig.SORTED2 = "YES";
  BuildListByTitleSingleExt();
  const StringArray& games = GameListStore.GameNames;
  ASSERT_EQ(games.size(), names_.size());
  EXPECT_EQ(std::set<std::string>(games.begin(), games.end()),
            std::set<std::string>(names_.begin(), names_.end()));
  auto titleOf = [](const std::string& name) {
    std::string title = TitleDictionary.Lookup(name);
    return ombrix::ToUpper1252(title == "NOT_FOUND" ? name : title);
  };
  for (int32_t i = 1; i < games.Count(); ++i)
    ASSERT_LE(titleOf(games[i - 1]), titleOf(games[i])) << i;

  SaveGameListCache();
  const std::vector<std::string> built = games.Items();
  GameListStore = GameListStoreRecord{};
  ASSERT_TRUE(LoadGameListCache());
  EXPECT_EQ(GameListStore.GameNames.Items(), built);

  // Every clone is excluded; the parents stay in title order.
  const std::vector<std::string> clones = FirstWords(OMBRIX_MAME_LISTCLONES);
  std::string exclusion;
  for (const std::string& clone : clones) exclusion += clone + ".zip\r\n";
  FrontEndConfig.EXCLUDELIST = Write("clones.EXCLUDELIST", exclusion);
  LoadExcludeList();
  EXPECT_EQ(GameListStore.GameNames.size(), names_.size() - clones.size());
  EXPECT_EQ(GameListStore.ExcludedNames.size(), clones.size());
  const std::set<std::string> cloneSet(clones.begin(), clones.end());
  for (const std::string& name : GameListStore.GameNames) ASSERT_EQ(cloneSet.count(name), 0u) << name;

  // A new ROM moves the folder's time: the cache is rebuilt.
  std::ofstream(root() / "roms" / "zzznew.zip");
  const auto folder = root() / "roms";
  std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) + std::chrono::seconds(5));
  EXPECT_FALSE(LoadGameListCache());
}

}  // namespace
