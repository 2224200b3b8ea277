// The start-up game of a screen.
#include "studio/model/startup_game.h"

#include <cerrno>

#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

void StartupGame::Setup(std::string_view screenFile, std::string_view projectFolder, std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

void StartupGame::Show() {
  // The old state goes before the file is read, so a failed read leaves no ROMs, no selection and
  // both boxes off.
  roms_.clear();
  selected_.reset();
  runAtStart_ = randomStart_ = false;
  screenRead_ = false;
  const KeyLines screen = ReadKeyLinesStrict(screenPath_);
  // Reached only when the read did not throw. A missing ROM folder throws further down, with this
  // flag and both boxes already set.
  screenRead_ = true;
  runAtStart_ = GetKeyValue(screen, "RUNGAMEATSTART") == "YES";
  randomStart_ = GetKeyValue(screen, "RANDOMSTART") == "YES";
  const std::string romDir = GetKeyValue(screen, "ROMDIR");
  const std::string extension = GetKeyValue(screen, "ROMEXTENSION");
  const std::string folder = FrontEndPath(studioFolder_, romDir);
  if (folder.empty() || !fs::IsDirectory(folder)) {
    errno = ENOENT;
    // The error names ROMDIR as the screen file spells it, not the folder worked out from it.
    ThrowCannotOpen(romDir);
  }
  for (const auto& found : fs::FindFiles(JoinPathText(folder, "*." + extension)))
    if (!found.isDirectory) roms_.push_back(found.name);
  // STARTGAME holds no extension: "pacman" with extension "zip" looks for "pacman.zip". The first
  // match wins, and no match leaves nothing selected.
  const std::string wanted = GetKeyValue(screen, "STARTGAME") + "." + extension;
  for (size_t i = 0; i < roms_.size(); ++i)
    if (EqualsNoCase(roms_[i], wanted)) {
      selected_ = i;
      break;
    }
}

void StartupGame::Save(bool runAtStart, bool randomStart, std::optional<size_t> rom) const {
  const char* run = runAtStart ? "YES" : "NO";
  const char* random = randomStart ? "YES" : "NO";
  // The screen file must be there: a file gone since, or never there, is not made anew.
  KeyLines lines = ReadKeyLinesStrict(screenPath_);
  SetKeyValue(lines, "RUNGAMEATSTART", run);
  SetKeyValue(lines, "RANDOMSTART", random);
  // The index refers to the list of the last Show. Without a valid one STARTGAME keeps its old
  // value. "a.b.zip" is stored as "a.b".
  if (rom && *rom < roms_.size()) SetKeyValue(lines, "STARTGAME", StripLastExtension(roms_[*rom]));
  WriteKeyLines(screenPath_, lines);
}

}  // namespace ombrix::studio
