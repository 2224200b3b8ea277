// The text forms of the studio's project files: the five record lines of "list.data" and
// "tree.data", and the display names of "configdisplaynames.txt".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_value_lines.h"
#include "studio/model/screen_object.h"

namespace ombrix::studio {

// The project files' names as written ("list.data" is written "List.data"); they are found
// without regard to case.
inline constexpr std::string_view kListDataFile = "List.data";
inline constexpr std::string_view kTreeDataFile = "tree.data";
inline constexpr std::string_view kListScreensFile = "listScreens.sav";
inline constexpr std::string_view kTreeSavFile = "tree.sav";
inline constexpr std::string_view kDisplayNamesFile = "configdisplaynames.txt";

// "name=", "config=", "type=" (decimal), "actif=" ("-1" or "0"), "icone=" (decimal, `icon`)
// appended to `out`.
void AppendRecordLines(const TScreenObject& record, int32_t icon, std::vector<std::string>& out);

// Calls `take` for each record of the lines in order: a record starts at a line that begins
// with "name" (case counts) and takes the text after the first "=" of that line and of the
// four lines after it, by position (a missing line or "=" gives an empty text). "type=" and
// "icone=" must be decimal, "actif=" a number ("0" false, any other true) or "true" /
// "false" in any case; otherwise ConversionError is raised at that record (the records
// before it were taken). `take` returns false to stop.
void ForEachRecord(const std::vector<std::string>& lines,
                   const std::function<bool(const TScreenObject&)>& take);

// The key of a screen in "configdisplaynames.txt": its name followed by ".PNPSELECTOR" or
// ".SELECTOR" for a selection screen (Type not 0), else ".PNPLIST", ".JUKE", ".JUKEVID" or
// ".LIST", chosen by the kind marker in Config (case ignored).
std::string DisplayNameKey(const TScreenObject& record);

// Appends to the display-name lines a line `KEY "Name"` for each record whose key no line
// has yet (keys compared without regard to case; a line stands for the pair made by dropping
// its last character and taking the text before its first blank + quote). A launcher's line
// is written with the key "$run$_" + KEY, and only when neither key is there. Existing lines
// are never changed.
void AddMissingDisplayNames(std::vector<std::string>& lines,
                            const std::vector<TScreenObject>& records);

}  // namespace ombrix::studio
