// The start-up game of a screen behind TStartupgamedlg: RUNGAMEATSTART, RANDOMSTART and
// STARTGAME of the screen file, which the front end reads when it starts on that screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

class StartupGame {
 public:
  // The screen file relative to the project folder, the project and the studio folder.
  void Setup(std::string_view screenFile, std::string_view projectFolder, std::string_view studioFolder);

  // Showing: the boxes from their keys (ticked when exactly "YES"), the ROM files of ROMDIR
  // (as the front end finds the folder) matching "*." + ROMEXTENSION, in name order, and the
  // one named STARTGAME + "." + the extension (any case) selected. A missing screen file
  // raises FileError; a missing ROM folder raises FileError after the boxes are set.
  void Show();
  // The last Show read the screen file (the dialog opens only then).
  bool ScreenRead() const { return screenRead_; }

  const std::vector<std::string>& Roms() const { return roms_; }
  bool RunAtStart() const { return runAtStart_; }
  bool RandomStart() const { return randomStart_; }
  std::optional<size_t> Selected() const { return selected_; }

  // "Ok": both keys from the boxes and, when a ROM is chosen, STARTGAME its name without
  // the last extension. Raises FileError, and writes nothing, when the screen file is
  // missing (it is never created here) or cannot be written.
  void Save(bool runAtStart, bool randomStart, std::optional<size_t> rom) const;

 private:
  std::string screenPath_;
  std::string studioFolder_;
  std::vector<std::string> roms_;
  bool runAtStart_ = false;
  bool randomStart_ = false;
  bool screenRead_ = false;
  std::optional<size_t> selected_;
};

}  // namespace ombrix::studio
