// make_system_pictures INSTALL_DIR: the front end's own pictures in INSTALL_DIR/"systemlayout",
// drawn by us in the demo's look (night-blue panels, gold frames, yellow titles): the
// please-wait box, the filter dialog and its cursor, the parental lock, the configuration
// list's backdrop with its row background and selection bar, and the video zone's frame.
//
// Pure black (RGB565 0) is the see-through colour of every picture that has one: colour key 0
// for "pleasewait.png", "filterselection.png" and "parentalcontrol.png", and the demo
// layouts' transparent colour for the others. Where a picture must stay opaque it holds no
// pure black, and no pure white or magenta either (the other keys layouts commonly use).
// No "askpassword.png": without it the exit password screen is a readable text screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/video/picture.h"
#include "platform/video/surface.h"
#include "platform/video/text.h"

namespace {

namespace stdfs = std::filesystem;
namespace video = ombrix::video;

struct Rgb {
  int r, g, b;
};

uint16_t To565(Rgb c) {
  return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

Rgb Mix(Rgb a, Rgb b, double t) {
  const auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

constexpr Rgb kSeeThrough{0, 0, 0};
constexpr Rgb kNightTop{14, 14, 52}, kNightBottom{34, 34, 96};  // the demo's background
constexpr Rgb kTitleTop{44, 20, 94}, kTitleBottom{92, 24, 150};  // the demo's title bar
constexpr Rgb kGold{230, 170, 40}, kDarkGold{150, 104, 24}, kYellow{250, 220, 90};
constexpr Rgb kCream{238, 230, 206}, kDeepAmber{206, 140, 36};
constexpr Rgb kPaper{250, 250, 250};  // under the filter's texts, drawn on white: not quite white

// A picture being drawn: RGB565 pixels with GDI-like text over them.
class Canvas {
 public:
  Canvas(int w, int h) : surface_(w, h) { surface_.Fill(0); }
  int W() const { return surface_.Width(); }
  int H() const { return surface_.Height(); }

  void Pixel(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < W() && y < H()) surface_.Row(y)[x] = To565(c);
  }
  void Rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Pixel(i, j, c);
  }
  // A frame `t` pixels thick just inside the rectangle.
  void Frame(int x, int y, int w, int h, int t, Rgb c) {
    Rect(x, y, w, t, c);
    Rect(x, y + h - t, w, t, c);
    Rect(x, y, t, h, c);
    Rect(x + w - t, y, t, h, c);
  }
  void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int j = 0; j < h; ++j) Rect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0));
  }
  // Paints every pixel for which `inside` holds.
  void Shape(const std::function<bool(int, int)>& inside, Rgb c) {
    for (int y = 0; y < H(); ++y)
      for (int x = 0; x < W(); ++x)
        if (inside(x, y)) Pixel(x, y, c);
  }
  // `text` centred in the rectangle on one line, anti-aliased, in Arial of cell height
  // `height` (bold when asked).
  void Text(int x, int y, int w, int h, const std::string& text, int height, Rgb c, bool bold = true) {
    video::FontSpec spec;
    spec.height = height;
    spec.weight = bold ? 700 : 400;
    spec.quality = video::ANTIALIASED_QUALITY;
    spec.face = "Arial";
    const video::FontPtr font = video::CreateFont(spec);
    video::Rect rect{x, y, x + w, y + h};
    const uint32_t colour = uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16;  // 0xBBGGRR
    video::DrawText(surface_, *font, text, rect, video::DT_CENTER | video::DT_VCENTER | video::DT_SINGLELINE,
                    {colour, false, 0});
  }
  bool Save(const stdfs::path& path) const {
    return video::SavePng(path.string(), video::ToRgb(W(), H(), surface_.Row(0), surface_.Pitch() / 2));
  }

 private:
  video::Surface surface_;
};

// True inside a w x h rectangle at (x, y) whose corners are rounded with radius r.
bool InRoundedRect(int px, int py, int x, int y, int w, int h, int r) {
  if (px < x || py < y || px >= x + w || py >= y + h) return false;
  const double cx = std::clamp(px + 0.5, double(x + r), double(x + w - r));
  const double cy = std::clamp(py + 0.5, double(y + r), double(y + h - r));
  return (px + 0.5 - cx) * (px + 0.5 - cx) + (py + 0.5 - cy) * (py + 0.5 - cy) <= double(r) * r;
}

// 200 x 100, centred on the screen over whatever it shows; the rounded corners see through.
bool PleaseWait(const stdfs::path& folder) {
  Canvas c(200, 100);
  c.Shape([](int x, int y) { return InRoundedRect(x, y, 0, 0, 200, 100, 14); }, kGold);
  c.Shape([](int x, int y) { return InRoundedRect(x, y, 3, 3, 194, 94, 11); }, kDarkGold);
  for (int y = 5; y < 95; ++y) {
    const Rgb row = Mix(kNightTop, kNightBottom, (y - 5) / 89.0);
    c.Shape([y](int px, int py) { return py == y && InRoundedRect(px, py, 5, 5, 190, 90, 9); }, row);
  }
  c.Text(5, 18, 190, 40, "PLEASE WAIT", 28, kYellow);
  for (int i = 0; i < 5; ++i) {
    const double cx = 64 + i * 18, cy = 72;
    c.Shape([cx, cy](int x, int y) { return (x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= 16; },
            Mix(kDarkGold, kYellow, i / 4.0));
  }
  return c.Save(folder / "pleasewait.png");
}

// 324 x 200 at the dialog's origin: the grid (three rows of twelve 27 x 27 character cells
// and six 54 x 27 command cells), then the fields where the front end writes the typed text
// (from (85, 124)) and the count of games found (from (85, 149)).
bool FilterDialog(const stdfs::path& folder) {
  Canvas c(324, 200);
  c.VerticalGradient(0, 0, 324, 200, kNightTop, kNightBottom);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 12; ++column) {
      int code = (row + 4) * 12 + column;  // the cell's character, as the front end computes it
      if (code >= 58) code += 7;
      c.Frame(column * 27, row * 27, 27, 27, 1, kDarkGold);
      c.Text(column * 27, row * 27, 27, 27, std::string(1, char(code)), 18, kYellow);
    }
  const char* commands[6] = {"SPACE", "DEL", "FIND 1", "FIND 2", "CLEAR", "CLOSE"};
  for (int column = 0; column < 6; ++column) {
    c.Rect(column * 54, 81, 54, 27, {52, 34, 100});
    c.Frame(column * 54, 81, 54, 27, 1, kDarkGold);
    c.Text(column * 54, 81, 54, 27, commands[column], 12, kGold);
  }
  c.Rect(0, 108, 324, 2, kGold);
  c.Text(4, 118, 76, 26, "FILTER", 15, kGold);
  c.Text(4, 143, 76, 26, "FOUND", 15, kGold);
  c.Rect(83, 120, 234, 24, kPaper);
  c.Frame(83, 120, 234, 24, 1, kDarkGold);
  c.Rect(83, 145, 234, 24, kPaper);
  c.Frame(83, 145, 234, 24, 1, kDarkGold);
  c.Text(0, 174, 324, 22, "GAME FILTER", 16, kYellow);
  c.Frame(0, 0, 324, 200, 1, kGold);
  return c.Save(folder / "filterdialog.png");
}

// The filter cursor: a bright frame around a see-through cell, stretched to 27 x 27 on the
// character rows and to 54 x 27 on the command row.
bool FilterSelection(const stdfs::path& folder) {
  Canvas c(27, 27);
  c.Frame(0, 0, 27, 27, 3, {255, 244, 150});
  c.Frame(3, 3, 21, 21, 1, kDeepAmber);
  return c.Save(folder / "filterselection.png");
}

// Sized to the screen. The front end writes "Enter Password " at (50, 100) and the stars at
// (50, 120) in white, whatever the resolution: the whole left part of the picture stays night
// blue (at 320 x 240 to 1920 x 1200 those texts fall inside x 15..460, y 38..288 of it), and
// the lock and the frame keep to the right and the edges.
bool ParentalControl(const stdfs::path& folder) {
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 480, kNightTop, kNightBottom);
  c.VerticalGradient(0, 0, 640, 34, kTitleTop, kTitleBottom);
  c.Text(0, 2, 640, 30, "PARENTAL CONTROL", 26, kYellow);
  c.Rect(0, 34, 640, 2, kGold);
  c.Frame(0, 0, 640, 480, 3, kGold);
  // The lock: a gold body with a key hole under its shackle.
  const double sx = 545, sy = 250;
  c.Shape([=](int x, int y) {
    const double d = std::hypot(x + 0.5 - sx, y + 0.5 - sy);
    return y < sy + 1 && d >= 34 && d <= 50;
  }, kGold);
  c.Rect(int(sx) - 50, int(sy), 16, 30, kGold);
  c.Rect(int(sx) + 34, int(sy), 16, 30, kGold);
  c.Shape([=](int x, int y) { return InRoundedRect(x, y, int(sx) - 70, int(sy) + 24, 140, 110, 12); }, kGold);
  c.Shape([=](int x, int y) { return InRoundedRect(x, y, int(sx) - 64, int(sy) + 30, 128, 98, 9); }, kDeepAmber);
  c.Shape([=](int x, int y) { return std::hypot(x + 0.5 - sx, y + 0.5 - (sy + 66)) <= 12; }, kNightTop);
  c.Rect(int(sx) - 5, int(sy) + 70, 10, 34, kNightTop);
  c.Text(int(sx) - 100, 410, 200, 30, "LOCKED", 22, kYellow);
  return c.Save(folder / "parentalcontrol.png");
}

// Sized to the screen over the list screen, which shows through its black: a panel around
// the configuration list (drawn by the front end at a quarter of the screen from the left and
// the top, half its size), with a title bar above it.
bool SelectConf(const stdfs::path& folder) {
  Canvas c(640, 480);  // all see-through to begin with
  c.Frame(146, 74, 348, 300, 3, kGold);
  c.VerticalGradient(149, 77, 342, 294, kNightTop, kNightBottom);
  c.VerticalGradient(149, 77, 342, 34, kTitleTop, kTitleBottom);
  c.Rect(149, 111, 342, 2, kGold);
  c.Text(149, 77, 342, 34, "SELECT", 24, kYellow);
  c.Rect(160, 120, 320, 240, kCream);  // under the list's own background
  return c.Save(folder / "selectconf.png");
}

// The list's background, stretched over the whole list: light, for the list's blue text.
bool ConfListBackground(const stdfs::path& folder) {
  Canvas c(320, 240);
  c.Rect(0, 0, 320, 240, kCream);
  c.Frame(0, 0, 320, 240, 1, kGold);
  return c.Save(folder / "ConfListBkGround.png");
}

// The selection, stretched over the selected row and drawn over its text: a frame around
// a see-through middle, so that the text stays whole (the game information list draws it
// opaque).
bool ConfListSelection(const stdfs::path& folder) {
  Canvas c(320, 24);
  c.Frame(0, 0, 320, 24, 3, kTitleBottom);
  return c.Save(folder / "ConfListSelection.png");
}

// 320 x 320, the frame of each video zone of the screen saver: the video is copied into it
// over (8, 8)-(313, 313) when the saver shows borders, else over all of it.
bool VideoZone(const stdfs::path& folder) {
  Canvas c(320, 320);
  c.Rect(0, 0, 320, 320, kNightTop);
  c.Frame(0, 0, 320, 320, 2, kDarkGold);
  c.Frame(2, 2, 316, 316, 4, kGold);
  c.Frame(6, 6, 308, 308, 2, kYellow);
  return c.Save(folder / "videozone.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_system_pictures INSTALL_DIR\n");
    return 2;
  }
  const stdfs::path folder = stdfs::path(argv[1]) / "systemlayout";
  std::error_code error;
  stdfs::create_directories(folder, error);
  const bool ok = PleaseWait(folder) && FilterDialog(folder) && FilterSelection(folder) &&
                  ParentalControl(folder) && SelectConf(folder) && ConfListBackground(folder) &&
                  ConfListSelection(folder) && VideoZone(folder);
  if (!ok) std::fprintf(stderr, "make_system_pictures: cannot write under %s\n", folder.string().c_str());
  return ok ? 0 : 1;
}
