// The layout map of a screen.
#include "studio/model/layout_map.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_utilities.h"
#include "studio/model/filter_files.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/sorted_name_list.h"

namespace ombrix::studio {
namespace {

// Apply turns the brackets into quotes, so this choice is stored in a row as "_Default_" in
// quotes.
constexpr std::string_view kDefaultChoice = "[_Default_]";
constexpr std::string_view kUnselectAll = "[UNSELECT ALL]";

}  // namespace

// A row without a quote is taken whole as the game, because substr accepts npos as its length.
std::string LayoutMapRowGame(std::string_view row) { return TrimBlanks(row.substr(0, row.find('"'))); }

// Takes what lies between the first quote and the last character, which is dropped without a look
// at what it is. For the 13 characters of pacman "Neon" the quote is at 7, so 4 characters from 8
// give Neon. The size test stops a row ending at its first quote from wrapping the unsigned
// length.
std::string LayoutMapRowSubLayout(std::string_view row) {
  const size_t quote = row.find('"');
  if (quote == std::string_view::npos || row.size() < quote + 2) return {};
  return TrimBlanks(row.substr(quote + 1, row.size() - 1 - (quote + 1)));
}

void LayoutMapEditor::Setup(std::string_view screenFile, std::string_view, std::string_view projectFolder,
                            std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

// The sub-layout check comes before any member is changed, so a false return leaves the rows and
// choices as they were. A missing screen file raises FileError from the first read.
bool LayoutMapEditor::Show(UserPrompts& prompts) {
  // TEMPLATEDIR and ROMDIR as the front end takes them (a relative one under the installation).
  const std::string templateDir = FrontEndPath(studioFolder_, ReadConfigValue(screenPath_, "TEMPLATEDIR"));
  std::vector<std::string> folders;
  if (!templateDir.empty())
    for (const auto& found : fs::FindFiles(JoinPathText(templateDir, "*.*")))
      if (found.isDirectory && !found.name.starts_with('.')) folders.push_back(found.name);
  if (folders.empty()) {
    prompts.ShowMessage(
        "The Layout(skin) associated to this screen does not contain \"sub layout\". Mapping is not "
        "possible for that kind of layout.");
    return false;
  }
  subLayouts_.assign(1, std::string(kDefaultChoice));
  for (const auto& folder : folders) subLayouts_.push_back("[" + folder + "]");

  rows_.clear();
  // An existing map is taken as it stands, without merging in games found in the ROM folder; Reset
  // is the way to build the rows from that folder again.
  if (KeyFileExists(MapPath())) {
    rows_ = ReadKeyLines(MapPath());
  } else {
    const std::string romDir = FrontEndPath(studioFolder_, GetKeyFromFile(screenPath_, "ROMDIR"));
    const std::string mask = "*." + GetKeyFromFile(screenPath_, "ROMEXTENSION");
    for (const auto& found : fs::FindFiles(JoinPathText(romDir, mask))) {
      if (found.isDirectory) continue;
      const std::string game = StripLastExtension(found.name);
      // A new row names the game as its own sub layout: pacman.zip gives pacman "pacman".
      rows_.push_back(game + " \"" + game + "\"");
    }
  }

  fs::SetCurrentFolder(studioFolder_);
  filterChoices_ = FilterNames(studioFolder_);
  filterChoices_.emplace_back(kUnselectAll);
  // Sorted after the extra entry is added, so that it too falls at its list-box place.
  SortInListBoxOrder(filterChoices_);
  return true;
}

// Only the first "[" and the first "]" are turned into quotes, so "[Neon]" is stored as "Neon" in
// quotes. The game part of each row is kept and its former sub layout dropped; row numbers past
// the end are ignored.
void LayoutMapEditor::Apply(const std::vector<size_t>& rows, std::string_view subLayoutChoice) {
  std::string value(subLayoutChoice);
  if (const size_t open = value.find('['); open != std::string::npos) value[open] = '"';
  if (const size_t close = value.find(']'); close != std::string::npos) value[close] = '"';
  for (size_t row : rows)
    if (row < rows_.size()) rows_[row] = LayoutMapRowGame(rows_[row]) + " " + value;
}

LayoutMapEditor::SelectionChange LayoutMapEditor::AddToSelection(std::string_view filterChoice) const {
  SelectionChange change;
  if (filterChoice.empty()) return change;
  if (filterChoice == kUnselectAll) {
    change.unselectAll = true;
    return change;
  }
  std::vector<std::string> lines;
  std::unordered_set<std::string> seen;
  // An empty line has to go, since it would be found in every row; repeated lines would only
  // repeat the search.
  for (auto& line : ReadFilter(studioFolder_, filterChoice))
    if (!line.empty() && seen.insert(line).second) lines.push_back(std::move(line));
  for (size_t i = 0; i < rows_.size(); ++i) {
    for (const auto& line : lines) {
      // The line may match anywhere in the row, the quoted sub layout included, and case counts:
      // "pac" also selects mspacman. The break below lists a row once however many lines match.
      if (rows_[i].find(line) == std::string::npos) continue;
      change.select.push_back(i);
      break;
    }
  }
  return change;
}

void LayoutMapEditor::Write() { WriteKeyLines(MapPath(), rows_); }

bool LayoutMapEditor::Reset(UserPrompts& prompts, bool& shown) {
  if (!prompts.ConfirmOkCancel("Do you confirm you want reset the layout mapping?")) return false;
  std::error_code ec;
  // The map must be gone before Show runs, because Show reads it back when it exists. A map that
  // was never written is no error here.
  std::filesystem::remove(fs::ResolvePath(MapPath()), ec);
  shown = Show(prompts);
  return true;
}

}  // namespace ombrix::studio
