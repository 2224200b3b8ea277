// The ".access" file of a screen.
#include "studio/model/parental_control.h"

#include <filesystem>
#include <system_error>

#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

// The presence of a file named after the screen, with ".access" added after its own extension, is
// itself the switch for parental control, and its first line is the code. Reading turns that into
// a ParentalControl, and writing creates or deletes the file to match one.
std::string ParentalControlFile(std::string_view screenPath) { return std::string(screenPath) + ".access"; }

ParentalControl ReadParentalControl(std::string_view screenPath) {
  const std::string file = ParentalControlFile(screenPath);
  ParentalControl state;
  if (!KeyFileExists(file)) return state;
  state.enabled = true;
  const KeyLines lines = ReadKeyLines(file);
  if (!lines.empty()) state.code = lines.front();
  return state;
}

bool WriteParentalControl(std::string_view screenPath, const ParentalControl& state) {
  const std::string file = ParentalControlFile(screenPath);
  if (!state.enabled) {
    std::error_code ec;
    if (fs::FileExists(file)) std::filesystem::remove(fs::ResolvePath(file), ec);
    return true;
  }
  // Tested before the write, so a refused code leaves an existing file untouched.
  if (state.code.empty()) return false;
  WriteKeyLines(file, {state.code});
  return true;
}

}  // namespace ombrix::studio
