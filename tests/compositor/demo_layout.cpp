// The demo's "Arcade" layout made from code: pictures drawn pixel by pixel (texts with the
// display engine's fonts), a ship trajectory, and the layout file written by LayoutWriter.
#include "tests/compositor/demo_layout.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/layout_writer.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "platform/video/picture.h"

namespace demo_layout {

namespace {

namespace fs = std::filesystem;
using Paint = std::function<uint16_t(int, int)>;

// Packs 8-bit components into a 5-6-5 pixel by dropping the low 3, 2 and 3 bits: Rgb(230, 170, 40)
// gives 28, 42 and 5, that is 0xE545. Nothing is masked, so a component above 255 would spill into
// its neighbour; the painters below keep their sums within range.
uint16_t Rgb(int r, int g, int b) {  // 0..255 each
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A line of text placed by its box in the coordinates of the whole picture, not of the tile being
// drawn. The colour has red in its low byte, unlike the pixels Rgb makes: 0x60E8FF is red 255,
// green 232, blue 96.
struct Text {
  std::string text;
  int x, y, w, h;
  int fontHeight;
  uint32_t colour;  // 0xBBGGRR
  uint32_t format;  // 0 left, 1 centre
};

// Paints w x h on the back surface, draws the texts, and saves that part as a PNG.
void Picture(const fs::path& path, int w, int h, const Paint& paint, const std::vector<Text>& texts = {}) {
  // The back surface serves as the canvas, so it must exist before the call, and what it held is
  // overwritten.
  auto& back = *DisplayEngine.BackSurface;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h);
  // The picture may be larger than the back surface, so it is made in tiles of at most that size.
  // With a 320 x 240 surface a 640 x 480 picture takes four tiles; those at the right and bottom
  // edges shrink to what is left.
  for (int y0 = 0; y0 < h; y0 += back.Height())
    for (int x0 = 0; x0 < w; x0 += back.Width()) {
      const int tw = std::min(back.Width(), w - x0), th = std::min(back.Height(), h - y0);
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) back.Row(y)[x] = paint(x0 + x, y0 + y);
      // Each tile draws the whole set of texts again, moved by the tile's origin, so a text that
      // crosses a seam goes on in the next tile. A box can therefore start at a negative position:
      // one at x 0 starts at -320 in a tile whose x0 is 320.
      for (const Text& t : texts)
        DisplayEngine.DrawTextInBox({t.x - x0, t.y - y0, t.x - x0 + t.w, t.y - y0 + t.h}, t.text, 0, t.fontHeight,
                                    t.colour, 0, 0, t.format, "Arial", 4);
      // The tile has to be copied out here, texts included, because the next one paints over the
      // same surface pixels.
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) px[static_cast<size_t>(y0 + y) * w + x0 + x] = back.Row(y)[x];
    }
  // Makes the subfolders too, such as those for the snaps and marquees, so callers need not create
  // them first.
  fs::create_directories(path.parent_path());
  ombrix::video::SavePng(path.string(), ombrix::video::ToRgb(w, h, px.data(), w));
}

// The background: a night-blue gradient, the title bar, panel frames and the arrows of the
// click zones beside the list.
uint16_t Background(int x, int y) {
  // Right and bottom edges are exclusive, so a rectangle is given as left, top, left + width, top
  // + height. frame() is the 3-pixel border just outside such a rectangle.
  auto inside = [&](int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; };
  auto frame = [&](int l, int t, int r, int b) {
    return inside(l - 3, t - 3, r + 3, b + 3) && !inside(l, t, r, b);
  };
  // The second rectangle is exactly the snap zone of DemoLayoutLines (336 + 278 = 614, 74 + 192 =
  // 266); move both together. The first leaves 6 pixels around the list's left, top and bottom,
  // and reaches right to 316 to take in the arrows.
  if (frame(24, 84, 316, 412) || frame(336, 74, 614, 266)) return Rgb(230, 170, 40);
  // Up and down arrows (click zones PREVGAME / NEXTGAME) right of the list.
  const int ax = x - 292, up = y - 92, down = 404 - y;
  // The tip is at y 92 and each row below is one pixel wider on either side, up to 12: y 95 covers
  // x 289 to 295. The down arrow is the same shape counted upwards from y 404.
  if (ax >= -12 && ax <= 12 && up >= 0 && up < 14 && std::abs(ax) <= up) return Rgb(250, 220, 90);
  if (ax >= -12 && ax <= 12 && down >= 0 && down < 14 && std::abs(ax) <= down) return Rgb(250, 220, 90);
  if (y < 56) return Rgb(40 + y, 20, 90 + y);
  if (y > 432) return Rgb(10, 10, 30);
  // The shade grows by one every 8 rows, from 20 at y 56 to 67 at y 432.
  const int shade = 20 + (y - 56) / 8;
  return Rgb(shade / 2, shade / 2, 40 + shade);
}

// Stars come from a hash of the position, not from a random generator, so the picture is the same
// on every run. The unsigned constants make the products wrap instead of overflowing a signed int.
// The disc and the ground are tested first, which keeps stars out of them.
uint16_t AstroMiner(int x, int y) {
  const unsigned h = static_cast<unsigned>(x * 73856093u ^ y * 19349663u);
  const int dx = x - 200, dy = y - 110;
  if (dx * dx + dy * dy < 60 * 60) return Rgb(60 + (dx + 60), 120, 200 - (dy + 60));
  if (y > 200) return Rgb(90 + (x % 20), 70, 50);
  if (h % 97 == 0) return Rgb(255, 255, 255);
  return Rgb(5, 5, 25);
}

uint16_t BrickBounce(int x, int y) {
  // Five brick rows of 16 pixels fill y 30 to 109, so the colour index (y - 30) / 16 stays within
  // 0 to 4. The gap line, y % 16 == 14, is the top line of each row, as at y 30 and 46.
  if (y >= 30 && y < 110 && x % 40 != 0 && y % 16 != 14) {
    static const int colours[5][3] = {{220, 40, 40}, {240, 140, 30}, {240, 220, 40}, {60, 200, 60}, {60, 120, 240}};
    const int* c = colours[(y - 30) / 16];
    return Rgb(c[0], c[1], c[2]);
  }
  const int dx = x - 170, dy = y - 160;
  if (dx * dx + dy * dy < 64) return Rgb(255, 255, 255);
  if (y >= 220 && y < 228 && x >= 130 && x < 200) return Rgb(200, 200, 220);
  return Rgb(15, 15, 40);
}

uint16_t CaveRunner(int x, int y) {
  // The roof stays between y 25 and 75 and the floor between 170 and 210, so the passage never
  // closes and the figure at (90, 130) is always in the open.
  const int roof = 50 + static_cast<int>(25 * std::sin(x / 30.0)), floor = 190 + static_cast<int>(20 * std::sin(x / 23.0 + 1));
  if (y < roof || y > floor) return Rgb(110 + (x * 7 + y * 3) % 30, 70, 40);
  const int dx = x - 90, dy = y - 130;
  // Dividing the horizontal term by 4 makes the figure about twice as wide as it is high: 17
  // pixels to either side of the centre, 8 up and down.
  if (dx * dx / 4 + dy * dy < 80) return Rgb(90, 230, 250);
  return Rgb(20, 12, 8);
}

// The ship: a small arrow-shaped craft pointing right, on the transparent black.
uint16_t Ship(int x, int y) {
  // Row 9 is the axis. The hull's half-height is (32 - x) / 3: 9 at x 4, which fills the picture's
  // height, and 0 from x 30 on. The hull is tested before the flame, so the flame shows just at x
  // 0 to 3.
  const int dy = std::abs(y - 9);
  if (x >= 4 && x < 32 && dy <= (32 - x) / 3) return x > 24 ? Rgb(250, 250, 250) : Rgb(240, 80, 60);
  if (x < 6 && dy < 3) return Rgb(255, 200, 40);
  return 0;
}

// The scroll text's font: 12 x 20 cells, 16 per row, in the order the text sprite reads.
char GlyphChar(int g) {
  // Cell g lies in row g / 16, column g % 16: 'a' is cell 33, row 2, column 1, and '0' is cell 66,
  // row 4, column 2. Cells outside these ranges give 0 and stay empty.
  if (g < 26) return static_cast<char>('A' + g);
  if (g < 32) return "',.:()"[g - 26];
  if (g >= 33 && g < 59) return static_cast<char>('a' + g - 33);
  if (g >= 66 && g < 76) return static_cast<char>('0' + g - 66);
  return 0;
}

}  // namespace

// Builds the layout for a 640 x 480 screen. The picture and trajectory names here must match the
// files WriteDemoLayout writes. Yes/no properties use -1 for yes and 0 for no.
std::vector<std::string> DemoLayoutLines() {
  ombrix::LayoutHeader header;
  header.resolutionX = 640;
  header.resolutionY = 480;
  header.loopMp3 = "NO";
  // Black, the value 0 that the painters return for see-through pixels.
  header.transparentColor = 0;
  ombrix::LayoutWriter w(header);
  // Objects are visible unless a line says otherwise; this layout uses eleven of them.
  for (const std::string_view object : ombrix::kLayoutObjectNames) w.AddProperty(object, "visible", 0);
  // Sets visible back to -1 for an object in use, so it has to run after the loop above that hides
  // each of them.
  auto zone = [&w](const char* object, int layer, int x, int y, int width, int height) {
    w.AddProperty(object, "visible", -1);
    w.AddProperty(object, "layer", layer);
    w.AddProperty(object, "left", x);
    w.AddProperty(object, "top", y);
    w.AddProperty(object, "width", width);
    w.AddProperty(object, "height", height);
  };
  zone("layout", 0, 0, 0, 640, 480);
  w.AddProperty("layout", "imagefilename", "background.png");

  // The size matches listbackground.png, 250 x 316, and selection.png has the same width.
  zone("listtxt", 2, 30, 90, 250, 316);
  w.AddProperty("listtxt", "nbitems", 8);
  w.AddProperty("listtxt", "font_sizey", 30);
  w.AddProperty("listtxt", "fontname", "Arial");
  w.AddProperty("listtxt", "font_color", 0xF0F0F0);
  w.AddProperty("listtxt", "selectionfilename", "selection.png");
  w.AddProperty("listtxt", "alphaselection", 170);
  w.AddProperty("listtxt", "selectionpos", 0);
  w.AddProperty("listtxt", "fixselection", 0);
  w.AddProperty("listtxt", "listfreemode", 0);
  w.AddProperty("listtxt", "offset", 9);
  // What the front end takes for these two when the file leaves them out, said in the file:
  // the editor's own defaults differ (the selection over the title, no spacing in it), and
  // a layout it saves would look otherwise.
  w.AddProperty("listtxt", "selectionforeground", 0);
  w.AddProperty("listtxt", "includeoffset", -1);
  // A background of the transparent colour: the front end shows the layout through it, and
  // the editor draws it so too (instead of its notice of a missing picture).
  w.AddProperty("listtxt", "imagefilename", "listbackground.png");
  w.AddProperty("listtxt", "usetransparentcolor", -1);

  zone("snap", 2, 336, 74, 278, 192);
  w.AddProperty("snap", "imagefilename", "MissingSnapShot.png");
  w.AddProperty("snap", "usetransparentcolor", 0);
  zone("reflection1", 3, 336, 268, 278, 34);
  w.AddProperty("reflection1", "imagefilename", "reflection.png");
  // The source is the lowest 34 rows of the snap zone, y 232 to 266. Flipped and placed two pixels
  // below the snap, it has the snap's bottom edge on top, as a mirror image would.
  w.AddProperty("reflection1", "srcleft", 336);
  w.AddProperty("reflection1", "srctop", 232);
  w.AddProperty("reflection1", "srcwidth", 278);
  w.AddProperty("reflection1", "srcheight", 34);
  w.AddProperty("reflection1", "flipped", -1);
  w.AddProperty("reflection1", "alpha", 70);
  zone("marquee", 2, 336, 310, 278, 62);
  w.AddProperty("marquee", "imagefilename", "MissingMarquee.png");
  w.AddProperty("marquee", "usetransparentcolor", 0);
  zone("info", 2, 336, 380, 278, 28);
  w.AddProperty("info", "font_sizey", 22);
  w.AddProperty("info", "fontname", "Arial");
  w.AddProperty("info", "font_color", 0x40D0F0);
  w.AddProperty("info", "textalign", "CENTER");

  zone("scrolltext1", 4, 0, 440, 640, 20);
  w.AddProperty("scrolltext1", "imagefilename", "font.png");
  // Cell size and cells per row must agree with font.png as WriteDemoLayout draws it: 16 cells of
  // 12 pixels make its width of 192.
  w.AddProperty("scrolltext1", "bitmapfontwitdth", 12);
  w.AddProperty("scrolltext1", "bitmapfontheight", 20);
  w.AddProperty("scrolltext1", "nbcharbyrow", 16);
  w.AddProperty("scrolltext1", "txtscrollspeed", 2);
  w.AddProperty("scrolltext1", "txtscrolldelay", 20);
  w.AddProperty("scrolltext1", "text", "Welcome to the Ombrix Arcade. Choose a game and press start.");
  w.AddProperty("scrolltext1", "defaultext", "Welcome to the Ombrix Arcade. Choose a game and press start.");

  // Position and size equal the first point of ship.traj.
  zone("image1", 5, 10, 419, 32, 18);
  w.AddProperty("image1", "imagefilename", "ship.png");
  w.AddProperty("image1", "usetrajectory", -1);
  w.AddProperty("image1", "trajectoryignoreresize", -1);
  w.AddProperty("image1", "trajectoryreplication", 0);
  w.AddProperty("image1", "trajectoryFile", "ship.traj");
  w.AddProperty("image1", "trajectorydelay", 30);

  // The first two zones cover the arrows painted by Background, and the third covers the snap, so
  // these numbers change together with those.
  zone("clickzone1", 6, 278, 88, 30, 20);
  w.AddProperty("clickzone1", "action", "PREVGAME");
  zone("clickzone2", 6, 278, 388, 30, 20);
  w.AddProperty("clickzone2", "action", "NEXTGAME");
  zone("clickzone3", 6, 336, 74, 278, 192);
  w.AddProperty("clickzone3", "action", "RUNGAME");
  return w.Lines();
}

// Writes the layout file, the trajectory and the pictures into the folder. The display engine must
// be running, since Picture draws on its back surface.
void WriteDemoLayout(const std::string& folder) {
  const fs::path dir(folder);
  fs::create_directories(dir);
  {
    // Binary mode keeps the bytes as they are made, and the block closes the file before the next
    // one is begun.
    std::ofstream out(dir / "Layout.cfg", std::ios::binary);
    out << ombrix::ScrambleLayoutLines(DemoLayoutLines());
  }
  {
    // Out along the strip above the ticker, then back mirrored ("; 1*"), on a gentle wave.
    std::ofstream out(dir / "ship.traj", std::ios::binary);
    out << "// ship above the ticker\r\n";
    // 101 points, 6 pixels apart, from x 10 to 610. The cast cuts the wave to whole pixels, so y
    // stays within 418 to 420 and the 18-pixel ship ends above the ticker at 440.
    for (int i = 0; i <= 100; ++i) {
      const int x = 10 + i * 6, y = 419 + static_cast<int>(2 * std::sin(i / 6.0));
      out << x << "," << y << ",32,18,0\r\n";
    }
    // The same points in reverse, so the ship returns on its own track and the path ends where it
    // began, without a jump when it repeats.
    for (int i = 100; i >= 0; --i) {
      const int x = 10 + i * 6, y = 419 + static_cast<int>(2 * std::sin(i / 6.0));
      out << x << "," << y << ",32,18,0;1*\r\n";
    }
  }
  Picture(dir / "background.png", 640, 480, Background,
          {{"OMBRIX ARCADE", 0, 8, 640, 40, 34, 0x60E8FF, 1}});
  Picture(dir / "selection.png", 250, 36, [](int, int y) { return Rgb(40, 90 + y * 3, 200); });
  Picture(dir / "reflection.png", 278, 34, [](int, int) { return uint16_t{0}; });
  Picture(dir / "listbackground.png", 250, 316, [](int, int) { return uint16_t{0}; });
  Picture(dir / "ship.png", 32, 18, Ship);
  Picture(dir / "MissingSnapShot.png", 278, 192, [](int x, int y) { return ((x / 16 + y / 16) & 1) ? Rgb(60, 60, 60) : Rgb(90, 90, 90); },
          {{"NO PICTURE", 0, 80, 278, 40, 28, 0xFFFFFF, 1}});
  Picture(dir / "MissingMarquee.png", 278, 62, [](int, int) { return Rgb(50, 50, 50); },
          {{"NO MARQUEE", 0, 14, 278, 36, 26, 0xFFFFFF, 1}});
  // Painters and inks are matched to kGames by index. Both arrays hold three entries, so a fourth
  // game needs one more in each, or the loop reads past their ends.
  const Paint snaps[] = {AstroMiner, BrickBounce, CaveRunner};
  const uint32_t marqueeInk[] = {0xFFE080, 0x40A0FF, 0x60FFB0};
  for (size_t i = 0; i < kGames.size(); ++i) {
    Picture(dir / "snap" / (kGames[i] + ".png"), 320, 240, snaps[i]);
    Picture(dir / "marquees" / (kGames[i] + ".png"), 278, 62,
            [i](int x, int y) { return Rgb(20 + static_cast<int>(i) * 40, 10, 60 + (x + y) % 40); },
            {{kTitles[i], 0, 8, 278, 46, 40, marqueeInk[i], 1}});
  }
  // The font: glyphs drawn in their 12 x 20 cells, white on black (black is transparent).
  std::vector<Text> glyphs;
  // 80 cells are five rows of 16, which fill the 192 x 100 picture. Each glyph is a text of its
  // own, centred in its cell.
  for (int g = 0; g < 80; ++g)
    if (const char c = GlyphChar(g)) glyphs.push_back({std::string(1, c), (g % 16) * 12, (g / 16) * 20, 12, 20, 16, 0xFFFFFF, 1});
  Picture(dir / "font.png", 192, 100, [](int, int) { return uint16_t{0}; }, glyphs);
}

// Fills the sprites and the game list straight from the loaded draw list. The configuration must
// be loaded, the display started and the files written by WriteDemoLayout first. TEMPLATEDIR is
// joined to the names as it is, so it must end in a separator. Kinds without a branch below are
// passed over.
void SetUpDemoListScreen() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  auto sprite = [&](Sprite& s, const LayoutItem& item) {
    s.Init(d.DirectDraw7, c.TEMPLATEDIR + item.imagefilename, d.BackSurface, false, true);
    s.SetColorKey(c.TRANSPARENT_COLOR, 0, item.usetransparentcolor != 0);
    s.MirrorLeftRight = item.mirrored != 0;
    s.FlipUpDown = item.flipped != 0;
    s.SetRect(item.left, item.top, item.width, item.height);
    s.CreateResizedSurface(c.RESOLUTIONX, c.RESOLUTIONY);
  };
  // The order of the tests matters: images, scroll texts and reflections have rising kind numbers,
  // and the scroll text test has no upper bound, so reflections must be taken out before it.
  for (const LayoutItem& item : c.LayoutDrawList) {
    const int kind = item.index;
    if (kind == kKindLayout) {
      sprite(LayoutSprite, item);
    } else if (kind >= kKindImage1 && kind < kKindScrollText1) {
      // Images and reflections share ZoneSprites: image 1 is slot 5 and reflection 1 is slot 12,
      // which leaves seven slots for images.
      sprite(ZoneSprites[5 + kind - kKindImage1], item);
    } else if (kind >= kKindReflection1) {
      sprite(ZoneSprites[12 + kind - kKindReflection1], item);
    } else if (kind >= kKindScrollText1) {
      // A text sprite gets its DirectDraw object and target by hand, where the other sprites get
      // them through Init.
      TextSprite& t = ScrollTextSprites[kind - kKindScrollText1];
      t.DirectDrawObject = d.DirectDraw7;
      t.BackTarget = d.BackSurface;
      t.Create(c.TEMPLATEDIR + item.imagefilename);
      t.CreateSurfaceSized(item.width, item.height);
      t.SetFontMetrics(item.bitmapfontwitdth, item.bitmapfontheight, item.nbcharbyrow);
      t.SetText(item.text);
      t.SetRect(item.left, item.top, item.width, item.height);
      t.CreateResizedSurface(c.RESOLUTIONX, c.RESOLUTIONY);
    } else if (kind == kKindListTxt) {
      TextListView& list = MainTextList();
      // Emptied here, as GameNames is below, so that a second call does not list the games twice.
      list.Items.RemoveAll();
      list.SetDrawMode(1);
      list.SetupListFonts(&d, item.left, item.top, item.width, item.height, item.font_sizey, item.nbitems,
                          item.selectionforeground != 0, item.fixselection != 0, item.selectionpos, item.offset,
                          item.includeoffset != 0, c.FONTRATIO, c.FONTHEIGHTDIVISOR, 0,
                          item.includehorizontaloffset != 0, 0, 0, c.TEMPLATEDIR, 0, 0);
      list.SetSelectionSprite(c.TEMPLATEDIR + item.selectionfilename, c.TRANSPARENT_COLOR);
      list.SetAlpha(item.alpha, item.alphaselection);
      list.SetFontFace(item.fontname);
      list.SetTextColour(item.font_color);
      list.FirstShown = 0;
      list.SelectedRow = 0;
      GameListStore.GameNames.Clear();
      // Both lists are filled in one loop, so row i of the text list and entry i of GameNames are
      // the same game. The row carries the picture's file name along with the title.
      for (size_t i = 0; i < kGames.size(); ++i) {
        GameListStore.GameNames.Add(kGames[i]);
        list.AddItem(kGames[i] + "." + c.SNAPEXTENSION, kTitles[i]);
      }
    }
  }
}

}  // namespace demo_layout
