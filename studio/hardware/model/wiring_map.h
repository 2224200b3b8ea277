// The wiring map (every line of the board settings files) and the per-game LED lines built
// from it: each control of a game becomes a "PB" and an "SB" line per output wired to it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ombrix::hardware {

class WiringMap {
 public:
  // Empties the map, then appends the lines of LedWiz1.conf to LedWiz16.conf of the folder
  // (those that exist), board after board. True when at least one file existed.
  bool Load(std::string_view ledFolder);
  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }

  // Appends to `out`, for every map line that wires `name` (its control text equals it
  // exactly, and the name does not begin the line), in map order:
  //   NAME/PB:BOARD,PORT;INTENSITY   and   NAME/SB:BOARD,PORT
  // with the board (before "/"), port and intensity texts as the map line holds them.
  void AppendControlLines(std::string_view name, std::vector<std::string>& out) const;

  // True when the caption occurs in at least one map line.
  bool IsMapped(std::string_view caption) const;

 private:
  std::vector<std::string> lines_;
  // The PB and SB lines of each control, in map order.
  std::unordered_map<std::string, std::vector<std::string>> controlLines_;
};

// Removes every line whose text before its first "/" equals `name`.
void RemoveControlLines(std::vector<std::string>& gameLines, std::string_view name);

// The control names a game file's lines name (the text before each line's first "/"), in
// file order; empty when the file does not exist.
std::vector<std::string> GameFileControlNames(std::string_view path);

// The LED file of a game: the folder, its separator, the game, ".led".
std::string GameLedFileName(std::string_view ledFolder, std::string_view game);

// Writes the lines as the game's LED file, replacing it. A game name that is not one path
// component is refused (false, nothing written). Raises FileError when it cannot be written.
bool WriteGameLedFile(std::string_view ledFolder, std::string_view game,
                      const std::vector<std::string>& lines);

}  // namespace ombrix::hardware
