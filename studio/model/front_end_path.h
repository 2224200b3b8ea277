// Paths of a screen file as the front end takes them: it runs in the installation folder (the
// studio folder), so a relative path in a screen file is relative to that folder, whatever
// folder the studio has made current.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::studio {

// The path the front end opens for `value`: empty for an empty value (nothing), the value
// itself when it is absolute (IsAbsolutePathText), else the value joined to `studioFolder`.
std::string FrontEndPath(std::string_view studioFolder, std::string_view value);

}  // namespace ombrix::studio
