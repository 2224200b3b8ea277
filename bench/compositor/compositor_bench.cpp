// One full frame of a layout using all 39 objects at 1280 x 1024 and 1920 x 1080, beside a
// memcpy of every pixel the frame touches (each zone's area plus the clear) and a memcpy of
// one whole frame. The seven click zones draw nothing (they only answer clicks); the other
// 32 objects draw ("drawing").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/app/app_actions.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "platform/video/picture.h"

namespace {

namespace fs = std::filesystem;

// Times DrawFrame on a layout built in code, with two plain memory copies to compare it against.
// The set-up fills the shared display engine, configuration, sprites and lists, saves its pictures
// in one folder per process and adds up the pixels touched. The frame benchmark and the
// touched-pixels copy both run it, so they work from the same count. main selects the headless
// display and creates the folder before a benchmark runs, and removes the folder last.
fs::path Folder() {
  static const fs::path dir = fs::temp_directory_path() / ("compositor_bench_" + std::to_string(getpid()));
  return dir;
}

// Saves under the native path but returns a path with a backslash, matching the configuration
// directories set below, which end in one.
std::string WritePicture(const std::string& name, int w, int h, uint16_t base) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h);
  // Squares of 8 pixels alternate between two shades: at (9, 3) the sum 1 + 0 is odd, so the step
  // is added. It is a plain integer sum, so a full colour field carries into the next: base 0x001F
  // gives 0x0860.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = static_cast<uint16_t>(base + ((x / 8 + y / 8) & 1) * 0x0841);
  ombrix::video::SavePng((Folder() / name).string(), ombrix::video::ToRgb(w, h, px.data(), w));
  return Folder().string() + "\\" + name;
}

// A bitmap font of 16 x 16 cells, 20 a row, 4 rows: each glyph a block with a hole whose
// place depends on the glyph (black is the colour key).
std::string WriteFont() {
  constexpr int kCell = 16, kPerRow = 20, kRows = 4;
  const int w = kCell * kPerRow, h = kCell * kRows;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  for (int g = 0; g < kPerRow * kRows; ++g) {
    // Glyph 23 is column 3 of row 1, so its cell starts at (48, 16).
    const int left = g % kPerRow * kCell, top = g / kPerRow * kCell;
    // The two-pixel margin keeps the key colour, so neighbouring glyphs never touch.
    for (int y = 2; y < kCell - 2; ++y)
      for (int x = 2; x < kCell - 2; ++x) {
        // Times 3 equals minus 1 modulo 4, so the hole is a diagonal of 4 x 4 blocks, moved along
        // by g % 4. Glyph 0 is empty where x / 4 equals y / 4.
        const bool hole = (x / 4 + y / 4 * 3) % 4 == g % 4;
        // From glyph 32 on the value is negative and the cast wraps it to 16 bits (glyph 32 gives
        // 0xFBC0). None of the 80 results is 0, which would make the glyph vanish as key colour.
        if (!hole) px[static_cast<size_t>(top + y) * w + left + x] = static_cast<uint16_t>(0xFFE0 - g * 0x0821);
      }
  }
  ombrix::video::SavePng((Folder() / "font.png").string(), ombrix::video::ToRgb(w, h, px.data(), w));
  return Folder().string() + "\\font.png";
}

LayoutItem Zone(int kind, int x, int y, int w, int h, int alpha = 255) {
  LayoutItem item;
  item.index = kind;
  item.left = x;
  item.top = y;
  item.width = w;
  item.height = h;
  item.alpha = alpha;
  item.blink = 0;
  return item;
}

// Needs InitDirectDraw to have run, since it hands over the engine's DirectDraw object and back
// surface. Black is set as the colour key. W and H are the whole screen's size, not the zone's.
void LoadSprite(Sprite& sprite, const std::string& path, const LayoutItem& zone, int W, int H) {
  auto& d = DisplayEngine;
  sprite.Init(d.DirectDraw7, path, d.BackSurface, false, true);
  sprite.SetColorKey(0, 0, true);
  sprite.SetRect(zone.left, zone.top, zone.width, zone.height);
  sprite.CreateResizedSurface(W, H);
}

// Builds the 39-object layout for W x H; returns the pixels the frame touches.
int64_t SetUpLayout(int W, int H) {
  auto& d = DisplayEngine;
  auto& c = FrontEndConfig;
  // The engine is global and still holds the previous benchmark's surfaces, so they are released
  // before the new size is set.
  d.ReleaseSurfaces();
  d.UseFlipChain = false;
  d.SetPresentSize(W, H);
  d.InitDirectDraw(W, H, 16, 0x0C);
  c.RESOLUTIONX = c.LayoutWidth = W;
  c.RESOLUTIONY = c.LayoutHeight = H;
  // The lists below name their pictures without a folder, so these directories all point at the
  // one the pictures are written to.
  c.TEMPLATEDIR = c.SNAPDIR = c.MARQUEEDIR = c.CUSTOMDIR1 = c.CUSTOMDIR2 = Folder().string() + "\\";
  c.SNAPEXTENSION = "png";
  c.LayoutLoaded = 1;
  c.CREDITS = "YES";
  std::vector<LayoutItem>& list = c.LayoutDrawList;
  list.clear();
  int64_t touched = static_cast<int64_t>(W) * H;  // the clear
  // The zone is copied into the list, so its scroll, font, trajectory and source fields must be
  // filled in before this call.
  auto add = [&](const LayoutItem& zone) {
    list.push_back(zone);
    touched += static_cast<int64_t>(zone.width) * zone.height;
  };
  const int u = W / 32, v = H / 32;  // grid unit

  const LayoutItem layout = Zone(kKindLayout, 0, 0, W, H);
  LoadSprite(LayoutSprite, WritePicture("bg.png", W, H, 0x1082), layout, W, H);
  add(layout);
  for (int n = 0; n < 3; ++n) {  // custom0, custom3, custom4: scrolling pictures
    // The kinds are not consecutive: n = 1 and 2 give 8 and 9, while 6 and 7 are added separately
    // below.
    const int kind = n == 0 ? kKindCustom0 : 7 + n;
    LayoutItem zone = Zone(kind, u * (1 + 6 * n), v * 26, 5 * u, 5 * v, n == 1 ? 160 : 255);
    zone.scroll = 2;
    zone.speed = 1;
    LoadSprite(*ZoneSpriteOfKind(kind), WritePicture("custom" + std::to_string(n) + ".png", 5 * u, 5 * v, 0x39E7),
               zone, W, H);
    add(zone);
  }
  WritePicture("game.png", 320, 240, 0x7BEF);
  add(Zone(kKindSnap, 18 * u, 2 * v, 12 * u, 12 * v));
  add(Zone(kKindMarquee, 18 * u, 15 * v, 12 * u, 3 * v));
  add(Zone(6, 18 * u, 19 * v, 5 * u, 5 * v, 200));
  add(Zone(7, 25 * u, 19 * v, 5 * u, 5 * v, 200));

  TextListView& text = MainTextList();
  // The view outlives a set-up, so without this the 200 items would pile up with each benchmark
  // and size.
  text.Items.RemoveAll();
  text.SetDrawMode(1);
  text.SetupListFonts(&d, u, 2 * v, 14 * u, 20 * v, 2 * v, 10, false, false, 4, 0, false, 4, 1, 0, false, 0, 0,
                      c.TEMPLATEDIR, 0, 0);
  text.SetSelectionSprite(WritePicture("sel.png", 14 * u, 2 * v, 0x001F), 0);
  text.SetFontFace("Arial");
  text.SetTextColour(0xFFFFFF);
  GameListStore.GameNames.Clear();
  for (int i = 0; i < 200; ++i) {
    // Names and view items are added in step, so index i means the same game in both.
    GameListStore.GameNames.Add("game" + std::to_string(i));
    text.AddItem("game.png", "Game number " + std::to_string(i));
  }
  LayoutItem listtxt = Zone(kKindListTxt, u, 2 * v, 14 * u, 20 * v);
  listtxt.listfreemode = 0;
  add(listtxt);

  MarqueeList& pictures = MainMarqueeList();
  pictures.ClearItems();
  pictures.SetMode(1);
  // One pixel left of the last column: the right edge is 32 * u - 1, inside the screen.
  pictures.Configure(&d, 31 * u - 1, 2 * v, u, 20 * v, 5, true);
  for (int i = 0; i < 50; ++i) pictures.AddItem("game.png", "Game");
  pictures.Preload(c.MARQUEEDIR, 0, 10, c.TEMPLATEDIR, "");
  LayoutItem picturelist = Zone(kKindList, 31 * u - 1, 2 * v, u, 20 * v);
  picturelist.listfreemode = 0;
  add(picturelist);

  LayoutItem info = Zone(kKindInfo, u, 23 * v, 14 * u, 2 * v);
  info.font_sizex = v / 2;
  info.font_sizey = v;
  info.fontname = "Arial";
  info.font_color = 0xFFFFFF;
  add(info);
  // These bypass add, so they count as objects but not as touched pixels.
  for (int n = 0; n < 7; ++n) list.push_back(Zone(kKindClickZone1 + n, n * u, 0, u, v));  // draw nothing

  for (int n = 0; n < 7; ++n) {  // images, the odd ones on a trajectory, some blended
    LayoutItem zone = Zone(kKindImage1 + n, (1 + 4 * n) * u, 29 * v, 3 * u, 2 * v, n % 3 == 0 ? 128 : 255);
    if (n % 2 == 1) {
      zone.usetrajectory = -1;
      zone.trajectoryreplication = 0;
      // The four vectors need one entry per point. The path climbs about three units: with v = 32
      // the last point is 29 * 32 / 10 = 92 pixels up. The size stays constant, so the area
      // counted by add holds at each point.
      for (int i = 0; i < 30; ++i) {
        zone.trajectoryPoints.push_back({zone.left, zone.top - i * v / 10});
        zone.trajectorySizes.push_back({zone.width, zone.height});
        zone.trajectoryAngles.push_back(0);
        zone.trajectoryOrientations.push_back(i % 2);
      }
    }
    // Images take sprites 5 to 11 and the reflections 12 to 18, so the two groups never share one.
    LoadSprite(ZoneSprites[5 + n], WritePicture("image" + std::to_string(n) + ".png", 3 * u, 2 * v, 0x8410), zone, W, H);
    add(zone);
  }
  const std::string font = WriteFont();
  for (int n = 0; n < 7; ++n) {  // scroll texts with a bitmap font
    LayoutItem zone = Zone(kKindScrollText1 + n, 16 * u, (20 + n) * v / 1, 14 * u, v * 3 / 4, n == 0 ? 200 : 255);
    zone.txtscrollspeed = 2;
    TextSprite& sprite = ScrollTextSprites[n];
    sprite.Create(font);
    sprite.CreateSurfaceSized(zone.width, zone.height);
    // Must match WriteFont: cells of 16 x 16, 20 in a row.
    sprite.SetFontMetrics(16, 16, 20);
    sprite.SetText("SCROLLING TEXT NUMBER " + std::to_string(n));
    sprite.SetRect(zone.left, zone.top, zone.width, zone.height);
    sprite.CreateResizedSurface(W, H);
    add(zone);
  }
  for (int n = 0; n < 7; ++n) {  // reflections of the snapshot zone
    LayoutItem zone = Zone(kKindReflection1 + n, (1 + 4 * n) * u, 27 * v, 3 * u, v, 100);
    // The source is the bottom third of the snapshot zone (rows 10 to 14 of 2 to 14), shrunk to a
    // quarter each way. Only the destination area is counted as touched.
    zone.srcleft = 18 * u;
    zone.srctop = 10 * v;
    zone.srcwidth = 12 * u;
    zone.srcheight = 4 * v;
    LoadSprite(ZoneSprites[12 + n], WritePicture("refl" + std::to_string(n) + ".png", 3 * u, v, 0), zone, W, H);
    add(zone);
  }
  // At 1280 x 1024 the clear and the background are 1,310,720 pixels each and the other zones
  // 984,960, together 3,606,400 or about 2.75 whole frames.
  return touched;
}

// The layout is built before the loop, so picture writing and loading stay out of the timing.
void BM_FullFrame(benchmark::State& state) {
  const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
  const int64_t touched = SetUpLayout(W, H);
  for (auto _ : state) {
    DrawFrame();
    benchmark::DoNotOptimize(DisplayEngine.BackSurface->PixelAt(1, 1));
  }
  // COMPOSITOR_BENCH_FRAME=folder: the last frame of each size as a PNG, to look at.
  if (const char* out = std::getenv("COMPOSITOR_BENCH_FRAME")) {
    // Pitch is in bytes and ToRgb takes a row length in pixels, hence the division by two.
    const auto& back = *DisplayEngine.BackSurface;
    ombrix::video::SavePng(std::string(out) + "/frame_" + std::to_string(W) + ".png",
                           ombrix::video::ToRgb(W, H, back.Row(0), back.Pitch() / 2));
  }
  const auto& list = FrontEndConfig.LayoutDrawList;
  state.counters["objects"] = static_cast<double>(list.size());
  state.counters["drawing"] = static_cast<double>(std::count_if(list.begin(), list.end(), [](const LayoutItem& item) {
    return item.index < kKindClickZone1 || item.index >= kKindClickZone1 + 7;
  }));
  state.counters["touched_px"] = static_cast<double>(touched);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullFrame)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The same number of pixels copied once with memcpy.
void BM_MemcpyTouched(benchmark::State& state) {
  const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
  // Run only for its pixel count; the copy itself never uses the layout.
  const int64_t touched = SetUpLayout(W, H);
  // Both buffers are filled here, so their memory pages are already in place when timing starts.
  std::vector<uint16_t> from(static_cast<size_t>(touched), 0x1234), to(static_cast<size_t>(touched));
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemcpyTouched)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// One whole frame of W x H RGB565 pixels copied once with memcpy.
void BM_MemcpyFullFrame(benchmark::State& state) {
  // Each factor is widened first, so the product is computed as size_t rather than int.
  const size_t pixels = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1));
  std::vector<uint16_t> from(pixels, 0x1234), to(pixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), pixels * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemcpyFullFrame)->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before the first InitDirectDraw, and overriding any value from the caller's environment,
  // so no window is needed.
  setenv("OMBRIX_VIDEO", "headless", 1);
  fs::create_directories(Folder());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Folder());
  return 0;
}
