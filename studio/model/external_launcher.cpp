// External program launchers.
#include "studio/model/external_launcher.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"
#include "studio/model/screen_object.h"

namespace ombrix::studio {

// Keeps each launcher as a small key file in the project folder, with a file name derived from the
// typed name. SaveLauncher checks the name and then writes the two keys that ReadLauncher takes
// back.
std::string LauncherFileName(std::string_view typedName) {
  return std::string(kLauncherPrefix) + TrimBlanks(typedName) + ".LIST.CFG";
}

LauncherSettings ReadLauncher(std::string_view launcherPath) {
  const KeyLines lines = ReadKeyLines(launcherPath);
  return {GetKeyValue(lines, "RUN"), GetKeyValue(lines, "NAME")};
}

std::optional<std::string_view> SaveLauncher(std::string_view projectFolder, const LauncherSettings& typed,
                                             bool editing) {
  if (TrimBlanks(typed.name).empty()) return kLauncherNameMissing;
  const std::string fileName = LauncherFileName(typed.name);
  if (!IsSinglePathComponent(fileName)) return kLauncherNameNotOneComponent;
  const std::string path = JoinPathText(projectFolder, fileName);
  // Only a new launcher is stopped by an existing file; an edit sets its keys in it.
  if (!editing && fs::FileExists(path)) return kLauncherExists;
  // The file name comes from the trimmed name, while NAME keeps any blanks that were typed.
  SetKeysInFile(path, {{"RUN", typed.command}, {"NAME", typed.name}});
  return std::nullopt;
}

std::string CommandForProgram(std::string_view path) {
  if (path.find(' ') == std::string_view::npos) return std::string(path);
  return "\"" + std::string(path) + "\"";
}

}  // namespace ombrix::studio
