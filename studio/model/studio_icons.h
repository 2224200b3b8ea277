// The studio's icon list: the ".BMP" files of "projects/icones" in the studio folder, in
// name order, each with its 16-pixel twin of the same name in "small". A screen's icon
// number is a position in this list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

struct IconFiles {
  std::string large;  // the picture's path
  std::string small;  // its twin's path; empty when "small" has no file of that name
};

std::vector<IconFiles> ListStudioIcons(std::string_view studioFolder);

}  // namespace ombrix::studio
