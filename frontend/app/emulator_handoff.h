// The emulator hand-off file "OmbrixMame.xxx": ten little-endian int32 fields (40 bytes)
// carrying the credits and credit settings to the emulator, and the count read back after.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr char kEmulatorHandoffFileName[] = "OmbrixMame.xxx";

// The ten fields the front end writes: CreditCount + 1, DELAYBEFOREINSERT, CLICKDELAY,
// CREDITCOINCOUNTER1, CREDITCOINCOUNTER2, START2CREDITS, MANUALCREDITINJECTION,
// INACTIVITYTIME (GAMEDEMODELAY while AttractMode is set), MAMEALLOWSEXIT and
// MAMEALLOWSCONFIG as 1 for "YES", else 0.
std::array<int32_t, 10> EmulatorHandoffFields();

// Writes the record into the current folder / into `folder` (native or Windows-style),
// whole then renamed over the old file; nothing when it cannot be written. Main thread.
void WriteEmulatorHandoffFile();
void WriteEmulatorHandoffFileIn(const std::string& folder);

// Reads field 0 back from the current folder / `folder`: CreditCount := field 0 - 1. A file
// that is missing or shorter than 4 bytes leaves CreditCount as it is. Main thread.
void ReadEmulatorHandoffFile();
void ReadEmulatorHandoffFileIn(const std::string& folder);

// MAMEEXE split at its last separator ("\\" or "/"): the emulator's folder and program name;
// without a separator both are the whole text.
struct EmulatorPath {
  std::string folder;
  std::string program;
};
EmulatorPath SplitEmulatorPath(const std::string& exe);

// The folder the emulator runs in: the folder of MAMEEXE, resolved, when that is a folder;
// otherwise the current folder.
std::string EmulatorRunFolder();
