// Installations for the editor's tests that run the real front end: a list screen on one
// layout folder, and a copy of the demo installation.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The environment a preview's front end inherits (headless, no sound, the virtual clock, two
// seconds), put back at the end of the test; its frame of 1.5 s into its run is written as
// `frames`/frame.png.
class PreviewEnvironment {
 public:
  explicit PreviewEnvironment(const std::string& frames) {
    e2e::WriteFile(frames, "input.txt", "1500 snap frame\n");
    Set("OMBRIX_VIDEO", "headless");
    Set("OMBRIX_AUDIO", "none");
    Set("OMBRIX_CLOCK", "virtual");
    Set("OMBRIX_MAX_SECONDS", "2");
    Set("OMBRIX_FRAME_DUMP", frames);
    Set("OMBRIX_INPUT_SCRIPT", frames + "/input.txt");
  }
  ~PreviewEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  PreviewEnvironment(const PreviewEnvironment&) = delete;
  PreviewEnvironment& operator=(const PreviewEnvironment&) = delete;

 private:
  void Set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace editor_test
