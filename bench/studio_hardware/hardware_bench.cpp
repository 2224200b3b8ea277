// The hardware manager on the emulator's whole XML game list (the installed emulator's
// -listxml, made once through LedWizMakeXML.sh and kept in the build folder): the list read,
// the LED files generated for every game, the GP-Wiz49 mode lines, and
// `xmllint --stream --noout` of the same file as the baseline.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/win/command_line_split.h"
#include "platform/win/process.h"
#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/gpwiz_mode_file.h"
#include "studio/hardware/model/led_autogeneration.h"
#include "studio/hardware/model/xml_generation.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::hardware;

const stdfs::path kFolder = HARDWARE_BENCH_DIR;

// The cached list: made on first use from the installed emulator; empty when it cannot be.
const std::string& ListPath() {
  static const std::string path = [] {
    const stdfs::path xml = kFolder / kXmlFileName;
    if (stdfs::exists(xml)) return xml.string();
    if (!stdfs::exists("/usr/games/mame")) return std::string();
    std::error_code ec;
    stdfs::create_directories(kFolder / "home", ec);
    stdfs::remove(kFolder / "mame", ec);
    stdfs::create_symlink("/usr/games/mame", kFolder / "mame", ec);
    setenv("HOME", (kFolder / "home").c_str(), 1);
    XmlGeneration generation;
    generation.Start(LEDWIZ_MAKE_XML, (kFolder / "mame").string(), kFolder.string(), std::chrono::minutes(5));
    while (generation.Poll() == XmlGeneration::State::Running)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return stdfs::exists(xml) ? xml.string() : std::string();
  }();
  return path;
}

// A cabinet wired for two players' coins, starts, six buttons and eight directions.
WiringMap Cabinet() {
  std::vector<std::string> lines;
  for (int board = 1; board <= 2; ++board) {
    const std::string p = "PLAYER " + std::to_string(board) + " ";
    int port = 1;
    for (const char* c : {"COIN", "START", "BUTTON 1", "BUTTON 2", "BUTTON 3", "BUTTON 4", "BUTTON 5",
                          "BUTTON 6", "JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT", "JOYUPLEFT", "JOYUPRIGHT",
                          "JOYDOWNLEFT", "JOYDOWNRIGHT"})
      lines.push_back(std::to_string(board) + "/" + std::to_string(port++) + ":" + p + c + ",48;2");
  }
  WiringMap map;
  map.SetLines(lines);
  return map;
}

void ReportList(benchmark::State& state, const EmulatorXmlList& list) {
  state.counters["machines"] = static_cast<double>(list.games.size());
  state.counters["inputs"] = static_cast<double>(list.inputs.size());
  state.counters["file_MB"] = static_cast<double>(stdfs::file_size(ListPath())) / 1e6;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_XmlRead(benchmark::State& state) {
  if (ListPath().empty()) return state.SkipWithError("no emulator to make the list");
  EmulatorXmlList list;
  for (auto _ : state) {
    ReadEmulatorXml(ListPath(), list);
    benchmark::DoNotOptimize(list.inputs.data());
  }
  ReportList(state, list);
}

// Read and generation together, into a folder on the build's disk or on a memory disk.
void BM_ReadAndLedAutogeneration(benchmark::State& state, const stdfs::path& root) {
  if (ListPath().empty()) return state.SkipWithError("no emulator to make the list");
  if (!stdfs::is_directory(root)) return state.SkipWithError("no such folder");
  const stdfs::path folder = root / ("ombrix_led_bench_" + std::to_string(::getpid()));
  stdfs::create_directories(folder);
  const WiringMap map = Cabinet();
  EmulatorXmlList list;
  LedGenerationResult result;
  for (auto _ : state) {
    ReadEmulatorXml(ListPath(), list);
    result = GenerateGameLedFiles(list, map, folder.string(), false, {});
  }
  state.counters["files"] = static_cast<double>(result.written);
  ReportList(state, list);
  stdfs::remove_all(folder);
}

void BM_ReadAndGpWizModeLines(benchmark::State& state) {
  if (ListPath().empty()) return state.SkipWithError("no emulator to make the list");
  EmulatorXmlList list;
  std::vector<std::string> lines;
  for (auto _ : state) {
    ReadEmulatorXml(ListPath(), list);
    lines = GpWizModeLines(list, kHappMidwayBase);
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}

// The baseline: a streaming XML reader over the same file.
void BM_XmllintStream(benchmark::State& state) {
  if (ListPath().empty()) return state.SkipWithError("no emulator to make the list");
  for (auto _ : state) {
    ombrix::win::Process xmllint;
    if (!xmllint.Start(ombrix::win::JoinCommandLine({"xmllint", "--stream", "--noout", ListPath()})))
      return state.SkipWithError("xmllint is not installed (libxml2-utils)");
    xmllint.Wait();
  }
}

BENCHMARK(BM_XmlRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ReadAndLedAutogeneration, build_disk, kFolder)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadAndLedAutogeneration, memory_disk, stdfs::path("/dev/shm"))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndGpWizModeLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmllintStream)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
