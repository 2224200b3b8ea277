// The daily help page's day stamp.
#include "studio/model/daily_help.h"

#include <ctime>

#include "common/path_text.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

// Writes the day as locale-formatted text, which the due check compares with the stored first
// line, blanks trimmed on both sides. A locale that formats dates differently therefore also makes
// the page due.
std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const size_t n = std::strftime(text, sizeof text, "%x", &local);
  return std::string(text, n);
}

bool IsDailyHelpDue(std::string_view studioFolder) {
  const KeyLines lines = ReadKeyLines(JoinPathText(studioFolder, "date.time"));
  return lines.empty() || TrimBlanks(lines.front()) != TrimBlanks(TodayShortDate());
}

}  // namespace ombrix::studio
