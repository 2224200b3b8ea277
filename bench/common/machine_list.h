// The machine list the benchmarks build their installations from: the emulator package's
// `mame -listfull`, read when a benchmark first asks for it, or synthetic names and titles
// when the emulator is not installed.
#pragma once

#include <string>
#include <vector>

namespace ombrix::bench {

struct MachineList {
  // Machine names in the emulator's order (45,294 with the Debian package).
  std::vector<std::string> names;
  // The lines after the header, as the emulator wrote them: NAME blanks "DESCRIPTION".
  std::vector<std::string> lines;
  // True when the list came from the emulator.
  bool fromEmulator = false;
};

// The list, made on the first call (about a second with the emulator) and kept.
const MachineList& Machines();

// The title dictionary a front end reads ("fulllist.txt"): the header "Name:     Description:"
// then every line, each ending in CR LF.
std::string FullListText(const MachineList& machines);

}  // namespace ombrix::bench
