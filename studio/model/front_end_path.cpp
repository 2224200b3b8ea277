// Screen-file paths as the front end takes them.
#include "studio/model/front_end_path.h"

#include "common/path_text.h"
#include "studio/model/multi_emulator_list.h"

namespace ombrix::studio {

std::string FrontEndPath(std::string_view studioFolder, std::string_view value) {
  if (value.empty()) return {};
  if (IsAbsolutePathText(value)) return std::string(value);
  return JoinPathText(studioFolder, value);
}

}  // namespace ombrix::studio
