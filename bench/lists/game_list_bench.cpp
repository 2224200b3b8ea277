// Game-list building on a ROM folder of about 45,000 games: scan + sort + cache write, cache
// read alone and with the list a user sees (titles looked up, the text-list widget filled),
// the title dictionary read (changed and unchanged), game-list file read, and
// `LC_ALL=C ls -f | sort` on the same folder as the baseline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/machine_list.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_file.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/rom_folder_scan.h"
#include "platform/fs/fs.h"
#include "platform/win/process.h"

namespace {

namespace fs = std::filesystem;

// The data set, made once: the ROM folder, a title dictionary and a game-list file.
struct Dataset {
  fs::path root;
  std::string romDir;
  size_t games = 0;

  Dataset() {
    root = fs::temp_directory_path() / ("ombrix_lists_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "roms");
    const ombrix::bench::MachineList& machines = ombrix::bench::Machines();
    const std::vector<std::string>& names = machines.names;
    const std::string titles = (root / "titles.txt").string();
    std::ofstream(titles, std::ios::binary) << ombrix::bench::FullListText(machines);
    std::string gameList;
    for (const std::string& name : names) {
      std::ofstream(root / "roms" / (name + ".zip"));
      gameList += name + ".zip\r\n";
    }
    std::ofstream(root / "games.GAMELIST", std::ios::binary) << gameList;
    games = names.size();
    romDir = (root / "roms").string() + "/";
    fs::current_path(root);
    FrontEndConfig.ResetDefaults();
    FrontEndConfig.ROMDIR = romDir;
    FrontEndConfig.GAMELIST = "games.GAMELIST";
    CurrentConfigName = "Bench.LIST.CFG";
    TitleDictionary.LoadByName(titles);
  }
  ~Dataset() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root, ignored);
  }
};

Dataset& Data() {
  static Dataset data;
  return data;
}

void SetGames(benchmark::State& state) {
  state.counters["games"] = static_cast<double>(GameListStore.GameNames.size());
}

void BM_ScanSortCacheWrite(benchmark::State& state) {
  Data();
  FrontEndConfig.SORTED = "YES";
  FrontEndConfig.SORTED2 = "NO";
  for (auto _ : state) {
    BuildListSortedSingleExt();
    SaveGameListCache();
  }
  SetGames(state);
}
BENCHMARK(BM_ScanSortCacheWrite)->Unit(benchmark::kMillisecond);

void BM_ScanByTitleCacheWrite(benchmark::State& state) {
  Data();
  FrontEndConfig.SORTED = "NO";
  FrontEndConfig.SORTED2 = "YES";
  for (auto _ : state) {
    BuildListByTitleSingleExt();
    SaveGameListCache();
  }
  SetGames(state);
}
BENCHMARK(BM_ScanByTitleCacheWrite)->Unit(benchmark::kMillisecond);

void BM_CacheRead(benchmark::State& state) {
  Data();
  FrontEndConfig.SORTED = "YES";
  FrontEndConfig.SORTED2 = "NO";
  BuildListSortedSingleExt();
  SaveGameListCache();
  for (auto _ : state)
    if (!LoadGameListCache()) state.SkipWithError("cache not valid");
  SetGames(state);
}
BENCHMARK(BM_CacheRead)->Unit(benchmark::kMillisecond);

// The shown list from the cache: names read, each title looked up, the widget filled.
void BM_CacheReadShownList(benchmark::State& state) {
  Data();
  FrontEndConfig.SORTED = "YES";
  FrontEndConfig.SORTED2 = "NO";
  BuildListSortedSingleExt();
  SaveGameListCache();
  for (auto _ : state) {
    if (!LoadGameListCache()) state.SkipWithError("cache not valid");
    MainListClear(false);
    FillMainListWidget(false);
  }
  SetGames(state);
  state.counters["items"] = static_cast<double>(MainListCount(false));
}
BENCHMARK(BM_CacheReadShownList)->Unit(benchmark::kMillisecond);

// The title dictionary of the machines read as an activation reads it: alternately from two
// files that differ in one title (each read parses), and again from the file just read.
void BM_TitleDictionaryLoad(benchmark::State& state) {
  Data();
  const std::string other = (Data().root / "titles2.txt").string();
  std::string text = ombrix::bench::FullListText(ombrix::bench::Machines());
  text.back() = ' ';
  std::ofstream(other, std::ios::binary) << text;
  bool first = true;
  for (auto _ : state) {
    TitleDictionary.LoadByName(first ? (Data().root / "titles.txt").string() : other);
    first = !first;
  }
  state.counters["titles"] = static_cast<double>(TitleDictionary.size());
}
BENCHMARK(BM_TitleDictionaryLoad)->Unit(benchmark::kMillisecond);

void BM_TitleDictionaryLoadUnchanged(benchmark::State& state) {
  Data();
  const std::string titles = (Data().root / "titles.txt").string();
  TitleDictionary.LoadByName(titles);
  for (auto _ : state) TitleDictionary.LoadByName(titles);
  state.counters["titles"] = static_cast<double>(TitleDictionary.size());
}
BENCHMARK(BM_TitleDictionaryLoadUnchanged)->Unit(benchmark::kMillisecond);

void BM_GameListFileChecked(benchmark::State& state) {
  Data();
  FrontEndConfig.CHECKGAME = "YES";
  for (auto _ : state) BuildListFromGameList();
  SetGames(state);
}
BENCHMARK(BM_GameListFileChecked)->Unit(benchmark::kMillisecond);

// The folder search alone (platform/fs), the part of the scan that is not the list's own.
void BM_FolderSearchOnly(benchmark::State& state) {
  const std::string pattern = Data().romDir + "*.zip";
  for (auto _ : state) benchmark::DoNotOptimize(ombrix::fs::FindFiles(pattern));
}
BENCHMARK(BM_FolderSearchOnly)->Unit(benchmark::kMillisecond);

// The baseline: the folder listed unsorted by `ls -f` and sorted by `sort`, byte order.
void BM_LsSortBaseline(benchmark::State& state) {
  const std::string command =
      "/bin/sh -c \"LC_ALL=C ls -f '" + Data().romDir + "' | LC_ALL=C sort > /dev/null\"";
  for (auto _ : state) {
    ombrix::win::Process process;
    if (!process.Start(command)) state.SkipWithError("cannot start the baseline");
    process.Wait();
  }
}
BENCHMARK(BM_LsSortBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
