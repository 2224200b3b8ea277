// Filter files: named sets of games in the studio's "Projects/Filters" folder, one game (a
// ROM file name without extension) per line, and their making from the sections of ini
// files. The front end does not read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/model/gauge.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// The filters folder of the studio folder ("Projects/Filters", found in any case).
std::string FilterFolder(std::string_view studioFolder);

// The filters' names: every "*.Fil" file of the filters folder (any case) without its last
// extension, in the folder's order. Empty when the folder is missing.
std::vector<std::string> FilterNames(std::string_view studioFolder);

// The lines of the filter `name` (the file name + ".fil"). Raises FileError when the file
// cannot be read.
std::vector<std::string> ReadFilter(std::string_view studioFolder, std::string_view name);

// The file name of the filter made from a section: "(" + the ini file's name without its
// last extension + ")" + the header line as it stands + ".fil", every "*", "\", "/" and "?"
// turned into "-". ("Genre.ini", "[Shooter]" gives "(Genre)[Shooter].fil".)
std::string FilterFileNameFor(std::string_view iniFileName, std::string_view headerLine);

// The folder that the conversion dialog's folder field names: an absolute path as it is, a
// relative one ("metadata", the default) under the studio folder, whatever folder is
// current; empty for an empty field.
std::string IniFolder(std::string_view studioFolder, std::string_view folderField);

// The "*.ini" files of `folder` (names only, any case), in name order.
std::vector<std::string> IniFiles(std::string_view folder);

// Writes one filter file per section of the ini files `selected` (names of `iniFolder`, in
// list order) that holds game lines: a line holding "[" opens a section (and closes the
// one before), a line without "=" is a game line, a line with "=" is passed over; a section
// is written without its blank lines, and not at all when none is left; a section stays
// open across the end of a file. The gauge runs from 0 to the number of files minus one,
// one step per file; lines before the first header are added to the first filter that
// opens. The filters folder is created with the first filter when it is missing. Nothing
// selected shows "You must select some ini files!" and returns false; the end shows
// "Done!". Raises FileError when an ini file cannot be read or a filter file cannot be
// written (the files written before stay).
bool ConvertIniFiles(std::string_view studioFolder, std::string_view iniFolder,
                     const std::vector<std::string>& selected, UserPrompts& prompts, Gauge& gauge);

}  // namespace ombrix::studio
