// Present of a 1920 x 1080 RGB565 frame (blit of the back surface onto the primary, which the
// display then shows) on the headless display and, when DISPLAY is set, on the SDL window,
// each beside a memcpy of the same bytes timed in the same run ("x_memcpy" = present time
// divided by memcpy time). "process_cpu_ms" is the CPU time of the whole process per frame,
// every thread included (a display server's or a software renderer's threads in this
// process show there, not in the main thread's "CPU" column).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/video/direct_draw.h"
#include "platform/video/display_backends.h"

namespace video = ombrix::video;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr std::size_t kBytes = std::size_t{kWidth} * kHeight * 2;

double MemcpySeconds(int rounds) {
  std::vector<uint8_t> from(kBytes, 0x5A), to(kBytes);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    std::memcpy(to.data(), from.data(), kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

double ProcessCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kBytes, 0x5A), to(kBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}

void Present(benchmark::State& state, video::Display* display) {
  video::DirectDraw directDraw(*display);
  directDraw.SetCooperativeLevel(video::DDSCL_NORMAL);
  if (directDraw.SetDisplayMode(kWidth, kHeight, 16, 0, 0) != video::DD_OK) {
    state.SkipWithError("display mode refused");
    return;
  }
  std::unique_ptr<video::Surface> primary, back;
  video::SurfaceDesc desc;
  desc.caps = video::DDSCAPS_PRIMARYSURFACE;
  directDraw.CreateSurface(desc, primary);
  desc = video::SurfaceDesc{kWidth, kHeight, 0, 16, video::DDSCAPS_OFFSCREENPLAIN};
  directDraw.CreateSurface(desc, back);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) back->Row(y)[x] = static_cast<uint16_t>(x ^ y);
  const double cpuStart = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    primary->BltFast(0, 0, back.get(), nullptr, video::DDBLTFAST_NOCOLORKEY | video::DDBLTFAST_WAIT);
  const double frames = static_cast<double>(state.iterations());
  const double present =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
  state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
  state.counters["x_memcpy"] = present / MemcpySeconds(50);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_Memcpy1080p", BM_Memcpy);
  static std::unique_ptr<video::Display> headless = video::MakeHeadlessDisplay();
  headless->CreateMainWindow(video::WindowSettings{"bench", false, kWidth, kHeight});
  benchmark::RegisterBenchmark("BM_PresentHeadless1080p", Present, headless.get());

  static std::unique_ptr<video::Display> sdl;
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') {
    sdl = video::MakeSdlDisplay();
    if (sdl->CreateMainWindow(video::WindowSettings{"bench", true, kWidth, kHeight})) {
      sdl->ShowWindow();
      benchmark::RegisterBenchmark("BM_PresentSdl1080p", Present, sdl.get());
    } else {
      sdl.reset();
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sdl.reset();
  return 0;
}
