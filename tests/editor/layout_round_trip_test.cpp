// A layout made and saved by the editor's model, shown by the real front end headless: every
// visible object appears in the captured frame where the editor put it, and the click zones
// (which draw nothing) answer a scripted click at their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/layout_writer.h"
#include "editor/model/folder_files.h"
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

// The front end's frame of `layoutFile` shown with "-preview:" in the installation `home`
// (which holds the demo's preview screen), 1.5 s into the run; `dump` receives it.
std::optional<video::Picture> PreviewFrame(const std::string& home, const std::string& layoutFile,
                                           const std::string& dump) {
  std::filesystem::create_directories(dump);
  e2e::WriteFile(dump, "input.txt", "1500 snap frame\n");
  const auto run = e2e::RunOmbrix(home, "-preview:" + layoutFile,
                                  {{"OMBRIX_INPUT_SCRIPT", dump + "/input.txt"},
                                   {"OMBRIX_FRAME_DUMP", dump},
                                   {"OMBRIX_MAX_SECONDS", "2"}});
  if (!run.ended) return std::nullopt;
  return video::LoadPicture(dump + "/frame.png");
}

// The number of pixels two frames of one size differ in (-1 for frames of other sizes).
int DifferingPixels(const video::Picture& a, const video::Picture& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) differing += a.At(x, y) != b.At(x, y);
  return differing;
}

// Opens `folder`/Layout.cfg in the editor's model, saves it unchanged as `folder`/saved.cfg
// and checks that the front end draws both alike; returns the frame of the saved file.
std::optional<video::Picture> ExpectSavedUnchangedLooksTheSame(const std::string& home,
                                                               const std::string& folder) {
  LayoutDocument document;
  document.LoadLayout(folder + "/Layout.cfg");
  document.BuildObjectsFromLines();
  document.SaveLayout(folder + "/saved.cfg");
  const auto before = PreviewFrame(home, folder + "/Layout.cfg", folder + "/frames0");
  const auto after = PreviewFrame(home, folder + "/saved.cfg", folder + "/frames1");
  if (!before || !after) {
    ADD_FAILURE() << "no frame from the front end";
    return std::nullopt;
  }
  EXPECT_EQ(DifferingPixels(*before, *after), 0);
  return after;
}

// The demo's own layouts, opened and saved back unchanged by the editor, look in the front
// end as they did: the front end's picture of the saved file is the picture of the shipped
// one (a key the shipped file leaves out takes the front end's default there, and the
// editor's own default once saved).
TEST(LayoutRoundTrip, TheDemosLayoutsSavedUnchangedLookTheSameInTheFrontEnd) {
  const editor_test::DemoCopy demo("demo round trip");
  const std::string home = demo.path();
  // The demo's screens' layouts and the two the studio's new screens start from.
  for (const char* name : {"Layouts/Arcade", "Layouts/Menu", "Layouts/Puzzle",
                           "Projects/Layouts/default_list", "Projects/Layouts/default_selection"}) {
    SCOPED_TRACE(name);
    ExpectSavedUnchangedLooksTheSame(home, home + "/" + name);
  }
}

// The demo's layouts and the studio's starting ones open clean in the editor: every picture
// the canvas draws for a shown object (its own, and a list's selection) is shipped beside
// the layout, so no "Picture not defined" notice covers it.
TEST(LayoutRoundTrip, TheDemosLayoutsShipEveryPictureTheCanvasDraws) {
  const std::string demo = std::string(OMBRIX_SOURCE_DIR) + "/demo/";
  for (const char* name : {"Layouts/Arcade", "Layouts/Menu", "Layouts/Puzzle",
                           "Projects/Layouts/default_list", "Projects/Layouts/default_selection"}) {
    SCOPED_TRACE(name);
    const std::string folder = demo + name;
    LayoutDocument document;
    document.LoadLayout(folder + "/Layout.cfg");
    document.BuildObjectsFromLines();
    for (int kind = 0; kind < kObjectCount; ++kind) {
      const TLayoutObject& o = document.Object(kind);
      if (!o.visible) continue;
      if (kind != kInfo && kind != kList && !IsClickZone(kind) && !IsReflection(kind)) {
        EXPECT_TRUE(FolderHasFile(folder, o.imagefilename)) << o.name << ": " << o.imagefilename;
      }
      if (kind == kListTxt || kind == kList) {
        EXPECT_TRUE(FolderHasFile(folder, o.selectionfilename)) << o.name << ": " << o.selectionfilename;
      }
    }
  }
}

// Layers the editor cannot give an entry of its own (outside 0 to 38, or a taken layer with
// no free one above it): an open and a save with no edit keep what the front end draws.
TEST(LayoutRoundTrip, LayersOutsideTheListOrCrowdedAtTheTopDrawAsBefore) {
  const editor_test::DemoCopy demo("layers round trip");
  const std::string home = demo.path();
  constexpr uint32_t kGrey = 0x404040, kRed = 0xF80000, kGreen = 0x00FC00, kBlue = 0x0000F8,
                     kYellow = 0xF8FC00;
  struct Zone {
    const char* object;
    int layer;
    ItemRect rect;
    uint32_t colour;
  };
  struct Case {
    const char* name;
    std::vector<Zone> zones;
    std::vector<std::pair<const char*, uint32_t>> shown;  // "x,y" and the colour there
    const char* keptLine;                                 // a line the saved file holds
  };
  const Case cases[] = {
      // image1 on layer 50 is never drawn; image2 under it is.
      {"layer_50",
       {{"image1", 50, {100, 100, 300, 200}, kRed}, {"image2", 3, {150, 150, 250, 250}, kGreen}},
       {{"120,120", kGrey}, {"200,180", kGreen}},
       "image1_layer=50"},
      // image2 and image3 share layer 38 over image4: image3 (later kind) on top, both over
      // image4, as the front end draws them.
      {"two_on_38",
       {{"image4", 30, {200, 200, 400, 320}, kYellow},
        {"image2", 38, {220, 220, 320, 300}, kGreen},
        {"image3", 38, {280, 240, 380, 310}, kBlue}},
       {{"210,210", kYellow}, {"240,240", kGreen}, {"300,260", kBlue}, {"390,315", kYellow}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = home + "/Layouts/" + c.name;
    std::filesystem::create_directories(folder);
    ombrix::LayoutWriter w(ombrix::LayoutHeader{640, 480, "NO", 0, 1});
    for (const std::string_view object : ombrix::kLayoutObjectNames) w.AddProperty(object, "visible", 0);
    std::vector<Zone> zones = c.zones;
    zones.insert(zones.begin(), Zone{"layout", 0, {0, 0, 640, 480}, kGrey});
    for (const Zone& z : zones) {
      const std::string picture = std::string(z.object) + ".png";
      editor_test::WriteSolidPng(folder + "/" + picture, 16, 16, z.colour);
      w.AddZone(z.object, z.layer, z.rect.left, z.rect.top, z.rect.right - z.rect.left,
                z.rect.bottom - z.rect.top);
      w.AddProperty(z.object, "imagefilename", picture);
      w.AddProperty(z.object, "usetransparentcolor", 0);
    }
    ASSERT_TRUE(w.WriteFile(folder + "/Layout.cfg"));
    const auto frame = ExpectSavedUnchangedLooksTheSame(home, folder);
    ASSERT_TRUE(frame.has_value());
    for (const auto& [where, colour] : c.shown) {
      const int x = std::stoi(where), y = std::stoi(std::strchr(where, ',') + 1);
      EXPECT_EQ(frame->At(x, y), To565(colour)) << where;
    }
    if (c.keptLine) {
      LayoutDocument saved;
      saved.LoadLayout(folder + "/saved.cfg");
      EXPECT_NE(std::find(saved.LayoutLines.begin(), saved.LayoutLines.end(), c.keptLine),
                saved.LayoutLines.end());
    }
  }
}

// A picture whose name holds a capital accented letter in UTF-8 ("Fond_\xC3\x89cran.png"): a
// layout naming it as on disk is saved with the name in UTF-8 lower case, and one saved by
// the editor before that (the Windows-1252 lower case of its bytes) keeps its name; the
// front end finds and draws the picture for both after a load and a save.
TEST(LayoutRoundTrip, APictureWithAUtf8NameIsDrawnAfterALoadAndASave) {
  const editor_test::DemoCopy demo("utf8 round trip");
  const std::string home = demo.path();
  constexpr uint32_t kGrey = 0x404040, kGreen = 0x00FC00;
  const std::string onDisk = "Fond_\xC3\x89" "cran.png";
  struct Case {
    const char* name;
    std::string named;  // the name in the layout
    std::string saved;  // the name once saved
  };
  const Case cases[] = {
      {"as_on_disk", onDisk, "fond_\xC3\xA9" "cran.png"},
      {"saved_before", "fond_\xE3\x89" "cran.png", "fond_\xE3\x89" "cran.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = home + "/Layouts/" + c.name;
    std::filesystem::create_directories(folder);
    editor_test::WriteSolidPng(folder + "/layout.png", 16, 16, kGrey);
    editor_test::WriteSolidPng(folder + "/" + onDisk, 16, 16, kGreen);
    ombrix::LayoutWriter w(ombrix::LayoutHeader{640, 480, "NO", 0, 1});
    for (const std::string_view object : ombrix::kLayoutObjectNames) w.AddProperty(object, "visible", 0);
    w.AddZone("layout", 0, 0, 0, 640, 480);
    w.AddProperty("layout", "imagefilename", "layout.png");
    w.AddZone("image1", 1, 100, 100, 200, 100);
    w.AddProperty("image1", "imagefilename", c.named);
    w.AddProperty("image1", "usetransparentcolor", 0);
    ASSERT_TRUE(w.WriteFile(folder + "/Layout.cfg"));
    const auto frame = ExpectSavedUnchangedLooksTheSame(home, folder);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->At(150, 150), To565(kGreen));
    EXPECT_EQ(frame->At(50, 50), To565(kGrey));
    LayoutDocument saved;
    saved.LoadLayout(folder + "/saved.cfg");
    EXPECT_NE(std::find(saved.LayoutLines.begin(), saved.LayoutLines.end(), "image1_imagefilename=" + c.saved),
              saved.LayoutLines.end());
  }
}

}  // namespace
}  // namespace ombrix::editor
