// What a user waits for on a cabinet of about 45,000 games: the demo installation (its
// Arcade list screen with the layout, the main script and the two plug-ins) with a ROM
// folder of the emulator package's machines and their titles.
//
// In process (headless display, virtual clock so the first-use notice's pause is not
// counted): ActivateConfiguration followed by LoadConfigScriptAndListPosition (list built,
// titles looked up, widget filled, position restored), from the game-list cache and with
// the cache removed before each run.
//
// The real front end: from the process start to its end, with an input script that quits
// once the first frame of the message loop is shown. Each timed run alternates with an
// untimed run of the same binary on a screen file that is missing (the front end ends at
// once): "missing_ms" is that run, "x_missing" the ratio of the two medians. "cpu_ms" is
// the child's own CPU time (user + system), steadier than wall time on a loaded machine.
// One more run under /usr/bin/time gives the peak memory ("peak_MiB"), and one with a
// frame dump the share of the first frame's pixels that are not black ("lit_pct").
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/machine_list.h"
#include "common/text_lines.h"
#include "frontend/app/program_start.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "platform/video/picture.h"
#include "platform/win/process.h"

namespace {

namespace fs = std::filesystem;

const bool kEnvironment = [] {
  ::setenv("OMBRIX_VIDEO", "headless", 1);
  ::setenv("OMBRIX_CLOCK", "virtual", 1);
  for (const char* name : {"OMBRIX_DEBUG_LOG", "OMBRIX_FRAME_DUMP", "OMBRIX_MAX_SECONDS", "OMBRIX_MESSAGE_LOG"})
    ::unsetenv(name);
  return true;
}();

constexpr const char* kScreen = "Demo.LIST.CFG";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The demo's own files without the studio's data, the state files of a demo run and the
// demo's ROM folders.
void CopyDemo(const fs::path& to) {
  const fs::path demo = fs::path(OMBRIX_SOURCE_DIR) / "demo";
  for (const auto& entry : fs::directory_iterator(demo)) {
    const std::string name = entry.path().filename().string();
    if (name == "Projects" || name == "roms" || name == "puzzle_roms" || name.starts_with(".")) continue;
    const std::string ext = entry.path().extension().string();
    if (ext == ".dynagamelst" || ext == ".dynaextlst" || ext == ".mem" || ext == ".fav" ||
        name == "OmbrixRunLog.txt")
      continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive);
  }
}

// home: the demo on the machine list; missing: the same key file, a start screen that is
// not there.
struct Installation {
  fs::path root, home, missing;
  size_t games = 0;

  Installation() {
    root = fs::temp_directory_path() / ("ombrix_activation_bench_" + std::to_string(::getpid()));
    home = root / "home";
    missing = root / "missing";
    fs::create_directories(home / "roms");
    fs::create_directories(missing);
    CopyDemo(home);
    const ombrix::bench::MachineList& machines = ombrix::bench::Machines();
    for (const std::string& name : machines.names) std::ofstream(home / "roms" / (name + ".zip"));
    games = machines.names.size();
    fs::remove(home / "metadata" / "arcade" / "FullList.txt");
    WriteFile(home / "metadata" / "arcade" / "fulllist.txt", ombrix::bench::FullListText(machines));
    WriteFile(home / "config.ombrix", std::string("CONFIGNAME=") + kScreen + "\r\n");
    // Two passes of the virtual clock's idle loop: the first frame of the message loop.
    WriteFile(home / "quit.txt", "17 quit\n");
    fs::copy_file(home / "Ombrixfe.key", missing / "Ombrixfe.key");
    WriteFile(missing / "config.ombrix", "CONFIGNAME=Missing.LIST.CFG\r\n");
    WriteFile(missing / "quit.txt", "17 quit\n");
  }
  ~Installation() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root, ignored);
  }
};

Installation& Folder() {
  static Installation installation;
  return installation;
}

void RemoveCache() {
  std::error_code ignored;
  fs::remove(Folder().home / (std::string(kScreen) + ".dynagamelst"), ignored);
  fs::remove(Folder().home / (std::string(kScreen) + ".dynaextlst"), ignored);
}

// ---- In process ----

void EnterScreen() {
  ConfigHistory.push_back(kScreen);
  ActivateConfiguration(kScreen);
  LoadConfigScriptAndListPosition();
  ConfigHistory.clear();
}

void InProcess() {
  static const bool ready = [] {
    fs::current_path(Folder().home);
    DisplayEngine.UseFlipChain = true;
    return true;
  }();
  (void)ready;
}

void BM_ActivateFromCache(benchmark::State& state) {
  InProcess();
  EnterScreen();  // writes the cache
  for (auto _ : state) EnterScreen();
  state.counters["games"] = static_cast<double>(GameListStore.GameNames.Count());
  state.counters["items"] = static_cast<double>(MainListCount(false));
}
BENCHMARK(BM_ActivateFromCache)->Unit(benchmark::kMillisecond);

void BM_ActivateWithoutCache(benchmark::State& state) {
  InProcess();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveCache();
    state.ResumeTiming();
    EnterScreen();
  }
  state.counters["games"] = static_cast<double>(GameListStore.GameNames.Count());
}
BENCHMARK(BM_ActivateWithoutCache)->Unit(benchmark::kMillisecond);

// ---- The real front end ----

struct RunFigures {
  bool ok = false;
  double wallMs = 0, cpuMs = 0;
};

double ChildrenCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One run of the front end in `home` (prefixed by `wrapper`, when given) to its end.
RunFigures Run(const fs::path& home, const std::vector<std::string>& wrapper = {},
               const std::vector<std::pair<std::string, std::string>>& extraEnvironment = {}) {
  ombrix::win::StartOptions options;
  options.environment = {{"OMBRIX_HOME", home.string()},
                         {"OMBRIX_AUDIO", "none"},
                         {"OMBRIX_INPUT_SCRIPT", (home / "quit.txt").string()}};
  for (const auto& variable : extraEnvironment) options.environment.push_back(variable);
  // The missing screen's error box is written to the standard error: kept out of the report.
  options.captureOutput = true;
  RunFigures figures;
  const double cpuBefore = ChildrenCpuMs();
  const auto start = std::chrono::steady_clock::now();
  ombrix::win::Process process;
  const bool started = wrapper.empty() ? process.StartProgram(OMBRIX_BINARY, {}, options) : [&] {
    std::vector<std::string> args(wrapper.begin() + 1, wrapper.end());
    args.push_back(OMBRIX_BINARY);
    return process.StartProgram(wrapper.front(), args, options);
  }();
  if (!started) return figures;
  process.ReadOutput(0);
  if (!process.Wait(60000)) return figures;
  figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  figures.cpuMs = ChildrenCpuMs() - cpuBefore;
  figures.ok = true;
  return figures;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The peak resident memory of one run in MiB, from /usr/bin/time; 0 without it.
double PeakMiB(const fs::path& home) {
  const fs::path out = Folder().root / "time.txt";
  if (!fs::exists("/usr/bin/time")) return 0;
  if (!Run(home, {"/usr/bin/time", "-f", "%M", "-o", out.string()}).ok) return 0;
  std::vector<std::string> lines;
  if (!ombrix::ReadTextLines(out.string(), lines) || lines.empty()) return 0;
  return std::atof(lines.back().c_str()) / 1024.0;
}

// The share (%) of the last frame's pixels that are not black.
double LitPercent(const fs::path& home) {
  const fs::path frames = Folder().root / "frames";
  fs::create_directories(frames);
  if (!Run(home, {}, {{"OMBRIX_FRAME_DUMP", frames.string()}}).ok) return 0;
  const auto picture = ombrix::video::LoadPicture((frames / "last.png").string());
  if (!picture || picture->pixels.empty()) return 0;
  const auto lit = std::count_if(picture->pixels.begin(), picture->pixels.end(), [](uint16_t p) { return p != 0; });
  return 100.0 * static_cast<double>(lit) / static_cast<double>(picture->pixels.size());
}

void StartupCounters(benchmark::State& state, const std::vector<double>& wall, const std::vector<double>& cpu,
                     const std::vector<double>& missingWall, const std::vector<double>& missingCpu) {
  state.counters["median_ms"] = Median(wall);
  state.counters["cpu_ms"] = Median(cpu);
  state.counters["missing_ms"] = Median(missingWall);
  state.counters["missing_cpu_ms"] = Median(missingCpu);
  if (Median(missingWall) > 0) state.counters["x_missing"] = Median(wall) / Median(missingWall);
  state.counters["games"] = static_cast<double>(Folder().games);
}

// Timed runs of the front end, each after an untimed run on the missing screen file
// (without the cache when `removeCache`).
void AlternateRuns(benchmark::State& state, bool removeCache) {
  std::vector<double> wall, cpu, missingWall, missingCpu;
  for (auto _ : state) {
    state.PauseTiming();
    if (removeCache) RemoveCache();
    const RunFigures missing = Run(Folder().missing);
    missingWall.push_back(missing.wallMs);
    missingCpu.push_back(missing.cpuMs);
    state.ResumeTiming();
    const RunFigures figures = Run(Folder().home);
    if (!figures.ok) state.SkipWithError("the front end did not run");
    wall.push_back(figures.wallMs);
    cpu.push_back(figures.cpuMs);
  }
  StartupCounters(state, wall, cpu, missingWall, missingCpu);
}

void BM_StartupToFirstFrameFromCache(benchmark::State& state) {
  Folder();
  RemoveCache();
  if (!Run(Folder().home).ok) state.SkipWithError("the front end did not run");  // writes the cache
  AlternateRuns(state, false);
  state.counters["peak_MiB"] = PeakMiB(Folder().home);
  state.counters["missing_peak_MiB"] = PeakMiB(Folder().missing);
  state.counters["lit_pct"] = LitPercent(Folder().home);
}
BENCHMARK(BM_StartupToFirstFrameFromCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_StartupToFirstFrameWithoutCache(benchmark::State& state) {
  Folder();
  AlternateRuns(state, true);
}
BENCHMARK(BM_StartupToFirstFrameWithoutCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
