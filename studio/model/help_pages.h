// The studio's help pages: the local pages of "projects/helps" (one folder of pages per
// language, each with an "index.html"), and the daily help page, shown at start unless
// "date.time" in the studio folder holds today's date; that day is stamped once the user has
// used the page's button, which opens the English start page in the studio's help window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The studio's help folder.
std::string HelpFolder(std::string_view studioFolder);

// The languages offered: the sub-folders of the help folder, in name order, except those
// whose lower-cased name holds "emulatortemplates", "filters", "icones", "layouts", "helps"
// or "_".
std::vector<std::string> HelpLanguages(std::string_view studioFolder);

// The start page of a language: the help folder, the language and "index.html".
std::string HelpPage(std::string_view studioFolder, std::string_view language);

// Writes "date.time" anew with one line, today's date (TodayShortDate, daily_help.h).
// Raises FileError.
void StampDailyHelp(std::string_view studioFolder);

}  // namespace ombrix::studio
