// GameListView: captured frames of the three orientations (row positions, selection,
// highlight, text), the background, the current item, scrolling and the zero-divisor mends.
#include "frontend/display/game_list_view.h"

#include "tests/widgets/widget_test_support.h"

namespace {

using namespace widget_test;

struct Box {
  int x, y, w, h;
};

struct Orientation {
  const char* name;
  int mode;
  Box (*box)(int row);  // row k's picture rectangle for the list at (20, 20, 200, 100), 5 rows
  int sampleX;          // x inside a box where no text is drawn, relative to the box
};

// Five rows share the list: 100 / 5 = 20 high when horizontal, 200 / 5 = 40 wide as columns. From
// the right, row 0 starts at 220 - 40 = 180 and row 4 at 20.
const Orientation kOrientations[] = {
    {"horizontal", 1, [](int k) { return Box{20, 20 + 20 * k, 200, 20}; }, 195},
    {"columns from the left", 3, [](int k) { return Box{20 + 40 * k, 20, 40, 100}; }, 37},
    {"columns from the right", 2, [](int k) { return Box{220 - 40 * (k + 1), 20, 40, 100}; }, 2},
};

class GameListFrames : public WidgetTest {
 protected:
  // Adds eight items for five rows, so k5 to k7 stay out of view. The highlight list is cleared
  // first because one test calls this once per orientation, and it is handed over by address, so
  // it is a fixture member and not a local here.
  void Build(GameListView& list, int mode) {
    list.Configure(&engine_, 20, 20, 200, 100, 5, 4, 1, 0);
    list.SetDrawMode(mode);
    list.SetSelectionSprite(WriteSolid("sel.png", 8, 8, kGreen), kKey);
    list.SetAlpha(255, 200);
    list.SetFontFace("Arial");
    list.SetTextColour(0x0000FF);  // red
    for (int i = 0; i < 8; ++i) list.AddItem("k" + std::to_string(i) + ".png", "W");
    highlight_.Clear();
    highlight_.Add("k0.png");
    highlight_.Add("k2.png");
    list.SetHighlightList(&highlight_);
    list.SetSelectedRow(2);
  }
  StringArray highlight_;
};

TEST_F(GameListFrames, EachOrientationPutsRowsSelectionAndHighlightWhereThePartSays) {
  for (const Orientation& o : kOrientations) {
    SCOPED_TRACE(o.name);
    // The engine is shared by the loop's passes; without the clear, the previous orientation's
    // pixels would be counted too.
    engine_.ClearBackSurface(0);
    GameListView list;
    Build(list, o.mode);
    list.Draw();
    const video::Frame& frame = Capture(std::string("text_list_mode") + std::to_string(o.mode));
    // Selection alpha 200: the selected row blends green at 200 (level 49 over black), a
    // highlighted row at 100 (24), the selected and highlighted row gets both (54).
    const int expected[5] = {24, 0, 54, 0, 0};
    for (int k = 0; k < 5; ++k) {
      const Box b = o.box(k);
      const uint16_t p = frame.At(b.x + o.sampleX, b.y + b.h / 2);
      // Green runs from 0 to 63: 63 * 200 / 255 = 49 and 63 * 100 / 255 = 24. Blending 100 over
      // the 49 gives (63 * 100 + 49 * 155) / 255 = 54. The tolerance of 1 leaves room for
      // rounding.
      EXPECT_NEAR(GreenOf(p), expected[k], 1) << "row " << k;
      EXPECT_EQ(RedOf(p), 0) << "row " << k;
      // The picture fills its row and stops at its edges.
      if (expected[k] != 0) {
        const int inside = Count(frame, b.x, b.y, b.x + b.w, b.y + b.h, [](uint16_t q) { return GreenOf(q) > 0; });
        // A tenth may lack green because the red text covers part of the row: of 200 * 20 = 4000
        // pixels, 3600 must be green.
        EXPECT_GE(inside, b.w * b.h * 9 / 10) << "row " << k;
      }
    }
    // Nothing green outside the list rectangle.
    const int outside = Count(frame, 0, 0, 320, 240, [](uint16_t q) { return GreenOf(q) > 0; }) -
                        Count(frame, 20, 20, 220, 120, [](uint16_t q) { return GreenOf(q) > 0; });
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(GameListFrames, HorizontalRowsCarryTheirTextsAndNothingPastTheLastRow) {
  GameListView list;
  Build(list, 1);
  list.SetAlpha(255, 255);
  list.SetHighlightList(nullptr);
  list.SetSelectedRow(7);  // off the list: no selection picture
  list.Draw();
  const video::Frame& frame = Capture("text_list_rows");
  for (int k = 0; k < 5; ++k) {
    const int top = 20 + 20 * k;
    // The single "W" must show within the first 40 pixels of its row; red above 15 is more than
    // half of the full 31.
    EXPECT_GT(Count(frame, 20, top, 60, top + 20, [](uint16_t p) { return RedOf(p) > 15; }), 10) << "row " << k;
  }
  // With neither selection nor highlight the texts are all that is drawn, so any pixel that is not
  // black would be text out of place.
  EXPECT_EQ(Count(frame, 0, 121, 320, 240, [](uint16_t p) { return p != 0; }), 0);
  EXPECT_EQ(Count(frame, 60, 0, 320, 240, [](uint16_t p) { return p != 0; }), 0);
}

// 200 / 10 gives a width of 20, which the list widens to 21 in this mode. Row 9 then starts at 9 *
// 21 = 189 and covers 189 to 209 from the list's left edge, ten pixels past its width of 200.
TEST_F(GameListFrames, ColumnWidthOf20BecomesExactly21FromTheLeft) {
  GameListView list;
  list.Configure(&engine_, 10, 10, 200, 100, 10, 4, 1, 0);
  list.SetDrawMode(3);
  list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
  // Empty texts leave the selection picture as the only thing drawn.
  for (int i = 0; i < 10; ++i) list.AddItem("k" + std::to_string(i), "");
  list.SetSelectedRow(9);
  list.Draw();
  EXPECT_EQ(list.ColumnWidth, 21.0f);
  const video::Frame& frame = Capture("columns_21");
  EXPECT_EQ(frame.At(10 + 189, 50), kGreen);
  EXPECT_EQ(frame.At(10 + 189 + 20, 50), kGreen);
  EXPECT_EQ(frame.At(10 + 188, 50), kBlack);
  EXPECT_EQ(frame.At(10 + 189 + 21, 50), kBlack);
}

TEST_F(GameListFrames, BackgroundAloneOnAnEmptyListOpaqueFrom255) {
  const std::string background = WriteSolid("bg.png", 16, 16, kBlue);
  // An odd width blends the first pixel of each row alone: blue 31 at alpha 254 gives 30.
  struct Case {
    int alpha, firstBlue;
  } cases[] = {{255, 31}, {300, 31}, {254, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    engine_.ClearBackSurface(0);
    GameListView list;
    list.Configure(&engine_, 20, 20, 201, 100, 5, 4, 1, 0);
    // Loaded although the list is empty: the green count at the end shows that the selection is
    // not drawn without items.
    list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
    list.SetBackground(background, kKey);
    list.SetAlpha(c.alpha, 255);
    list.Draw();
    const video::Frame& frame = Capture("background");
    EXPECT_EQ(BlueOf(frame.At(20, 60)), c.firstBlue);
    // At alpha 254 only the first pixel of the row loses a level; this one and the last, at 20 +
    // 201 - 1 = 220, are full blue in all three cases.
    EXPECT_EQ(frame.At(120, 60), kBlue);
    EXPECT_EQ(frame.At(220, 119), kBlue);
    EXPECT_EQ(frame.At(221, 60), kBlack);
    EXPECT_EQ(frame.At(20, 120), kBlack);
    EXPECT_EQ(Count(frame, 0, 0, 320, 240, [](uint16_t p) { return GreenOf(p) > 0; }), 0);
  }
}

TEST_F(GameListFrames, AnUnreadableBackgroundDropsAnEarlierGoodOne) {
  GameListView list;
  list.Configure(&engine_, 20, 20, 200, 100, 5, 4, 1, 0);
  list.SetBackground(WriteSolid("bg.png", 16, 16, kBlue), kKey);
  EXPECT_TRUE(list.HasBackground);
  // A failed load must also clear the flag, or the list would go on showing the earlier picture.
  list.SetBackground(Folder() + "missing.png", kKey);
  EXPECT_FALSE(list.HasBackground);
  list.Draw();
  EXPECT_EQ(Count(Capture("no_background"), 0, 0, 320, 240, [](uint16_t p) { return p != 0; }), 0);
}

// Each case has a background, a selection picture and an item ready, so a black frame proves that
// a zero stops the whole draw, the background included, in all three modes.
TEST_F(GameListFrames, NoRowsOrAFontDivisorOf0DrawNothing) {
  const std::string background = WriteSolid("bg.png", 16, 16, kBlue);
  struct Case {
    const char* name;
    int rows, ratio, divisor;
  } cases[] = {{"0 rows", 0, 4, 1}, {"FONTRATIO 0", 5, 0, 1}, {"FONTHEIGHTDIVISOR 0", 5, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int mode = 1; mode <= 3; ++mode) {
      engine_.ClearBackSurface(0);
      GameListView list;
      list.Configure(&engine_, 20, 20, 200, 100, c.rows, c.ratio, c.divisor, 0);
      list.SetDrawMode(mode);
      list.SetBackground(background, kKey);
      list.SetSelectionSprite(WriteSolid("sel.png", 4, 4, kGreen), kKey);
      list.AddItem("a", "Text");
      list.Draw();
      EXPECT_EQ(Count(Capture("nothing"), 0, 0, 320, 240, [](uint16_t p) { return p != 0; }), 0);
    }
  }
}

TEST(GameListView, ScrollingAndTheCurrentItem) {
  GameListView list;
  // No engine is needed, as this test never draws.
  list.Configure(nullptr, 0, 0, 100, 100, 10, 4, 1, 0);
  list.AddItem("a.png", "Alpha");
  list.AddItem("b.png", "Beta");
  list.AddItem("c.png", "Gamma");
  // The last possible first item is count - rows, here 3 - 10 = -7; it is not held at 0.
  EXPECT_EQ(list.ScrollDown(), -7);  // fewer items than rows
  list.FirstShown = 1;
  EXPECT_EQ(list.ScrollUp(), 0);
  EXPECT_EQ(list.ScrollUp(), 0);
  list.SetSelectedRow(1);
  // The current item is FirstShown plus the selected row: 0 + 1 = 1.
  EXPECT_EQ(list.GetCurrentName(), "b.png");
  EXPECT_EQ(list.GetCurrentText(), "Beta");
  list.SetSelectedRow(3);  // index == count
  EXPECT_EQ(list.GetCurrentName(), "");
  // One past the end, the name is empty but the text falls back to the first item's.
  EXPECT_EQ(list.GetCurrentText(), "Alpha");
  list.FirstShown = -5;
  // The index is now -5 + 3 = -2, and below 0 both are empty.
  EXPECT_EQ(list.GetCurrentName(), "");
  EXPECT_EQ(list.GetCurrentText(), "");
  list.Items.RemoveAll();
  list.FirstShown = 0;
  list.SetSelectedRow(0);
  // Index 0 equals the count again, but there is no first item to fall back to.
  EXPECT_EQ(list.GetCurrentText(), "");
  // The result is 1 for both additions, so it can be taken neither for an index nor for the new
  // count.
  EXPECT_EQ(list.AddItem("a.png", "Alpha"), 1);
  EXPECT_EQ(list.AddItem("a.png", "Again"), 1);  // duplicates are added again
  EXPECT_EQ(list.GetCount(), 2);
}

}  // namespace
