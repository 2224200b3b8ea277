// The control names of the board outputs.
#include "studio/hardware/model/control_names.h"

namespace ombrix::hardware {
namespace {

// Supplies the fixed names an output can be wired to. PlayerNames makes the 22 names of one
// player, and the two lists string them together for players 1 to 4. IndexOfControlName returns
// positions in ControlNames, so reordering the names changes those numbers.
std::vector<std::string> PlayerNames(int player) {
  const std::string p = "PLAYER " + std::to_string(player) + " ";
  std::vector<std::string> names;
  for (int b = 1; b <= 8; ++b) names.push_back(p + "BUTTON " + std::to_string(b));
  for (const char* rest : {"START", "COIN", "JOYUP", "JOYUPRIGHT", "JOYRIGHT", "JOYDOWNRIGHT",
                           "JOYDOWN", "JOYDOWNLEFT", "JOYLEFT", "JOYUPLEFT"})
    names.push_back(p + rest);
  for (int c = 1; c <= 4; ++c) names.push_back(p + "CUSTOM" + std::to_string(c));
  return names;
}

}  // namespace

const std::vector<std::string>& ControlNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all{kNothing};
    for (int player = 1; player <= 4; ++player) {
      for (auto& name : PlayerNames(player)) all.push_back(std::move(name));
      // Separators take up indices too: player 1 has 1 to 22, the dashes 23, and player 2 starts
      // at 24.
      if (player < 4) all.push_back(std::string(36, '-'));
    }
    return all;
  }();
  return names;
}

const std::vector<std::string>& ControlBoxNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> boxes;
    // Without the leading entry and the separators, player 2 starts at 22 here, so positions in
    // the two lists are not interchangeable.
    for (int player = 1; player <= 4; ++player)
      for (auto& name : PlayerNames(player)) boxes.push_back(std::move(name));
    return boxes;
  }();
  return names;
}

int IndexOfControlName(std::string_view name) {
  const auto& names = ControlNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

int PlayerOfText(std::string_view text) {
  // The name may stand anywhere in the text: "PLAYER 3 COIN" gives 3.
  for (int player = 1; player <= 4; ++player)
    if (text.find("PLAYER " + std::to_string(player)) != std::string_view::npos) return player;
  return 0;
}

}  // namespace ombrix::hardware
