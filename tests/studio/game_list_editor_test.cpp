// The game-list and exclusion-list editor: what it lists, its transfers and the bytes of the
// files it writes.
#include "studio/model/game_list_editor.h"

#include <gtest/gtest.h>

#include "platform/fs/fs.h"
#include "studio/model/file_error.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::WriteBytes;
using Names = std::vector<std::string>;

// A screen "Arcade.LIST.CFG" over roms/ with zip files (one in a sub-folder) and a filter.
struct GameListSetup : ListEditorFolders {
  explicit GameListSetup(const std::string& name, const std::string& extraKeys = "")
      : ListEditorFolders(name), editor(studio.Path()) {
    AddRoms({"pacman.zip", "galaga.zip", "Xevious.ZIP", "1942.zip", "notes.txt", "sub/bosco.zip"});
    WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + Roms() + "/\r\nROMEXTENSION=zip\r\n" + extraKeys);
    WriteFilter("(Genre)[Shooter]", "GALAGA\r\nxevious\r\nbosco\r\n");
    editor.Setup("Arcade.LIST.CFG", "Arcade", Project(), studio.Path());
  }
  GameListEditor editor;
  RecordingPrompts prompts;
};

TEST(GameListEditor, ShowListsTheRomFilesAndFiltersInListBoxOrder) {
  GameListSetup s("gl_show", "MULTIEXTENSION=NO\r\n");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.editor.Caption(), "Game List Editor");
  EXPECT_EQ(s.editor.Roms(), (Names{"1942.zip", "galaga.zip", "pacman.zip", "sub/bosco.zip", "Xevious.ZIP"}));
  EXPECT_TRUE(s.editor.GameList().empty());
  EXPECT_EQ(s.editor.FilterChoices(), (Names{"(Genre)[Shooter]", "[No Filter]"}));

  // With MULTIEXTENSION, one scan per extension line.
  GameListSetup multi("gl_multi", "MULTIEXTENSION=YES\r\nEXT=txt\r\nXEXT=zip\r\nEXT=ZIP\r\n");
  ASSERT_TRUE(multi.editor.Show(multi.prompts));
  EXPECT_EQ(multi.editor.Roms(),
            (Names{"1942.zip", "galaga.zip", "notes.txt", "pacman.zip", "sub/bosco.zip", "Xevious.ZIP"}));

  GameListSetup missing("gl_missing", "");
  missing.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + missing.Roms() + "/nowhere\r\n");
  EXPECT_FALSE(missing.editor.Show(missing.prompts));
  EXPECT_EQ(missing.prompts.messages, (Names{"Rom Directory defined in your screen does not exists!"}));
}

TEST(GameListEditor, TransfersMoveByRowAndByFilterWithoutDuplicates) {
  struct Step {
    const char* action;  // add, addf, remove, removef, filter
    std::vector<size_t> rows;
    const char* filter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Names roms, games, messages;
  };
  const std::string none = "No rom applying the filter found. No Rom transfered to gamelist.";
  const std::string noneRemoved = "No rom applying the filter found. No Rom deleted from gamelist.";
  const Case cases[] = {
      {"add two rows", {{"add", {0, 2}, ""}},
       {"galaga.zip", "sub/bosco.zip", "Xevious.ZIP"}, {"1942.zip", "pacman.zip"}, {}},
      {"add all without filter", {{"addf", {}, ""}},
       {}, {"1942.zip", "galaga.zip", "pacman.zip", "sub/bosco.zip", "Xevious.ZIP"}, {}},
      // The sub-folder entry does not match the filter line "bosco".
      {"add by filter, any case", {{"filter", {}, "(Genre)[Shooter]"}, {"addf", {}, ""}},
       {"1942.zip", "pacman.zip", "sub/bosco.zip"}, {"galaga.zip", "Xevious.ZIP"}, {}},
      {"filter matching nothing left", {{"filter", {}, "(Genre)[Shooter]"}, {"addf", {}, ""}, {"addf", {}, ""}},
       {"1942.zip", "pacman.zip", "sub/bosco.zip"}, {"galaga.zip", "Xevious.ZIP"}, {none}},
      {"no filter again moves the rest", {{"filter", {}, "(Genre)[Shooter]"}, {"filter", {}, "[No Filter]"},
                                          {"addf", {}, ""}},
       {}, {"1942.zip", "galaga.zip", "pacman.zip", "sub/bosco.zip", "Xevious.ZIP"}, {}},
      {"remove with nothing selected", {{"add", {1}, ""}, {"remove", {}, ""}},
       {"1942.zip", "pacman.zip", "sub/bosco.zip", "Xevious.ZIP"}, {"galaga.zip"}, {noneRemoved}},
      {"remove a row back", {{"addf", {}, ""}, {"remove", {3}, ""}},
       {"sub/bosco.zip"}, {"1942.zip", "galaga.zip", "pacman.zip", "Xevious.ZIP"}, {}},
      {"remove by filter", {{"addf", {}, ""}, {"filter", {}, "(Genre)[Shooter]"}, {"removef", {}, ""}},
       {"galaga.zip", "Xevious.ZIP"}, {"1942.zip", "pacman.zip", "sub/bosco.zip"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameListSetup s("gl_transfer");
    ASSERT_TRUE(s.editor.Show(s.prompts));
    for (const Step& step : c.steps) {
      const std::string action = step.action;
      if (action == "add") s.editor.AddSelected(step.rows);
      if (action == "addf") s.editor.AddFiltered(s.prompts);
      if (action == "remove") s.editor.RemoveSelected(step.rows, s.prompts);
      if (action == "removef") s.editor.RemoveFiltered();
      if (action == "filter") s.editor.ChooseFilter(step.filter);
    }
    EXPECT_EQ(s.editor.Roms(), c.roms);
    EXPECT_EQ(s.editor.GameList(), c.games);
    EXPECT_EQ(s.prompts.messages, c.messages);
  }
}

TEST(GameListEditor, EntriesAlreadyListedAreOnlyTakenFromTheSource) {
  GameListSetup s("gl_present");
  WriteBytes(s.Project() + "/mine.txt", "PACMAN.ZIP\r\nzzz.zip\r\n");
  s.WriteScreen("Arcade.LIST.CFG", ReadBytes(s.Screen("Arcade.LIST.CFG")) + "GAMELIST=" + s.Project() + "/mine.txt\r\n");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.editor.GameList(), (Names{"PACMAN.ZIP", "zzz.zip"}));
  s.editor.AddSelected({2});  // pacman.zip
  EXPECT_EQ(s.editor.Roms(), (Names{"1942.zip", "galaga.zip", "sub/bosco.zip", "Xevious.ZIP"}));
  EXPECT_EQ(s.editor.GameList(), (Names{"PACMAN.ZIP", "zzz.zip"}));
  s.editor.RemoveSelected({0, 1}, s.prompts);
  EXPECT_EQ(s.editor.Roms(), (Names{"1942.zip", "galaga.zip", "PACMAN.ZIP", "sub/bosco.zip", "Xevious.ZIP", "zzz.zip"}));
  EXPECT_THROW(s.editor.ChooseFilter("gone"), FileError);
}

TEST(GameListEditor, OkWritesTheScreensOwnListItsExtensionsAndKeys) {
  GameListSetup s("gl_ok");
  // The screen named another list: its lines are shown and written to the screen's own file.
  WriteBytes(s.Project() + "/other.txt", "sub/bosco.zip\r\nnoext\r\nfile.tar.gz\r\n");
  s.WriteScreen("Arcade.LIST.CFG", "usegamelist=NO\r\nROMDIR=" + s.Roms() + "\r\nROMEXTENSION=zip\r\nGAMELIST=" +
                                       s.Project() + "/other.txt\r\nUseEnhanceList=YES\r\n");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  s.editor.AddSelected({0});  // 1942.zip
  s.editor.WriteGameList();
  const std::string screen = s.Screen("Arcade.LIST.CFG");
  EXPECT_EQ(ReadBytes(screen + ".GAMELIST"), "1942.zip\r\nfile.tar.gz\r\nnoext\r\nsub/bosco.zip\r\n");
  EXPECT_EQ(ReadBytes(screen + ".EXTLIST"), "zip\r\ngz\r\n\r\nzip\r\n");
  EXPECT_EQ(ReadBytes(screen), "UseGameList=YES\r\nROMDIR=" + s.Roms() + "\r\nROMEXTENSION=zip\r\nGAMELIST=" +
                                   screen + ".GAMELIST\r\nUseEnhanceList=NO\r\n");
  EXPECT_EQ(ReadBytes(s.Project() + "/other.txt"), "sub/bosco.zip\r\nnoext\r\nfile.tar.gz\r\n");
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), s.studio.Path());
  // Shown again, the editor reads the list it wrote.
  ASSERT_TRUE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.editor.GameList(), (Names{"1942.zip", "file.tar.gz", "noext", "sub/bosco.zip"}));
  EXPECT_EQ(ExtensionListLine("dir.v2/noext"), "");
  EXPECT_EQ(ExtensionListLine("x." + std::string(300, 'e')), std::string(255, 'e'));
}

TEST(GameListEditor, ExclusionModeWritesOnlyTheExclusionList) {
  GameListSetup s("gl_exclude", "GAMELIST=kept.txt\r\n");
  const std::string screen = s.Screen("Arcade.LIST.CFG");
  WriteBytes(screen + ".excludelist", "galaga.zip\r\n");  // found in any case
  s.editor.ExcludeMode = true;
  ASSERT_TRUE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.editor.Caption(), "Exclude List Editor");
  EXPECT_EQ(s.editor.GameList(), (Names{"galaga.zip"}));
  s.editor.AddSelected({2});  // pacman.zip
  s.editor.WriteExcludeList();
  EXPECT_EQ(ReadBytes(screen + ".excludelist"), "galaga.zip\r\npacman.zip\r\n");
  EXPECT_FALSE(std::filesystem::exists(screen + ".GAMELIST"));
  EXPECT_EQ(ReadBytes(screen), "ROMDIR=" + s.Roms() + "/\r\nROMEXTENSION=zip\r\nGAMELIST=kept.txt\r\nEXCLUDELIST=" +
                                   screen + ".EXCLUDELIST\r\n");
}

}  // namespace
