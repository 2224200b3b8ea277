// The user list file and the lists gathered from folders and small files.
#include "frontend/lists/user_list.h"

#include "frontend/lists/lists_services.h"
#include "tests/lists/list_test_util.h"

namespace {

using Names = std::vector<std::string>;

class UserListTest : public ListFolderTest {};

TEST_F(UserListTest, WrittenListReadsBackIntoTheSameEntries) {
  FrontEndConfig.MULTIEXTENSION = "YES";
  GameListStore.UserNames.Assign({"pacman", "Galaga", "noext"});
  GameListStore.UserExtensions.Assign({"zip", "7z", ""});
  // The dot is written even when the extension is empty, so "noext" becomes "noext." and reads
  // back as a name with an empty extension.
  WriteRomFileList("Test.LIST.CFG.FAVORITES");
  EXPECT_EQ(Read("Test.LIST.CFG.FAVORITES"), "pacman.zip\r\nGalaga.7z\r\nnoext.\r\n");

  // Clears memory so that the entries compared below can only come from the file.
  GameListStore = GameListStoreRecord{};
  // Unlike the names of a game list, those of a user list keep their case: "Galaga" stays as
  // written.
  BuildUserList("Test.LIST.CFG.FAVORITES");
  EXPECT_EQ(Entries(GameListStore.UserNames), (Names{"pacman", "Galaga", "noext"}));
  EXPECT_EQ(Entries(GameListStore.UserExtensions), (Names{"zip", "7z", ""}));

  FrontEndConfig.MULTIEXTENSION = "NO";  // every line carries ROMEXTENSION
  FrontEndConfig.ROMEXTENSION = "ZIP";
  // UserExtensions still holds zip, 7z and "" from the file, but is ignored in this mode.
  WriteRomFileList("Test.LIST.CFG.FAVORITES");
  EXPECT_EQ(Read("Test.LIST.CFG.FAVORITES"), "pacman.ZIP\r\nGalaga.ZIP\r\nnoext.ZIP\r\n");
}

TEST_F(UserListTest, EmptyAndMissingUserLists) {
  GameListStore.UserNames.Assign({"kept"});
  BuildUserList("absent.FAVORITES");
  EXPECT_EQ(Entries(GameListStore.UserNames), (Names{"kept"}));
  // An empty file replaces the old entries with one message row and no extension, whereas an
  // absent file changed nothing.
  BuildUserList(Write("Empty.FAVORITES", ""));
  EXPECT_EQ(Entries(GameListStore.UserNames), (Names{"NO ROMS IN USER LIST!"}));
  EXPECT_TRUE(GameListStore.UserExtensions.empty());
  // A file in a folder that does not exist cannot be written; memory keeps the list.
  WriteRomFileList("nofolder/x.FAVORITES");
  EXPECT_EQ(Entries(GameListStore.UserNames), (Names{"NO ROMS IN USER LIST!"}));
}

TEST_F(UserListTest, FolderScansFillTheirLists) {
  Write("b.cfg", "");
  Write("A.CFG", "");
  Write("x.dat", "");
  Write("PlugNPlay/mod.pnp", "");
  Write("saver/one.PNG", "");
  Write("saver/two.png", "");
  Write("videos/clip.avi", "");
  // This folder setting ends with a backslash and the video folder below does not; both forms must
  // work.
  FrontEndConfig.SCREENSAVERDIR = "saver\\";
  FrontEndConfig.SCREENSAVEREXTENSION = "png";
  FrontEndConfig.SCREENSAVERVIDEODIR = "videos";

  ScanConfigFolder();
  ScanDatFolder();
  // Config and dat entries lose their extension, while the picture and video entries below keep
  // theirs. Extensions match in either case, as with A.CFG and one.PNG.
  EXPECT_EQ(Entries(GameListStore.ConfigFileNames), (Names{"A", "b"}));
  EXPECT_EQ(Entries(GameListStore.DatFileNames), (Names{"x"}));
  // Fills GameNames, the shown list itself, and returns whether anything was found. On false the
  // previous list stays, as checked further down.
  EXPECT_TRUE(ScanPlugAndPlayFolder());
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"mod"}));
  LoadSaverPictures();
  EXPECT_EQ(Entries(GameListStore.SaverPictures), (Names{"one.PNG", "two.png"}));
  ScanAviFolder();
  EXPECT_EQ(Entries(GameListStore.SaverVideos), (Names{"clip.avi"}));

  // Nothing found: ".cfg" and ".dat" lists are emptied, the others keep their content.
  std::filesystem::remove_all("saver");
  std::filesystem::remove_all("videos");
  std::filesystem::remove_all("PlugNPlay");
  for (const char* f : {"b.cfg", "A.CFG", "x.dat"}) std::filesystem::remove(f);
  ScanConfigFolder();
  ScanDatFolder();
  EXPECT_TRUE(GameListStore.ConfigFileNames.empty());
  EXPECT_TRUE(GameListStore.DatFileNames.empty());
  EXPECT_FALSE(ScanPlugAndPlayFolder());
  EXPECT_EQ(Entries(GameListStore.GameNames), (Names{"mod"}));
  // Called directly here, it follows the same rule: with the folder gone, the old pictures remain.
  BuildScreenSaverPictureList();
  EXPECT_EQ(Entries(GameListStore.SaverPictures), (Names{"one.PNG", "two.png"}));
  ScanAviFolder();
  EXPECT_EQ(Entries(GameListStore.SaverVideos), (Names{"clip.avi"}));

  // Screen-saver pictures from the snapshot folder.
  Write("snaps/s.png", "");
  FrontEndConfig.SCREENSAVERSNAP = "YES";
  FrontEndConfig.SNAPDIR = "snaps\\";
  FrontEndConfig.SNAPEXTENSION = "PNG";
  // With SCREENSAVERSNAP "YES" the folder and extension come from SNAPDIR and SNAPEXTENSION, and
  // the result replaces the two old pictures.
  LoadSaverPictures();
  EXPECT_EQ(Entries(GameListStore.SaverPictures), (Names{"s.png"}));
}

TEST_F(UserListTest, VerticalListIsUpperCased) {
  FrontEndConfig.METADATADIR = "meta\\";
  GameListStore.VerticalGames.Assign({"kept"});
  // The file does not exist yet, so the earlier entry must survive; the next load then replaces
  // it.
  LoadVerticalList();
  EXPECT_EQ(Entries(GameListStore.VerticalGames), (Names{"kept"}));
  // The byte E9 is a small e with acute accent in Windows-1252 and must become C9, its capital.
  // Upper-casing only A to Z would leave it unchanged.
  Write("meta/VERTICAL_LIST.txt", "1942\r\ngalaga\r\nMixed\xe9\r\n");
  LoadVerticalList();
  EXPECT_EQ(Entries(GameListStore.VerticalGames), (Names{"1942", "GALAGA", "MIXED\xc9"}));
}

}  // namespace
