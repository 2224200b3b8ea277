// The studio's icon files.
#include "studio/model/studio_icons.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"

namespace ombrix::studio {

std::vector<IconFiles> ListStudioIcons(std::string_view studioFolder) {
  const std::string folder = JoinPathText(JoinPathText(studioFolder, "projects"), "icones");
  const std::string small = JoinPathText(folder, "small");
  std::vector<IconFiles> icons;
  for (const auto& found : fs::FindFiles(JoinPathText(folder, "*.BMP"))) {
    if (found.isDirectory) continue;
    const std::string twin = JoinPathText(small, found.name);
    // A picture without a twin still gets its entry, with an empty small path. Dropping it would
    // shift the positions of the pictures after it, and screens store those positions as their
    // icon numbers.
    icons.push_back({fs::ResolvePath(JoinPathText(folder, found.name)),
                     fs::FileExists(twin) ? fs::ResolvePath(twin) : std::string()});
  }
  return icons;
}

}  // namespace ombrix::studio
