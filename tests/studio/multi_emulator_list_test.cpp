// The multi-emulator list editor: the games of an origin screen, their titles, the entries
// and the bytes of ".MULTILIST".
#include "studio/model/multi_emulator_list.h"

#include <gtest/gtest.h>

#include "studio/model/file_error.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::WriteBytes;
using Names = std::vector<std::string>;

// "Multi.LIST.CFG" gathers games of "Nes.LIST.CFG", whose ROMDIR "roms" is relative.
struct MultiSetup : ListEditorFolders {
  explicit MultiSetup(const std::string& name) : ListEditorFolders(name) {
    AddRoms({"zelda.nes", "Mario.nes", "tetris", "sub/hidden.nes"});
    WriteScreen("Nes.LIST.CFG", "ROMDIR= roms \r\nMAMEEXE=fceux\r\n");
    WriteScreen("Nes.LIST.CFG.DICO", "Name:   Description:\r\nzelda  \"The Legend of Zelda\" \r\n"
                                     "zelda  \"Second\"\r\nMario  \"Super Mario Bros.\"\r\n");
    editor.Setup("Multi.LIST.CFG", "Multi", Project(), studio.Path());
  }
  MultiEmulatorListEditor editor;
};

TEST(MultiEmulatorList, EntrySplitAndAbsolutePaths) {
  const MultiListEntry e = SplitMultiListEntry("Zelda (NES)[:]/p/Nes.LIST.CFG[/]futureuse[;] zelda.nes ");
  EXPECT_EQ(e.description, "Zelda (NES)");
  EXPECT_EQ(e.config, "/p/Nes.LIST.CFG");
  EXPECT_EQ(e.reserved, "futureuse");
  EXPECT_EQ(e.rom, "zelda.nes");
  const MultiListEntry none = SplitMultiListEntry("no separators");
  EXPECT_EQ(none.description + none.config + none.reserved + none.rom, "");
  for (const char* path : {"/roms", "\\roms", "C:\\roms", "d:roms"}) EXPECT_TRUE(IsAbsolutePathText(path)) << path;
  for (const char* path : {"roms", "roms/nes", ".\\roms", "", "1:"}) EXPECT_FALSE(IsAbsolutePathText(path)) << path;
}

TEST(MultiEmulatorList, GamesOfTheOriginBecomeEntriesWithTheirTitles) {
  MultiSetup s("multi_add");
  s.editor.Show();
  EXPECT_TRUE(s.editor.Entries().empty());
  const std::string origin = s.Screen("Nes.LIST.CFG");
  s.editor.ChooseOrigin(origin);
  // The relative ROMDIR is taken under the studio folder; sub-folders are left out.
  EXPECT_EQ(s.editor.Available(), (Names{"Mario.nes", "tetris", "zelda.nes"}));
  EXPECT_TRUE(s.editor.TransfersShown());
  EXPECT_EQ(s.editor.LookupTitle("zelda"), "The Legend of Zelda");
  EXPECT_EQ(s.editor.LookupTitle("mario"), "mario");
  EXPECT_EQ(s.editor.LookupTitle(""), "");  // the header line names no game

  s.editor.AddOne(2);
  s.editor.AddOne(2);  // once only
  s.editor.AddSmartText = true;
  s.editor.SmartText = "NES";
  s.editor.AddAll();
  const std::string tail = "[:]" + origin + "[/]futureuse[;]";
  EXPECT_EQ(s.editor.Entries(), (Names{"The Legend of Zelda" + tail + "zelda.nes",
                                       "Super Mario Bros.(NES)" + tail + "Mario.nes", "(NES)" + tail + "tetris",
                                       "The Legend of Zelda(NES)" + tail + "zelda.nes"}));
  s.editor.SetSorted(true);
  s.editor.SetDisplayName(0, "  (NES) Tetris ");
  // "[" sorts after "(": the title with the added text comes first.
  EXPECT_EQ(s.editor.Entries(), (Names{"(NES) Tetris" + tail + "tetris", "Super Mario Bros.(NES)" + tail + "Mario.nes",
                                       "The Legend of Zelda(NES)" + tail + "zelda.nes",
                                       "The Legend of Zelda" + tail + "zelda.nes"}));
  s.editor.RemoveRows({1, 3});
  s.editor.Write();
  const std::string screen = s.Screen("Multi.LIST.CFG");
  EXPECT_EQ(ReadBytes(screen + ".MULTILIST"),
            "(NES) Tetris" + tail + "tetris\r\nThe Legend of Zelda(NES)" + tail + "zelda.nes\r\n");
  EXPECT_EQ(ReadBytes(screen), "GAMELIST=" + screen + ".MULTILIST\r\nUseGameList=NO\r\nUseEnhanceList=YES\r\n");

  // Shown again (sorted still chosen) the entries come back from the file; "<<" empties them.
  s.editor.Show();
  EXPECT_EQ(s.editor.Entries().size(), 2u);
  s.editor.RemoveAll();
  EXPECT_TRUE(s.editor.Entries().empty());
}

TEST(MultiEmulatorList, OriginWithAGameListAndTheFullListTitles) {
  MultiSetup s("multi_gamelist");
  WriteBytes(s.studio / "metadata/FullList.Txt", "Name:     Description:\r\npong  \"Pong (Rev E)\"\r\n");
  WriteBytes(s.Project() + "/arcade.txt", "pong.zip\r\n");
  s.WriteScreen("Arcade.LIST.CFG", "UseGameList= YES\r\nGAMELIST=" + s.Project() + "/arcade.txt\r\n");
  s.editor.ChooseOrigin(s.Screen("Arcade.LIST.CFG"));
  EXPECT_EQ(s.editor.Available(), (Names{"pong.zip"}));
  EXPECT_EQ(s.editor.LookupTitle("pong"), "Pong (Rev E)");
  // A list file that is gone: the error, and the games stay.
  s.WriteScreen("Empty.LIST.CFG", "UseGameList=YES\r\nGAMELIST=" + s.Project() + "/gone.txt\r\n");
  EXPECT_THROW(s.editor.ChooseOrigin(s.Screen("Empty.LIST.CFG")), FileError);
  EXPECT_EQ(s.editor.Available(), (Names{"pong.zip"}));
  // A missing origin only changes the field.
  s.editor.ChooseOrigin(s.Screen("None.LIST.CFG"));
  EXPECT_EQ(s.editor.Origin(), s.Screen("None.LIST.CFG"));
  EXPECT_EQ(s.editor.Available(), (Names{"pong.zip"}));
  // An empty game list hides the transfers.
  WriteBytes(s.Project() + "/empty.txt", "");
  s.WriteScreen("Empty.LIST.CFG", "UseGameList=YES\r\nGAMELIST=" + s.Project() + "/empty.txt\r\n");
  s.editor.ChooseOrigin(s.Screen("Empty.LIST.CFG"));
  EXPECT_FALSE(s.editor.TransfersShown());
}

}  // namespace
