// The display order of a selection screen behind TChangeDisplayOrderDlg: the lines of its
// ".CONFLIST" (the screen files it shows, in the order shown), moved up and down and saved
// with SORTED and SORTED2 set to "NO" so that the front end keeps that order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// A line as the list draws it: its text up to ".LIST.CFG", else up to ".SELECTOR.CFG", else
// the whole line.
std::string DisplayOrderText(std::string_view line);

class DisplayOrder {
 public:
  // The selection screen's file (relative to the current folder, the project folder): the
  // list file is that name followed by ".CONFLIST", loaded when it exists.
  void Setup(std::string_view screenFile);

  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& ListFile() const { return listFile_; }

  // Swaps line `row` with the one above (below); returns the row the moved line is on (the
  // same row when it cannot move).
  size_t MoveUp(size_t row);
  size_t MoveDown(size_t row);

  // "Save": the lines to the list file (replacing it), then SORTED=NO and SORTED2=NO in the
  // screen file. Raises FileError.
  void Save() const;

 private:
  std::string screenFile_;
  std::string listFile_;
  std::vector<std::string> lines_;
};

}  // namespace ombrix::studio
