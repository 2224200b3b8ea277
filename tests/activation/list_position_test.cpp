// The list position files and SaveListPos / LoadListPos.
#include "activation_fixture.h"

#include <climits>

namespace {

// The main list with `count` items, at row `row` of first item `first`.
void FillTextList(int32_t count, int32_t first, int32_t row) {
  // Starts from an empty list, so each call gives exactly `count` items. The current item is first
  // + row: (20, 5, 2) selects item 7.
  MainListClear(false);
  for (int32_t i = 0; i < count; ++i) MainListAddItem(false, "g" + std::to_string(i) + ".png", "G");
  MainListSetFirstShown(false, first);
  MainListSelectRow(false, row);
}

}  // namespace

TEST(ListPositionFormat, TenLittleEndianBytes) {
  const ListPosition p{0x01020304, -1, 2};
  // The row takes four bytes, the offset four and the orientation two, low byte first. So
  // 0x01020304 is stored as 04 03 02 01 and -1 as four ff bytes.
  const std::string bytes = EncodeListPosition(p);
  // The length is given because the data ends in a zero byte, at which a plain C string would
  // stop.
  EXPECT_EQ(bytes, std::string("\x04\x03\x02\x01\xff\xff\xff\xff\x02\x00", 10));
  ListPosition back;
  ASSERT_TRUE(DecodeListPosition(bytes, back));
  EXPECT_EQ(back.Row, p.Row);
  EXPECT_EQ(back.Offset, p.Offset);
  EXPECT_EQ(back.Orientation, 2);
  for (size_t size : {0u, 9u, 11u}) {
    // A refused decode must leave the output alone, so callers keep the values they had.
    ListPosition untouched{7, 8, 9};
    EXPECT_FALSE(DecodeListPosition(std::string(size, '\0'), untouched)) << size;
    EXPECT_EQ(untouched.Row, 7);
  }
}

TEST_F(ActivationTest, SaveWritesTheFileWholeAndTheFavouritesFileApart) {
  // NOWRITE "NO" lets the position go to disk; with "YES" it stays in memory only.
  FrontEndConfig.NOWRITE = "NO";
  FrontEndConfig.LAYOUTORIENTATION = 3;
  TextListActive = 1;
  FillTextList(20, 5, 2);
  SaveListPosition("Games.cfg.mem");
  EXPECT_EQ(Read("Games.cfg.mem"), EncodeListPosition({2, 5, 3}));

  // From here the save adds ".fav" to the name it is given, so the main list's file must keep {2,
  // 5, 3}.
  FavoritesShown = 1;
  FillTextList(20, 1, 1);
  SaveListPosition("Games.cfg.mem");
  EXPECT_EQ(Read("Games.cfg.mem.fav"), EncodeListPosition({1, 1, 3}));
  EXPECT_EQ(Read("Games.cfg.mem"), EncodeListPosition({2, 5, 3}));
  for (const auto& entry : std::filesystem::directory_iterator(root()))  // no temporary left
    EXPECT_EQ(entry.path().filename().string().rfind("Games.cfg.mem", 0), 0u) << entry.path();

  ActiveScreenFile = "Games.cfg";
  // Back to the top, so the positions checked next can come only from the load.
  FillTextList(20, 0, 0);
  LoadListPosition();  // the favourites file while the user list is shown
  EXPECT_EQ(MainListFirstShown(false), 1);
  FavoritesShown = 0;
  LoadListPosition();
  EXPECT_EQ(MainListFirstShown(false), 5);
  EXPECT_EQ(MainListSelectedRow(false), 2);
}

TEST_F(ActivationTest, WithoutNoWriteNoFileAndTheMemoryCopyServes) {
  FrontEndConfig.NOWRITE = "YES";
  ActiveScreenFile = "Games.cfg";
  FillTextList(20, 4, 3);
  SaveListPosition("Games.cfg.mem");
  EXPECT_FALSE(Exists("Games.cfg.mem"));
  // Another screen without a position file is now active, yet it gets first item 4 and row 3: the
  // memory copy is not tied to the screen that saved it.
  ActiveScreenFile = "Other.cfg";
  FillTextList(20, 0, 0);
  LoadListPosition();
  EXPECT_EQ(MainListFirstShown(false), 4);
  EXPECT_EQ(MainListSelectedRow(false), 3);
}

// Damaged files: never a crash, the list keeps its place or starts at its top.
TEST_F(ActivationTest, DamagedPositionFilesAreIgnored) {
  FrontEndConfig.NOWRITE = "NO";
  ActiveScreenFile = "Games.cfg";
  struct Case {
    const char* what;
    std::string bytes;
    bool problem;          // "Problem with .mem file" and the list left as it was
    // Not used when `problem` is set; those cases are checked against the starting place, 9 and 4.
    int32_t first, row;    // otherwise the place the list ends at
  };
  // The list has 20 items. {3, 10} means item 13 and is taken; {5, 18} means item 23, so the first
  // item stays 9 and the row goes to 0. INT_MAX twice would wrap to -2 in a 32-bit sum and pass a
  // plain "below 20" test.
  const Case cases[] = {
      {"empty", "", true, 0, 0},
      {"short", std::string("\x01\x00\x00\x00\x02", 5), true, 0, 0},
      {"long", EncodeListPosition({1, 2, 1}) + "x", true, 0, 0},
      {"negative", EncodeListPosition({-3, -7, 1}), false, 0, 0},
      {"beyond the list", EncodeListPosition({5, 18, 1}), false, 9, 0},
      {"would wrap", EncodeListPosition({INT_MAX, INT_MAX, 1}), false, 9, 0},
      {"fits", EncodeListPosition({3, 10, 1}), false, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("Games.cfg.mem", c.bytes);
    // Each case starts from first item 9 and row 4, so an untouched list can be told from one
    // reset to its top.
    FillTextList(20, 9, 4);
    MarkLog();
    LoadListPosition();
    const bool logged = LogSince().find("Problem with .mem file") != std::string::npos;
    EXPECT_EQ(logged, c.problem);
    if (c.problem) {
      EXPECT_EQ(MainListFirstShown(false), 9);
      EXPECT_EQ(MainListSelectedRow(false), 4);
    } else {
      EXPECT_EQ(MainListFirstShown(false), c.first);
      EXPECT_EQ(MainListSelectedRow(false), c.row);
    }
  }
}

TEST_F(ActivationTest, FixedSelectionKeepsItsRow) {
  FrontEndConfig.NOWRITE = "NO";
  ActiveScreenFile = "Games.cfg";
  // Offset 3 is applied, but the saved row 6 is dropped and the selection stays at row 2.
  Write("Games.cfg.mem", EncodeListPosition({6, 3, 1}));
  FillTextList(20, 0, 2);
  MainListSetFixedSelection(false, true);
  LoadListPosition();
  EXPECT_EQ(MainListFirstShown(false), 3);
  EXPECT_EQ(MainListSelectedRow(false), 2);
}

// The load after activation reads the same file; a damaged one gives the top of the list.
TEST_F(ActivationTest, DamagedFileAtScreenLoadStartsAtTheTop) {
  WriteScreen("Games.cfg", "games");
  WriteLayout("games", {"listtxt"});
  AddRoms("games", {"a.zip", "b.zip", "c.zip"});
  // Seven bytes instead of ten, so the size check refuses it.
  Write("Games.cfg.mem", "garbage");
  ASSERT_EQ(Enter("Games.cfg"), 1);
  // One message for each of the two loads in an activation. The list is still filled; only the
  // position is lost.
  EXPECT_TRUE(LogHasInOrder({"Problem with .mem file", "Problem with .mem file"}));
  EXPECT_EQ(MainListCount(false), 3);
  EXPECT_EQ(MainListFirstShown(false), 0);
}
