// The exception commands of a screen.
#include "studio/model/exception_commands.h"

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/sorted_name_list.h"

namespace ombrix::studio {

// Keeps the "game=command" lines of one screen in memory and writes them back on request. Setup
// must run first, because Show and Save build their paths from what it stores. Show reloads both
// lists from disk and drops unsaved edits, while Add and Remove change lines_ alone.
void ExceptionCommands::Setup(std::string_view screenFile, std::string_view, std::string_view projectFolder,
                              std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

void ExceptionCommands::Show() {
  games_.clear();
  lines_.clear();
  const std::string gameList = FrontEndPath(studioFolder_, GetKeyFromFile(screenPath_, "GAMELIST"));
  for (const std::string& line : ReadKeyLines(gameList)) games_.push_back(StripLastExtension(line));
  SortInListBoxOrder(games_);
  lines_ = ReadKeyLines(ExceptionFile());
}

bool ExceptionCommands::Add(std::string_view game, std::string_view command) {
  // The untrimmed size counts, so five blanks pass and "abcd" does not.
  if (command.size() <= 4) return false;
  lines_.push_back(TrimBlanks(game) + "=" + std::string(command));
  return true;
}

void ExceptionCommands::Remove(size_t row) {
  if (row < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row));
}

void ExceptionCommands::Save() const {
  // The list is written before the screen file names it, so a write that raises leaves the key as
  // it was.
  WriteKeyLines(ExceptionFile(), lines_);
  SetKeyInFile(screenPath_, "EXCEPTIONFILE", ExceptionFile());
}

}  // namespace ombrix::studio
