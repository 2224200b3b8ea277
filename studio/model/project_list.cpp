/*
 * Lists the folders under the studio's "Projects" folder that can be opened as projects, dropping
 * the reserved ones by name.
 */
#include "studio/model/project_list.h"

#include <algorithm>

#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"

namespace ombrix::studio {

std::vector<std::string> ListProjectFolders(std::string_view studioFolder) {
  static constexpr std::string_view kReserved[] = {"emulatortemplates", "filters", "icones",
                                                   "layouts", "helps"};
  std::vector<std::string> names;
  const std::string pattern = JoinPathText(JoinPathText(studioFolder, "Projects"), "*.*");
  for (const auto& found : fs::FindFiles(pattern)) {
    if (!found.isDirectory) continue;
    const std::string lower = ToLower1252(found.name);
    // The reserved words match anywhere in the name, so "My Filters 2" is left out too; they must
    // stay in lower case because the name is lower-cased first.
    if (std::any_of(std::begin(kReserved), std::end(kReserved),
                    [&](std::string_view word) { return lower.find(word) != std::string::npos; }))
      continue;
    names.push_back(found.name);
  }
  return names;
}

}  // namespace ombrix::studio
