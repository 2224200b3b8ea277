/*
 * Gives each choice frame its table of screen-file keys, which the frame's constructor hands to
 * the OptionFrameModel base. Only the emulator's row is marked Special; LoadSpecial and
 * SaveSpecial carry its value between the key lines and the frame's fields. DictionaryRows stands
 * apart from the frames and turns text lines into pairs without keeping any state.
 */
#include "studio/model/choice_frames_keys.h"

#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

constexpr OptionRow kEmulatorRows[] = {{"MAMEEXE", Rule::Special}};
constexpr OptionRow kGameListRows[] = {{"GAMELIST", Rule::TrimmedText}, {"USEGAMELIST", Rule::Fixed, "YES"}};
constexpr OptionRow kExcludeListRows[] = {{"EXCLUDELIST", Rule::TrimmedText}};
constexpr OptionRow kRomDirRows[] = {{"ROMDIR", Rule::TrimmedText}};
constexpr OptionRow kMetaFileRows[] = {{"METAFILE", Rule::TrimmedText}, {"USEMETAFILE", Rule::Fixed, "YES"}};

}  // namespace

EmulatorFrameModel::EmulatorFrameModel() : OptionFrameModel(kEmulatorRows) {}

void EmulatorFrameModel::LoadSpecial(const OptionRow& row, const KeyLines& keys) {
  emulator = GetKeyValue(keys, row.key);
}

// An emulator of " mame " with parameters "-w" is written as "mame -w"; with blank parameters no
// trailing blank is added.
void EmulatorFrameModel::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  std::string value = TrimBlanks(emulator);
  const std::string options = TrimBlanks(parameters);
  if (!options.empty()) value += " " + options;
  SetKeyValue(keys, row.key, value);
}

GameListFrameModel::GameListFrameModel() : OptionFrameModel(kGameListRows) {}
ExcludeListFrameModel::ExcludeListFrameModel() : OptionFrameModel(kExcludeListRows) {}
RomDirFrameModel::RomDirFrameModel() : OptionFrameModel(kRomDirRows) {}
MetaFileFrameModel::MetaFileFrameModel() : OptionFrameModel(kMetaFileRows) {}

std::vector<std::pair<std::string, std::string>> DictionaryRows(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const std::string& line : lines) {
    // "a=b=c" gives "a" and "b=c". Nothing is trimmed or dropped, so an empty line still makes a
    // row of two empty texts.
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      rows.emplace_back(line, std::string());
    else
      rows.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return rows;
}

}  // namespace ombrix::studio
