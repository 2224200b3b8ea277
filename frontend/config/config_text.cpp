// Text-file reading shared by the configuration readers.
#include "frontend/config/config_text.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/video/display.h"
#include "platform/win/message_box.h"

namespace config_text {

// Loads configuration files and names the ones that are missing. Reading and messages send their
// paths through the same ResolvePath, so the box can show where the front end looked.
// ReadWholeFile clears its output first, so a failed call leaves no text from an earlier file.
bool ReadWholeFile(std::string_view path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  return ombrix::ReadFileBytes(ombrix::fs::ResolvePath(path), bytes);
}

void UpperInto(std::string& out, std::string_view key) {
  out.resize(key.size());
  for (size_t i = 0; i < key.size(); ++i) out[i] = ombrix::UpperChar1252(key[i]);
}

std::string MessagePath(std::string_view path) {
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  // "C:\a.cfg" and "\a.cfg" are resolved alone, while "a.cfg" first gets the current folder and
  // "/" in front. A drive needs a letter before the colon, so "1:a" counts as relative.
  if (drive || (!path.empty() && (path[0] == '\\' || path[0] == '/'))) return ombrix::fs::ResolvePath(path);
  return ombrix::fs::ResolvePath(ombrix::fs::GetCurrentFolder() + "/" + std::string(path));
}

void ReportMissingConfigFile(std::string_view name) {
  // The pointer the front end hides at start is shown for the box.
  ombrix::video::GetDisplay().ShowCursor(true);
  std::string text = MessagePath(name);
  text += " does not exist. \r\n Use OmbrixManager.exe.";
  ombrix::win::ShowMessageBox("Error", text, ombrix::win::MessageBoxButtons::Ok);
}

}  // namespace config_text
