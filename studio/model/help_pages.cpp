// The studio's help pages.
#include "studio/model/help_pages.h"

#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/daily_help.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

std::string HelpFolder(std::string_view studioFolder) {
  return JoinPathText(JoinPathText(studioFolder, "projects"), "helps");
}

std::vector<std::string> HelpLanguages(std::string_view studioFolder) {
  std::vector<std::string> languages;
  for (const auto& found : fs::FindFiles(JoinPathText(HelpFolder(studioFolder), "*.*"))) {
    if (!found.isDirectory) continue;
    const std::string lower = ToLower1252(found.name);
    bool excluded = false;
    // A word found anywhere in the lower-cased name drops the folder, so the words listed here
    // must be lower case; the "_" entry also drops a name such as "en_US".
    for (const char* word : {"emulatortemplates", "filters", "icones", "layouts", "helps", "_"})
      excluded = excluded || lower.find(word) != std::string::npos;
    if (!excluded) languages.push_back(found.name);
  }
  return languages;
}

std::string HelpPage(std::string_view studioFolder, std::string_view language) {
  // The path is only joined, not looked up, so a language folder without a start page still gets
  // one.
  return JoinPathText(JoinPathText(HelpFolder(studioFolder), language), "index.html");
}

void StampDailyHelp(std::string_view studioFolder) {
  // The file is replaced whole, so it holds one date at a time.
  WriteKeyLines(JoinPathText(studioFolder, "date.time"), {TodayShortDate()});
}

}  // namespace ombrix::studio
