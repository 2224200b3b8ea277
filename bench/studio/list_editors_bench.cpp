// The list editors on a folder of about 45,000 ROM files: the game-list editor's scan (its
// dialog shown) and list write, beside `LC_ALL=C ls -f | sort` of the same folder; and the
// display-name editor loading a dictionary of as many rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/machine_list.h"
#include "platform/win/process.h"
#include "studio/model/display_names_editor.h"
#include "studio/model/game_list_editor.h"
#include "tests/studio/silent_prompts.h"

namespace {

namespace fs = std::filesystem;

using studio_test::SilentPrompts;

// The studio folder, made once: roms/ with one empty file per machine, the project folder
// with a screen over it, and a dictionary of every machine's title.
struct Dataset {
  fs::path root;
  std::string project, screen, screenBytes;
  size_t games = 0;

  Dataset() {
    root = fs::temp_directory_path() / ("ombrix_list_editors_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "roms");
    fs::create_directories(root / "Projects" / "Arcade");
    const std::vector<std::string>& lines = ombrix::bench::Machines().lines;
    std::string dictionary;
    for (const std::string& line : lines) dictionary += line + "\r\n";
    for (const std::string& line : lines) std::ofstream(root / "roms" / (line.substr(0, line.find(' ')) + ".zip"));
    games = lines.size();
    project = (root / "Projects" / "Arcade").string();
    screen = project + "/Mame.LIST.CFG";
    screenBytes = "ROMDIR=" + (root / "roms").string() + "/\r\nROMEXTENSION=zip\r\nDICTIONNARY=" + project +
                  "/Mame.DICO\r\n";
    std::ofstream(project + "/Mame.DICO", std::ios::binary) << dictionary;
  }
  ~Dataset() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root, ignored);
  }
  void ResetScreen() const { std::ofstream(screen, std::ios::binary) << screenBytes; }
};

Dataset& Data() {
  static Dataset data;
  return data;
}

// The dialog shown on a screen without a list (the folder scanned and sorted), every ROM
// moved to the list, "OK" (the screen's keys, ".GAMELIST" and ".EXTLIST" written).
void BM_GameListScanAndWrite(benchmark::State& state) {
  const Dataset& data = Data();
  SilentPrompts prompts;
  ombrix::studio::GameListEditor editor(data.root.string());
  editor.Setup("Mame.LIST.CFG", "Mame", data.project, data.root.string());
  for (auto _ : state) {
    state.PauseTiming();
    data.ResetScreen();
    state.ResumeTiming();
    if (!editor.Show(prompts)) state.SkipWithError("no ROM folder");
    editor.AddFiltered(prompts);
    editor.WriteGameList();
  }
  state.counters["games"] = static_cast<double>(editor.GameList().size());
}
BENCHMARK(BM_GameListScanAndWrite)->Unit(benchmark::kMillisecond);

// The baseline: the folder listed unsorted by `ls -f` and sorted by `sort`, byte order.
void BM_LsSortBaseline(benchmark::State& state) {
  const std::string command =
      "/bin/sh -c \"LC_ALL=C ls -f '" + (Data().root / "roms").string() + "' | LC_ALL=C sort > /dev/null\"";
  for (auto _ : state) {
    ombrix::win::Process process;
    if (!process.Start(command)) state.SkipWithError("cannot start the baseline");
    process.Wait();
  }
}
BENCHMARK(BM_LsSortBaseline)->Unit(benchmark::kMillisecond);

// The display-name dialog shown on a screen whose dictionary holds a row per machine.
void BM_DisplayNamesLoad(benchmark::State& state) {
  const Dataset& data = Data();
  data.ResetScreen();
  SilentPrompts prompts;
  ombrix::studio::DisplayNamesEditor editor;
  editor.Setup("Mame.LIST.CFG", "Mame", data.project, data.root.string());
  for (auto _ : state) editor.Show(prompts);
  state.counters["rows"] = static_cast<double>(editor.Rows().size());
}
BENCHMARK(BM_DisplayNamesLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
