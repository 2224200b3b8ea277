// The layouts folder of the studio.
#include "studio/model/layout_choice.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"

namespace ombrix::studio {

std::string LayoutsFolder(std::string_view studioFolder) {
  const std::string folder = JoinPathText(JoinPathText(studioFolder, "projects"), "Layouts");
  // A folder that is not there keeps its joined text, so the functions below still have a path to
  // build on.
  return fs::IsDirectory(folder) ? fs::ResolvePath(folder) : folder;
}

std::vector<std::string> ListLayouts(std::string_view studioFolder) {
  std::vector<std::string> names;
  for (const auto& found : fs::FindFiles(JoinPathText(LayoutsFolder(studioFolder), "*.*")))
    if (found.isDirectory) names.push_back(found.name);
  return names;
}

std::string LayoutPreviewPicture(std::string_view studioFolder, std::string_view layout) {
  const std::string picture =
      JoinPathText(JoinPathText(LayoutsFolder(studioFolder), layout), "preview.bmp");
  return fs::FileExists(picture) ? fs::ResolvePath(picture) : std::string();
}

// Whether the layout exists is not checked. The closing separator is derived from the joined path
// itself, so the result follows the way that path is written.
std::string ChosenLayoutFolder(std::string_view studioFolder, std::string_view layout) {
  const std::string folder = JoinPathText(LayoutsFolder(studioFolder), layout);
  return folder + PathSeparatorOf(folder);
}

}  // namespace ombrix::studio
