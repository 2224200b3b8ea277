// The front end's cost on a still menu: the real `ombrix` on a copy of the demo, on the
// display of DISPLAY (run under `xvfb-run -a`), left alone. Two runs of different lengths are
// taken and subtracted, so the start-up drops out: "presents_per_s" is the frames that
// reached the screen per second, "cores" the process CPU time per second of the still menu.
// OMBRIX_BENCH_FRONT_END names another build of `ombrix` to compare with.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/process.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShortRun = 3, kLongRun = 9;  // seconds of the front end's clock

double ChildrenCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string FrontEnd() {
  const char* other = std::getenv("OMBRIX_BENCH_FRONT_END");
  return other && *other ? other : OMBRIX_FRONT_END;
}

struct RunCost {
  double cpuSeconds = 0;
  double presents = 0;
};

// Runs the front end for `seconds` on `home`; false when it could not be started.
bool RunStill(const fs::path& home, int seconds, RunCost& cost) {
  const fs::path frames = home / "frames";
  fs::remove_all(frames);
  fs::create_directories(frames);
  ombrix::win::StartOptions options;
  options.environment = {{"OMBRIX_HOME", home.string()},
                         {"OMBRIX_AUDIO", "none"},
                         {"OMBRIX_VIDEO", "sdl"},
                         {"OMBRIX_CLOCK", "real"},
                         {"OMBRIX_MAX_SECONDS", std::to_string(seconds)},
                         {"OMBRIX_FRAME_DUMP", frames.string()}};
  const double before = ChildrenCpuSeconds();
  ombrix::win::Process process;
  if (!process.StartProgram(FrontEnd(), {}, options)) return false;
  process.Wait();
  cost.cpuSeconds = ChildrenCpuSeconds() - before;
  std::ifstream(frames / "presented.txt") >> cost.presents;
  return cost.presents > 0;
}

void StillMenu(benchmark::State& state, bool fullScreen) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run -a");
    return;
  }
  const fs::path home = fs::temp_directory_path() / ("ombrix_idle_bench_" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::copy(fs::path(OMBRIX_SOURCE_DIR) / "demo", home, fs::copy_options::recursive);
  if (fullScreen) {
    // The selection screen (the menu the demo starts on) over the whole screen.
    const fs::path screen = home / "Demo.SELECTOR.CFG";
    std::ifstream in(screen, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto at = text.find("WINDOWMODE=YES");
    if (at != std::string::npos) text.replace(at, 14, "WINDOWMODE=NO");
    std::ofstream(screen, std::ios::binary) << text;
  }
  RunCost shortRun, longRun;
  for (auto _ : state) {
    if (!RunStill(home, kShortRun, shortRun) || !RunStill(home, kLongRun, longRun)) {
      state.SkipWithError(("the front end did not run: " + FrontEnd()).c_str());
      break;
    }
  }
  fs::remove_all(home);
  const double seconds = kLongRun - kShortRun;
  state.counters["presents_per_s"] = (longRun.presents - shortRun.presents) / seconds;
  state.counters["cores"] = (longRun.cpuSeconds - shortRun.cpuSeconds) / seconds;
}

BENCHMARK_CAPTURE(StillMenu, window_640x480, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StillMenu, full_screen, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
