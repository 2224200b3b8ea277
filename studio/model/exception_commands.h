// The per-game exception commands of a screen behind TExceptionDlg: the ".Exception" file
// next to the screen file (lines "game=command line"), named by the screen's EXCEPTIONFILE,
// from which the front end takes a listed game's own command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

class ExceptionCommands {
 public:
  // The screen file relative to the project folder, the screen's name, the project folder,
  // the studio folder (the installation folder the front end runs in).
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);

  // Showing: the games of the screen's GAMELIST file as the front end finds it
  // (FrontEndPath), each without its last extension, in the drop-down list's sorted order,
  // and the exception file's lines (none when missing). Raises FileError when a file that is
  // there cannot be read.
  void Show();

  const std::vector<std::string>& Games() const { return games_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string ExceptionFile() const { return screenPath_ + ".Exception"; }

  // "Add Exception": appends the game (trimmed), "=" and the command (untrimmed) when the
  // command holds more than four characters; false (nothing added) otherwise.
  bool Add(std::string_view game, std::string_view command);
  // "Remove Line".
  void Remove(size_t row);
  // "Ok": the lines to the exception file (replacing it), and EXCEPTIONFILE in the screen
  // file set to its full path. Raises FileError.
  void Save() const;

 private:
  std::string screenPath_;
  std::string studioFolder_;
  std::vector<std::string> games_;
  std::vector<std::string> lines_;
};

}  // namespace ombrix::studio
