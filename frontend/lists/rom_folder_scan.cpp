// Game lists built from the ROM folder.
#include "frontend/lists/rom_folder_scan.h"

#include "common/win_text.h"
#include "frontend/app/list_calls.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/build_notice.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// Turns the files of the ROM folder into the game list. Each builder scans into local vectors,
// orders them when asked, and only then assigns them to GameListStore, so a name and its extension
// keep the same index. The by-title builders store the plain list first, because SortListByTitle
// works on what GameListStore already holds. Both scans clear ListEmpty before searching, whether
// or not a file is found. FindRomFileName stands apart: it searches the disk for one game and
// changes no game list.
const char kProgressText[] = "Processing Game # :";

// The order in which inserting each key before the first key not smaller than it would
// leave them: ascending bytes, equal keys in reverse arrival order. A stable sort of the
// reversed arrival order gives the same result without the quadratic inserts.
std::vector<uint32_t> InsertionOrder(const std::vector<std::string>& keys) {
  std::vector<uint32_t> order(keys.size());
  // Filling through reverse iterators gives descending indexes, for example 2, 1, 0 for three
  // keys. With keys "b", "a", "b" the stable sort then yields 1, 2, 0: "a" first, then the later
  // "b" before the earlier one.
  std::iota(order.rbegin(), order.rend(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  return order;
}

std::vector<std::string> Reordered(std::vector<std::string>& items,
                                   const std::vector<uint32_t>& order) {
  std::vector<std::string> out;
  out.reserve(order.size());
  // The strings are moved out, so `items` must not be read afterwards and `order` must hold each
  // index once; a repeated index would fetch a string already emptied by the move.
  for (uint32_t i : order) out.push_back(std::move(items[i]));
  return out;
}

// One folder search: the files matching the pattern, in folder order. The progress screen
// counts them as the folder is read, which is where a large folder takes its time.
std::vector<ombrix::fs::FoundFile> SearchRoms(const std::string& pattern, bool logPattern) {
  std::vector<ombrix::fs::FoundFile> files = ombrix::fs::FindFiles(pattern, [](size_t found) {
    // The multi-extension scan makes one search per extension, so this notice is driven separately
    // for each of them.
    ShowBuildingGameListNotice(kProgressText, static_cast<int32_t>(found));
  });
  if (files.empty()) {
    DebugPrint("No Rom found.");
    if (logPattern) DebugPrint(pattern);
  }
  return files;
}

std::string SingleExtPattern() {
  // ROMEXTENSION is written without its dot: "C:\roms\" and "zip" give "C:\roms\*.zip".
  return FrontEndConfig.ROMDIR + "*." + FrontEndConfig.ROMEXTENSION;
}

// Names (and extensions) of every file of the single pattern; false when none matched.
bool ScanSingle(std::vector<std::string>& names) {
  ListEmpty = 0;
  const auto files = SearchRoms(SingleExtPattern(), false);
  if (files.empty()) return false;
  names.reserve(files.size());
  // Lower-casing here, before any ordering, is what makes the byte-wise name sort ignore the case
  // used on disk.
  for (const auto& file : files) names.push_back(ombrix::ToLower1252(NamePart(file.name)));
  return true;
}

void ScanMulti(std::vector<std::string>& names, std::vector<std::string>& extensions) {
  ListEmpty = 0;
  // Files are grouped by the order of EXT, and a file matched by two entries is added twice. Both
  // vectors grow together, which the shared index relies on.
  for (const std::string& ext : FrontEndConfig.EXT) {
    const auto files = SearchRoms(FrontEndConfig.ROMDIR + "*." + ext, true);
    for (const auto& file : files) {
      names.push_back(ombrix::ToLower1252(NamePart(file.name)));
      extensions.push_back(ExtensionPart(file.name, ""));
    }
  }
}

}  // namespace

std::string NamePart(std::string_view fileName) {
  // Only the last dot counts: "a.b.zip" gives "a.b", and a name that starts with its only dot
  // gives an empty text.
  const size_t dot = fileName.rfind('.');
  return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string ExtensionPart(std::string_view fileName, std::string_view noDotExtension) {
  const size_t dot = fileName.rfind('.');
  // `noDotExtension` stands in only when there is no dot. A name ending in a dot has an empty
  // extension instead.
  return std::string(dot == std::string_view::npos ? noDotExtension : fileName.substr(dot + 1));
}

void MakeUpperString(std::string& text) {
  for (char& c : text) c = ombrix::UpperChar1252(c);
}

void BuildListSingleExt() {
  std::vector<std::string> names;
  if (ScanSingle(names)) GameListStore.GameNames.Assign(std::move(names));
}

void BuildListMultiExt() {
  GameListStore.GameNames.Clear();
  GameListStore.GameExtensions.Clear();
  std::vector<std::string> names, extensions;
  ScanMulti(names, extensions);
  GameListStore.GameNames.Assign(std::move(names));
  GameListStore.GameExtensions.Assign(std::move(extensions));
}

void BuildListSortedSingleExt() {
  std::vector<std::string> names;
  if (!ScanSingle(names)) return;
  const auto order = InsertionOrder(names);
  GameListStore.GameNames.Assign(Reordered(names, order));
}

void BuildListSortedMultiExt() {
  GameListStore.GameNames.Clear();
  GameListStore.GameExtensions.Clear();
  std::vector<std::string> names, extensions;
  ScanMulti(names, extensions);
  // The order is computed once, while the names are still intact, and applied to both vectors.
  // Sorting them separately would pair names with the wrong extensions.
  const auto order = InsertionOrder(names);
  GameListStore.GameNames.Assign(Reordered(names, order));
  GameListStore.GameExtensions.Assign(Reordered(extensions, order));
}

void BuildListByTitleSingleExt() {
  std::vector<std::string> names;
  // Nothing found: the list stays as it was, unsorted (its placeholder lines keep their case).
  if (!ScanSingle(names)) return;
  GameListStore.GameNames.Assign(std::move(names));
  SortListByTitle(false, "(Second(and last) pass)Processing Game # :");
}

void BuildListByTitleMultiExt() {
  BuildListMultiExt();
  SortListByTitle(true, "(Second(and last) Pass)Processing Game # :");
}

void SortListByTitle(bool withExtensions, const std::string& progressText) {
  StringArray& gameNames = GameListStore.GameNames;
  StringArray& gameExtensions = GameListStore.GameExtensions;
  const int32_t n = gameNames.Count();
  std::vector<std::string> titles, names, extensions;
  titles.reserve(static_cast<size_t>(n));
  names.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    ShowBuildingGameListNotice(progressText, i);
    const std::string& name = gameNames.Get(i);
    // Scanned names have already lost their extension, so this cuts at a further dot if there is
    // one: "game.v1" is looked up as "game", while the full name stays in the list.
    std::string key = NamePart(name);
    std::string title = TitleDictionary.Lookup(key);
    // Lookup reports a missing title with this text. The key then takes its place, so games
    // without a title sort among the titles by their own name.
    if (title == "NOT_FOUND") title = std::move(key);
    MakeUpperString(title);
    titles.push_back(std::move(title));
    names.push_back(ombrix::ToLower1252(name));
    // GameExtensions must have an entry for every game name when `withExtensions` is set.
    if (withExtensions) extensions.push_back(gameExtensions.Get(i));
  }
  // The titles serve only as sort keys and are dropped afterwards; the list keeps file names.
  const auto order = InsertionOrder(titles);
  gameNames.Assign(Reordered(names, order));
  if (withExtensions) gameExtensions.Assign(Reordered(extensions, order));
}

std::string FindRomFileName(const std::string& game) {
  AddRunLogLine("Game:" + game);
  const std::string pattern = FrontEndConfig.ROMDIR + "\\" + game + ".*";
  AddRunLogLine("Search:" + pattern);
  const auto files = ombrix::fs::FindFiles(pattern);
  // The first file found decides, whatever its extension. Asking for "pacman" with "PacMan.zip" on
  // disk returns "PacMan", since Windows matches names without regard to case.
  if (files.empty()) return game;
  AddRunLogLine("Found:" + files.front().name);
  return NamePart(files.front().name);
}
