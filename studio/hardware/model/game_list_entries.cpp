// The game page's game list and titles.
#include "studio/hardware/model/game_list_entries.h"

#include <algorithm>

#include "common/key_value_lines.h"
#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/model/key_value_file.h"

namespace ombrix::hardware {
namespace {

// Builds the game page's sorted entries from LED files or a user's list, and looks up titles for
// them. Both list makers shape their names first and then end in AddDefaultEntry, which sorts and
// puts in the default entry. The order rests on this key: "_" becomes 1, ahead of digits and
// letters, and other characters compare by their lower case. Titles are separate: SetLines fills a
// map under upper-cased names, and Title must upper-case its argument the same way to find them.
unsigned char SortKey(char c) {
  if (c == '_') return 1;
  return static_cast<unsigned char>(LowerChar1252(c));
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

void SortGameList(std::vector<std::string>& entries) {
  // Stable, so entries that differ only in case, such as "Pacman" and "PACMAN", keep their
  // incoming order.
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return SortKey(x) < SortKey(y);
    });
  });
}

void AddDefaultEntry(std::vector<std::string>& entries) {
  // Sorting comes first because only the front entry is tested for the default one.
  SortGameList(entries);
  if (!entries.empty() && ToUpper1252(entries.front()) != "_DEFAULT") {
    entries.insert(entries.begin(), kDefaultGame);
    SortGameList(entries);
  }
}

std::vector<std::string> GameListFromLedFolder(std::string_view ledFolder) {
  std::vector<std::string> entries;
  for (const auto& found : fs::FindFiles(JoinPathText(ledFolder, "*.led"))) {
    if (found.isDirectory) continue;
    const std::string lower = ToLower1252(found.name);
    // The position comes from the lowered copy but the cut is made in the original, so
    // "Pacman.LED" gives "Pacman" with its case kept.
    entries.push_back(found.name.substr(0, lower.find(".led")));
  }
  AddDefaultEntry(entries);
  return entries;
}

std::vector<std::string> GameListFromUserList(std::vector<std::string> lines) {
  for (std::string& entry : lines) {
    if (!EndsWithNoCase(entry, ".zip")) continue;
    entry = ToUpper1252(std::string_view(entry).substr(0, entry.size() - 4));
  }
  AddDefaultEntry(lines);
  return lines;
}

bool GameTitles::Load(std::string_view studioFolder) {
  std::vector<std::string> lines;
  const bool found = ReadLineFile(JoinPathText(JoinPathText(studioFolder, "metadata"), "fulllist.txt"), lines);
  // Also run when the file is not found, so titles from an earlier load do not stay.
  SetLines(lines);
  return found;
}

void GameTitles::SetLines(const std::vector<std::string>& lines) {
  titles_.clear();
  // The first line is the list's heading; "_Default" takes its place and has no quote.
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto quoted = SplitQuotedLine(lines[i]);
    if (!quoted) continue;
    // emplace leaves an existing key alone, so the first line of a repeated name wins.
    titles_.emplace(ToUpper1252(studio::TrimBlanks(quoted->key)), std::string(quoted->value));
  }
}

std::string GameTitles::Title(std::string_view game) const {
  const auto found = titles_.find(ToUpper1252(game));
  return found == titles_.end() ? std::string(game) : found->second;
}

}  // namespace ombrix::hardware
