// make_studio_data INSTALL_DIR: the studio's own pictures and layouts, drawn and written by
// us: "Projects/icones" (six 32 x 32 icons in icon order, and their 16 x 16 twins in
// "small"), "Projects/Layouts/default_selection" and "default_list" (layout files written
// by the layout writer, with their background, selection and placeholder pictures).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "common/layout_writer.h"
#include "platform/video/picture.h"

namespace {

namespace stdfs = std::filesystem;
using ombrix::video::RgbImage;

struct Rgb {
  uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas(int w, int h, Rgb fill) : image_{w, h, std::vector<uint8_t>(size_t(w) * h * 3)} {
    Rect(0, 0, w, h, fill);
  }
  void Pixel(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    uint8_t* p = &image_.rgb[(size_t(y) * image_.width + x) * 3];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  void Rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Pixel(i, j, c);
  }
  void Disc(double cx, double cy, double r, Rgb c) {
    for (int j = int(cy - r) - 1; j <= int(cy + r) + 1; ++j)
      for (int i = int(cx - r) - 1; i <= int(cx + r) + 1; ++i)
        if ((i + 0.5 - cx) * (i + 0.5 - cx) + (j + 0.5 - cy) * (j + 0.5 - cy) <= r * r) Pixel(i, j, c);
  }
  void Frame(Rgb c) {
    Rect(0, 0, image_.width, 1, c);
    Rect(0, image_.height - 1, image_.width, 1, c);
    Rect(0, 0, 1, image_.height, c);
    Rect(image_.width - 1, 0, 1, image_.height, c);
  }
  void VerticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < image_.height; ++y) {
      const double t = double(y) / (image_.height - 1);
      const auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * t); };
      Rect(0, y, image_.width, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)});
    }
  }
  // Half the size, each pixel the mean of four.
  RgbImage Halved() const {
    RgbImage out{image_.width / 2, image_.height / 2, {}};
    out.rgb.resize(size_t(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        for (int k = 0; k < 3; ++k) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
              sum += image_.rgb[(size_t(2 * y + dy) * image_.width + 2 * x + dx) * 3 + k];
          out.rgb[(size_t(y) * out.width + x) * 3 + k] = uint8_t(sum / 4);
        }
    return out;
  }
  const RgbImage& Image() const { return image_; }

 private:
  RgbImage image_;
};

constexpr Rgb kWhite{250, 250, 250}, kDark{30, 30, 40};

// The six icons in icon order: selection screen, game list, plug'n'play screen, jukebox,
// video jukebox, external program launcher.
struct Icon {
  const char* file;
  Rgb background;
  std::function<void(Canvas&)> draw;
};

const Icon kIcons[] = {
    {"00_Selection.BMP", {40, 90, 170}, [](Canvas& c) {  // a menu: bullets and lines
       for (int i = 0; i < 3; ++i) {
         c.Disc(8, 9 + i * 7, 2.5, kWhite);
         c.Rect(13, 7 + i * 7, 13, 4, kWhite);
       }
     }},
    {"01_GameList.BMP", {180, 40, 40}, [](Canvas& c) {  // a joystick
       c.Rect(6, 22, 20, 5, kDark);
       c.Rect(14, 11, 4, 12, kWhite);
       c.Disc(16, 10, 5, {255, 210, 60});
       c.Disc(24, 19, 2, kWhite);
     }},
    {"02_PlugAndPlay.BMP", {40, 140, 70}, [](Canvas& c) {  // a plug
       c.Rect(10, 6, 3, 7, kWhite);
       c.Rect(19, 6, 3, 7, kWhite);
       c.Rect(7, 13, 18, 8, kWhite);
       c.Rect(13, 21, 6, 7, kWhite);
     }},
    {"03_Jukebox.BMP", {120, 60, 150}, [](Canvas& c) {  // a note
       c.Disc(11, 23, 4.5, kWhite);
       c.Rect(14, 6, 3, 17, kWhite);
       c.Rect(14, 6, 10, 3, kWhite);
       c.Rect(21, 6, 3, 8, kWhite);
     }},
    {"04_VideoJukebox.BMP", {210, 120, 30}, [](Canvas& c) {  // a film strip
       c.Rect(4, 7, 24, 18, kDark);
       for (int i = 0; i < 6; ++i) {
         c.Rect(6 + i * 4, 8, 2, 2, kWhite);
         c.Rect(6 + i * 4, 22, 2, 2, kWhite);
       }
       c.Rect(8, 12, 7, 8, {240, 200, 120});
       c.Rect(17, 12, 7, 8, {240, 200, 120});
     }},
    {"05_Launcher.BMP", {90, 95, 105}, [](Canvas& c) {  // a window with a prompt
       c.Rect(4, 6, 24, 20, kWhite);
       c.Rect(4, 6, 24, 4, {60, 120, 200});
       c.Rect(6, 12, 20, 12, kDark);
       for (int i = 0; i < 3; ++i) c.Rect(8 + i, 14 + i, 2, 2, {120, 230, 120});
       for (int i = 0; i < 3; ++i) c.Rect(10 - i, 18 + i, 2, 2, {120, 230, 120});
       c.Rect(13, 20, 6, 2, {120, 230, 120});
     }},
};

bool WriteIcons(const stdfs::path& folder) {
  stdfs::create_directories(folder / "small");
  for (const Icon& icon : kIcons) {
    Canvas c(32, 32, icon.background);
    icon.draw(c);
    c.Frame(kDark);
    if (!ombrix::video::SaveBmp((folder / icon.file).string(), c.Image())) return false;
    if (!ombrix::video::SaveBmp((folder / "small" / icon.file).string(), c.Halved())) return false;
  }
  return true;
}

// A layout of 640 x 480: background, the text list on the left, the snapshot (a selection
// screen shows each listed screen's associated picture there) and, for game lists, the
// marquee and the game's title on the right.
bool WriteLayout(const stdfs::path& folder, bool selection) {
  stdfs::create_directories(folder);
  ombrix::LayoutHeader header;
  header.loopMp3 = "NO";
  ombrix::LayoutWriter w(header);
  for (const std::string_view object : ombrix::kLayoutObjectNames) w.AddProperty(object, "visible", 0);
  w.AddZone("layout", 0, 0, 0, 640, 480);
  w.AddProperty("layout", "imagefilename", "background.png");
  w.AddZone("listtxt", 2, 30, 70, 260, 360);
  w.AddProperty("listtxt", "nbitems", 9);
  w.AddProperty("listtxt", "font_sizey", 28);
  w.AddProperty("listtxt", "fontname", "Arial");
  w.AddProperty("listtxt", "font_color", 0xF0F0F0);
  w.AddProperty("listtxt", "selectionfilename", "selection.png");
  w.AddProperty("listtxt", "alphaselection", 170);
  w.AddProperty("listtxt", "selectionpos", 0);
  w.AddProperty("listtxt", "fixselection", 0);
  w.AddProperty("listtxt", "listfreemode", 0);
  w.AddProperty("listtxt", "offset", 8);
  // What the front end takes for these two when the file leaves them out, said in the file:
  // the editor's own defaults differ, and a layout it saves would look otherwise.
  w.AddProperty("listtxt", "selectionforeground", 0);
  w.AddProperty("listtxt", "includeoffset", -1);
  // A background of the transparent colour: the front end shows the layout through it, and
  // the editor draws it so too (instead of its notice of a missing picture).
  w.AddProperty("listtxt", "imagefilename", "listbackground.png");
  w.AddProperty("listtxt", "usetransparentcolor", -1);
  w.AddZone("snap", 2, 330, 70, 280, 210);
  w.AddProperty("snap", "imagefilename", "MissingSnapShot.png");
  w.AddProperty("snap", "usetransparentcolor", 0);
  if (!selection) {
    w.AddZone("marquee", 2, 330, 300, 280, 70);
    w.AddProperty("marquee", "imagefilename", "MissingMarquee.png");
    w.AddProperty("marquee", "usetransparentcolor", 0);
  }
  w.AddZone("info", 2, 330, 390, 280, 30);
  w.AddProperty("info", "font_sizey", 22);
  w.AddProperty("info", "fontname", "Arial");
  w.AddProperty("info", "font_color", 0x40D0F0);
  w.AddProperty("info", "textalign", "CENTER");
  if (!w.WriteFile((folder / "Layout.cfg").string())) return false;

  Canvas background(640, 480, kDark);
  background.VerticalGradient(selection ? Rgb{20, 40, 90} : Rgb{70, 20, 30}, Rgb{8, 8, 16});
  background.Rect(320, 60, 300, 370, {0, 0, 0});
  Canvas bar(260, 40, {60, 140, 230});
  Canvas listBackground(260, 360, {0, 0, 0});
  Canvas snap(280, 210, {50, 50, 60});
  snap.Disc(140, 105, 50, {90, 90, 110});
  snap.Frame({140, 140, 160});
  Canvas marquee(280, 70, {40, 40, 50});
  marquee.Frame({140, 140, 160});
  return ombrix::video::SavePng((folder / "background.png").string(), background.Image()) &&
         ombrix::video::SavePng((folder / "selection.png").string(), bar.Image()) &&
         ombrix::video::SavePng((folder / "listbackground.png").string(), listBackground.Image()) &&
         ombrix::video::SavePng((folder / "MissingSnapShot.png").string(), snap.Image()) &&
         (selection || ombrix::video::SavePng((folder / "MissingMarquee.png").string(), marquee.Image()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_studio_data INSTALL_DIR\n");
    return 2;
  }
  const stdfs::path root = argv[1];
  const bool ok = WriteIcons(root / "Projects" / "icones") &&
                  WriteLayout(root / "Projects" / "Layouts" / "default_selection", true) &&
                  WriteLayout(root / "Projects" / "Layouts" / "default_list", false);
  if (!ok) std::fprintf(stderr, "make_studio_data: cannot write under %s\n", argv[1]);
  return ok ? 0 : 1;
}
