// The folders the studio works from.
#pragma once

#include <string>

namespace ombrix::studio {

// The studio folder: the installation folder of the three programs (OMBRIX_HOME, else the
// folder of the running program). It holds "config.ombrix", "Projects" and the rest.
std::string StudioFolder();

}  // namespace ombrix::studio
