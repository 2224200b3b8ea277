// The benchmarks' machine list, from the emulator package or synthetic.
#include "bench/common/machine_list.h"

#include "common/text_lines.h"
#include "platform/win/process.h"

namespace ombrix::bench {

namespace {

// Asks the installed emulator for its machine list and falls back to made-up names when that
// yields too few. The result is built once, inside a function-local static, so later callers share
// one unchanging list. Names and full lines stay parallel, and the title text is joined from the
// lines alone.
constexpr const char* kEmulator = "/usr/games/mame";
constexpr size_t kSyntheticCount = 45000;

MachineList FromEmulator() {
  MachineList list;
  win::StartOptions options;
  options.captureOutput = true;
  win::Process process;
  if (!process.StartProgram(kEmulator, {"-listfull"}, options)) return list;
  const std::string output = process.ReadOutput(size_t{256} << 20);
  process.Wait();
  bool header = true;
  ForEachTextLine(output, [&](std::string_view line) {
    if (header) {
      header = false;
      return;
    }
    const size_t blank = line.find(' ');
    // A line with no blank, or starting with one, adds to neither vector, which keeps them the
    // same length.
    if (blank == 0 || blank == std::string_view::npos) return;
    list.names.emplace_back(line.substr(0, blank));
    list.lines.emplace_back(line);
  });
  // With 1000 names or fewer, Machines drops this list for the synthetic one.
  list.fromEmulator = list.names.size() > 1000;
  return list;
}

MachineList Synthetic() {
  MachineList list;
  for (size_t i = 0; i < kSyntheticCount; ++i) {
    // 7919 shares no factor with 45000, so the names are distinct but out of order: i = 1 gives
    // game7919, i = 6 gives game2514.
    list.names.push_back("game" + std::to_string(i * 7919 % kSyntheticCount));
    list.lines.push_back(list.names.back() + " \"Game number " + std::to_string(i) + "\"");
  }
  return list;
}

}  // namespace

const MachineList& Machines() {
  static const MachineList list = [] {
    MachineList found = FromEmulator();
    return found.fromEmulator ? found : Synthetic();
  }();
  return list;
}

std::string FullListText(const MachineList& machines) {
  std::string text = "Name:     Description:\r\n";
  for (const std::string& line : machines.lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace ombrix::bench
