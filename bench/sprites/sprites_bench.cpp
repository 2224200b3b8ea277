// Full-screen (1920 x 1080) sprite draws beside a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "frontend/display/sprite.h"

namespace {

// Times a full-screen sprite drawn two ways, blended at alpha 128 and colour-keyed, against a
// plain copy of as many bytes. Both drawing benchmarks build their own Scene before the timed
// loop, so filling the surfaces is not measured. All three report throughput from kBytes, which
// makes their rates comparable.
constexpr int kW = 1920, kH = 1080;
// Widened before multiplying, so the product is 64-bit: 1920 * 1080 * 2 = 4,147,200 bytes.
constexpr int64_t kBytes = int64_t{kW} * kH * 2;

// A full-screen sprite over a back surface; every seventh pixel is the colour key 0.
struct Scene {
  std::unique_ptr<DDSurface> back = std::make_unique<DDSurface>(kW, kH);
  // Declared after back, so it is destroyed first, while its BackTarget still points to a live
  // surface.
  Sprite sprite;

  Scene() {
    auto clipper = std::make_shared<ombrix::video::Clipper>();
    clipper->SetClipList({DDRect{0, 0, kW, kH}});
    back->SetClipper(clipper);
    sprite.Surface = std::make_unique<DDSurface>(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        sprite.Surface->Row(y)[x] = (x + y) % 7 == 0 ? 0 : static_cast<uint16_t>(x * 31 + y * 17 + 1);
        back->Row(y)[x] = static_cast<uint16_t>(x ^ y);
      }
    sprite.ImageRect = {0, 0, kW, kH};
    sprite.SourceRect = {0, 0, kW, kH};
    sprite.BackTarget = back.get();
    sprite.SetRect(0, 0, kW, kH);
    sprite.SetColorKey(0, 0, true);
    sprite.CreateResizedSurface(kW, kH);
  }
};

void BM_AlphaBlend(benchmark::State& state) {
  Scene scene;
  // Set after Scene's constructor has run, so the benchmark argument decides.
  scene.sprite.UseColorKey = state.range(0) != 0;
  for (auto _ : state) {
    scene.sprite.DrawAlpha(scene.back.get(), 128);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_AlphaBlend)->ArgName("keyed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ColorKeyBlit(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.sprite.Draw();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ColorKeyBlit)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
  // Both buffers are written here, so first-touch page faults fall outside the timed loop.
  std::vector<uint16_t> from(static_cast<std::size_t>(kW) * kH, 0x1234), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), static_cast<std::size_t>(kBytes));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
