// The multi-emulator list editor.
#include "studio/model/multi_emulator_list.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"
#include "studio/model/sorted_name_list.h"

namespace ombrix::studio {
namespace {

// Builds and edits a screen's list of games taken from other screens, each held as one line of
// text with three separators. ChooseOrigin loads the games on offer and their title lines, Add
// turns a game into an entry with the help of LookupTitle, and Write stores the result. The
// entries are shadowed by a set of case-folded keys that detects duplicates, so code that changes
// entry text or removes rows must bring the set up to date. Setup has to come first, since the
// paths derive from it.
constexpr std::string_view kTitleEnd = "[:]", kConfigEnd = "[/]", kReservedEnd = "[;]";

}  // namespace

// Each separator is searched from the start of the entry, and the 3 added to a position is the
// separator's length. In "Pac[:]a.cfg[/]x[;]pac.zip" the separators stand at 3, 11 and 15, so the
// config is the 5 characters from 6 and the ROM starts at 18.
MultiListEntry SplitMultiListEntry(std::string_view entry) {
  MultiListEntry parts;
  const size_t title = entry.find(kTitleEnd);
  const size_t config = entry.find(kConfigEnd);
  const size_t reserved = entry.find(kReservedEnd);
  if (title != std::string_view::npos) parts.description = entry.substr(0, title);
  // The order check keeps the unsigned length from wrapping when "[/]" stands before "[:]"; config
  // then stays empty.
  if (title != std::string_view::npos && config != std::string_view::npos && config >= title + 3)
    parts.config = entry.substr(title + 3, config - title - 3);
  if (config != std::string_view::npos && reserved != std::string_view::npos && reserved >= config + 3)
    parts.reserved = entry.substr(config + 3, reserved - config - 3);
  if (reserved != std::string_view::npos) parts.rom = TrimBlanks(entry.substr(reserved + 3));
  return parts;
}

bool IsAbsolutePathText(std::string_view path) {
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return true;
  const bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return letter && path[1] == ':';
}

void MultiEmulatorListEditor::Setup(std::string_view screenFile, std::string_view, std::string_view projectFolder,
                                    std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

void MultiEmulatorListEditor::Show() {
  const std::string listFile = screenPath_ + ".MULTILIST";
  entries_ = fs::FileExists(listFile) ? ReadKeyLines(listFile) : std::vector<std::string>();
  if (sorted_) SortInListBoxOrder(entries_);
  RebuildKeys();
}

// Equal rows read from a file share one key, so the set can be smaller than the list. That is why
// removing a row rebuilds the set instead of erasing its key: an equal row may remain.
void MultiEmulatorListEditor::RebuildKeys() {
  entryKeys_.clear();
  for (const auto& entry : entries_) entryKeys_.insert(NoCaseKey(entry));
}

void MultiEmulatorListEditor::LoadTitles(const std::string& originPath) {
  const std::string dico = originPath + ".DICO";
  const std::string fullList = JoinPathText(JoinPathText(studioFolder_, "metadata"), "FullList.txt");
  if (fs::FileExists(dico))
    titleLines_ = ReadKeyLines(dico);
  else if (fs::FileExists(fullList))
    titleLines_ = ReadKeyLines(fullList);
  else
    titleLines_.clear();
  // The index belongs to the previous title lines. Clearing the flag makes the next LookupTitle
  // build it again from the new ones.
  titles_.clear();
  titlesIndexed_ = false;
}

void MultiEmulatorListEditor::ChooseOrigin(std::string_view fileName) {
  origin_ = fileName;
  if (!fs::FileExists(origin_)) return;
  const KeyLines lines = ReadKeyLines(origin_);
  std::string romDir = TrimBlanks(GetKeyValue(lines, "ROMDIR"));
  const std::string useGameList = TrimBlanks(GetKeyValue(lines, "UseGameList"));
  const std::string gameList = TrimBlanks(GetKeyValue(lines, "GAMELIST"));
  if (useGameList == "YES") {
    // A failed read throws before the assignment and before LoadTitles, so the old games stay
    // together with their old titles; the origin name has already changed.
    available_ = ReadKeyLinesStrict(gameList);
    LoadTitles(origin_);
    transfersShown_ = !available_.empty();
    return;
  }
  available_.clear();
  // Without a ROMDIR the game list stays empty, and the studio folder is not searched in its
  // place.
  if (!romDir.empty()) {
    if (!IsAbsolutePathText(romDir)) romDir = JoinPathText(studioFolder_, romDir);
    for (const auto& found : fs::FindFiles(JoinPathText(romDir, "*.*")))
      if (!found.isDirectory) available_.push_back(found.name);
  }
  LoadTitles(origin_);
  transfersShown_ = true;
}

// The index is built at the first lookup after a load and serves the later ones. The line `pacman
// "Pac-Man"` gives the key pacman and, with the closing quote dropped, the title Pac-Man.
std::string MultiEmulatorListEditor::LookupTitle(const std::string& romName) {
  if (!titlesIndexed_) {
    // A line without a double quote names no game (it is a header or a comment).
    for (const auto& line : titleLines_) {
      const size_t quote = line.find('"');
      if (quote == std::string::npos) continue;
      std::string title = TrimBlanks(std::string_view(line).substr(quote + 1));
      // pop_back on an empty string is undefined, hence the test for a line that ends at its first
      // quote.
      if (!title.empty()) title.pop_back();
      // try_emplace leaves an existing key alone, so the first line for a game wins.
      titles_.try_emplace(TrimBlanks(std::string_view(line).substr(0, quote)), std::move(title));
    }
    titlesIndexed_ = true;
  }
  const auto found = titles_.find(romName);
  return found == titles_.end() ? romName : found->second;
}

// The title is looked up by the text before the first dot: pacman.zip asks for pacman. Duplicates
// are judged on the whole entry, so the same ROM from another origin or with another smart text is
// a separate entry. Sorting is left to the callers, which lets AddAll sort once.
void MultiEmulatorListEditor::Add(const std::string& game) {
  const size_t dot = game.find('.');
  const std::string romName = dot == std::string::npos ? std::string() : TrimBlanks(game.substr(0, dot));
  std::string entry = LookupTitle(romName);
  if (AddSmartText) entry += "(" + SmartText + ")";
  entry.append(kTitleEnd).append(origin_).append(kConfigEnd).append("futureuse").append(kReservedEnd).append(game);
  if (entryKeys_.insert(NoCaseKey(entry)).second) entries_.push_back(std::move(entry));
}

void MultiEmulatorListEditor::AddAll() {
  for (const auto& game : available_) Add(game);
  if (sorted_) SortInListBoxOrder(entries_);
}

void MultiEmulatorListEditor::AddOne(size_t availableRow) {
  if (availableRow >= available_.size()) return;
  Add(available_[availableRow]);
  if (sorted_) SortInListBoxOrder(entries_);
}

void MultiEmulatorListEditor::RemoveRows(const std::vector<size_t>& rows) {
  // Rows are marked first because the given indexes refer to the list before removal. Repeated or
  // out-of-range indexes do no harm.
  std::vector<char> remove(entries_.size(), 0);
  for (size_t row : rows)
    if (row < remove.size()) remove[row] = 1;
  std::vector<std::string> kept;
  kept.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i)
    if (!remove[i]) kept.push_back(std::move(entries_[i]));
  entries_ = std::move(kept);
  RebuildKeys();
}

void MultiEmulatorListEditor::RemoveAll() {
  entries_.clear();
  entryKeys_.clear();
}

// Turning sorting off leaves the rows as they stand; the earlier order is not kept anywhere.
void MultiEmulatorListEditor::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_) SortInListBoxOrder(entries_);
}

void MultiEmulatorListEditor::SetDisplayName(size_t row, std::string_view displayName) {
  if (row >= entries_.size()) return;
  const MultiListEntry parts = SplitMultiListEntry(entries_[row]);
  std::string entry = TrimBlanks(displayName);
  entry.append(kTitleEnd).append(parts.config).append(kConfigEnd).append(parts.reserved).append(kReservedEnd).append(parts.rom);
  entries_[row] = std::move(entry);
  // Sorting can move the renamed entry, so the caller's row number may no longer point to it.
  if (sorted_) SortInListBoxOrder(entries_);
  RebuildKeys();
}

void MultiEmulatorListEditor::Write() {
  const std::string listFile = screenPath_ + ".MULTILIST";
  SetKeysInFile(screenPath_, {{"GAMELIST", listFile}, {"UseGameList", "NO"}, {"UseEnhanceList", "YES"}});
  WriteKeyLines(listFile, entries_);
}

}  // namespace ombrix::studio
