// Listing and calling the studio's plug-ins.
#include "studio/model/studio_plugins.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "platform/win/shared_library.h"
#include "studio/model/file_utilities.h"

namespace ombrix::studio {
namespace {

// The folder text without trailing separators (a lone "/" stays).
std::string WithoutTrailingSeparator(std::string_view folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
  return std::string(folder);
}

}  // namespace

std::string StudioPluginFolder(std::string_view studioFolder) {
  return JoinPathText(studioFolder, "OmbrixStudioPlugins");
}

std::vector<StudioPlugin> ListStudioPlugins(std::string_view studioFolder) {
  std::vector<StudioPlugin> plugins;
  // The caption loses its extension, while the full file name is kept because CallStudioPlugin
  // needs it to find the library.
  for (const auto& found : fs::FindFiles(JoinPathText(StudioPluginFolder(studioFolder), "*.so")))
    if (!found.isDirectory) plugins.push_back({StripLastExtension(found.name), found.name});
  return plugins;
}

std::string CallStudioPlugin(std::string_view studioFolder, std::string_view fileName,
                             std::string_view screenFile, std::string_view projectFolder) {
  const std::string shown = "The plug-in " + std::string(fileName);
  // Only a file of the plug-ins folder itself, named by its absolute path.
  const std::string path = fs::ResolvePath(JoinPathText(StudioPluginFolder(studioFolder), fileName));
  // A name such as "../x.so" is refused by the first test. The absolute path matters because a
  // library loader may look for a bare name in its own search folders.
  if (!IsSinglePathComponent(fileName) || path.empty() || path[0] != '/')
    return shown + " is not in the plug-ins folder.";
  win::SharedLibrary library;
  if (!library.Load(path)) return shown + " cannot be loaded: " + library.ErrorText();
  // The entry pointer is valid while `library` is loaded, so the call has to happen before that
  // local goes out of scope.
  const auto entry = reinterpret_cast<StudioPluginEntry>(library.Symbol(kStudioPluginEntry));
  if (!entry) return shown + " has no CallPlugin function.";
  // A string_view need not end in a zero byte. These named copies do, and they outlive the call.
  const std::string screen(screenFile);
  const std::string project = WithoutTrailingSeparator(projectFolder);
  const std::string studio = WithoutTrailingSeparator(studioFolder);
  entry(screen.c_str(), project.c_str(), studio.c_str());
  // The empty text means that the entry point was called. It returns void, so a failure inside the
  // plug-in is not reported here.
  return {};
}

}  // namespace ombrix::studio
