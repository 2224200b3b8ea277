// The ".CONFLIST" of a selection screen: the screen files it lists, one a line, in the
// order the front end shows them.
#pragma once

#include <string_view>

namespace ombrix::studio {

// Reads the list file when it exists, appends `screenFile` as a line unless a line equal to
// it (without regard to case) is already there, and writes the file (CR LF after every
// line). Raises FileError when it cannot be written.
void AddToConfList(std::string_view listFile, std::string_view screenFile);

// Reads the list file when it exists, deletes the first line equal to `screenFile` (without
// regard to case) and writes the file back, also when nothing changed or the file was
// missing (an empty file then results).
void RemoveFromConfList(std::string_view listFile, std::string_view screenFile);

}  // namespace ombrix::studio
