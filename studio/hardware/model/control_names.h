// The cabinet's control names that board outputs are wired to, in the order the output
// combos list them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::hardware {

inline constexpr int kBoardCount = 16;
inline constexpr int kOutputCount = 32;
inline constexpr char kNothing[] = "<Nothing>";

// The 92 items of every output combo: "<Nothing>", then for each player p = 1..4 the 22
// names "PLAYER p BUTTON 1".."PLAYER p BUTTON 8", "PLAYER p START", "PLAYER p COIN", the
// eight "PLAYER p JOY..." directions and "PLAYER p CUSTOM1".."PLAYER p CUSTOM4", with a
// separator of 36 "-" after players 1, 2 and 3.
const std::vector<std::string>& ControlNames();

// The 88 names of the game page's control boxes: ControlNames without "<Nothing>" and the
// separators, in the same order.
const std::vector<std::string>& ControlBoxNames();

// Index in ControlNames of the first item equal to `name` (exact, case counts); -1 when none.
int IndexOfControlName(std::string_view name);

// The player whose colour a text takes: 1 to 4 when it contains "PLAYER 1" .. "PLAYER 4"
// (the first of them found in that order), 0 otherwise.
int PlayerOfText(std::string_view text);

}  // namespace ombrix::hardware
