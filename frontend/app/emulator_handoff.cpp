// The emulator hand-off file, written and read as raw bytes.
#include "frontend/app/emulator_handoff.h"

#include "common/text_lines.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"

namespace {

// Passes credits and settings to the emulator in a small binary file, reads the credits back, and
// works out the folder the emulator runs in. Writing stores all ten fields, while reading uses
// only the first and takes off the one that was added, so 3 credits are written as 4 and come back
// as 3. Both directions build the path here, where an empty folder means the current one.
std::string HandoffPath(const std::string& folder) {
  const std::string base = folder.empty() ? ombrix::fs::GetCurrentFolder() : ombrix::fs::ResolvePath(folder);
  return base + "/" + kEmulatorHandoffFileName;
}

}  // namespace

std::array<int32_t, 10> EmulatorHandoffFields() {
  const auto& c = FrontEndConfig;
  return {CreditCount + 1,
          c.DELAYBEFOREINSERT,
          c.CLICKDELAY,
          c.CREDITCOINCOUNTER1,
          c.CREDITCOINCOUNTER2,
          c.START2CREDITS,
          c.MANUALCREDITINJECTION,
          AttractMode ? c.GAMEDEMODELAY : c.INACTIVITYTIME,
          c.MAMEALLOWSEXIT == "YES" ? 1 : 0,
          c.MAMEALLOWSCONFIG == "YES" ? 1 : 0};
}

void WriteEmulatorHandoffFileIn(const std::string& folder) {
  const std::array<int32_t, 10> fields = EmulatorHandoffFields();
  std::string bytes;
  bytes.reserve(40);
  for (const int32_t field : fields) {
    const auto value = static_cast<uint32_t>(field);
    // Shifting sends the lowest byte first whatever the machine's own byte order: 300 becomes 2C
    // 01 00 00 in hexadecimal.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  DebugPrint("INACTIVITYTIME=");
  DebugPrintInt(FrontEndConfig.INACTIVITYTIME);
  DebugPrint("\r\n");
  ombrix::WriteFileAtomically(HandoffPath(folder), bytes);
}

void WriteEmulatorHandoffFile() { WriteEmulatorHandoffFileIn(""); }

void ReadEmulatorHandoffFileIn(const std::string& folder) {
  std::string bytes;
  if (!ombrix::ReadFileBytes(HandoffPath(folder), bytes) || bytes.size() < 4) return;
  uint32_t value = 0;
  // The cast to uint8_t comes first because a signed char of 0x80 or more would otherwise fill the
  // higher bytes with ones.
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[static_cast<size_t>(i)])) << (8 * i);
  CreditCount = static_cast<int32_t>(value) - 1;
}

void ReadEmulatorHandoffFile() { ReadEmulatorHandoffFileIn(""); }

EmulatorPath SplitEmulatorPath(const std::string& exe) {
  // Cuts at the last separator of either kind: "emu\bin/run.exe" gives "emu\bin" and "run.exe".
  const size_t cut = exe.find_last_of("\\/");
  if (cut == std::string::npos) return {exe, exe};
  return {exe.substr(0, cut), exe.substr(cut + 1)};
}

std::string EmulatorRunFolder() {
  const std::string folder = SplitEmulatorPath(FrontEndConfig.MAMEEXE).folder;
  // Without a separator the folder is the program name itself, which normally fails the directory
  // test and leads to the current folder.
  if (!folder.empty() && ombrix::fs::IsDirectory(folder)) return ombrix::fs::ResolvePath(folder);
  return ombrix::fs::GetCurrentFolder();
}
