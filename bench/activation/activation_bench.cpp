// Screen activation on a ROM folder of about 45,000 games: ActivateConfiguration followed by
// LoadConfigScriptAndListPosition (list built, widget filled, position restored), once from
// the game-list cache and once with the cache removed before each run (folder scan, title
// lookups and the cache written). Headless display, virtual clock (so the first-use notice's
// one-second pause is not counted). The start-up benchmarks run the real front end on the
// same folder with an input script that quits once the first frame is presented: the time
// from the process start to its end, from the cache and without it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/layout_writer.h"
#include "common/text_lines.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "platform/win/process.h"

namespace {

namespace fs = std::filesystem;

const bool kEnvironment = [] {
  ::setenv("OMBRIX_VIDEO", "headless", 1);
  ::setenv("OMBRIX_CLOCK", "virtual", 1);
  return true;
}();

// The installation folder, made once: screen file, layout, ROM folder and title dictionary.
struct Installation {
  fs::path root;
  size_t games = 0;

  Installation() {
    root = fs::temp_directory_path() / ("ombrix_activation_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "roms");
    fs::create_directories(root / "layouts" / "games");
    fs::create_directories(root / "meta");
    std::vector<std::string> lines, names;
    if (ombrix::ReadTextLines(OMBRIX_MAME_LISTFULL, lines) && lines.size() > 1000) {
      for (size_t i = 1; i < lines.size(); ++i) names.push_back(lines[i].substr(0, lines[i].find(' ')));
      fs::copy_file(OMBRIX_MAME_LISTFULL, root / "meta" / "fulllist.txt");
    } else {
      std::string titles;
      for (int i = 0; i < 45000; ++i) {
        names.push_back("game" + std::to_string(i * 7919 % 45000));
        titles += names.back() + " \"Game number " + std::to_string(i) + "\"\r\n";
      }
      std::ofstream(root / "meta" / "fulllist.txt", std::ios::binary) << titles;
    }
    for (const std::string& name : names) std::ofstream(root / "roms" / (name + ".zip"));
    games = names.size();
    std::ofstream(root / "Games.cfg", std::ios::binary)
        << "TEMPLATEDIR=layouts\\games\r\nROMDIR=roms\r\nROMEXTENSION=zip\r\nSNAPEXTENSION=png\r\n"
           "METADATADIR=meta\r\nSORTED=YES\r\nTESTFOLDERTIME=YES\r\nRESOLUTIONX=640\r\n"
           "RESOLUTIONY=480\r\n";
    ombrix::LayoutWriter layout{ombrix::LayoutHeader{}};
    for (const auto& object : ombrix::kLayoutObjectNames)
      layout.AddProperty(object, "visible", object == "listtxt" ? -1 : 0);
    layout.WriteFile((root / "layouts" / "games" / "Layout.cfg").string());
    std::ofstream(root / "config.ombrix", std::ios::binary) << "CONFIGNAME=Games.cfg\r\n";
    std::ofstream(root / "Ombrixfe.key", std::ios::binary)
        << "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\nRIGHT=39\r\nLEFT=37\r\nPLAYER1_START=49\r\n";
    std::ofstream(root / "quit.txt") << "1 quit\n";
    fs::current_path(root);
    DisplayEngine.UseFlipChain = true;
  }
  ~Installation() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

Installation& Folder() {
  static Installation installation;
  return installation;
}

void EnterScreen() {
  ConfigHistory.push_back("Games.cfg");
  ActivateConfiguration("Games.cfg");
  LoadConfigScriptAndListPosition();
  ConfigHistory.clear();
}

void BM_ActivateFromCache(benchmark::State& state) {
  Folder();
  EnterScreen();  // writes the cache
  for (auto _ : state) EnterScreen();
  state.counters["games"] = static_cast<double>(GameListStore.GameNames.Count());
  state.counters["items"] = static_cast<double>(MainListCount(false));
}
BENCHMARK(BM_ActivateFromCache)->Unit(benchmark::kMillisecond);

void RemoveCache();

void BM_ActivateWithoutCache(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveCache();
    state.ResumeTiming();
    EnterScreen();
  }
  state.counters["games"] = static_cast<double>(GameListStore.GameNames.Count());
}
BENCHMARK(BM_ActivateWithoutCache)->Unit(benchmark::kMillisecond);

void RemoveCache() {
  std::error_code ignored;
  fs::remove(Folder().root / "Games.cfg.dynagamelst", ignored);
  fs::remove(Folder().root / "Games.cfg.dynaextlst", ignored);
}

// One run of the front end to its first frame; false when it did not start or end.
bool RunToFirstFrame() {
  ombrix::win::Process process;
  if (!process.Start(OMBRIX_BINARY, {})) return false;
  return process.Wait(60000) && process.ExitCode() == 0;
}

void StartupEnvironment() {
  Folder();
  ::setenv("OMBRIX_HOME", Folder().root.c_str(), 1);
  ::setenv("OMBRIX_AUDIO", "none", 1);
  ::setenv("OMBRIX_INPUT_SCRIPT", (Folder().root / "quit.txt").c_str(), 1);
  ::unsetenv("OMBRIX_DEBUG_LOG");
  ::unsetenv("OMBRIX_MAX_SECONDS");
}

void BM_StartupToFirstFrameFromCache(benchmark::State& state) {
  StartupEnvironment();
  RemoveCache();
  if (!RunToFirstFrame()) state.SkipWithError("the front end did not run");
  for (auto _ : state)
    if (!RunToFirstFrame()) state.SkipWithError("the front end did not run");
}
BENCHMARK(BM_StartupToFirstFrameFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToFirstFrameWithoutCache(benchmark::State& state) {
  StartupEnvironment();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveCache();
    state.ResumeTiming();
    if (!RunToFirstFrame()) state.SkipWithError("the front end did not run");
  }
}
BENCHMARK(BM_StartupToFirstFrameWithoutCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
