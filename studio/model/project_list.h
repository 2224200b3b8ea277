// The projects of a studio folder, as the project chooser offers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The folders (not files) of `studioFolder`'s "Projects" folder (found in any case), in
// the order platform/fs lists them, leaving out every folder whose lower-cased name holds
// "emulatortemplates", "filters", "icones", "layouts" or "helps" (the studio's own data).
std::vector<std::string> ListProjectFolders(std::string_view studioFolder);

}  // namespace ombrix::studio
