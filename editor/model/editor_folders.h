// The folders the layout editor works from.
#pragma once

#include <string>
#include <vector>

namespace ombrix::editor {

// The installation folder of the front end (OMBRIX_HOME, else the folder of the running
// program): where "DONT_TOUCH_GLOBAL.CFG" is written and the front end is started.
std::string FrontEndFolder();

// At start, before the installation folder is made current: a relative OMBRIX_HOME becomes
// absolute in the environment (the editor and the front ends it starts see the same
// folder), and the command line's arguments, relative to the folder the editor was started
// from, are returned absolute (AbsoluteLayoutPath).
std::vector<std::string> TakeStartFolder(const std::vector<std::string>& arguments);

}  // namespace ombrix::editor
