// The day stamp of the studio's daily help page: "date.time" in the studio folder, whose
// first line is the day (the C library's short date of the user's locale) on which the page
// was last left after a link was followed.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::studio {

// Today as "date.time" holds it (strftime "%x" in the current locale); the same text the
// shell's `date +%x` gives under the same locale.
std::string TodayShortDate();

// The page is due when "date.time" is missing, holds no line, or its first line, trimmed,
// is not today's date.
bool IsDailyHelpDue(std::string_view studioFolder);

}  // namespace ombrix::studio
