// Game lists built from the ROM folder.
#include "frontend/lists/rom_folder_scan.h"

#include "tests/lists/list_test_util.h"

#include "frontend/display/display_engine.h"
#include "platform/video/display.h"

namespace {

using Names = std::vector<std::string>;

// The progress screen is drawn on the headless display, on the virtual clock (which stands
// still while a scan runs).
const bool kHeadless = [] {
  setenv("OMBRIX_VIDEO", "headless", 1);
  setenv("OMBRIX_CLOCK", "virtual", 1);
  return true;
}();

class RomFolderScanTest : public ListFolderTest {};

TEST_F(RomFolderScanTest, SingleExtensionScansInTheirThreeOrders) {
  AddRoms({"MyGame.ZIP", "b.zip", "A.zip", "c.7z", "a.b.zip", "ab.zip"});
  LoadTitles({{"MYGAME", "Zed"}, {"B", "10 Yard"}});
  GameListStore.GameExtensions.Add("kept");

  BuildListSingleExt();  // folder order: upper-cased names
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a.b", "a", "ab", "b", "mygame"}));
  BuildListSortedSingleExt();  // bytes: "a" before "a.b"
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"a", "a.b", "ab", "b", "mygame"}));
  // Titles: "10 YARD" (b) first, then names without titles ("A" for a.b and a, "AB"), then
  // "ZED"; equal titles ("A" twice): the later game first.
  BuildListByTitleSingleExt();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"b", "a", "a.b", "ab", "mygame"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"kept"}));
  EXPECT_EQ(ListEmpty, 0);
}

TEST_F(RomFolderScanTest, MultiExtensionScansKeepExtensionsAtTheSameIndex) {
  AddRoms({"pong.ZIP", "pong.7Z", "alpha.7z", "zeta.zip", "other.rar"});
  FrontEndConfig.MULTIEXTENSION = "YES";
  FrontEndConfig.EXT = {"zip", "7z"};

  BuildListMultiExt();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"pong", "zeta", "alpha", "pong"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"ZIP", "zip", "7z", "7Z"}));
  // Sorted: of the two pongs the one found later (7Z) stands first.
  BuildListSortedMultiExt();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"alpha", "pong", "pong", "zeta"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"7z", "7Z", "ZIP", "zip"}));
  LoadTitles({{"ZETA", "1942"}});
  BuildListByTitleMultiExt();
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"zeta", "alpha", "pong", "pong"}));
  EXPECT_EQ(Entries(GameListStore.GameExtensions), (Names{"zip", "7z", "7Z", "ZIP"}));
}

TEST_F(RomFolderScanTest, NothingFoundLeavesTheSingleExtensionListAlone) {
  GameListStore.GameNames.Add("NO ROMS FOUND!");
  GameListStore.GameNames.Add("Extension:.ZIP");
  const Names before = Entries(GameListStore.GameNames);
  for (auto scan : {BuildListSingleExt, BuildListSortedSingleExt, BuildListByTitleSingleExt}) {
    scan();
    EXPECT_EQ(Entries(GameListStore.GameNames), before);
  }
  FrontEndConfig.ROMDIR = RomDir() + "missing/";
  BuildListSortedSingleExt();
  EXPECT_EQ(Entries(GameListStore.GameNames), before);
  // The multi-extension forms empty their lists first.
  FrontEndConfig.EXT = {"zip"};
  BuildListMultiExt();
  EXPECT_TRUE(GameListStore.GameNames.empty());
}

TEST_F(RomFolderScanTest, FirstUseProgressCountMovesOnDuringALongScan) {
  std::vector<std::string> roms;
  for (int i = 0; i < 2500; ++i) roms.push_back("game" + std::to_string(i) + ".zip");
  AddRoms(roms);
  auto& d = DisplayEngine;
  d.UseFlipChain = false;
  FrontEndConfig.LayoutWidth = 320;  // the notice is presented at the layout's size
  FrontEndConfig.LayoutHeight = 240;
  d.SetPresentSize(320, 240);
  ASSERT_TRUE(d.InitDirectDraw(320, 240, 16, 0x0C));
  BuildNoticeShown = 1;
  const uint64_t before = ombrix::video::GetDisplay().PresentedFrameCount();
  BuildListSingleExt();
  // "Processing Game # :" shown for the first file and again at least every 1000 files.
  EXPECT_GE(ombrix::video::GetDisplay().PresentedFrameCount() - before, 3u);
  EXPECT_EQ(GameListStore.GameNames.Count(), 2500);
  d.ReleaseSurfaces();
}

TEST_F(RomFolderScanTest, FindRomFileNameGivesTheCaseOnDisk) {
  AddRoms({"MyGame.ZIP", "noext"});
  EXPECT_EQ(FindRomFileName("mygame"), "MyGame");
  EXPECT_EQ(FindRomFileName("NOEXT"), "noext");
  EXPECT_EQ(FindRomFileName("absent"), "absent");
}

TEST(RomNameParts, SplitAtTheLastDot) {
  EXPECT_EQ(NamePart("a.b.zip"), "a.b");
  EXPECT_EQ(ExtensionPart("a.b.zip", "x"), "zip");
  EXPECT_EQ(NamePart("noext"), "noext");
  EXPECT_EQ(ExtensionPart("noext", "noext"), "noext");
  EXPECT_EQ(NamePart(".zip"), "");
}

}  // namespace
