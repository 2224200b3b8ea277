// TextListView: spaced and free rows with offsets and spacing, fixed selection, drawing
// order, smart text, font definitions, rows past the tables, the selection video.
#include "frontend/display/text_list_view.h"

#include "tests/widgets/widget_test_support.h"

namespace {

using namespace widget_test;

// These are 24-bit values with red in the low byte, the form the list takes for text colours. This
// kRed hides the 16-bit widget_test::kRed, while kGreen, kBlack and kKey below are still the
// 16-bit pixel values read from a frame.
constexpr int32_t kRed = 0x0000FF, kBlueRef = 0xFF0000, kGreenRef = 0x00FF00;

// Rows are spaced by font height plus spacing, not by the rectangle's height of 30: row k starts
// at y = 10 + k * (20 + 10), so 10, 40, 70, 100 and 130. The pixel bands in the tests follow from
// this.
class TextListFrames : public WidgetTest {
 protected:
  // The list at (20, 10), 200 x 30 per text rectangle, font height 20, 5 rows, spacing 10.
  void Setup(TextListView& list, int selectedRow, bool foreground = false, bool fixed = false) {
    list.SetDrawMode(1);
    list.SetupListFonts(&engine_, 20, 10, 200, 30, 20, 5, foreground, fixed, selectedRow, 10, true, 4, 1, 0, false,
                        0, 0, Folder(), 0, 0);
    // A test may call Setup twice on one list, so items from the first round must go.
    list.Items.RemoveAll();
    list.SetFontFace("Arial");
    list.SetTextColour(kRed);
  }
  void AddItems(TextListView& list, int n, const char* text = "HHHH") {
    for (int i = 0; i < n; ++i) list.AddItem("g" + std::to_string(i) + ".png", text);
  }
  // Red and blue have 5 bits (0 to 31) and green has 6 (0 to 63). The limits accept blended glyph
  // edges, yet reject the pure green of the selection pictures.
  static bool IsRed(uint16_t p) { return RedOf(p) > 15 && GreenOf(p) < 20; }
  // A kGreen selection picture would pass this test too, so it suits only scenes drawn without
  // one.
  static bool IsGreenText(uint16_t p) { return GreenOf(p) > 30 && RedOf(p) < 10; }

  // Leftmost and rightmost x of the pixels where test holds, in a band of rows.
  template <typename Test>
  static std::pair<int, int> Span(const video::Frame& f, int top, int bottom, Test test) {
    // With no matching pixel the result stays {100000, -1}, so a negative second value means that
    // nothing was found.
    int lo = 100000, hi = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < f.width; ++x)
        if (test(f.At(x, y))) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
    return {lo, hi};
  }
};

TEST_F(TextListFrames, SpacedRowsOffsetsAndTheSelectionRectangle) {
  TextListView list;
  Setup(list, 1);
  list.ParseListIntList("0,15,0,");
  list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
  AddItems(list, 3);
  list.DrawLayout();
  const video::Frame& f = Capture("spaced_rows");
  // Row 1's top is 10 + 20 + 10 = 40; its selection: x + offset 15, y - 5, height 20 + 10.
  EXPECT_EQ(f.At(35, 35), kGreen);
  // Right and bottom edges are exclusive: 35 + 200 = 235 and 35 + 30 = 65, so (234, 64) is the
  // last covered pixel. The four black probes lie one pixel outside each side.
  EXPECT_EQ(f.At(234, 64), kGreen);
  EXPECT_EQ(f.At(34, 50), kBlack);
  EXPECT_EQ(f.At(235, 50), kBlack);
  EXPECT_EQ(f.At(230, 34), kBlack);
  EXPECT_EQ(f.At(230, 65), kBlack);
  // Texts: row 0 from x 20, row 1 from x 35 (drawn over the selection), row 2 at y 70.
  EXPECT_GT(Count(f, 20, 10, 60, 30, IsRed), 10);
  EXPECT_EQ(Count(f, 0, 40, 35, 60, IsRed), 0);
  EXPECT_GT(Count(f, 35, 40, 80, 60, IsRed), 10);
  EXPECT_GT(Count(f, 20, 70, 60, 90, IsRed), 10);
  // Row 2's text band ends at 70 + 20 = 90. The list has five rows but three items, so rows 3 and
  // 4 must draw nothing.
  EXPECT_EQ(Count(f, 0, 95, 320, 240, [](uint16_t p) { return p != 0; }), 0);

  // The four selection offsets move and size the picture.
  engine_.ClearBackSurface(0);
  list.SelectionOffsetX = 3;
  list.SelectionOffsetY = 4;
  list.SelectionOffsetWidth = -10;
  list.SelectionOffsetHeight = -2;
  list.DrawLayout();
  const video::Frame& g = Capture("spaced_rows_offsets");
  // The rectangle was 35, 35, 200 x 30. It becomes x 35 + 3 = 38, y 35 + 4 = 39, width 190 and
  // height 28, which ends before x 228 and y 67. The left probe uses y 62 because row 1's text
  // band, starting at x 35, ends at y 60.
  EXPECT_EQ(g.At(38, 39), kGreen);
  EXPECT_EQ(g.At(227, 66), kGreen);
  EXPECT_EQ(g.At(37, 62), kBlack);
  EXPECT_EQ(g.At(228, 50), kBlack);
  EXPECT_EQ(g.At(100, 67), kBlack);
}

TEST_F(TextListFrames, SelectionForegroundDecidesWhetherTheTextShowsOnTheSelectedRow) {
  for (bool foreground : {false, true}) {
    SCOPED_TRACE(foreground);
    engine_.ClearBackSurface(0);
    TextListView list;
    Setup(list, 0, foreground);
    list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
    AddItems(list, 2);
    list.DrawSpacedRows();
    const video::Frame& f = Capture("foreground");
    // The solid picture covers y 5 to 34, more than row 0's text band, so drawing it last hides
    // all the red. Drawn first, it leaves the text on top.
    EXPECT_EQ(Count(f, 20, 10, 220, 30, IsRed) > 10, !foreground);
    EXPECT_GT(Count(f, 20, 40, 220, 60, IsRed), 10);  // the other row's text either way
  }
}

TEST_F(TextListFrames, FixedSelectionLeavesTheRowsAboveTheFirstItemEmpty) {
  TextListView list;
  Setup(list, 3, false, true);
  list.SetSelectionSprite(WriteFrame("sel.png", 20, 10, 1, kGreen), kKey);
  AddItems(list, 6);
  // The selected item is FirstShown + SelectedRow. The list must stop at -3 + 3 = 0, the first
  // item, however many more steps back are asked for.
  for (int i = 0; i < 8; ++i) list.SelectPrevious();
  EXPECT_EQ(list.FirstShown, -3);
  list.SelectRow(0);  // ignored with a fixed selection
  EXPECT_EQ(list.SelectedRow, 3);
  EXPECT_EQ(list.GetCurrentName(), "g0.png");
  list.DrawLayout();
  const video::Frame& f = Capture("fixed_selection");
  // Rows 0 to 2 would hold items -3 to -1, which don't exist, so their text bands stay empty.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Count(f, 0, 10 + 30 * k, 320, 30 + 30 * k, IsRed), 0) << k;
  EXPECT_GT(Count(f, 20, 100, 220, 120, IsRed), 10);  // item 0 on row 3
  EXPECT_GT(Count(f, 20, 130, 220, 150, IsRed), 10);  // item 1 on row 4
  EXPECT_EQ(f.At(20, 95), kGreen);                    // the selection frame on row 3 (y 100 - 5)
}

TEST_F(TextListFrames, SmartTextDrawsTheBracketPartInItsOwnFontAfterTheHead) {
  // Draws one title on row 0 and returns the x spans of the red head and the green tail. Selected
  // row 9 is beyond the five rows, so no visible row is drawn as selected.
  auto draw = [&](const char* title, int offsetX) {
    engine_.ClearBackSurface(0);
    TextListView list;
    Setup(list, 9);
    list.UseSmartText = true;
    list.UseSmartTextColour = true;
    list.SmartTextColour = kGreenRef;
    list.SmartTextOffsetX = offsetX;
    list.AddItem("a.png", title);
    list.DrawSpacedRows();
    const video::Frame& f = Capture("smart_text");
    return std::pair{Span(f, 0, 60, IsRed), Span(f, 0, 60, IsGreenText)};
  };
  const auto [red, green] = draw("Abc (Japan)", 0);
  // Both parts must be found first: the empty-span values, -1 and 100000, would satisfy the order
  // check below without any text.
  ASSERT_GE(red.second, 0);
  ASSERT_GE(green.second, 0);
  EXPECT_LT(red.second, green.first);  // the head, then the tail right after it
  const auto [red2, green2] = draw("Abc (Japan)", 40);
  EXPECT_EQ(red2, red);
  EXPECT_NEAR(green2.first, green.first + 40, 1);
  // A title that begins with "(" is drawn whole in the row font.
  const auto [red3, green3] = draw("(Japan) Abc", 0);
  EXPECT_GE(red3.second, 0);
  EXPECT_EQ(green3.second, -1);
}

TEST_F(TextListFrames, FontDefinitionsGiveEachRowItsColourAndTheSelectedRowFontHeightPlus2) {
  TextListView list;
  Setup(list, 9);
  list.UseFontDefinitions = true;
  // The third field is the row's colour: 255 is 0x0000FF, red, and 16711680 is 0xFF0000, blue.
  // Both replace the red given in Setup.
  list.ParseListGroupsB("20,0,255,Arial;20,0,16711680,Arial;");
  AddItems(list, 2);
  list.DrawSpacedRows();
  const video::Frame& f = Capture("font_definitions");
  EXPECT_GT(Count(f, 20, 10, 220, 30, IsRed), 10);
  EXPECT_EQ(Count(f, 20, 40, 220, 60, IsRed), 0);
  EXPECT_GT(Count(f, 20, 40, 220, 60, [](uint16_t p) { return BlueOf(p) > 15 && RedOf(p) < 8; }), 10);
  EXPECT_EQ(list.TextColour, kBlueRef);  // the last row's colour stays

  // With font height 24 the selected row's font is 26 pixels high, face FontName.
  auto inkOf = [&](bool useSelection, int height) {
    engine_.ClearBackSurface(0);
    if (useSelection) {
      TextListView defs;
      defs.SetupListFonts(&engine_, 0, 0, 300, 60, 24, 1, false, false, 0, 0, false, 4, 1, 0, false, 0, 0, Folder(),
                          0, 0);
      defs.SetFontFace("Arial");
      defs.UseFontDefinitions = true;
      defs.UseSelectionFont = true;
      defs.SelectionTextColour = kGreenRef;
      defs.AddItem("a", "Hg");
      defs.DrawSpacedRows();
    } else {
      // The reference text uses the same rectangle, string and colour as the list's row, so equal
      // pixel counts point to an equal font height.
      const video::FontPtr font = engine_.CreateTextFont(0, height, 0, 0, "Arial", 5);
      engine_.DrawTextWithFont(font.get(), DDRect{0, 0, 300, 60}, "Hg", kGreenRef, 0);
    }
    return Count(Capture("selection_font"), 0, 0, 300, 60, IsGreenText);
  };
  const int selected = inkOf(true, 0);
  EXPECT_GT(selected, 0);
  EXPECT_EQ(selected, inkOf(false, 26));
  // This shows that the pixel count does tell 24 from 26, so the match above means something.
  EXPECT_NE(selected, inkOf(false, 24));
}

TEST_F(TextListFrames, FreeRowsSitAtTheirPositionsWithTheSelectionOffsets) {
  TextListView list;
  list.SetDrawMode(2);  // free rows are drawn whatever the mode
  // The list's own rectangle is zero here because each free row brings its x, y, width and height
  // through ParseListGroupsA. The -2, -2 and 4, 4 are the selection's position and size offsets.
  list.SetupListFonts(&engine_, 0, 0, 0, 0, 16, 2, false, false, 1, 0, false, 4, 1, 0, false, -2, -2, Folder(), 4,
                      4);
  list.ParseListGroupsA("30,40,100,20;150,100,80,30;");
  list.SetFontFace("Arial");
  list.SetTextColour(kRed);
  list.SetSelectionSprite(WriteFrame("sel.png", 20, 20, 1, kGreen), kKey);
  AddItems(list, 2);
  list.DrawLayout();  // mode 2: the layout renderer draws nothing
  EXPECT_EQ(Count(Capture("layout_mode2"), 0, 0, 320, 240, [](uint16_t p) { return p != 0; }), 0);
  list.DrawFreeRows();
  const video::Frame& f = Capture("free_rows");
  EXPECT_GT(Count(f, 30, 40, 130, 60, IsRed), 10);
  EXPECT_EQ(Count(f, 0, 0, 30, 240, IsRed), 0);
  EXPECT_GT(Count(f, 150, 100, 230, 130, IsRed), 10);
  // Row 1 is 150, 100, 80 x 30. With the offsets its frame starts at (148, 98) and measures 84 x
  // 34, so its last pixel is (231, 131).
  EXPECT_EQ(f.At(148, 98), kGreen);
  EXPECT_EQ(f.At(231, 131), kGreen);
  EXPECT_EQ(f.At(147, 98), kBlack);
  EXPECT_EQ(f.At(28, 38), kBlack);  // row 0 is not selected
}

TEST_F(TextListFrames, RowsPastTheTablesUseTheLastEntry) {
  // Rows are one pixel high with no spacing, so row 280 lies at y 280, below the fixture's usual
  // 240-line screen.
  StartEngine(640, 480);
  TextListView list;
  list.SetDrawMode(1);
  list.SetupListFonts(&engine_, 10, 0, 100, 1, 1, 300, false, false, 280, 0, false, 4, 1, 0, false, 0, 0, Folder(),
                      0, 0);
  std::string offsets;
  for (int k = 0; k < 254; ++k) offsets += "0,";
  // This makes 255 entries, with the 7 at index 254. Row 280 has no entry of its own and takes
  // that last one, so its selection starts at x 10 + 7 = 17.
  list.ParseListIntList(offsets + "7,");
  list.UseFontDefinitions = true;
  list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
  AddItems(list, 300, "");
  list.DrawSpacedRows();
  list.DrawFreeRows();
  const video::Frame& f = Capture("row_280");
  EXPECT_EQ(f.At(17, 280), kGreen);
  EXPECT_EQ(f.At(16, 280), kBlack);
}

TEST_F(TextListFrames, SelectionVideoPlaysInsideTheSelectionPicture) {
  // The file must exist before Setup, which looks for it in the test folder and opens it.
  MakeMedia("selection.avi", "-f lavfi -i color=c=yellow:s=32x32:r=25:d=1 -c:v mjpeg -q:v 2");
  TextListView list;
  Setup(list, 0);
  EXPECT_TRUE(list.SelectionVideoOpen);
  list.SetSelectionSprite(WriteSolid("sel.png", 16, 16, kGreen), kKey);
  AddItems(list, 1, "");
  list.DrawSpacedRows();
  const uint16_t p = Capture("selection_video").At(100, 15);
  // Pure yellow would be 31, 63, 0; the limits leave room for the losses of video compression and
  // colour conversion.
  EXPECT_GT(RedOf(p), 25);
  EXPECT_GT(GreenOf(p), 55);
  EXPECT_LT(BlueOf(p), 8);

  std::filesystem::remove(dir_ / "selection.avi");
  // Setting up the same list again without the file must drop the earlier video, so the plain
  // green picture shows.
  Setup(list, 0);
  EXPECT_FALSE(list.SelectionVideoOpen);
  list.SetSelectionSprite(WriteSolid("sel.png", 16, 16, kGreen), kKey);
  list.AddItem("a", "");
  list.DrawSpacedRows();
  EXPECT_EQ(Capture("no_selection_video").At(100, 15), kGreen);
}

// No drawing is involved, so the engine may be null. With 20 items and five rows, FirstShown 15
// and row 4 select item 19, the last, and another step must neither scroll nor wrap round.
TEST(TextListView, NextOnTheLastRowAtTheEndKeepsTheFirstShownItem) {
  TextListView list;
  list.SetupListFonts(nullptr, 0, 0, 100, 100, 10, 5, false, false, 4, 0, false, 4, 1, 0, false, 0, 0, "", 0, 0);
  for (int i = 0; i < 20; ++i) list.AddItem(std::to_string(i), "");
  list.FirstShown = 15;
  EXPECT_EQ(list.SelectNext(), 15);
  EXPECT_EQ(list.SelectedRow, 4);
  EXPECT_EQ(list.GetCurrentName(), "19");
}

}  // namespace
