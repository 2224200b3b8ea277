// The ROM files that a screen's list editors offer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// Every file under `romDir`, sub-folders included, that matches "*." + the screen file's
// ROMEXTENSION, or, when its MULTIEXTENSION is "YES", "*." + the text after the first "="
// of each of its extension lines in turn; each as its path relative to `romDir` with its
// extension ("pacman.zip", "sub/b.zip"), a folder's own files before its sub-folders'.
std::vector<std::string> ScreenRomFiles(std::string_view screenPath, std::string_view romDir);

}  // namespace ombrix::studio
