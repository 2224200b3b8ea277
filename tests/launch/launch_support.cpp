// Helpers of the launch tests.
#include "tests/launch/launch_support.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "frontend/app/run_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"

namespace launch_test {

// Gives the launch tests a folder to work in, a configuration that starts the fake emulator, and
// two ways to see what happened. ConfigureFakeEmulator comes before the launch, as it names the
// record file through the environment; ReadEmulatorRuns then turns that file into one entry per
// run. TakeActivations empties the message queue until enough activations have come or the time is
// up.
std::string MakeFolder(const std::string& name) {
  static int serial = 0;
  const auto path = std::filesystem::temp_directory_path() /
                    ("ombrix_launch_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

std::string WindowsPath(const std::string& path) {
  std::string out = path;
  for (char& ch : out)
    if (ch == '/') ch = '\\';
  return out;
}

namespace {

// The text between the quotes of `field` with the record's escapes undone.
std::string Unescape(const std::string& field) {
  std::string out;
  const size_t open = field.find('"');
  // The loop ends one character early to leave out the closing quote: `arg "a\x41b"` gives "aAb".
  for (size_t i = open + 1; i + 1 < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
    } else if (field[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += field[++i];
    }
  }
  return out;
}

}  // namespace

std::vector<EmulatorRun> ReadEmulatorRuns(const std::string& recordFile) {
  std::vector<EmulatorRun> runs;
  std::ifstream in(recordFile);
  std::string line;
  while (std::getline(in, line)) {
    // A "run " line opens a new entry, and the lines after it fill that entry; lines before the
    // first one belong to no run and are skipped.
    if (line.rfind("run ", 0) == 0) runs.emplace_back();
    if (runs.empty()) continue;
    EmulatorRun& run = runs.back();
    if (line.rfind("arg ", 0) == 0) run.args.push_back(Unescape(line));
    if (line.rfind("cwd ", 0) == 0) run.cwd = Unescape(line);
    if (line.rfind("handoff", 0) == 0) {
      run.handoffLine = line;
      if (line.rfind("handoff missing", 0) != 0 && line.rfind("handoff short", 0) != 0) {
        // Starts after the seven letters of "handoff"; stoi skips the blank and tells how far it
        // read, so "handoff 10 2" gives 10, then 2.
        size_t pos = 7;
        while (pos < line.size()) {
          size_t used = 0;
          run.handoff.push_back(std::stoi(line.substr(pos), &used));
          pos += used;
        }
      }
    }
  }
  return runs;
}

void ConfigureFakeEmulator(const std::string& recordFile) {
  FrontEndConfig.ResetDefaults();
  FrontEndConfig.MAMEEXE = WindowsPath(FAKE_EMULATOR_PATH);
  // The environment outlives a test, so a variable set for an earlier launch would still act on
  // this one.
  for (const char* name : {"FAKE_EMU_ENV", "FAKE_EMU_HANDOFF", "FAKE_EMU_PRINT", "FAKE_EMU_PRINT_ERR",
                           "FAKE_EMU_SLEEP_MS", "FAKE_EMU_CRASH", "FAKE_EMU_EXIT"})
    ::unsetenv(name);
  ::setenv("FAKE_EMU_OUT", recordFile.c_str(), 1);
}

std::vector<uintptr_t> TakeActivations(size_t count, int ms) {
  std::vector<uintptr_t> seen;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (seen.size() < count && std::chrono::steady_clock::now() < end) {
    // GetMessage is called once a message is queued, so the time limit is checked between
    // messages; on a timeout the list is shorter than `count`.
    if (!PeekMessage()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    MSG msg;
    if (!GetMessage(msg)) break;
    if (msg.message == WM_ACTIVATEAPP) seen.push_back(msg.wParam);
  }
  return seen;
}

}  // namespace launch_test
