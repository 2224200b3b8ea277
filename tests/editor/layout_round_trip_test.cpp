// A layout made and saved by the editor's model, shown by the real front end headless: every
// visible object appears in the captured frame where the editor put it, and the click zones
// (which draw nothing) answer a scripted click at their place.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/layout_document.h"
#include "platform/video/picture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/editor/editor_test_support.h"
#include "tests/editor/front_end_installation.h"

namespace ombrix::editor {
namespace {

constexpr int kCellWidth = 80, kCellHeight = 96;
constexpr uint32_t kBackground = 0x202020;

// A colour of its own per kind, exact in RGB565 (red and blue steps of 8, green of 4).
uint32_t ColourOf(int kind) {
  const uint32_t r = 64 + 8 * uint32_t(kind % 4) * 6, g = 40 + 4 * uint32_t(kind % 13) * 4,
                 b = 48 + 8 * uint32_t(kind / 4) * 2;
  return (r << 16) | (g << 8) | b;
}

uint16_t To565(uint32_t rgb) {
  return uint16_t(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// Each object but the background has a cell of an 8 x 5 grid.
ItemRect CellRect(int kind) {
  const int cell = kind < kLayout ? kind : kind - 1;
  const int x = (cell % 8) * kCellWidth, y = (cell / 8) * kCellHeight;
  return {x + 8, y + 10, x + 72, y + 82};
}

bool IsReflection(int kind) { return kind >= kReflection1; }
bool IsClickZone(int kind) { return kind >= kClickZone1 && kind < kImage1; }
bool IsScrollText(int kind) { return kind >= kScrollText1 && kind < kReflection1; }

// The layout: every kind placed in its cell with a picture of its colour and shown, but the
// picture list, which the editor hides while the text list shows; the background fills the
// screen behind everything; each reflection mirrors the cell of one picture object.
LayoutDocument MakeLayout(const editor_test::ScratchFolder& folder) {
  LayoutDocument document;
  document.CreateDefaultObjects();
  for (int kind = 0; kind < kObjectCount; ++kind) {
    TLayoutObject& o = document.Object(kind);
    const ItemRect r = kind == kLayout ? ItemRect{0, 0, 640, 480} : CellRect(kind);
    o.visible = kind != kList;
    o.layer = kind == kLayout ? 0 : kind < kLayout ? kind + 1 : kind;
    o.left = r.left;
    o.top = r.top;
    o.width = r.right - r.left;
    o.height = r.bottom - r.top;
    o.usetransparentcolor = false;
    o.imagefilename = "picture" + std::to_string(kind) + ".png";
    const uint32_t colour = kind == kLayout ? kBackground : ColourOf(kind);
    if (IsScrollText(kind)) {
      editor_test::WriteSolidPng(folder.File(o.imagefilename), 16 * 8, 6 * 12, colour);
      o.bitmapfontwitdth = 8;
      o.bitmapfontheight = 12;
      o.nbcharbyrow = 16;
      o.defaultext = "OMBRIX";
      o.height = 12;
    } else {
      editor_test::WriteSolidPng(folder.File(o.imagefilename), 32, 32, colour);
    }
    if (kind == kListTxt || kind == kList) {
      o.nbitems = 1;
      o.selectionfilename = o.imagefilename;
      o.font_sizey = 14;
      o.font_color = 0x00FFFF;
    }
    if (kind == kInfo) {
      o.fontname = "Arial";
      o.font_sizey = 40;
      o.font_sizex = 30;
      o.font_color = int32_t(0xF8F8F8);  // COLORREF of a light grey
    }
    if (IsClickZone(kind)) o.action = "NEXTGAME";
    if (IsReflection(kind)) {
      const ItemRect source = CellRect(kImage1 + (kind - kReflection1));
      o.srcleft = source.left;
      o.srctop = source.top;
      o.srcwidth = source.right - source.left;
      o.srcheight = source.bottom - source.top;
    }
  }
  return document;
}

struct Found {
  int count = 0;
  ItemRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

bool InRect(const ItemRect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The pixels of `colour`, outside the reflections' cells (which repeat their sources).
Found FindColour(const video::Picture& frame, uint16_t colour) {
  Found found;
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) != colour) continue;
      bool reflected = false;
      for (int kind = kReflection1; kind < kObjectCount; ++kind) reflected |= InRect(CellRect(kind), x, y);
      if (reflected) continue;
      ++found.count;
      found.box = {std::min(found.box.left, x), std::min(found.box.top, y),
                   std::max(found.box.right, x + 1), std::max(found.box.bottom, y + 1)};
    }
  }
  return found;
}

bool Inside(const ItemRect& inner, const ItemRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(LayoutRoundTrip, TheFrontEndShowsEachObjectWhereTheEditorPutIt) {
  const std::string home = e2e::MakeInstallation("editor_round_trip");
  const std::string layoutFolder = home + "/Layouts/Editor";
  std::filesystem::create_directories(layoutFolder);
  editor_test::ScratchFolder pictures("round trip pictures");
  LayoutDocument document = MakeLayout(pictures);
  for (const auto& entry : std::filesystem::directory_iterator(pictures.path()))
    std::filesystem::copy(entry.path(), layoutFolder);
  document.SaveLayout(layoutFolder + "/layout.cfg");

  editor_test::WriteListScreen(home, "Editor", 9);

  // The frame first; then one click in the middle of each click zone, each moving the list
  // one game on; a click in a cell without a zone moves nothing.
  std::string script = "1500 snap frame\n";
  int x = 0, y = 0, t = 1600;
  auto clickAt = [&](int cx, int cy) {
    script += std::to_string(t) + " mouse move " + std::to_string(cx - x) + " " +
              std::to_string(cy - y) + "\n" + std::to_string(t + 20) + " mouse button left down\n" +
              std::to_string(t + 40) + " mouse button left up\n";
    x = cx;
    y = cy;
    t += 200;
  };
  for (int kind = kClickZone1; kind < kImage1; ++kind) {
    const ItemRect r = CellRect(kind);
    clickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  clickAt(4, 4);  // the background, outside every zone
  script += std::to_string(t + 500) + " key 27\n";
  e2e::WriteFile(home, "input.txt", script);
  const std::string frames = home + "/frames";
  std::filesystem::create_directories(frames);
  const auto run = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                             {"OMBRIX_FRAME_DUMP", frames},
                                             {"OMBRIX_MAX_SECONDS", "30"}});
  ASSERT_TRUE(run.ended);
  const std::optional<video::Picture> frame = video::LoadPicture(frames + "/frame.png");
  ASSERT_TRUE(frame.has_value());
  ASSERT_EQ(frame->width, 640);
  ASSERT_EQ(frame->height, 480);

  for (int kind = 0; kind < kObjectCount; ++kind) {
    SCOPED_TRACE(std::string(KindName(kind)));
    if (kind == kLayout) continue;
    const ItemRect cell = CellRect(kind);
    if (IsClickZone(kind) || kind == kList) {
      // Nothing drawn: the whole cell shows the background.
      for (int32_t py = cell.top; py < cell.bottom; ++py)
        for (int32_t px = cell.left; px < cell.right; ++px)
          ASSERT_EQ(frame->At(px, py), To565(kBackground)) << px << "," << py;
      continue;
    }
    if (IsReflection(kind)) {
      // The reflection shows the colour of the picture whose cell is its source.
      const uint16_t source = To565(ColourOf(kImage1 + (kind - kReflection1)));
      EXPECT_EQ(frame->At((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2), source);
      continue;
    }
    const uint16_t colour = To565(kind == kInfo ? 0xF8F8F8 : ColourOf(kind));
    const Found found = FindColour(*frame, colour);
    if (found.count == 0) {
      ADD_FAILURE() << "not in the frame";
      continue;
    }
    if (kind == kInfo || IsScrollText(kind)) {
      EXPECT_TRUE(Inside(found.box, cell));  // text in the object's box
    } else if (kind == kListTxt) {
      EXPECT_TRUE(Inside(found.box, cell));
      EXPECT_EQ(found.box.left, cell.left);
      EXPECT_EQ(found.box.top, cell.top);
    } else {
      // A picture covers exactly its rectangle.
      EXPECT_EQ(found.box.left, cell.left);
      EXPECT_EQ(found.box.top, cell.top);
      EXPECT_EQ(found.box.right, cell.right);
      EXPECT_EQ(found.box.bottom, cell.bottom);
    }
  }

  // Seven clicks, seven games on: the list position saved at the exit.
  const std::string mem = e2e::ReadFile(home + "/Editor.LIST.CFG.mem");
  ASSERT_GE(mem.size(), 8u);
  auto int32At = [&](std::size_t at) {
    return int32_t(uint8_t(mem[at]) | uint8_t(mem[at + 1]) << 8 | uint8_t(mem[at + 2]) << 16 |
                   uint32_t(uint8_t(mem[at + 3])) << 24);
  };
  EXPECT_EQ(int32At(0) + int32At(4), 7);
}

// The demo's own layouts, opened and saved back unchanged by the editor, look in the front
// end as they did: the front end's picture of the saved file is the picture of the shipped
// one (a key the shipped file leaves out takes the front end's default there, and the
// editor's own default once saved).
TEST(LayoutRoundTrip, TheDemosLayoutsSavedUnchangedLookTheSameInTheFrontEnd) {
  namespace stdfs = std::filesystem;
  const editor_test::DemoCopy demo("demo round trip");
  const std::string home = demo.path();
  e2e::WriteFile(home, "input.txt", "1500 snap frame\n");
  // The demo's screens' layouts and the two the studio's new screens start from.
  for (const char* name : {"Layouts/Arcade", "Layouts/Menu", "Layouts/Puzzle",
                           "Projects/Layouts/default_list", "Projects/Layouts/default_selection"}) {
    SCOPED_TRACE(name);
    const std::string folder = home + "/" + name;
    LayoutDocument document;
    document.LoadLayout(folder + "/Layout.cfg");
    document.BuildObjectsFromLines();
    document.SaveLayout(folder + "/saved.cfg");
    std::optional<video::Picture> frames[2];
    const char* files[2] = {"Layout.cfg", "saved.cfg"};
    for (int i = 0; i < 2; ++i) {
      const std::string dump = folder + "/frames" + std::to_string(i);
      stdfs::create_directories(dump);
      const auto run = e2e::RunOmbrix(home, "-preview:" + folder + "/" + files[i],
                                      {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                       {"OMBRIX_FRAME_DUMP", dump},
                                       {"OMBRIX_MAX_SECONDS", "2"}});
      ASSERT_TRUE(run.ended);
      frames[i] = video::LoadPicture(dump + "/frame.png");
      ASSERT_TRUE(frames[i].has_value()) << files[i];
    }
    ASSERT_EQ(frames[0]->width, frames[1]->width);
    ASSERT_EQ(frames[0]->height, frames[1]->height);
    int differing = 0;
    for (int y = 0; y < frames[0]->height; ++y)
      for (int x = 0; x < frames[0]->width; ++x) differing += frames[0]->At(x, y) != frames[1]->At(x, y);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace ombrix::editor
