// The wiring map and the LED lines of a game's controls.
#include "studio/hardware/model/wiring_map.h"

#include "common/path_text.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/control_names.h"
#include "studio/hardware/model/line_fields.h"

namespace ombrix::hardware {

// Collects the lines of all boards first and hands them over in one call, so the control index is
// built once. When no file exists, SetLines still runs with an empty list and drops the earlier
// map.
bool WiringMap::Load(std::string_view ledFolder) {
  std::vector<std::string> all, lines;
  bool found = false;
  for (int board = 1; board <= kBoardCount; ++board) {
    if (!ReadLineFile(BoardSettingsFileName(ledFolder, board), lines)) continue;
    found = true;
    all.insert(all.end(), lines.begin(), lines.end());
  }
  SetLines(std::move(all));
  return found;
}

void WiringMap::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // The index is derived from lines_ alone; entries of the previous lines must not survive.
  controlLines_.clear();
  // For example "1/5:PLAYER 1 COIN,48;" gives "PLAYER 1 COIN/PB:1,5;48" and "PLAYER 1
  // COIN/SB:1,5".
  for (const std::string& line : lines_) {
    const std::string_view control = TextBetween(line, ':', ',');
    // A name found at the very start of the line does not count for it.
    if (control.empty() || line.find(control) == 0) continue;
    const std::string name(control);
    const std::string board(TextBefore(line, '/'));
    const std::string port(TextBetween(line, '/', ':'));
    // The first line of a control creates its list; a control wired to several outputs collects
    // two lines for each.
    auto& out = controlLines_[name];
    out.push_back(name + "/PB:" + board + "," + port + ";" + std::string(TextBetween(line, ',', ';')));
    out.push_back(name + "/SB:" + board + "," + port);
  }
}

void WiringMap::AppendControlLines(std::string_view name, std::vector<std::string>& out) const {
  // A lookup with find leaves the map unchanged: a name that is not wired appends nothing and gets
  // no entry.
  const auto found = controlLines_.find(std::string(name));
  if (found != controlLines_.end()) out.insert(out.end(), found->second.begin(), found->second.end());
}

// Searches the whole line for the caption as a substring, so "JOYUP" is also found in a line that
// wires JOYUPLEFT. AppendControlLines compares the exact name instead.
bool WiringMap::IsMapped(std::string_view caption) const {
  for (const std::string& line : lines_)
    if (line.find(caption) != std::string::npos) return true;
  return false;
}

void RemoveControlLines(std::vector<std::string>& gameLines, std::string_view name) {
  // The whole name must match, so removing "PLAYER 1 JOYUP" keeps the lines of "PLAYER 1
  // JOYUPLEFT". The PB and SB lines go together.
  std::erase_if(gameLines, [&](const std::string& line) { return TextBefore(line, '/') == name; });
}

std::vector<std::string> GameFileControlNames(std::string_view path) {
  std::vector<std::string> lines, names;
  ReadLineFile(path, lines);
  // One name per line, repeats included: a control with a PB and an SB line appears twice. The
  // names are copied because the lines end with this function.
  for (const std::string& line : lines) names.emplace_back(TextBefore(line, '/'));
  return names;
}

std::string GameLedFileName(std::string_view ledFolder, std::string_view game) {
  return JoinPathText(ledFolder, std::string(game) + ".led");
}

bool WriteGameLedFile(std::string_view ledFolder, std::string_view game,
                      const std::vector<std::string>& lines) {
  // Tested before the path is built, since a separator in the name would lead to another folder.
  if (!IsSinglePathComponent(game)) return false;
  WriteLineFile(GameLedFileName(ledFolder, game), lines);
  return true;
}

}  // namespace ombrix::hardware
