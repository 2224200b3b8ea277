// Game lists from game-list, exclusion and enhanced-list files.
#include "frontend/lists/game_list_file.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/build_notice.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/rom_folder_scan.h"
#include "platform/fs/fs.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Existence tests of many files in a few folders: each folder is listed once and the
// files' upper-cased names kept, so a list of tens of thousands of games needs one folder
// listing instead of one path resolution per game.
class FileExistenceCache {
 public:
  // The separator stays with the folder, so "C:\roms\pac.zip" splits into "C:\roms\" and
  // "pac.zip", and the folder part serves both as map key and, with "*" added, as search pattern.
  // A path without a separator looks in "*".
  bool Exists(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string name = path.substr(cut == std::string::npos ? 0 : cut + 1);
    // An empty list line leaves only the folder, which names no file.
    if (name.empty()) return false;
    auto it = folders_.find(folder);
    if (it == folders_.end()) {
      std::unordered_set<std::string> files;
      for (const auto& found : ombrix::fs::FindFiles(folder + "*"))
        if (!found.isDirectory) files.insert(ombrix::ToUpper1252(found.name));
      // An empty result is kept as well, so a missing folder is searched once, not once per game.
      it = folders_.emplace(folder, std::move(files)).first;
    }
    return it->second.count(ombrix::ToUpper1252(name)) != 0;
  }

 private:
  std::unordered_map<std::string, std::unordered_set<std::string>> folders_;
};

// False covers a failed read as well as a missing file; callers return on it before touching the
// store.
bool ReadListFile(const std::string& path, std::vector<std::string>& lines) {
  if (!ombrix::fs::FileExists(path)) return false;
  return ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines);
}

// Only GameNames gets the two lines. GameExtensions stays empty, so the two arrays differ in
// length afterwards.
void AddPlaceholdersWhenEmpty() {
  if (!GameListStore.GameNames.empty()) return;
  GameListStore.GameNames.Add(std::string(kNoRomsFound));
  GameListStore.GameNames.Add(std::string(kExtensionPlaceholder) + FrontEndConfig.ROMEXTENSION);
}

// BuildListFromGameList; the number of games kept, -1 when the file is missing.
int32_t ReadGameList() {
  std::vector<std::string> lines;
  if (!ReadListFile(FrontEndConfig.GAMELIST, lines)) return -1;
  const bool checkGame = FrontEndConfig.CHECKGAME == "YES";
  FileExistenceCache existence;
  std::vector<std::string> names, extensions;
  names.reserve(lines.size());
  extensions.reserve(lines.size());
  for (const std::string& line : lines) {
    // ROMDIR is joined as it stands and must end in a separator: "C:\roms" + "pac.zip" would look
    // for "romspac.zip" in "C:\".
    if (checkGame && !existence.Exists(FrontEndConfig.ROMDIR + line)) continue;
    // Name and extension are pushed together so that both keep one index; "Pac.Man.zip" gives
    // "pac.man" and "zip".
    names.push_back(ombrix::ToLower1252(NamePart(line)));
    extensions.push_back(ExtensionPart(line, line));
  }
  // Counted before the placeholders go in, so 0 still tells the caller that there are no games
  // although GameNames then holds two lines.
  const int32_t kept = static_cast<int32_t>(names.size());
  GameListStore.GameNames.Assign(std::move(names));
  GameListStore.GameExtensions.Assign(std::move(extensions));
  AddPlaceholdersWhenEmpty();
  return kept;
}

}  // namespace

void BuildListFromGameList() { ReadGameList(); }

void BuildGameListSorted() {
  ListEmpty = 0;
  if (FrontEndConfig.SORTED2 != "YES") {
    BuildListFromGameList();
    return;
  }
  if (LoadGameListCache()) return;
  if (!PreviewMode) {
    BuildNoticeShown = 0;
    // The notice is limited to configurations whose sorted list gets cached; the others sort on
    // every build, so "first use" would not fit them.
    if (ombrix::ToLower1252(CurrentConfigName).find("plugnplay.cfg") == std::string::npos &&
        FrontEndConfig.ISSELECTIONSCREEN == "NO" && FrontEndConfig.DYNALIST == "YES")
      DrawFirstUseNotice("OmbrixFE is sorting a GameList for the first use of this config.");
  }
  // Without games the list holds placeholder lines (or what it held before): they are
  // neither sorted nor cached.
  if (ReadGameList() <= 0) return;
  // Sorting comes before saving because the cache keeps the order of the arrays, and a later cache
  // hit returns without sorting.
  SortListByTitle(true, "(Second(and last) Pass)Processing Game # :");
  // SaveGameListCache does not itself rule out the plug'n'play selection, so it is tested here.
  if (!PnpSelectorConfigActive()) SaveGameListCache();
}

void LoadExcludeList() {
  std::vector<std::string> lines;
  if (!ReadListFile(FrontEndConfig.EXCLUDELIST, lines)) return;
  StringArray& names = GameListStore.GameNames;
  StringArray& extensions = GameListStore.GameExtensions;
  GameListStore.ExcludedNames.Clear();

  // Each line removes the first remaining entry equal to it: the indexes of every name, in
  // order, and a cursor per name stand in for a search of the whole list per line.
  struct Positions {
    std::vector<int32_t> indexes;
    size_t next = 0;
  };
  // The keys are views into the strings of GameNames. That array must stay unchanged while the map
  // is in use, so matches are only flagged and the lists replaced at the end.
  std::unordered_map<std::string_view, Positions> byName;
  byName.reserve(names.size());
  for (int32_t i = 0; i < names.Count(); ++i) byName[names.Items()[i]].indexes.push_back(i);

  std::vector<char> removed(names.size(), 0);
  bool any = false;
  for (const std::string& line : lines) {
    // The entry keeps its case while the builders store lower-case names, so "Pacman.zip" does not
    // remove "pacman".
    std::string entry = NamePart(line);
    auto it = byName.find(entry);
    // With names a, b, a and three lines "a", the first removes index 0, the second index 2, and
    // the third finds the cursor at the end and is skipped.
    if (it == byName.end() || it->second.next == it->second.indexes.size()) continue;
    removed[static_cast<size_t>(it->second.indexes[it->second.next++])] = 1;
    GameListStore.ExcludedNames.Add(std::move(entry));
    any = true;
  }
  if (!any) return;

  std::vector<std::string> keptNames, keptExtensions;
  keptNames.reserve(names.size());
  keptExtensions.reserve(extensions.size());
  for (size_t i = 0; i < names.size(); ++i)
    if (!removed[i]) keptNames.push_back(names.Items()[i]);
  // The extensions may be fewer or more than the names (none beside placeholder lines), so they
  // are filtered in a loop of their own and those past the last name are kept.
  for (size_t i = 0; i < extensions.size(); ++i)
    if (i >= removed.size() || !removed[i]) keptExtensions.push_back(extensions.Items()[i]);
  names.Assign(std::move(keptNames));
  extensions.Assign(std::move(keptExtensions));
}

void LoadEnhancedList() {
  std::vector<std::string> lines;
  if (!ReadListFile(FrontEndConfig.GAMELIST, lines)) return;
  GameListStoreRecord& store = GameListStore;
  store.GameNames.Clear();
  store.GameExtensions.Clear();
  store.EnhancedTitles.Clear();
  store.EnhancedScreenFiles.Clear();
  store.EnhancedReserved.Clear();
  store.EnhancedRomFiles.Clear();
  for (const std::string& line : lines) {
    const size_t titleEnd = line.find("[:]");
    const size_t screenEnd = line.find("[/]");
    const size_t reservedEnd = line.find("[;]");
    // Each separator is 3 characters long. These tests keep the lengths computed below from going
    // negative; an empty field passes. "A[:]b.png[/]x[;]pac.zip" has separators at 1, 9 and 13,
    // giving a screen file of 9 - 1 - 3 = 5 characters.
    if (titleEnd == std::string::npos || screenEnd == std::string::npos ||
        reservedEnd == std::string::npos || screenEnd < titleEnd + 3 ||
        reservedEnd < screenEnd + 3)
      continue;
    std::string romFile = line.substr(reservedEnd + 3);
    store.EnhancedTitles.Add(line.substr(0, titleEnd));
    store.EnhancedScreenFiles.Add(line.substr(titleEnd + 3, screenEnd - titleEnd - 3));
    store.EnhancedReserved.Add(line.substr(screenEnd + 3, reservedEnd - screenEnd - 3));
    store.GameNames.Add(ombrix::ToLower1252(NamePart(romFile)));
    store.GameExtensions.Add(ExtensionPart(romFile, romFile));
    // Moved last, since the name and extension above are still cut from it.
    store.EnhancedRomFiles.Add(std::move(romFile));
  }
  // The enhanced arrays stay empty here, so they run parallel to GameNames only when at least one
  // line was accepted.
  AddPlaceholdersWhenEmpty();
}
