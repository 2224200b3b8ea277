// The game launch: RunGame prepares the cabinet, builds the emulator's command line from the
// configuration and starts the emulator without waiting for it.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/config/front_end_config.h"

// Tick count of the last launch (the loading screen measures LOADINGSCREENMAXDELAY from it).
extern uint32_t LaunchTick;

// What the configuration makes of a game's launch.
struct EmulatorCommand {
  bool translated = true;  // false: USETRANSFILE found no line for the game (nothing starts)
  std::string folder;      // MAMEEXE before its last separator (all of it without one)
  std::string program;     // MAMEEXE after its last separator
  bool folderFound = false;  // `folder` names an existing folder
  std::string runFolder;   // where the emulator runs: `folder` resolved, or the launch folder
  std::string line;        // the command line, as logged and shown
  // The line that is started: the same, with the ROM path the front end builds and the
  // "[ROMDIR]" value in native form (NativePathForChild, against runFolder).
  std::string nativeLine;
};

// The emulator command line for `game` (a GameNames entry) with its own extension
// `extension` (the GameExtensions entry, used with MULTIEXTENSION "YES"), the launch folder
// `launchFolder` (native; PASSFULLPATH, and the run folder when MAMEEXE names no folder),
// from `c`. The ROM argument and every placeholder value stay one argument of the line
// whatever characters they hold. KEEPROMNAMECASE asks FindRomFileName (ROMDIR on disk).
// A MAMEEXE program name with a blank that names no file of the run folder ("emu -window")
// is the program's first word followed by its options as they stand.
// Only reads the disk.
EmulatorCommand BuildEmulatorCommand(const FrontEndConfigRecord& c, const std::string& game,
                                     const std::string& extension, const std::string& launchFolder);

// RunGame is declared in lists_services.h.
