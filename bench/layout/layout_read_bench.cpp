// Reading an editor-sized layout (3,828 lines) and its trajectory files, beside the time to
// copy and to split the same bytes in memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "common/text_lines.h"
#include "frontend/config/layout_file.h"
#include "tests/layout/layout_test_files.h"

namespace {

// A layout of 39 objects; the seven images and seven scroll texts move along 300-point
// trajectories, snap and marquee have enter and exit trajectories of 60 points.
struct Fixture {
  layout_test::TempFolder folder;
  std::string layoutPath;
  std::vector<std::string> files;  // every file's bytes, the layout first
  std::size_t totalBytes = 0;

  Fixture() {
    ombrix::LayoutWriter writer(ombrix::LayoutHeader{});
    for (int kind = 0; kind < kLayoutItemCount; ++kind) {
      LayoutItem item;
      item.imagefilename = "image" + std::to_string(kind) + ".png";
      item.width = 100 + kind;
      item.height = 80;
      item.layer = kind;
      if (kind >= kKindImage1 && kind < kKindReflection1) {
        item.usetrajectory = -1;
        item.trajectoryfile = "path" + std::to_string(kind) + ".traj";
        AddTrajectory(item.trajectoryfile, 300);
      }
      if (kind == kKindSnap || kind == kKindMarquee) {
        item.usetrajectoryenteritem = item.usetrajectoryexititem = -1;
        item.trajectoryfileenteritem = "in" + std::to_string(kind) + ".traj";
        item.trajectoryfileexititem = "out" + std::to_string(kind) + ".traj";
        AddTrajectory(item.trajectoryfileenteritem, 60);
        AddTrajectory(item.trajectoryfileexititem, 60);
      }
      layout_test::AddItemLines(writer, kind, item);
    }
    const std::string bytes = writer.FileBytes();
    layoutPath = folder.Write("Layout.cfg", bytes);
    files.insert(files.begin(), bytes);
    for (const std::string& f : files) totalBytes += f.size();
  }

  void AddTrajectory(const std::string& name, int points) {
    std::string bytes = "//x,y,width,height,layersX\r\n";
    for (int i = 0; i < points; ++i) {
      bytes += std::to_string(i * 3) + "," + std::to_string(400 - i) + ",0,0,-1;\r\n";
    }
    folder.Write(name, bytes);
    files.push_back(bytes);
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// The whole read: layout lines unscrambled and applied, 18 trajectory files, draw list.
void BM_ReadLayoutFile(benchmark::State& state) {
  Fixture& f = Shared();
  auto config = std::make_unique<FrontEndConfigRecord>("Ombrix.cfg");
  config->TEMPLATEDIR = f.folder.path() + "/";
  for (auto _ : state) {
    if (!ReadLayoutFile(*config, f.layoutPath)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(config->LayoutDrawList.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.totalBytes));
}
BENCHMARK(BM_ReadLayoutFile)->Unit(benchmark::kMicrosecond);

// Baseline: the same bytes copied from memory.
void BM_MemcpySameBytes(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<char> out(f.totalBytes);
  for (auto _ : state) {
    std::size_t at = 0;
    for (const std::string& file : f.files) {
      std::memcpy(out.data() + at, file.data(), file.size());
      at += file.size();
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.totalBytes));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

// Baseline: the same bytes split into lines in memory, the layout's lines unscrambled.
void BM_SplitSameBytesInMemory(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < f.files.size(); ++i) {
      std::vector<std::string> split = ombrix::SplitTextLines(f.files[i]);
      if (i == 0) {
        for (std::size_t n = 1; n < split.size(); ++n) {
          ombrix::UnscrambleLine(split[n], ombrix::LayoutShiftB(uint32_t(n)));
        }
      }
      lines += split.size();
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.totalBytes));
}
BENCHMARK(BM_SplitSameBytesInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
