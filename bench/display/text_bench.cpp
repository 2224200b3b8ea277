// One list row of text as the engine draws it: a font made for the call, the text drawn
// centred in a rectangle on a 1920 x 1080 surface, the font deleted.
#include <benchmark/benchmark.h>

#include "platform/video/text.h"

namespace video = ombrix::video;

namespace {

void BM_DrawTextRowWithFreshFont(benchmark::State& state) {
  video::Surface surface(1920, 1080);
  video::FontSpec spec;
  spec.height = 32;
  spec.face = "Arial";
  spec.quality = video::CLEARTYPE_QUALITY;
  for (auto _ : state) {
    video::FontPtr font = video::CreateFont(spec);
    video::Rect rect{100, 500, 1820, 540};
    video::DrawText(surface, *font, "Street Fighter II' - Champion Edition (1992)", rect,
                    video::DT_CENTER, video::TextStyle{0xFFFFFF});
  }
}
BENCHMARK(BM_DrawTextRowWithFreshFont);

void BM_TextExtent(benchmark::State& state) {
  video::FontSpec spec;
  spec.height = 32;
  spec.face = "Arial";
  video::FontPtr font = video::CreateFont(spec);
  for (auto _ : state)
    benchmark::DoNotOptimize(video::GetTextExtent(*font, "Street Fighter II' - Champion Edition"));
}
BENCHMARK(BM_TextExtent);

}  // namespace

BENCHMARK_MAIN();
