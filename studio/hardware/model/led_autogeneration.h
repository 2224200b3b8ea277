// Per-game LED files generated from the emulator's XML game list: for every input of the
// list, the game's coins, its players' buttons and the directions of its control type,
// each expanded through the wiring map.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/wiring_map.h"

namespace ombrix::hardware {

// The direction controls of one player ("PLAYER 1" to "PLAYER 4") for a control type, in
// the order their lines are added:
//   joy2way, paddle, wheel: JOYLEFT, JOYRIGHT;   vjoy2way: JOYUP, JOYDOWN;
//   joy4way, stick: JOYUP, JOYDOWN, JOYLEFT, JOYRIGHT;
//   joy8way, trackball: those four, then JOYUPLEFT, JOYDOWNLEFT, JOYUPRIGHT, JOYDOWNRIGHT;
//   doublejoy2way, vdoublejoy2way, doublejoy4way, doublejoy8way: the directions of the
//     single form for players 1 and 2 (for "PLAYER 1") or 3 and 4 (for any other player);
//   lightgun: CUSTOM1;   anything else: none.
std::vector<std::string> ControlTypeControls(std::string_view player, std::string_view type);

// Appends a game's lines: "PLAYER p COIN" for p up to the coins (at most 4); then for each
// player p up to the players (at most 4) its "BUTTON b" for b up to the buttons (at most 8)
// and its ControlTypeControls.
void AppendGeneratedGameLines(const WiringMap& map, const GameControls& controls,
                              std::vector<std::string>& lines);

struct LedGenerationResult {
  size_t written = 0;  // files written
  size_t kept = 0;     // existing files left alone ("new roms only")
  size_t refused = 0;  // game names that are not one path component
};

// Writes every input's file to the folder (an empty game gives an empty file), in list
// order (a game listed twice keeps its later entry's file); with `newRomsOnly` a file that
// exists is left alone. Existing files are found
// without regard to case. `progress` (may be empty) receives the index of each input and
// the count. Raises ConversionError for a coins, players or buttons text that is not a
// number (generation stops at that game; the files before it stay) and FileError when a
// file cannot be written.
LedGenerationResult GenerateGameLedFiles(const EmulatorXmlList& list, const WiringMap& map,
                                         std::string_view ledFolder, bool newRomsOnly,
                                         const std::function<void(size_t, size_t)>& progress);

}  // namespace ombrix::hardware
