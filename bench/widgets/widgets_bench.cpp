// One frame of the list widgets at 1920 x 1080: a 20-row text list (plain, spaced with smart
// text, with per-row font definitions) and a 10-row picture list (opaque, blended, scrolling).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/display/display_engine.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "platform/video/picture.h"

// Every allocation of the program is counted, so each benchmark can report how many a frame
// makes (the widgets' own draw paths make none; text drawing and blits of the platform may).
std::atomic<uint64_t> Allocations{0};

namespace {

namespace video = ombrix::video;

// Allocations per iteration of the loop that ran since `before`.
void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations.load() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

constexpr int kW = 1920, kH = 1080;

struct Folder {
  std::filesystem::path path;
  Folder() {
    path = std::filesystem::temp_directory_path() / ("widgets_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string Slash() const { return path.string() + "/"; }
  // A w x h PNG with a gradient and a border; its path.
  std::string Picture(const std::string& name, int w, int h, int seed) const {
    std::vector<uint16_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[static_cast<std::size_t>(y) * w + x] =
            (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) ? 0xFFFF : static_cast<uint16_t>((x * 7 + y * 3 + seed * 977) | 1);
    const std::string file = (path / name).string();
    video::SavePng(file, video::ToRgb(w, h, px.data(), w));
    return file;
  }
};

DisplayEngineType& Engine() {
  static DisplayEngineType* engine = [] {
    setenv("OMBRIX_VIDEO", "headless", 1);
    setenv("OMBRIX_AUDIO", "none", 1);
    auto* made = new DisplayEngineType;
    made->UseFlipChain = false;
    made->InitDirectDraw(kW, kH, 16, 0x0C);
    return made;
  }();
  return *engine;
}

const char* const kTitles[] = {"Street Fighter II: The World Warrior (World 910522)", "Pac-Man (Midway)",
                               "Galaga (Namco rev. B)", "Donkey Kong (US set 1)", "1942 (Revision B)",
                               "Metal Slug - Super Vehicle-001", "Bubble Bobble (Japan, Ver 0.1)",
                               "Out Run (sitdown/upright, Rev B)"};

// Range 0: GameListView::Draw; 1: DrawSpacedRows with smart text; 2: with font definitions.
void BM_TextList20Rows(benchmark::State& state) {
  DisplayEngineType& engine = Engine();
  Folder folder;
  TextListView list;
  list.SetDrawMode(1);
  if (state.range(0) == 0) {
    list.Configure(&engine, 200, 100, 1200, 880, 20, 4, 1, 0);
  } else {
    list.SetupListFonts(&engine, 200, 100, 1200, 44, 36, 20, false, false, 5, 8, true, 4, 1, 0, false, 0, 0,
                        folder.Slash(), 0, 0);
    list.UseSmartText = true;
    list.UseSmartTextColour = true;
    list.SmartTextColour = 0x00FFFF;
    list.UseSelectionFont = true;
    if (state.range(0) == 2) {
      list.UseFontDefinitions = true;
      std::string fonts;
      for (int k = 0; k < 20; ++k) fonts += std::to_string(28 + k % 3 * 4) + ",0," + std::to_string(0x10000 * k) + ",Arial;";
      list.ParseListGroupsB(fonts);
    }
  }
  list.SetSelectionSprite(folder.Picture("sel.png", 600, 40, 1), 0);
  list.SetBackground(folder.Picture("bg.png", 640, 480, 2), 0);
  list.SetAlpha(255, 160);
  list.SetFontFace("Arial");
  list.SetTextColour(0xFFFFFF);
  for (int i = 0; i < 2000; ++i) list.AddItem("game" + std::to_string(i) + ".png", kTitles[i % 8]);
  list.SetSelectedRow(5);
  list.DrawSpacedRows();  // fonts made once, before timing
  list.Draw();
  const uint64_t before = Allocations.load();
  for (auto _ : state) {
    engine.ClearBackSurface(0);
    if (state.range(0) == 0) {
      list.Draw();
    } else {
      list.DrawSpacedRows();
    }
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextList20Rows)->ArgName("variant")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Range 0: item alpha (255 opaque, 128 blended); range 1: scroll one item every frame.
void BM_PictureList10Rows(benchmark::State& state) {
  DisplayEngineType& engine = Engine();
  Folder folder;
  for (int i = 0; i < 200; ++i) folder.Picture("m" + std::to_string(i) + ".png", 400, 100, i);
  folder.Picture("MissingMarquee.png", 400, 100, 7);
  MarqueeList list;
  list.SetMode(1);
  list.Configure(&engine, 660, 40, 600, 1000, 10, true);
  list.RowSpacing = 6;
  list.SetAlpha(static_cast<int32_t>(state.range(0)), 160);
  list.SetSelectionImage(folder.Picture("Selection.png", 600, 100, 3), 0, "");
  for (int i = 0; i < 200; ++i) list.AddItem("m" + std::to_string(i) + ".png", kTitles[i % 8]);
  list.SetSelection(4);
  list.Preload(folder.Slash(), 0, 20, folder.Slash(), "");
  const bool scroll = state.range(1) != 0;
  list.Draw(folder.Slash(), folder.Slash());
  const uint64_t before = Allocations.load();
  for (auto _ : state) {
    engine.ClearBackSurface(0);
    if (scroll) list.FirstShown = (list.FirstShown + 1) % 190;
    list.Draw(folder.Slash(), folder.Slash());
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PictureList10Rows)
    ->ArgNames({"alpha", "scroll"})
    ->Args({255, 0})
    ->Args({128, 0})
    ->Args({255, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The replaced operators pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
