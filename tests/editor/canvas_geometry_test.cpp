// Geometry of the design canvas: list rows and selection, the alpha pattern, protected
// pictures, presses and drags.
#include "editor/model/canvas_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::editor {
namespace {

// The list starts at (10, 100) and is 200 wide, so its bounds are 10 to 210 across and 100 to 100
// + height down; the expected values below build on these.
TLayoutObject List(int nbitems, int height, int offset) {
  TLayoutObject o;
  o.left = 10;
  o.top = 100;
  o.width = 200;
  o.height = height;
  o.nbitems = nbitems;
  o.offset = offset;
  return o;
}

std::vector<int32_t> Tops(const std::vector<ItemRect>& rows) {
  std::vector<int32_t> tops;
  for (const ItemRect& r : rows) tops.push_back(r.top);
  return tops;
}

TEST(CanvasGeometry, PictureListRowsShareTheListsHeight) {
  TLayoutObject o = List(4, 200, 0);
  // 200 / 4 = 50. The spacing is left out of the row height and only widens the step between rows.
  EXPECT_EQ(PictureListRowHeight(o, o.GetBounds()), 50);
  o.offset = 10;  // rows may run past the list's bottom
  // Each step is 50 + 10 = 60, so the last row starts at 280 and ends at 330, past the list's
  // bottom at 300.
  EXPECT_EQ(Tops(PictureListRows(o, o.GetBounds())), (std::vector<int32_t>{100, 160, 220, 280}));
  o.nbitems = 0;  // no rows, and no division by zero
  EXPECT_TRUE(PictureListRows(o, o.GetBounds()).empty());
  EXPECT_EQ(PictureListRowHeight(o, o.GetBounds()), 0);
  o.nbitems = -4;
  EXPECT_TRUE(PictureListRows(o, o.GetBounds()).empty());
  o = List(100000, 200, 0);  // bounded to the 255 rows of the tables
  EXPECT_EQ(PictureListRows(o, o.GetBounds()).size(), 255u);
}

TEST(CanvasGeometry, TextListRowsStopBelowTheListAndCutTheLastOne) {
  TLayoutObject o = List(10, 95, 5);
  // Here the row height comes from the font, not from the list's height: a row is 30 high and the
  // next one starts 30 + 5 = 35 lower.
  o.font_sizey = 30;
  o.dynamicoffset = "0,4,8,";
  // The offsets are read from the parsed table, so the text has to be parsed again after each
  // change.
  o.ParseDynamicOffsets();
  const std::vector<ItemRect> rows = TextListRows(o, o.GetBounds());
  // Tops 100, 135, 170; the next (205) lies below the bottom (195). The third is cut.
  ASSERT_EQ(rows.size(), 3u);
  // The second row's offset of 4 shifts both sides, 10 + 4 = 14 and 210 + 4 = 214, so the width is
  // kept.
  EXPECT_EQ(rows[1], (ItemRect{14, 135, 214, 165}));
  // Uncut, this row would end at 170 + 30 = 200; the list's bottom limits it to 195.
  EXPECT_EQ(rows[2], (ItemRect{18, 170, 218, 195}));
  o.listfreemode = true;
  o.listitemspositions = "1,2,3,4;";
  o.ParseItemsPositions();
  o.nbitems = 1;
  // In free mode a row is given as left, top, width and height, so the right side is 1 + 3 = 4 and
  // the bottom 2 + 4 = 6. The list's own position is not added.
  EXPECT_EQ(TextListRows(o, o.GetBounds()), (std::vector<ItemRect>{{1, 2, 4, 6}}));
}

TEST(CanvasGeometry, SelectionRectangle) {
  struct Case {
    const char* name;
    int nbitems, offset, selectionpos;
    bool fix, includeOffset, includeHorizontal;
    ItemRect expected;
  };
  // List at (10, 100), 200 wide; rows 40 high; row offsets 0, 7, 14...
  const Case cases[] = {
      {"middle", 5, 0, 0, false, false, true, {10, 200, 210, 240}},
      {"middle_with_space", 5, 10, 0, false, true, true, {10, 220, 210, 270}},
      {"fixed_row", 5, 10, 2, true, false, true, {10, 200, 210, 240}},
      {"row_offset", 5, 0, 2, true, false, false, {24, 180, 224, 220}},
      // selectionpos outside the tables: the row offset of the nearest row, never past it.
      {"negative_row", 5, 0, -3, true, false, false, {10, -20, 210, 20}},
      {"far_row", 5, 0, 900, true, false, false, {10 + 7 * 254, 36100, 210 + 7 * 254, 36140}},
  };
  // A fixed row starts at 100 + selectionpos * (40 + offset): row 2 with spacing 10 gives 200, row
  // -3 without spacing gives -20. Including the spacing makes the rectangle 40 + 10 = 50 high.
  // With includehorizontaloffset set the left side stays at 10; without it the row's own offset is
  // added, 2 * 7 = 14 for row 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLayoutObject o = List(c.nbitems, 200, c.offset);
    // Every row gets a different offset, so the left side of the result reveals which table entry
    // was read.
    for (int i = 0; i < kRowCount; ++i) o.itemOffsets[i] = 7 * i;
    o.selectionpos = c.selectionpos;
    o.fixselection = c.fix;
    o.includeoffset = c.includeOffset;
    o.includehorizontaloffset = c.includeHorizontal;
    EXPECT_EQ(ListSelectionRect(o, o.GetBounds(), 40), c.expected);
  }
  TLayoutObject free = List(5, 200, 0);
  free.listfreemode = true;
  free.selectionpos = -1;
  free.itemRects[0] = {1, 2, 3, 4};
  // A position of -1 falls back to the first row's rectangle, which is returned as it stands:
  // neither the list's origin nor the row height of 40 enters.
  EXPECT_EQ(ListSelectionRect(free, free.GetBounds(), 40), (ItemRect{1, 2, 3, 4}));
  free.listhseloffset = 5;
  free.listvseloffset = 6;
  free.listrseloffset = 7;
  free.listbseloffset = 8;
  // The first two offsets shift the whole rectangle and the last two enlarge it: right 10 + 5 + 7
  // = 22, bottom 10 + 6 + 8 = 24.
  EXPECT_EQ(SelectionPictureRect(free, {0, 0, 10, 10}), (ItemRect{5, 6, 22, 24}));
}

TEST(CanvasGeometry, AlphaPatternAndRounding) {
  EXPECT_TRUE(AlphaPatternHits(0, 77, 128));   // row and column 0 always
  EXPECT_TRUE(AlphaPatternHits(7, 7, 128));    // 49
  EXPECT_FALSE(AlphaPatternHits(10, 5, 128));  // 50
  EXPECT_TRUE(AlphaPatternHits(16, 8, 128));   // 128 mod 128 = 0
  // With 30 as the divisor, x * 31 leaves x mod 30. These columns run through all remainders from
  // 0 to 29, each below the 50 where misses begin, so the pattern has no gaps.
  for (int x = 0; x < 40; ++x) EXPECT_TRUE(AlphaPatternHits(x, 31, 30));
  // Ties go to the even neighbour, so 2.5 goes down while 3.5 goes up.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(CanvasGeometry, ProtectedPictureNames) {
  EXPECT_EQ(ProtectedPictureName("MissingSnapshot.png"), "MissingSnapshot.omb");
  // Repeated endings are all removed, whatever their case, before the new one is added; a name
  // without the ending gives an empty result.
  EXPECT_EQ(ProtectedPictureName("a.PNG.png"), "a.omb");
  EXPECT_EQ(ProtectedPictureName("picture.jpg"), "");
}

TEST(CanvasGeometry, APressMovesInsideAndResizesInTheFivePixelBand) {
  TLayoutObject o;
  o.left = 100;
  o.top = 50;
  o.width = 80;
  o.height = 60;
  struct Case {
    int x, y;
    PressKind kind;
  };
  // The bounds run from (100, 50) to (180, 110), with the right and bottom edges already outside.
  // The band starts at 180 - 5 = 175, so 174 still moves; the top-left corner resizes too, as the
  // band goes round the whole object.
  const Case cases[] = {{140, 80, PressKind::Move},    {177, 80, PressKind::Resize},
                        {175, 80, PressKind::Resize},  {174, 80, PressKind::Move},
                        {100, 50, PressKind::Resize},  {180, 80, PressKind::Outside},
                        {99, 80, PressKind::Outside},  {140, 110, PressKind::Outside}};
  for (const Case& c : cases) EXPECT_EQ(PressKindAt(o.GetBounds(), c.x, c.y), c.kind) << c.x << "," << c.y;

  CanvasDrag drag;
  ASSERT_TRUE(drag.Press(o, 140, 80));
  // The move is measured from the press point: 10 right and 20 down.
  drag.MoveTo(o, 150, 100);
  EXPECT_EQ(o.GetBounds(), (ItemRect{110, 70, 190, 130}));
  // A second press starts afresh from the moved bounds, whose right edge is now at 190.
  ASSERT_TRUE(drag.Press(o, 187, 100));  // 3 pixels inside the right edge
  drag.MoveTo(o, 250, 200);
  EXPECT_EQ(o.GetBounds(), (ItemRect{110, 70, 250, 200}));
  drag.MoveTo(o, 0, 0);  // never below 5 x 5, the top-left corner stays
  EXPECT_EQ(o.GetBounds(), (ItemRect{110, 70, 115, 75}));
  EXPECT_FALSE(drag.Press(o, 0, 0));
}

TEST(CanvasGeometry, ANewLayoutGrowsTheCanvasOnlyPastItsLimits) {
  const CanvasSize start;
  // Past the limit the canvas becomes the resolution plus a margin of 30, in place of the starting
  // 3000; 1600 x 1200 leaves the start size alone.
  EXPECT_EQ(CanvasSizeForResolution(start, 2000, 1500).width, 2030);
  EXPECT_EQ(CanvasSizeForResolution(start, 2000, 1500).height, 1530);
  EXPECT_EQ(CanvasSizeForResolution(start, 1600, 1200).width, 3000);
  EXPECT_EQ(CanvasSizeForResolution(start, 1600, 1200).height, 3000);
}

TEST(CanvasGeometry, AnOpenedLayoutGrowsTheCanvasToCoverItButNeverShrinksIt) {
  struct Case {
    int32_t resolutionX, resolutionY, width, height;
  } cases[] = {
      {640, 480, 3000, 3000},     // fits: unchanged
      {3840, 2160, 3870, 3000},   // a 4K layout is drawn whole
      {2160, 3840, 3000, 3870},   // and turned
      {99999, -5, 4126, 3000},    // a file's claim is bounded
  };
  // Width and height are settled separately: 3840 + 30 = 3870 exceeds 3000 and is taken, while
  // 2160 + 30 = 2190 does not. The oversized claim ends at 4096 + 30 = 4126, and a negative one
  // leaves its side unchanged.
  for (const Case& c : cases) {
    const CanvasSize size = CanvasSizeCovering(CanvasSize{}, c.resolutionX, c.resolutionY);
    EXPECT_EQ(size.width, c.width) << c.resolutionX;
    EXPECT_EQ(size.height, c.height) << c.resolutionY;
  }
  // A canvas grown by an earlier layout keeps its width when a small one is opened next.
  EXPECT_EQ(CanvasSizeCovering(CanvasSize{3870, 3000}, 640, 480).width, 3870);
}

}  // namespace
}  // namespace ombrix::editor
