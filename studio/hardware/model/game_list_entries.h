// The game page's game list: its sort order, the list made from a LED-Wiz folder or from a
// user's game list, and the titles of the studio's full list.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ombrix::hardware {

// The entry of the front end's fallback LED file.
inline constexpr char kDefaultGame[] = "_Default";

// Sorts entries as the sorted game list shows them: without regard to case, "_" before
// digits and letters (so "_Default" comes first).
void SortGameList(std::vector<std::string>& entries);

// Adds "_Default" when the list is not empty and its first entry, upper-cased, is not
// "_DEFAULT"; then sorts it.
void AddDefaultEntry(std::vector<std::string>& entries);

// The names of the folder's "*.led" files, each cut before its first ".led" (any case),
// sorted, with "_Default" added (AddDefaultEntry). A folder without one gives no entry.
std::vector<std::string> GameListFromLedFolder(std::string_view ledFolder);

// A user's game list (the lines of a "*.GAMELIST" file) as game entries: a trailing ".zip"
// (any case) is stripped and such an entry upper-cased; other entries stay as they are.
// Sorted, with "_Default" added (AddDefaultEntry).
std::vector<std::string> GameListFromUserList(std::vector<std::string> lines);

// The titles of the studio's full list ("metadata\fulllist.txt", lines of a ROM name and a
// quoted title): its first line stands for "_Default", which keeps its own name.
class GameTitles {
 public:
  // Reads the studio folder's full list; false (no titles) when it does not exist.
  bool Load(std::string_view studioFolder);
  void SetLines(const std::vector<std::string>& lines);
  // The title of the first line whose name (trimmed) equals the game without regard to
  // case; the game itself when none.
  std::string Title(std::string_view game) const;
  bool Empty() const { return titles_.empty(); }

 private:
  std::unordered_map<std::string, std::string> titles_;  // upper-cased name -> title
};

}  // namespace ombrix::hardware
