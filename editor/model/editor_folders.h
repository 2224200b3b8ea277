// The folders the layout editor works from.
#pragma once

#include <string>

namespace ombrix::editor {

// The installation folder of the front end (OMBRIX_HOME, else the folder of the running
// program): where "DONT_TOUCH_GLOBAL.CFG" is written and the front end is started.
std::string FrontEndFolder();

}  // namespace ombrix::editor
