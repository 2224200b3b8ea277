// Loading and saving the editor's 3,828-line layout, beside the front end's reader of the
// same file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/model/layout_document.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/layout_file.h"

namespace {

using ombrix::editor::LayoutDocument;

// A new layout with every object shown and given pictures and list texts, saved once.
struct Fixture {
  std::string folder;
  std::string path;

  // Builds the document, writes it to layout.cfg and lets it go; the benchmarks share only the
  // file. The pictures are names alone, as no image is created here.
  Fixture() {
    folder = (std::filesystem::temp_directory_path() /
              ("ombrix_editor_bench_" + std::to_string(::getpid())))
                 .string();
    std::filesystem::create_directories(folder);
    path = folder + "/layout.cfg";
    LayoutDocument document;
    document.CreateDefaultObjects();
    for (auto& object : document.Objects()) {
      object.visible = true;
      object.imagefilename = object.name + "_picture.png";
      object.dynamicoffset = "0,4,8,12,16,";
      object.listitemspositions = "0,0,200,40;0,40,200,40;";
    }
    document.SaveLayout(path);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

// Made by the first benchmark that asks for it, outside the timed loops, and removed with its
// folder at program exit.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_EditorLoadLayout(benchmark::State& state) {
  const Fixture& f = Shared();
  for (auto _ : state) {
    // A new document for each iteration, so nothing is left from the last load; making and
    // destroying it is part of the time.
    LayoutDocument document;
    document.LoadLayout(f.path);
    // Must follow LoadLayout, since the objects are built from the lines it has read.
    document.BuildObjectsFromLines();
    benchmark::DoNotOptimize(document.Objects().data());
  }
}
BENCHMARK(BM_EditorLoadLayout)->Unit(benchmark::kMicrosecond);

void BM_EditorSaveLayout(benchmark::State& state) {
  const Fixture& f = Shared();
  LayoutDocument document;
  document.LoadLayout(f.path);
  document.BuildObjectsFromLines();
  // A separate file, so that layout.cfg stays as the fixture wrote it for the other benchmarks.
  const std::string out = f.folder + "/saved.cfg";
  for (auto _ : state) {
    // Each save starts with this empty, whatever the one before left in it.
    document.UsedFiles.clear();
    document.SaveLayout(out);
  }
}
BENCHMARK(BM_EditorSaveLayout)->Unit(benchmark::kMicrosecond);

// The front end's reader of the same file (no trajectories to read).
void BM_FrontEndReadLayoutFile(benchmark::State& state) {
  const Fixture& f = Shared();
  auto config = std::make_unique<FrontEndConfigRecord>("Ombrix.cfg");
  // The folder is stored without a closing slash, so it is added here.
  config->TEMPLATEDIR = f.folder + "/";
  for (auto _ : state) {
    if (!ReadLayoutFile(*config, f.path)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(config->LayoutDrawList.data());
  }
}
BENCHMARK(BM_FrontEndReadLayoutFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
