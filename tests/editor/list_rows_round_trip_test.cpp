// Rows laid out in the list item editor, applied by the palette's Apply and saved, as the
// real front end (headless) draws them: each row of the picture list covers exactly the
// rectangle that the editor's offsets or positions give it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/layout_document.h"
#include "editor/model/list_item_editor.h"
#include "editor/model/palette_editing.h"
#include "platform/video/picture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/editor/editor_test_support.h"
#include "tests/editor/front_end_installation.h"
#include "tests/editor/palette_test_support.h"

namespace ombrix::editor {
namespace {

constexpr uint32_t kRowColour = 0x3080F0;  // exact in RGB565
constexpr uint16_t kRow565 = uint16_t((0x30 >> 3) << 11 | (0x80 >> 2) << 5 | (0xF0 >> 3));

// Draws the frame of a layout whose only shown object is the picture list `list` (the
// rows show the list's own picture: the games have none of their own).
std::optional<video::Picture> FrontEndFrame(const TLayoutObject& list) {
  const std::string home = e2e::MakeInstallation("list_rows");
  const std::string folder = home + "/Layouts/Rows";
  std::filesystem::create_directories(folder);
  editor_test::WriteSolidPng(folder + "/row.png", 16, 16, kRowColour);
  LayoutDocument document;
  document.CreateDefaultObjects();
  document.Object(kList) = list;
  document.SaveLayout(folder + "/layout.cfg");
  editor_test::WriteListScreen(home, "Rows", 6, "MARQUEEDIR=nomarquees\\\r\nENABLEMISSINGMARQUEETEXT=NO\r\n");
  e2e::WriteFile(home, "input.txt", "1500 snap frame\n1600 key 27\n");
  const std::string frames = home + "/frames";
  std::filesystem::create_directories(frames);
  const auto run = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                             {"OMBRIX_FRAME_DUMP", frames},
                                             {"OMBRIX_MAX_SECONDS", "20"}});
  if (!run.ended) return std::nullopt;
  return video::LoadPicture(frames + "/frame.png");
}

// The picture list at 100,80, 200 x 150, three rows. Its selection picture is the rows' own,
// drawn over the selected row 0 at the row's rectangle.
TLayoutObject PictureList() {
  TLayoutObject list;
  list.name = "list";
  list.visible = true;
  list.hasSelection = true;
  list.layer = 1;
  list.left = 100;
  list.top = 80;
  list.width = 200;
  list.height = 150;
  list.nbitems = 3;
  list.imagefilename = "row.png";
  list.selectionfilename = "row.png";
  list.usetransparentcolor = false;
  return list;
}

void ExpectRowsAt(const video::Picture& frame, const std::vector<ItemRect>& rows) {
  int64_t expected = 0;
  for (const ItemRect& r : rows) {
    SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top));
    expected += int64_t(r.right - r.left) * (r.bottom - r.top);
    // The corners are the row's; the pixel just left of it is not.
    EXPECT_EQ(frame.At(r.left, r.top), kRow565);
    EXPECT_EQ(frame.At(r.right - 1, r.bottom - 1), kRow565);
    EXPECT_NE(frame.At(r.left - 1, r.top + 1), kRow565);
  }
  int64_t found = 0;
  for (int32_t y = 0; y < frame.height; ++y)
    for (int32_t x = 0; x < frame.width; ++x) found += frame.At(x, y) == kRow565;
  EXPECT_EQ(found, expected);  // the rows do not overlap: nothing else has their colour
}

TEST(ListRowsRoundTrip, OffsetsFromTheDiagonalGenerator) {
  TLayoutObject list = PictureList();
  ListItemEditor editor;
  editor.OffsetMode = true;
  editor.Open(list, 640, 480);
  editor.Perform(4, 40, 0);  // "Diagonal  \  ": offsets 0, 40, 80
  PaletteApply apply = editor_test::ControlsOf(list);
  apply.dynamicoffset = editor.WriteBack();
  ApplyPalette(list, apply);
  ASSERT_EQ(list.dynamicoffset, "0,40,80,");

  const auto frame = FrontEndFrame(list);
  ASSERT_TRUE(frame.has_value());
  // Rows of 150 / 3 = 50 pixels, each shifted right by its offset.
  ExpectRowsAt(*frame, {{100, 80, 300, 130}, {140, 130, 340, 180}, {180, 180, 380, 230}});
}

TEST(ListRowsRoundTrip, FreePositionsFromAGeneratorAndADrag) {
  TLayoutObject list = PictureList();
  ListItemEditor editor;
  editor.Open(list, 640, 480);  // free mode: rows under the list, 200 x 20
  editor.Perform(5, 60, 70);    // "Diagonal /": lefts 440, 380, 320, tops 0, 70, 140
  ASSERT_TRUE(editor.Press(480, 80));  // the middle of row 1
  editor.MoveTo(495, 85);
  editor.Release();
  PaletteApply apply = editor_test::ControlsOf(list);
  apply.positionLines = {editor.WriteBack()};
  apply.listfreemode = true;
  ApplyPalette(list, apply);
  ASSERT_EQ(list.listitemspositions, "440,0,200,20;395,75,200,20;320,140,200,20;");

  const auto frame = FrontEndFrame(list);
  ASSERT_TRUE(frame.has_value());
  ExpectRowsAt(*frame, {{440, 0, 640, 20}, {395, 75, 595, 95}, {320, 140, 520, 160}});
}

}  // namespace
}  // namespace ombrix::editor
