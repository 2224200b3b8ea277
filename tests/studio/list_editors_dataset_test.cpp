// The list editors on the real data set: a ROM folder of every machine the emulator package
// knows (about 45,000 empty files made here), its full list as the studio's "fulllist.txt",
// and its clone list as a filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "studio/model/display_names_editor.h"
#include "studio/model/game_list_editor.h"
#include "studio/model/key_value_file.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;

// The first blank-separated word of each line after the header line.
std::vector<std::string> FirstWords(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (size_t i = 1; i < lines.size(); ++i) words.push_back(lines[i].substr(0, lines[i].find(' ')));
  return words;
}

class ListEditorsDataset : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ombrix::ReadTextLines(OMBRIX_MAME_LISTFULL, fullList_) || fullList_.size() < 1000)
      GTEST_SKIP() << "no emulator data set at " << OMBRIX_MAME_LISTFULL;
    names_ = FirstWords(fullList_);
    for (const auto& name : names_) std::ofstream(folders_.Roms() + "/" + name + ".zip");
    std::filesystem::create_directories(folders_.studio / "metadata");
    std::filesystem::copy_file(OMBRIX_MAME_LISTFULL, folders_.studio / "metadata/fulllist.txt");
    folders_.WriteScreen("Mame.LIST.CFG", "ROMDIR=" + folders_.Roms() + "/\r\nROMEXTENSION=zip\r\n");
  }
  studio_test::ListEditorFolders folders_{"dataset"};
  std::vector<std::string> fullList_, names_;
};

TEST_F(ListEditorsDataset, GameListEditorListsFiltersAndWritesEveryMachine) {
  std::vector<std::string> clones;
  ASSERT_TRUE(ombrix::ReadTextLines(OMBRIX_MAME_LISTCLONES, clones));
  clones = FirstWords(clones);
  std::string filter;
  for (const auto& clone : clones) filter += clone + "\r\n";
  folders_.WriteFilter("clones", filter);

  GameListEditor editor(folders_.studio.Path());
  editor.Setup("Mame.LIST.CFG", "Mame", folders_.Project(), folders_.studio.Path());
  studio_test::RecordingPrompts prompts;
  ASSERT_TRUE(editor.Show(prompts));
  ASSERT_EQ(editor.Roms().size(), names_.size());
  std::vector<std::string> sorted;
  for (const auto& name : names_) sorted.push_back(name + ".zip");
  SortInListBoxOrder(sorted);
  ASSERT_EQ(editor.Roms(), sorted);

  // The clones to the list, then every parent; the clones back out by the same filter.
  editor.ChooseFilter("clones");
  editor.AddFiltered(prompts);
  EXPECT_EQ(editor.GameList().size(), clones.size());
  editor.ChooseFilter("[No Filter]");
  editor.AddFiltered(prompts);
  EXPECT_TRUE(editor.Roms().empty());
  editor.ChooseFilter("clones");
  editor.RemoveFiltered();
  EXPECT_EQ(editor.Roms().size(), clones.size());
  editor.WriteGameList();
  EXPECT_TRUE(prompts.messages.empty());

  std::string expected, extensions;
  std::sort(clones.begin(), clones.end());
  for (const auto& file : sorted) {
    if (std::binary_search(clones.begin(), clones.end(), file.substr(0, file.size() - 4))) continue;
    expected += file + "\r\n";
    extensions += "zip\r\n";
  }
  const std::string screen = folders_.Screen("Mame.LIST.CFG");
  EXPECT_EQ(ReadBytes(screen + ".GAMELIST"), expected);
  EXPECT_EQ(ReadBytes(screen + ".EXTLIST"), extensions);
}

TEST_F(ListEditorsDataset, DisplayNamesTakeTheFullListsTitlesByteForByte) {
  DisplayNamesEditor editor;
  editor.Setup("Mame.LIST.CFG", "Mame", folders_.Project(), folders_.studio.Path());
  studio_test::RecordingPrompts prompts;
  Gauge gauge;
  editor.Show(prompts);
  ASSERT_EQ(editor.Rows().size(), names_.size());
  editor.FindMatchingNames(prompts, gauge);
  editor.Save();

  // Each ROM file's row: its name, two blanks and its title from the full list, in folder
  // order (the names upper-cased); titles in UTF-8 stay as they are.
  std::vector<std::pair<std::string, std::string>> rows;
  for (size_t i = 1; i < fullList_.size(); ++i) {
    const DisplayNameRow row = DictionaryRow(fullList_[i]);
    ASSERT_FALSE(row.kept) << fullList_[i];
    rows.emplace_back(TrimBlanks(row.key), row.value);
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    const std::string ka = ombrix::ToUpper1252(a.first + ".zip"), kb = ombrix::ToUpper1252(b.first + ".zip");
    return ka != kb ? ka < kb : a.first < b.first;
  });
  std::string expected;
  size_t utf8 = 0;
  for (const auto& [name, title] : rows) {
    expected += name + "  \"" + title + "\"\r\n";
    utf8 += IsUtf8Text(title) ? 1 : 0;
  }
  EXPECT_GT(utf8, 100u);
  EXPECT_EQ(ReadBytes(folders_.Screen("Mame.LIST.CFG") + ".DICO"), expected);
}

}  // namespace
