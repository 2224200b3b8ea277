// Helpers of the launch tests: temporary folders, the fake emulator's records, the
// configuration of a launch and the messages the process layer posts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace launch_test {

// A new empty folder under the temporary folder (native path).
std::string MakeFolder(const std::string& name);

// A native path written the Windows way ("/" becomes "\").
std::string WindowsPath(const std::string& path);

// One run recorded by the fake emulator.
struct EmulatorRun {
  std::vector<std::string> args;  // argv[0] first
  std::string cwd;
  std::vector<int32_t> handoff;  // the ten fields, or empty
  std::string handoffLine;       // the "handoff ..." line as written
};
std::vector<EmulatorRun> ReadEmulatorRuns(const std::string& recordFile);

// Resets FrontEndConfig to its defaults and points MAMEEXE at the fake emulator; each
// FAKE_EMU_* variable is cleared and FAKE_EMU_OUT set to `recordFile`.
void ConfigureFakeEmulator(const std::string& recordFile);

// Takes the WM_ACTIVATEAPP messages posted so far (their wParam), waiting up to `ms` real
// milliseconds for `count` of them. Other messages are dropped.
std::vector<uintptr_t> TakeActivations(size_t count, int ms = 5000);

}  // namespace launch_test
