// Installations for the editor's tests that run the real front end: a list screen on one
// layout folder, and a copy of the demo installation.
#pragma once

#include <filesystem>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/editor/editor_test_support.h"

namespace editor_test {

// Makes `home` start on the list screen NAME.LIST.CFG, 640 x 480 in a window, whose layout
// folder is Layouts/NAME, with `games` empty ROMs; `extraKeys` (CR LF lines) go into the
// screen file too.
inline void WriteListScreen(const std::string& home, const std::string& name, int games,
                            const std::string& extraKeys = "") {
  e2e::WriteFile(home, "config.ombrix", "CONFIGNAME=" + name + ".LIST.CFG\r\n");
  e2e::WriteFile(home, name + ".LIST.CFG",
                 "ROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\" + name + "\r\n" + extraKeys +
                     "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=640\r\n"
                     "WINDOWHEIGHT=480\r\nMUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\n");
  std::filesystem::create_directories(home + "/roms");
  for (int i = 1; i <= games; ++i) e2e::WriteFile(home + "/roms", "game" + std::to_string(i) + ".zip", "");
}

// A copy of the demo installation, with its preview screen, in a scratch folder (whose path
// holds a blank).
struct DemoCopy : ScratchFolder {
  explicit DemoCopy(const std::string& name) : ScratchFolder(name) {
    std::filesystem::copy(std::filesystem::path(OMBRIX_SOURCE_DIR) / "demo", path(),
                          std::filesystem::copy_options::recursive);
  }
};

}  // namespace editor_test
