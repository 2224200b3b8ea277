// The design canvas drawn offscreen on a picture: each kind of object at its pixels, the
// alpha pattern, list rows and the selection rectangle, the missing-picture notice, masks,
// the XOR frame and the whole redraw.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "editor/forms/layout_painter.h"
#include "editor/model/editor_error.h"
#include "platform/fs/fs.h"
#include "tests/editor/editor_test_support.h"

namespace ombrix::editor {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kGrey = 0x808080, kBlack = 0;

uint32_t At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A canvas of black in a scratch folder made current (pictures are found through it).
class CanvasDrawing : public ::testing::Test {
 protected:
  CanvasDrawing() : folder_("canvas drawing"), canvas_(400, 300, QImage::Format_RGB32) {
    previous_ = fs::GetCurrentFolder();
    fs::SetCurrentFolder(folder_.path());
    canvas_.fill(Qt::black);
  }
  ~CanvasDrawing() override { fs::SetCurrentFolder(previous_); }

  void Picture(const std::string& name, uint32_t rgb, int w = 10, int h = 10) {
    editor_test::WriteSolidPng(folder_.File(name), w, h, rgb);
  }
  void Draw(TLayoutObject& object) {
    TObjectPainter painter(canvas_, pictures_);
    painter.Draw(object);
  }
  // An object shown at (x, y) with a picture of its own, no transparent colour.
  static TLayoutObject Object(const char* name, int x, int y, int w, int h, const char* picture) {
    TLayoutObject o;
    o.name = name;
    o.visible = true;
    o.left = x;
    o.top = y;
    o.width = w;
    o.height = h;
    o.imagefilename = picture;
    o.usetransparentcolor = false;
    return o;
  }
  int Count(uint32_t rgb, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(canvas_, x, y) == rgb;
    return n;
  }

  editor_test::ScratchFolder folder_;
  std::string previous_;
  QImage canvas_;
  PictureCache pictures_;
};

TEST_F(CanvasDrawing, AlphaPatternReplacesThePixelsWhereXTimesYModAlphaIsBelowFifty) {
  Picture("red.png", kRed, 40, 30);
  struct Case {
    int alpha;
    bool transparent;
    int alphaAfter;
  };
  for (const Case c : {Case{128, false, 128}, Case{128, true, 128}, Case{30, false, 30},
                       Case{0, false, 1}, Case{255, false, 255}}) {
    SCOPED_TRACE(c.alpha);
    canvas_.fill(Qt::black);
    TLayoutObject o = Object("custom0", 100, 50, 40, 30, "red.png");
    o.alpha = c.alpha;
    o.usetransparentcolor = c.transparent;
    o.layoutTransparentColor = 0xFF0000;  // COLORREF of blue
    Draw(o);
    EXPECT_EQ(o.alpha, c.alphaAfter);
    int wrong = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool hit = c.alpha < 255 && (x * y) % c.alphaAfter < 50;
        // Hit pixels take the transparent colour; with the colour see-through they show
        // what lay under the picture.
        const uint32_t expected = !hit ? kRed : c.transparent ? kBlack : 0x0000FF;
        wrong += At(canvas_, 100 + x, 50 + y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(CanvasDrawing, AMissingOrProtectedPictureShowsItsNotice) {
  const uint32_t notice = 0xC0DCC0;  // RGB(192, 220, 192)
  TLayoutObject missing = Object("snap", 10, 10, 300, 80, "MissingSnapshot.png");
  Draw(missing);
  EXPECT_EQ(At(canvas_, 309, 89), notice);
  EXPECT_GT(Count(0xFFFFFF, 20, 10, 300, 30), 20);  // the first line in white
  EXPECT_EQ(At(canvas_, 310, 50), kBlack);          // nothing past the rectangle

  // The picture exists, but a ".omb" of the same name protects it: the notice instead.
  Picture("MissingSnapshot.png", kRed);
  folder_.Write("MissingSnapshot.omb", "scrambled");
  canvas_.fill(Qt::black);
  Draw(missing);
  EXPECT_EQ(Count(kRed, 10, 10, 310, 90), 0);
  EXPECT_EQ(At(canvas_, 309, 89), notice);
  EXPECT_GT(Count(0xFFFFFF, 20, 90 - 10, 300, 90), 0);  // five lines: the last ends low
}

TEST_F(CanvasDrawing, TextListRowsAndTheSelectionRectangle) {
  Picture("grey.png", kGrey);
  Picture("sel.png", kGreen);
  struct Case {
    const char* name;
    bool fix, includeOffset, free;
    int selectionpos, offset;
    int top, bottom;     // the selection's rows on the canvas
    int left, right;
  };
  const Case cases[] = {
      // 5 rows of 40: the middle row starts round(2.5 * 40) = 100 below the list's top.
      {"middle", false, false, false, 0, 0, 100, 140, 0, 200},
      {"middle_with_space", false, true, false, 0, 10, 120, 170, 0, 200},
      {"fixed", true, false, false, 1, 10, 50, 90, 0, 200},
      {"free", false, false, true, 1, 0, 60, 90, 60, 90},
      // A row beyond the tables is the last row (never an index outside them).
      {"free_far", false, false, true, 5000, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_.fill(Qt::black);
    TLayoutObject list = Object("listtxt", 0, 0, 200, 200, "grey.png");
    list.nbitems = 5;
    list.font_sizey = 40;
    list.font_color = 0x0000FF;  // COLORREF of red
    list.fontname = "Arial";
    list.selectionfilename = "sel.png";
    list.fixselection = c.fix;
    list.includeoffset = c.includeOffset;
    list.offset = c.offset;
    list.selectionpos = c.selectionpos;
    list.listfreemode = c.free;
    list.listitemspositions = "0,0,50,50;60,60,30,30;";
    list.ParseItemsPositions();
    Draw(list);
    const int area = (c.right - c.left) * (c.bottom - c.top);
    EXPECT_EQ(Count(kGreen, c.left, c.top, c.right, c.bottom), area);
    EXPECT_EQ(Count(kGreen, 0, 0, 400, 300), area);  // nowhere else
  }
  // The rows' text in the font colour, row by row; here with the selection under the rows.
  canvas_.fill(Qt::black);
  TLayoutObject list = Object("listtxt", 0, 0, 200, 95, "grey.png");
  list.nbitems = 9;
  list.font_sizey = 40;
  list.font_color = 0x0000FF;
  list.selectionforeground = false;
  Draw(list);
  EXPECT_EQ(list.selectionfilename, "listselection.png");  // the first draw's default
  EXPECT_GT(Count(kRed, 0, 0, 200, 40), 0);
  EXPECT_GT(Count(kRed, 0, 80, 200, 95), 0);  // the third row, cut at the list's bottom
  EXPECT_EQ(Count(kRed, 0, 95, 400, 300), 0);
}

TEST_F(CanvasDrawing, PictureListRowsAndTheirSelection) {
  Picture("row.png", kRed);
  TLayoutObject list = Object("list", 0, 0, 100, 200, "row.png");
  list.nbitems = 4;
  list.offset = 10;
  list.fixselection = true;
  list.selectionpos = 0;
  Draw(list);
  EXPECT_EQ(list.selectionfilename, "selection.png");
  // Rows 50 high at 0, 60, 120 and 180 (the last running past the list).
  EXPECT_EQ(Count(kRed, 0, 60, 100, 110), 100 * 50);
  EXPECT_EQ(Count(kRed, 0, 110, 100, 120), 0);
  EXPECT_EQ(Count(kRed, 0, 180, 100, 230), 100 * 50);
  // The missing selection picture: a sky-blue block over the selected row.
  EXPECT_EQ(At(canvas_, 99, 49), 0xA6CAF0u);

  canvas_.fill(Qt::black);
  list.nbitems = 0;  // no rows, nothing divided by zero
  Draw(list);
  EXPECT_EQ(Count(kRed, 0, 0, 400, 300), 0);
}

TEST_F(CanvasDrawing, AMaskCoversThePictureWhereItIsNotWhite) {
  Picture("red.png", kRed, 20, 20);
  QImage mask(20, 20, QImage::Format_RGB32);
  mask.fill(Qt::white);
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 15; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
  ASSERT_TRUE(mask.save(QString::fromStdString(folder_.File("mask.png")), "PNG"));
  TLayoutObject o = Object("image1", 0, 0, 40, 40, "red.png");
  o.useimagemask = true;
  o.imagemaskfilename = "mask.png";
  o.usetransparentcolor = true;
  o.layoutTransparentColor = 0xFF0000;  // blue: the mask's black stays
  Draw(o);
  EXPECT_EQ(At(canvas_, 5, 5), kRed);
  EXPECT_EQ(At(canvas_, 20, 20), kBlack);  // the mask's black, stretched to 10..30
  EXPECT_EQ(Count(kRed, 0, 0, 40, 40), 40 * 40 - 20 * 20);
}

// A picture list's row: its own alpha from the per-row table when listalphadef is set (0
// taken as 1, the table and the object left as they were), the object's alpha otherwise;
// protected only when the row's own name holds ".omb" (a ".omb" beside a ".png" is not
// looked for here, unlike the object's own picture).
TEST_F(CanvasDrawing, AListRowTakesItsOwnAlphaAndIsProtectedOnlyByItsOwnName) {
  const uint32_t notice = 0xC0DCC0;
  Picture("row.png", kRed, 20, 20);
  folder_.Write("row.omb", "scrambled");  // ignored for a row
  folder_.Write("rows.omb.png", "scrambled");
  TLayoutObject list = Object("list", 0, 0, 20, 60, "row.png");
  list.alpha = 255;
  list.layoutTransparentColor = 0x00FF00;  // COLORREF of green: the pattern's colour
  list.listalphadefinitions = "255,0;30,0;0,0;";
  list.ParseAlphaDefinitions();
  // The pixels of a 20 x 20 row drawn at `top` that show the pattern's green.
  auto patterned = [&](int top) { return Count(kGreen, 0, top, 20, top + 20); };
  struct Case {
    const char* name;
    bool perRow;
    int row, objectAlpha, top;
    int green;  // pattern pixels expected
  };
  const Case cases[] = {
      {"row_alpha_255", true, 0, 30, 0, 0},     // the row's 255, not the object's 30
      {"row_alpha_30", true, 1, 255, 20, 400},  // every pixel under 50
      {"row_alpha_0", true, 2, 255, 40, 400},   // taken as 1
      {"object_alpha", false, 2, 30, 40, 400},  // without the table: the object's alpha
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_.fill(Qt::black);
    list.listalphadef = c.perRow;
    list.alpha = c.objectAlpha;
    {
      TObjectPainter painter(canvas_, pictures_);
      painter.DrawListItemPicture(list, "row.png", {0, c.top, 20, c.top + 20}, c.row);
    }
    EXPECT_EQ(patterned(c.top), c.green);
    EXPECT_EQ(Count(kRed, 0, c.top, 20, c.top + 20), 400 - c.green);
  }
  EXPECT_EQ(list.itemAlphas[2], 0);
  EXPECT_EQ(list.alpha, 30);

  canvas_.fill(Qt::black);
  {
    TObjectPainter painter(canvas_, pictures_);
    painter.DrawListItemPicture(list, "rows.omb.png", {100, 0, 300, 80}, 0);
  }
  EXPECT_EQ(At(canvas_, 299, 79), notice);  // its own name holds ".omb": the notice
  EXPECT_GT(Count(0xFFFFFF, 100, 0, 300, 80), 20);
}

// A selection's mask covers the picture where it is not white; its white lets the picture
// through only when the object's transparent colour is in use.
TEST_F(CanvasDrawing, ASelectionMasksWhiteIsSeeThroughOnlyWithTheTransparentColour) {
  Picture("sel.png", kGreen, 20, 10);
  QImage mask(20, 10, QImage::Format_RGB32);
  mask.fill(Qt::white);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) mask.setPixel(x, y, qRgb(255, 0, 0));
  ASSERT_TRUE(mask.save(QString::fromStdString(folder_.File("selmask.png")), "PNG"));
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent);
    canvas_.fill(Qt::black);
    TLayoutObject list = Object("listtxt", 0, 0, 40, 20, "");
    list.selectionfilename = "sel.png";
    list.useselectionmask = true;
    list.selectionmaskfilename = "selmask.png";
    list.usetransparentcolor = transparent;
    list.layoutTransparentColor = 0xFF0000;  // blue, in neither picture
    {
      TObjectPainter painter(canvas_, pictures_);
      painter.DrawSelectionPicture(list, "sel.png", {0, 0, 40, 20});
    }
    // The left half: the mask's white, or the picture through it; the right half: red.
    EXPECT_EQ(Count(transparent ? kGreen : 0xFFFFFF, 0, 0, 20, 20), 20 * 20);
    EXPECT_EQ(Count(kRed, 20, 0, 40, 20), 20 * 20);
  }
}

TEST_F(CanvasDrawing, ZonesSourcesTagsFramesAndHiddenObjects) {
  TLayoutObject zone = Object("clickzone1", 50, 50, 100, 60, "");
  Draw(zone);
  EXPECT_GT(Count(0xFFFF00, 50, 50, 151, 51), 40);  // the dash-dot top edge in yellow
  EXPECT_GT(Count(0xFF0000, 50, 50, 150, 70), 0);   // the red name on yellow
  TLayoutObject reflection = Object("reflection1", 200, 200, 100, 50, "");
  reflection.srcleft = 0;
  reflection.srctop = 150;
  reflection.srcwidth = 390;
  reflection.srcheight = 40;
  Draw(reflection);
  EXPECT_GT(Count(0x9696FF, 0, 150, 391, 151), 100);  // the source's light-blue edge

  canvas_.fill(Qt::black);
  Picture("red.png", kRed);
  TLayoutObject framed = Object("custom3", 20, 20, 100, 100, "red.png");
  framed.frame_around = true;
  framed.frame_width = 4;
  framed.frame_color = 0x00FF00;  // green
  framed.flipped = true;
  Draw(framed);
  EXPECT_EQ(At(canvas_, 20, 60), kGreen);
  EXPECT_EQ(At(canvas_, 60, 60), kRed);
  EXPECT_GT(Count(kBlack, 20, 20, 70, 30), 0);  // "FLIPPED" in the top-left corner

  canvas_.fill(Qt::black);
  framed.visible = false;
  Draw(framed);
  EXPECT_EQ(Count(kBlack, 0, 0, 400, 300), 400 * 300);
}

TEST_F(CanvasDrawing, APictureChangedOnDiskIsDecodedAgain) {
  Picture("pic.png", kRed, 10, 10);
  TLayoutObject o = Object("custom0", 0, 0, 20, 20, "PIC.PNG");  // any case finds it
  Draw(o);
  EXPECT_EQ(At(canvas_, 5, 5), kRed);
  Picture("pic.png", kGreen, 12, 12);  // another size: another file for the cache
  Draw(o);
  EXPECT_EQ(At(canvas_, 5, 5), kGreen);
  folder_.Write("pic.png", "not a picture");
  EXPECT_THROW(Draw(o), EditorError);
}

TEST_F(CanvasDrawing, TheSelectionFrameIsErasedByDrawingItAgain) {
  Picture("red.png", kRed);
  TLayoutObject o = Object("custom0", 50, 40, 120, 80, "red.png");
  Draw(o);
  const QImage before = canvas_.copy();
  {
    TObjectPainter painter(canvas_, pictures_);
    painter.DrawSelectionFrame(o);
  }
  EXPECT_NE(At(canvas_, 110, 40), At(before, 110, 40));  // on the top edge
  EXPECT_EQ(At(canvas_, 110, 80), kRed);                 // inside, untouched
  {
    TObjectPainter painter(canvas_, pictures_);
    painter.DrawSelectionFrame(o);
  }
  int changed = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) changed += At(canvas_, x, y) != At(before, x, y);
  EXPECT_EQ(changed, 0);
}

TEST_F(CanvasDrawing, TheRedrawPaintsLayersInOrderAndTheLayoutsEdges) {
  LayoutDocument layout;
  layout.Header.resolutionX = 1920;
  layout.Header.resolutionY = 1080;
  layout.CreateDefaultObjects();
  Picture("red.png", kRed);
  Picture("green.png", kGreen);
  TLayoutObject& low = layout.Object(kImage1);
  low = Object("image1", 100, 100, 200, 200, "green.png");
  low.layer = 38;
  TLayoutObject& high = layout.Object(kCustom0);
  high = Object("custom0", 150, 150, 200, 200, "red.png");
  high.layer = 2;
  TLayoutObject& zone = layout.Object(kClickZone1);
  zone = Object("clickzone1", 120, 120, 50, 50, "");
  zone.layer = 0;  // drawn again over everything
  QImage canvas(3000, 3000, QImage::Format_RGB32);
  RedrawDesignCanvas(canvas, layout, pictures_);
  EXPECT_EQ(At(canvas, 200, 200), kGreen);  // layer 38 over layer 2
  EXPECT_EQ(At(canvas, 320, 320), kRed);
  int zoneEdge = 0;  // the zone's dash-dot left edge over the picture
  for (int y = 120; y < 170; ++y) zoneEdge += At(canvas, 120, y) == 0xFFFF00;
  EXPECT_GT(zoneEdge, 15);
  EXPECT_EQ(At(canvas, 1000, 500), kBlack);
  EXPECT_EQ(At(canvas, 1925, 500), 0x5C805Cu);   // the shadow, RGB(92, 128, 92)
  EXPECT_EQ(At(canvas, 1925, 1089), 0x5C805Cu);
  EXPECT_EQ(At(canvas, 1931, 500), 0xC0DCC0u);   // the canvas around it
  EXPECT_EQ(At(canvas, 5, 1085), 0xC0DCC0u);
  int yellow = 0;
  for (int y = 0; y < 1080; ++y) yellow += At(canvas, 1920, y) == 0xFFFF00;
  EXPECT_GT(yellow, 300);   // dashed: yellow and gaps
  EXPECT_LT(yellow, 1000);
}

}  // namespace
}  // namespace ombrix::editor
