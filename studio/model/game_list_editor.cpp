// The game-list and exclusion-list editor.
#include "studio/model/game_list_editor.h"

#include <algorithm>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_utilities.h"
#include "studio/model/filter_files.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/screen_rom_files.h"

namespace ombrix::studio {
namespace {

// Moves names between the ROMs found for a screen and its game list, or its exclusion list when
// ExcludeMode is set. Setup stores the paths and Show fills both sides; the add and remove methods
// then mark rows and pass them to Transfer. A chosen filter narrows AddFiltered and RemoveFiltered
// alone. The moves stay in memory until WriteGameList or WriteExcludeList saves the game side.
constexpr std::string_view kNoFilter = "[No Filter]";

std::vector<char> AllRows(size_t count) { return std::vector<char>(count, 1); }

}  // namespace

// A dot counts only when no separator follows it: "x/Neon.zip" gives "zip", while "a.b/c" gives an
// empty line.
std::string ExtensionListLine(std::string_view entry) {
  const size_t dot = entry.find_last_of(".\\/");
  if (dot == std::string_view::npos || entry[dot] != '.') return {};
  return std::string(entry.substr(dot + 1, 255));
}

GameListEditor::GameListEditor(std::string startFolder) : startFolder_(std::move(startFolder)) {}

void GameListEditor::Setup(std::string_view screenFile, std::string_view, std::string_view projectFolder,
                           std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

std::string GameListEditor::Caption() const {
  return ExcludeMode ? "Exclude List Editor" : "Game List Editor";
}

bool GameListEditor::Show(UserPrompts& prompts) {
  games_.Clear();
  // As the front end takes them: a relative one under the installation folder.
  const std::string gameList = FrontEndPath(studioFolder_, GetKeyFromFile(screenPath_, "GAMELIST"));
  const std::string romDir = FrontEndPath(studioFolder_, GetKeyFromFile(screenPath_, "ROMDIR"));
  // On this return games_ is already empty, while the ROMs and filter choices of an earlier call
  // remain.
  if (!fs::IsDirectory(romDir)) {
    prompts.ShowMessage("Rom Directory defined in your screen does not exists!");
    return false;
  }
  prompts.BeginWait();
  roms_.Assign(ScreenRomFiles(screenPath_, romDir));
  prompts.EndWait();

  filterChoices_ = FilterNames(startFolder_);
  filterChoices_.emplace_back(kNoFilter);
  // Sorting after the "[No Filter]" entry is added gives it a place among the names instead of a
  // fixed one at the end.
  SortInListBoxOrder(filterChoices_);
  fs::SetCurrentFolder(startFolder_);

  // The exclusion list is found by the screen's own path, whereas the game list is wherever the
  // GAMELIST key points.
  const std::string listFile = ExcludeMode ? screenPath_ + ".EXCLUDELIST" : gameList;
  if (fs::FileExists(listFile)) games_.Assign(ReadKeyLines(listFile));
  return true;
}

void GameListEditor::ChooseFilter(std::string_view choice) {
  if (choice == kNoFilter) {
    filterNames_.clear();
    filterActive_ = false;
    return;
  }
  // Built aside and moved in at the end, so when ReadFilter raises, the filter in force stays as
  // it was.
  std::unordered_set<std::string> names;
  for (const auto& line : ReadFilter(startFolder_, choice)) names.insert(NoCaseKey(line));
  filterNames_ = std::move(names);
  // The flag is separate from the set because an empty filter file is still an active filter, one
  // that matches no row.
  filterActive_ = true;
}

// Filters list games without extension, so "Neon.zip" is looked up as "Neon", in the same
// NoCaseKey form that ChooseFilter stored.
bool GameListEditor::Matches(const std::string& entry) const {
  return filterNames_.count(NoCaseKey(StripLastExtension(entry))) != 0;
}

// The take vector must hold one flag per row of the source. Every taken row leaves the source,
// even when the target already has its key, but the result counts only rows added. Taking "a.zip"
// and "b.zip" into a list that holds "a.zip" removes both and returns 1.
size_t GameListEditor::Transfer(SortedNameList& from, const std::vector<char>& take, SortedNameList& to) {
  // The source is in key order, so texts equal without regard to case are neighbours: one
  // taken just before is the only one of the transfer that can be present already.
  std::vector<SortedNameList::Row> moved;
  const auto& items = from.Items();
  const auto& keys = from.Keys();
  // The test comes before the decrement, so the unsigned index runs from the last row down to 0,
  // and an empty list gives no pass.
  for (size_t i = items.size(); i-- > 0;) {
    if (!take[i]) continue;
    if (to.HasKey(keys[i]) || (!moved.empty() && moved.back().key == keys[i])) continue;
    moved.push_back({keys[i], items[i]});
  }
  // The rows were gathered from the end, so this restores the source's key order.
  std::reverse(moved.begin(), moved.end());
  const size_t count = moved.size();
  // The moved rows are copies, so the originals can go before the insertion.
  from.RemoveRows(take);
  to.Insert(std::move(moved));
  return count;
}

// Rows past the end are ignored, and a row given twice sets the same flag once.
void GameListEditor::AddSelected(const std::vector<size_t>& romRows) {
  std::vector<char> take(roms_.Size(), 0);
  for (size_t row : romRows)
    if (row < take.size()) take[row] = 1;
  Transfer(roms_, take, games_);
}

void GameListEditor::AddFiltered(UserPrompts& prompts) {
  std::vector<char> take = AllRows(roms_.Size());
  if (filterActive_)
    for (size_t i = 0; i < take.size(); ++i) take[i] = Matches(roms_.Items()[i]);
  if (Transfer(roms_, take, games_) == 0)
    prompts.ShowMessage("No rom applying the filter found. No Rom transfered to gamelist.");
}

void GameListEditor::RemoveSelected(const std::vector<size_t>& gameRows, UserPrompts& prompts) {
  std::vector<char> take(games_.Size(), 0);
  // Counts distinct valid rows rather than Transfer's result, so removing a game that the ROM side
  // already holds does not bring up the message.
  size_t taken = 0;
  for (size_t row : gameRows)
    if (row < take.size() && !take[row]) take[row] = 1, ++taken;
  Transfer(games_, take, roms_);
  if (taken == 0) prompts.ShowMessage("No rom applying the filter found. No Rom deleted from gamelist.");
}

void GameListEditor::RemoveFiltered() {
  std::vector<char> take = AllRows(games_.Size());
  if (filterActive_)
    for (size_t i = 0; i < take.size(); ++i) take[i] = Matches(games_.Items()[i]);
  Transfer(games_, take, roms_);
}

void GameListEditor::WriteGameList() {
  const std::string listFile = screenPath_ + ".GAMELIST";
  SetKeysInFile(screenPath_, {{"GAMELIST", listFile}, {"UseGameList", "YES"}, {"UseEnhanceList", "NO"}});
  WriteKeyLines(listFile, games_.Items());
  std::vector<std::string> extensions;
  extensions.reserve(games_.Size());
  // A game without an extension still gets an empty line, which keeps line n here matched to line
  // n of the game list.
  for (const auto& entry : games_.Items()) extensions.push_back(ExtensionListLine(entry));
  WriteKeyLines(screenPath_ + ".EXTLIST", extensions);
  Close();
}

void GameListEditor::WriteExcludeList() {
  const std::string listFile = screenPath_ + ".EXCLUDELIST";
  // GAMELIST and UseGameList are left alone, so saving exclusions does not change which game list
  // the screen uses.
  SetKeyInFile(screenPath_, "EXCLUDELIST", listFile);
  WriteKeyLines(listFile, games_.Items());
  Close();
}

// Only the current folder is put back; both lists stay in memory until the next Show.
void GameListEditor::Close() { fs::SetCurrentFolder(startFolder_); }

}  // namespace ombrix::studio
