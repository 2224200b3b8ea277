// The list item editor's rows: opening in both modes, drags and resizes, nudges, the shape
// generators and the row texts they give back.
#include "editor/model/list_item_editor.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::editor {
namespace {

std::vector<int32_t> Lefts(const ListItemEditor& e) {
  std::vector<int32_t> lefts;
  for (int i = 0; i < e.ItemCount; ++i) lefts.push_back(e.Items[i].left);
  return lefts;
}
std::vector<int32_t> Tops(const ListItemEditor& e) {
  std::vector<int32_t> tops;
  for (int i = 0; i < e.ItemCount; ++i) tops.push_back(e.Items[i].top);
  return tops;
}

TLayoutObject ListOf(int rows) {
  TLayoutObject list;
  list.name = "listtxt";
  list.nbitems = rows;
  return list;
}

ListItemEditor Opened(const TLayoutObject& object, bool offsetMode) {
  ListItemEditor e;
  e.OffsetMode = offsetMode;
  e.Open(object, 640, 480);
  return e;
}

TEST(ListItemEditor, FreeModeWithoutPositionsStacksRowsUnderTheObject) {
  TLayoutObject list = ListOf(3);
  list.left = 100;
  list.top = 50;
  list.width = 300;
  const ListItemEditor e = Opened(list, false);
  ASSERT_EQ(e.ItemCount, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.Items[i].left, 100);
    EXPECT_EQ(e.Items[i].top, 50 + 25 * i);
    EXPECT_EQ(e.Items[i].width, 300);
    EXPECT_EQ(e.Items[i].height, 20);
  }
  // With positions the rows are the object's rectangles.
  list.listitemspositions = "0,0,200,50;0,50,200,50;10,20,30,40;";
  list.ParseItemsPositions();
  const ListItemEditor placed = Opened(list, false);
  EXPECT_EQ(placed.Items[2].left, 10);
  EXPECT_EQ(placed.Items[2].height, 40);
  EXPECT_EQ(placed.WriteBack(), list.listitemspositions);
}

TEST(ListItemEditor, OffsetModeMovesRowsSidewaysOnlyAndNotLeftOfZero) {
  TLayoutObject list = ListOf(2);
  list.dynamicoffset = "10,20,";
  list.ParseDynamicOffsets();
  ListItemEditor e = Opened(list, true);
  EXPECT_EQ(Lefts(e), (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(Tops(e), (std::vector<int32_t>{0, 25}));
  EXPECT_EQ(e.Items[0].width, 100);
  EXPECT_EQ(e.Items[0].height, 20);

  ASSERT_TRUE(e.Press(60, 35));  // in the middle of row 1 (20, 25, 100 x 20)
  e.MoveTo(65, 90);
  EXPECT_EQ(e.Items[1].left, 25);
  EXPECT_EQ(e.Items[1].top, 25);
  e.MoveTo(0, 0);
  EXPECT_EQ(e.Items[1].left, 0);
  e.Release();
  EXPECT_EQ(e.WriteBack(), "10,0,");
  EXPECT_EQ(e.InfoText(), "Item horizontal offset : 0");

  // A press in the edge band picks a resize that changes nothing in this mode.
  ASSERT_TRUE(e.Press(12, 3));
  EXPECT_TRUE(e.ItemResizing);
  e.MoveTo(300, 300);
  EXPECT_EQ(e.Items[0].width, 100);
  EXPECT_EQ(e.Items[0].height, 20);

  // An offsets text shorter than six characters puts every row at 0.
  list.dynamicoffset = "5,6,";
  list.ParseDynamicOffsets();
  EXPECT_EQ(Lefts(Opened(list, true)), (std::vector<int32_t>{0, 0}));
}

TEST(ListItemEditor, DragsFollowThePointerAndResizesKeepFivePixels) {
  TLayoutObject list = ListOf(2);
  list.listitemspositions = "0,0,200,50;0,50,200,50;";
  list.ParseItemsPositions();
  ListItemEditor e = Opened(list, false);

  // Rows 0 and 1 touch; a press in row 1 picks it, and the row keeps its offset to the pointer.
  ASSERT_TRUE(e.Press(30, 70));
  EXPECT_EQ(e.SelectedItem, 1);
  EXPECT_FALSE(e.ItemResizing);
  e.MoveTo(30, 70);
  EXPECT_EQ(e.Items[1].left, 0);  // no jump at the start of the drag
  EXPECT_EQ(e.Items[1].top, 50);
  e.MoveTo(45, 100);
  EXPECT_EQ(e.Items[1].left, 15);
  EXPECT_EQ(e.Items[1].top, 80);
  EXPECT_EQ(e.InfoText(), "Item position : 15,80 Size :200 x 50");
  e.Release();
  e.MoveTo(0, 0);  // no drag: nothing moves
  EXPECT_EQ(e.Items[1].left, 15);

  // 3 pixels inside the right edge: a resize, its corner staying.
  ASSERT_TRUE(e.Press(197, 20));
  EXPECT_TRUE(e.ItemResizing);
  e.MoveTo(250, 90);
  EXPECT_EQ(e.Items[0].width, 250);
  EXPECT_EQ(e.Items[0].height, 90);
  e.MoveTo(-40, 2);
  EXPECT_EQ(e.Items[0].width, 5);
  EXPECT_EQ(e.Items[0].height, 5);
  e.Release();

  EXPECT_FALSE(e.Press(600, 400));  // outside every row
  EXPECT_FALSE(e.ItemDragging);

  e.Nudge(1, -1);
  EXPECT_EQ(e.WriteBack(), "1,-1,5,5;16,79,200,50;");
}

TEST(ListItemEditor, GeneratorsGiveThePartsFormulas) {
  const struct {
    int entry;
    bool offsetMode;
    int32_t p, q;
    std::vector<int32_t> lefts, tops;
  } cases[] = {
      {4, false, 20, 50, {0, 20, 40}, {0, 50, 100}},        // "Diagonal  \  "
      {4, true, 20, 50, {0, 20, 40}, {0, 25, 50}},          // offset mode keeps the tops
      {5, false, 30, 10, {440, 410, 380}, {0, 10, 20}},     // "Diagonal /": 640 - 200 - i x p
      {6, false, 20, 5, {20, 3, 2}, {0, 5, 10}},            // "Sinus 1"
      {1, false, 0, 0, {33, 33, 33}, {0, 50, 100}},         // align left on row 1
      {2, false, 0, 0, {-66, 33, 92}, {0, 50, 100}},        // align right: 33 + 101 - width
      // Centre: 33 + round(50.5) - round(width / 2), halves to even: 50.5 gives 50.
      {3, false, 0, 0, {-17, 33, 62}, {0, 50, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kGeneratorEntries[c.entry]));
    TLayoutObject list = ListOf(3);
    list.listitemspositions = "0,0,200,20;33,50,101,20;0,100,42,20;";
    list.ParseItemsPositions();
    list.dynamicoffset = "0,33,0,";
    list.ParseDynamicOffsets();
    ListItemEditor e = Opened(list, c.offsetMode);
    e.SelectedItem = 1;
    e.Perform(c.entry, c.p, c.q);
    EXPECT_EQ(Lefts(e), c.lefts);
    EXPECT_EQ(Tops(e), c.tops);
  }
  // Sinus 1 over four rows, as its definition gives.
  ListItemEditor sinus = Opened(ListOf(4), false);
  sinus.Perform(6, 20, 0);
  EXPECT_EQ(Lefts(sinus), (std::vector<int32_t>{20, 3, 2, 17}));

  // "All same size" and an entry that is no generator.
  TLayoutObject list = ListOf(2);
  list.listitemspositions = "0,0,200,20;0,50,101,33;";
  list.ParseItemsPositions();
  ListItemEditor same = Opened(list, false);
  same.SelectedItem = 1;
  same.Perform(0, 0, 0);
  EXPECT_EQ(same.WriteBack(), "0,0,101,33;0,50,101,33;");
  same.Perform(-1, 5, 5);
  same.Perform(7, 5, 5);
  EXPECT_EQ(same.WriteBack(), "0,0,101,33;0,50,101,33;");
}

TEST(ListItemEditor, RowsStayWithinTheRowTables) {
  // nbitems comes from the file; the rows come from the 255-row tables.
  EXPECT_EQ(Opened(ListOf(300), false).ItemCount, 255);
  EXPECT_EQ(Opened(ListOf(300), true).ItemCount, 255);
  EXPECT_EQ(Opened(ListOf(-4), false).ItemCount, 0);
  ListItemEditor none = Opened(ListOf(0), true);
  EXPECT_EQ(none.WriteBack(), "");
  EXPECT_FALSE(none.Press(0, 0));
}

}  // namespace
}  // namespace ombrix::editor
