// The GP-Wiz49 mode file "control.gpwiz": one "game=mode" line per game of the emulator's
// XML game list, the mode following the game's control type. The front end reads it from
// the installation folder when a game starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/hardware/model/emulator_xml.h"

namespace ombrix::hardware {

inline constexpr char kGpWizModeFile[] = "control.gpwiz";
// The mode bases of the two joystick families.
inline constexpr int kHappMidwayBase = 0;
inline constexpr int kWilliamsBase = 10;

// The mode of a control type: base + 3 for "1".."4", "dial", "joy8way", "doublejoy8way";
// + 4 for "joy4way", "doublejoy4way", "stick"; + 6 for "joy2way", "doublejoy2way"; + 7 for
// "vjoy2way", "vdoublejoy2way"; + 1 for every other type.
int GpWizModeOfType(std::string_view type, int base);

// The page's legend of the mode numbers, line by line.
const std::vector<std::string>& GpWizLegend();

// One "game=mode" line per input of the list, in list order, with the game's control type
// (ResolveGameControls: in a list with control lines, the game's own control that counts).
// Raises ConversionError for a coins, players or buttons text that is not a number.
std::vector<std::string> GpWizModeLines(const EmulatorXmlList& list, int base);

// The mode file of the installation folder.
std::string GpWizModeFileName(std::string_view installationFolder);

}  // namespace ombrix::hardware
