// The key tables of the five frames that edit one choice of a screen file each (the test
// wizard's pages): the emulator program, the game-list file, the exclusion-list file, the
// ROM folder and the title dictionary file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "studio/model/option_rows.h"

namespace ombrix::studio {

// MAMEEXE: the whole value is the emulator field's; written as the trimmed emulator field,
// followed by a blank and the trimmed parameters field when that is not empty. The
// parameters field is never read (it keeps what was typed in it).
class EmulatorFrameModel : public OptionFrameModel {
 public:
  EmulatorFrameModel();
  std::string emulator;
  std::string parameters;

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

// GAMELIST (trimmed), then USEGAMELIST always "YES".
class GameListFrameModel : public OptionFrameModel {
 public:
  GameListFrameModel();
};

// EXCLUDELIST (trimmed).
class ExcludeListFrameModel : public OptionFrameModel {
 public:
  ExcludeListFrameModel();
};

// ROMDIR (trimmed).
class RomDirFrameModel : public OptionFrameModel {
 public:
  RomDirFrameModel();
};

// METAFILE (trimmed), then USEMETAFILE always "YES".
class MetaFileFrameModel : public OptionFrameModel {
 public:
  MetaFileFrameModel();
};

// The rows of the dictionary grid for the lines of a chosen dictionary file: each line split
// at its first "=" into rom name and game title; a line without "=" is a rom name alone.
std::vector<std::pair<std::string, std::string>> DictionaryRows(const std::vector<std::string>& lines);

// The test wizard's fixed file, in the studio folder.
inline constexpr const char* kWizardTestFile = "WizardTest.cfg";

}  // namespace ombrix::studio
