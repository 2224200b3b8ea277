// The ROM files of a screen.
#include "studio/model/screen_rom_files.h"

#include "studio/model/file_utilities.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

std::vector<std::string> ScreenRomFiles(std::string_view screenPath, std::string_view romDir) {
  std::vector<std::string> files;
  // Any value but "YES", or none, means the single extension of ROMEXTENSION: "ZIP" searches for
  // "*.ZIP".
  if (GetKeyFromFile(screenPath, "MULTIEXTENSION") != "YES") {
    FindFilesRecursive(romDir, "*." + GetKeyFromFile(screenPath, "ROMEXTENSION"), romDir, files, true);
    return files;
  }
  // One search per extension line, in file order: "EXT=ZIP" gives "*.ZIP".
  for (const std::string& line : GetExtLines(screenPath))
    FindFilesRecursive(romDir, "*." + line.substr(line.find('=') + 1), romDir, files, true);
  return files;
}

}  // namespace ombrix::studio
