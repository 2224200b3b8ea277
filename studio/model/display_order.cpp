// The display order of a selection screen.
#include "studio/model/display_order.h"

#include <utility>

#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

// Loads the lines of a list file, swaps neighbours in memory and writes them back. Setup picks
// both files, and the moves reach the disk through Save. Shortening a line for display leaves the
// stored line whole.
std::string DisplayOrderText(std::string_view line) {
  for (std::string_view end : {".LIST.CFG", ".SELECTOR.CFG"})
    if (const size_t at = line.find(end); at != std::string_view::npos) return std::string(line.substr(0, at));
  return std::string(line);
}

void DisplayOrder::Setup(std::string_view screenFile) {
  screenFile_ = screenFile;
  listFile_ = screenFile_ + ".CONFLIST";
  lines_.clear();
  if (fs::FileExists(listFile_)) lines_ = ReadKeyLines(listFile_);
}

size_t DisplayOrder::MoveUp(size_t row) {
  if (row == 0 || row >= lines_.size()) return row;
  std::swap(lines_[row], lines_[row - 1]);
  return row - 1;
}

size_t DisplayOrder::MoveDown(size_t row) {
  // Adding to `row` avoids size() - 1, which would wrap round on an empty list.
  if (row + 1 >= lines_.size()) return row;
  std::swap(lines_[row], lines_[row + 1]);
  return row + 1;
}

void DisplayOrder::Save() const {
  WriteKeyLines(listFile_, lines_);
  SetKeysInFile(screenFile_, {{"SORTED", "NO"}, {"SORTED2", "NO"}});
}

}  // namespace ombrix::studio
