// The studio's plug-ins: shared libraries in the "OmbrixStudioPlugins" folder of the
// studio folder, each exporting
//
//   extern "C" void CallPlugin(const char* screenFile, const char* projectFolder,
//                              const char* studioFolder);
//
// called with the selected screen's file name (relative to the project folder; an empty
// text when no row is selected), the project folder and the studio folder (full paths,
// without a trailing separator). The texts are the studio's and live only during the call.
// A library is loaded only by its absolute path in that folder, for one call, and unloaded
// right after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The entry point's name and type.
inline constexpr const char* kStudioPluginEntry = "CallPlugin";
using StudioPluginEntry = void (*)(const char*, const char*, const char*);

// One entry of the "OmbrixStudio Plug'ins" menu.
struct StudioPlugin {
  std::string caption;   // the file name without its last extension ("Tools.beta")
  std::string fileName;  // the file's name in the plug-ins folder ("Tools.beta.so")
};

// The plug-ins folder: the studio folder followed by "OmbrixStudioPlugins".
std::string StudioPluginFolder(std::string_view studioFolder);

// Every "*.so" file of the plug-ins folder (any case) in name order; none when the folder
// is missing.
std::vector<StudioPlugin> ListStudioPlugins(std::string_view studioFolder);

// Loads the plug-in `fileName` (one name of the plug-ins folder) from that folder, calls
// its entry point with the three texts (trailing separators of the two folders cut off),
// waits for it to return and unloads it. Returns an empty text once it was called;
// otherwise what the user is told: the library could not be loaded, or it exports no
// "CallPlugin" (it is then unloaded without being called).
std::string CallStudioPlugin(std::string_view studioFolder, std::string_view fileName,
                             std::string_view screenFile, std::string_view projectFolder);

}  // namespace ombrix::studio
