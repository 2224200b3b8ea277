// PictureList and MarqueeList: captured frames with a missing picture (fallback picture and
// name), turned columns, the preload window, spacing, alphas, free rows, the video.
#include "frontend/display/marquee_list.h"

#include <set>

#include "tests/widgets/widget_test_support.h"

namespace {

using namespace widget_test;

// About two thirds of full level in each channel of a 5-6-5 pixel (31, 63, 31). This takes in the
// softened edges of white text but leaves out the grey fallback picture.
bool IsWhitish(uint16_t p) { return RedOf(p) > 20 && GreenOf(p) > 40 && BlueOf(p) > 20; }

class PictureListFrames : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    std::filesystem::create_directories(dir_ / "marquees");
  }
  // Ends in a slash because file names are appended to it directly.
  std::string Pictures() const { return Folder() + "marquees/"; }
  std::string WritePictureFile(const std::string& name, uint16_t colour) {
    return WriteSolid("marquees/" + name, 40, 10, colour);
  }
  // Copies the keys into a set, so that the comparison with KeyRange does not depend on the
  // cache's own order.
  static std::set<std::string> CachedKeys(const PictureList& list) {
    std::set<std::string> keys;
    for (const auto& [key, sprite] : list.PreloadCache) keys.insert(key);
    return keys;
  }
  // Both ends are included: KeyRange(0, 19) holds 20 keys.
  static std::set<std::string> KeyRange(int first, int last) {
    std::set<std::string> keys;
    for (int i = first; i <= last; ++i) keys.insert("k" + std::to_string(i));
    return keys;
  }
  // No picture files are written for these names, so the tests using them also show that an item
  // gets its cache entry when its picture cannot be found.
  static void AddNumbered(PictureList& list, int n) {
    for (int i = 0; i < n; ++i) list.AddItem("k" + std::to_string(i), "Game " + std::to_string(i));
  }
};

TEST_F(PictureListFrames, MarqueeRowsWithAMissingPictureShowTheFallbackWithTheGamesName) {
  WritePictureFile("a.png", kBlue);
  WritePictureFile("c.png", kRed);
  const std::string fallback = WriteSolid("nomarquee.png", 160, 40, kGrey);
  MarqueeList list;
  list.SetMode(1);
  // 150 / 3 gives pictures 50 high. The spacing is added to the pitch, so the rows start at 20, 80
  // and 140 and the last one ends at 190, below the configured 170.
  list.Configure(&engine_, 20, 20, 200, 150, 3, true);
  list.RowSpacing = 10;
  list.SetAlpha(255, 255);
  list.SetSelectionImage(WriteFrame("selection.png", 20, 20, 2, kGreen), kKey, "");
  list.SetSelection(0);
  list.MissingTextColour = 0xFFFFFF;
  list.AddItem("a.png", "Alpha");
  list.AddItem("b.png", "Bobble");
  list.AddItem("c.png", "Cherry");
  list.Preload(Pictures(), 0, 20, Folder(), "nomarquee.png");
  // Counted before the cache is indexed: operator[] would insert an empty pointer for an absent
  // key, and the next line would dereference it.
  ASSERT_EQ(list.PreloadCache.count("b.png"), 1u);
  EXPECT_EQ(list.PreloadCache["b.png"]->Name, fallback);
  EXPECT_FALSE(list.PreloadCache["b.png"]->IsLoadFailed());

  list.Draw(Pictures(), Folder());
  const video::Frame& f = Capture("marquee_missing_picture");
  // Rows 60 apart (height 50 plus the spacing 10), pictures 50 high.
  EXPECT_EQ(f.At(100, 50), kBlue);
  EXPECT_EQ(f.At(100, 60), kBlue);
  EXPECT_EQ(f.At(100, 75), kBlack);
  EXPECT_EQ(f.At(100, 150), kRed);
  EXPECT_EQ(f.At(219, 189), kRed);
  EXPECT_EQ(f.At(220, 150), kBlack);
  EXPECT_EQ(f.At(100, 190), kBlack);
  // The missing game: the fallback picture with its name in the middle, not at the sides.
  EXPECT_EQ(f.At(22, 82), kGrey);
  EXPECT_EQ(f.At(217, 127), kGrey);
  EXPECT_GT(Count(f, 45, 80, 195, 130, IsWhitish), 100);
  EXPECT_EQ(Count(f, 20, 80, 40, 130, IsWhitish), 0);
  EXPECT_EQ(Count(f, 200, 80, 220, 130, IsWhitish), 0);
  // The selection frame on row 0: (20, 20 - 5, 200, 60), its keyed inside shows the picture.
  EXPECT_EQ(f.At(20, 15), kGreen);
  EXPECT_EQ(f.At(219, 74), kGreen);
  EXPECT_EQ(f.At(20, 14), kBlack);
  // The 2-pixel border of the 20 by 20 frame is stretched to 200 by 60, so it is 20 wide at the
  // sides and 6 high at top and bottom. From y = 15 it ends at 20, and y = 25 shows the picture.
  EXPECT_EQ(f.At(100, 25), kBlue);

  // Without the missing-text option the fallback stays plain.
  engine_.ClearBackSurface(0);
  list.DrawMissingText = false;
  // Preloaded again after the option changes, so the check does not depend on entries made while
  // names were still wanted.
  list.Preload(Pictures(), 0, 20, Folder(), "nomarquee.png");
  list.Draw(Pictures(), Folder());
  // Every pixel of row 1 must be grey; the selection frame ends at y = 74 and does not reach it.
  EXPECT_EQ(CountColour(Capture("marquee_missing_no_text"), 20, 80, 220, 130, kGrey), 200 * 50);
}

TEST_F(PictureListFrames, ColumnsFromTheLeftTurnThePicturesAndFallBackToMissingMarquee) {
  // a.png: left half blue, right half red; turned counter-clockwise its right half is on top.
  WritePicture("marquees/a.png", 20, 10, [](int x, int) { return x < 10 ? kBlue : kRed; });
  WriteSolid("MissingMarquee.png", 160, 40, kGrey);
  MarqueeList list;
  list.SetMode(3);
  // 240 / 3 = 80 is the pitch, and with false the spacing comes off the picture: 80 - 10 = 70
  // wide. Column 1 therefore covers x from 100 to 169.
  list.Configure(&engine_, 20, 20, 240, 180, 3, false);
  list.RowSpacing = 10;
  list.SetSelectionImage(WriteFrame("selection.png", 20, 20, 2, kGreen), kKey, "");
  list.SetSelection(1);
  list.AddItem("a.png", "Alpha");
  list.AddItem("b.png", "Bobble");
  list.Draw(Pictures(), Folder());  // nothing preloaded yet: the draw loads the window
  // No fallback name was given to the list, so this is the one it uses by default.
  EXPECT_EQ(list.PreloadCache["b.png"]->Name, Folder() + "MissingMarquee.png");
  const video::Frame& f = Capture("marquee_columns");
  // Columns 80 apart, 70 wide, 180 high.
  EXPECT_EQ(f.At(50, 40), kRed);
  EXPECT_EQ(f.At(50, 180), kBlue);
  EXPECT_EQ(f.At(89, 199), kBlue);
  EXPECT_EQ(f.At(90, 100), kBlack);
  // Far below the column's 70 * 180 = 12600 pixels, because the selection border and the name
  // cover part of the grey.
  EXPECT_GT(CountColour(f, 100, 20, 170, 200, kGrey), 1000);  // the fallback, with its name
  EXPECT_GT(Count(f, 100, 20, 170, 200, IsWhitish), 20);
  // The selection picture over the selected column, drawn after the columns.
  EXPECT_EQ(f.At(100, 20), kGreen);
  EXPECT_EQ(f.At(169, 199), kGreen);
  EXPECT_EQ(f.At(170, 100), kBlack);
}

TEST_F(PictureListFrames, ThePreloadWindowFollowsTheFirstMissingItem) {
  MarqueeList list;
  list.SetMode(1);
  list.Configure(&engine_, 0, 0, 100, 100, 5, true);
  AddNumbered(list, 100);
  list.Preload(Pictures(), 0, 20, "", "");
  EXPECT_EQ(CachedKeys(list), KeyRange(0, 19));
  list.FirstShown = 35;
  list.Draw(Pictures(), "");
  // Item 35 was not cached, so the draw loads 20 entries starting half a window before it: 35 - 10
  // = 25, up to 44.
  EXPECT_EQ(CachedKeys(list), KeyRange(25, 44));
  EXPECT_EQ(list.PreloadCount, 20);

  MarqueeList fresh;
  fresh.SetMode(1);
  fresh.Configure(&engine_, 0, 0, 100, 100, 1, true);
  AddNumbered(fresh, 100);
  // Set by hand because Preload is not called on this list; its first draw builds the window.
  fresh.PreloadCount = 20;
  fresh.FirstShown = 5;
  fresh.Draw(Pictures(), "");
  // Half a window before item 5 would be -5, which is held at 0.
  EXPECT_EQ(CachedKeys(fresh), KeyRange(0, 19));
}

TEST_F(PictureListFrames, ThePreloadWindowIsNeverSmallerThanTheVisibleRows) {
  MarqueeList list;
  list.SetMode(1);
  list.Configure(&engine_, 0, 0, 100, 240, 30, true);
  AddNumbered(list, 100);
  list.Preload(Pictures(), 0, 20, "", "");
  // 20 were asked for, but 30 rows are visible, so the count is raised to 30.
  EXPECT_EQ(list.PreloadCount, 30);
  EXPECT_EQ(CachedKeys(list), KeyRange(0, 29));
  // The sprite's address stands for the cache entry: a reload in each frame would put new sprites
  // in its place.
  const Sprite* first = list.PreloadCache["k0"].get();
  for (int frame = 0; frame < 3; ++frame) list.Draw(Pictures(), "");
  EXPECT_EQ(list.PreloadCache["k0"].get(), first);  // no reload between frames
  // Scrolled by one: one reload, then the window holds every visible row again.
  list.FirstShown = 1;
  list.Draw(Pictures(), "");
  const Sprite* moved = list.PreloadCache["k1"].get();
  list.Draw(Pictures(), "");
  EXPECT_EQ(list.PreloadCache["k1"].get(), moved);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(list.PreloadCache.count("k" + std::to_string(i)), 1u) << i;
}

TEST_F(PictureListFrames, SpacingIsAddedToThePitchOrTakenFromThePicture) {
  for (bool addSpacing : {false, true}) {
    SCOPED_TRACE(addSpacing);
    MarqueeList list;
    list.SetMode(1);
    list.Configure(&engine_, 0, 0, 100, 300, 5, addSpacing);
    list.RowSpacing = 10;
    AddNumbered(list, 5);
    list.Draw(Pictures(), "");
    const Sprite& row1 = *list.PreloadCache["k1"];
    const Sprite& row2 = *list.PreloadCache["k2"];
    // 300 / 5 = 60 per row. Added spacing gives a pitch of 70 with pictures 60 high; otherwise the
    // pitch stays 60 and the pictures shrink to 50. Both are read from the sprites after the draw,
    // so no frame is captured.
    EXPECT_EQ(row2.PosY - row1.PosY, addSpacing ? 70 : 60);
    EXPECT_EQ(row1.ShownHeight, addSpacing ? 60 : 50);
  }
}

TEST_F(PictureListFrames, ItemAlphasBlendInEveryModeAndPerRowWithDefinitions) {
  WritePictureFile("a.png", kBlue);
  WritePictureFile("b.png", kBlue);
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    engine_.ClearBackSurface(0);
    MarqueeList list;
    list.SetMode(mode);
    list.Configure(&engine_, 0, 0, 200, 200, 2, true);
    list.SetAlpha(128, 255);
    // Row 5 is outside the two rows, so none is selected and both get the item alpha.
    list.SetSelection(5);
    list.AddItem("a.png", "A");
    list.AddItem("b.png", "B");
    list.Draw(Pictures(), "");
    const video::Frame& f = Capture("alpha");
    // 31 * 128 / 255 = 15. The two points lie on the diagonal, so they fall into different cells
    // whether the 200 by 200 area is split into rows or columns, from either side.
    EXPECT_NEAR(BlueOf(f.At(50, 50)), 15, 1);
    EXPECT_NEAR(BlueOf(f.At(150, 150)), 15, 1);
  }
  engine_.ClearBackSurface(0);
  MarqueeList list;
  list.SetMode(1);
  list.Configure(&engine_, 0, 0, 200, 200, 2, true);
  list.SetSelection(5);
  list.UseAlphaDefinitions = true;
  // Row 0 gets 255 and row 1 gets 128; the second group has no comma and still counts.
  list.ParseRowAlphas("255,0;128;");
  list.AddItem("a.png", "A");
  list.AddItem("b.png", "B");
  list.Draw(Pictures(), "");
  const video::Frame& f = Capture("alpha_definitions");
  EXPECT_EQ(f.At(50, 50), kBlue);
  // Row 1 covers y from 100 to 199, so this point shows the alpha of 128.
  EXPECT_NEAR(BlueOf(f.At(50, 150)), 15, 1);
}

TEST_F(PictureListFrames, FreeRowsUseTheirPositionsAndTheDrawsFallbackName) {
  WritePictureFile("a.png", kBlue);
  WriteSolid("free_missing.png", 16, 16, kGrey);
  MarqueeList list;
  list.SetMode(2);
  // The rectangle is empty on purpose: free rows take place and size from their definition alone.
  list.Configure(&engine_, 0, 0, 0, 0, 2, true);
  list.ParseRowPositions("10,10,50,20;100,150,80,40;");
  list.SelectionOffsetX = -2;
  list.SelectionOffsetY = -2;
  list.SelectionOffsetWidth = 4;
  list.SelectionOffsetHeight = 4;
  list.SetSelectionImage(WriteFrame("selection.png", 20, 20, 1, kGreen), kKey, "");
  list.SetSelection(1);
  // Keeps the name off the fallback picture, so its centre can be compared with plain grey.
  list.DrawMissingText = false;
  list.AddItem("a.png", "A");
  list.AddItem("gone.png", "Gone");
  list.DrawFree(Pictures(), Folder(), "free_missing.png");
  const video::Frame& f = Capture("picture_free_rows");
  EXPECT_EQ(f.At(10, 10), kBlue);
  // Last pixel of row 0: 10 + 50 - 1 and 10 + 20 - 1.
  EXPECT_EQ(f.At(59, 29), kBlue);
  EXPECT_EQ(f.At(60, 20), kBlack);
  EXPECT_EQ(f.At(140, 170), kGrey);
  // The offsets turn row 1's (100, 150, 80, 40) into (98, 148, 84, 44) for the selection, whose
  // last pixel is (181, 191).
  EXPECT_EQ(f.At(98, 148), kGreen);
  EXPECT_EQ(f.At(181, 191), kGreen);
  EXPECT_EQ(f.At(97, 170), kBlack);
}

TEST_F(PictureListFrames, NoModeOrNoRowsDrawNothing) {
  WritePictureFile("a.png", kBlue);
  struct Case {
    int mode, rows;
  } cases[] = {{0, 3}, {4, 3}, {1, 0}, {2, 0}, {3, 0}};
  for (const Case& c : cases) {
    // Mode and row count in one number: 43 is mode 4 with 3 rows.
    SCOPED_TRACE(c.mode * 10 + c.rows);
    engine_.ClearBackSurface(0);
    MarqueeList list;
    list.SetMode(c.mode);
    list.Configure(&engine_, 0, 0, 200, 200, c.rows, true);
    list.SetSelectionImage(WriteSolid("selection.png", 4, 4, kGreen), kKey, "");
    list.AddItem("a.png", "A");
    list.Draw(Pictures(), "");
    EXPECT_EQ(Count(Capture("nothing"), 0, 0, 320, 240, [](uint16_t p) { return p != 0; }), 0);
  }
}

TEST_F(PictureListFrames, SelectionVideoPlaysInsideTheSelectionPicture) {
  WritePictureFile("a.png", kBlue);
  MakeMedia("selection.avi", "-f lavfi -i color=c=yellow:s=32x32:r=25:d=1 -c:v mjpeg -q:v 2");
  MarqueeList list;
  list.SetMode(1);
  list.Configure(&engine_, 0, 0, 200, 100, 2, false);
  // Takes the folder, not the file; selection.avi is found in it.
  list.SetSelectionVideo(Folder());
  EXPECT_TRUE(list.SelectionVideoOpen);
  list.SetSelectionImage(WriteSolid("selection.png", 8, 8, kGreen), kKey, "");
  list.AddItem("a.png", "A");
  list.Draw(Pictures(), "");
  // The middle of row 0, which is the selected row although SetSelection is not called.
  const uint16_t p = Capture("picture_selection_video").At(100, 25);
  // Yellow is the only source of red here, as the selection picture is green and the item blue.
  // The limits are loose because the video is compressed with loss.
  EXPECT_GT(RedOf(p), 25);
  EXPECT_GT(GreenOf(p), 55);
  EXPECT_LT(BlueOf(p), 8);
}

TEST(PictureList, CurrentItemIsEmptyOutsideTheList) {
  MarqueeList list;
  list.Configure(nullptr, 0, 0, 10, 10, 5, false);
  EXPECT_EQ(list.GetCurrentName(), "");
  list.AddItem("a.png", "Alpha");
  list.AddItem("b.png", "Beta");
  list.SetSelection(1);
  EXPECT_EQ(list.GetCurrentName(), "b.png");
  EXPECT_EQ(list.GetCurrentText(), "Beta");
  list.SetSelection(2);
  // Index 2 equals the count. Unlike GameListView, which gives the first item's text there, this
  // list gives an empty one.
  EXPECT_EQ(list.GetCurrentName(), "");
  EXPECT_EQ(list.GetCurrentText(), "");
  list.FixedSelection = true;
  list.SetSelection(1);  // stored also with a fixed selection
  EXPECT_EQ(list.GetSelection(), 1);
  // Row 1 is fixed, so FirstShown goes from 0 to -1, which puts item 0 on that row; the second
  // call has nothing left to scroll to.
  EXPECT_EQ(list.SelectPrevious(), -1);  // the list scrolls, down to -row
  EXPECT_EQ(list.SelectPrevious(), -1);
  list.ClearItems();
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
