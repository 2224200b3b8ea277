// The GP-Wiz49 mode file.
#include "studio/hardware/model/gpwiz_mode_file.h"

#include "common/path_text.h"

namespace ombrix::hardware {

// Makes the lines of the joystick mode file from the emulator's game list. Each input record goes
// through ResolveGameControls for its control type, and this function turns the type into a mode
// number by adding a fixed offset to the family's base. Types are compared exactly, so an empty
// type or a bare "joy" falls to base + 1.
int GpWizModeOfType(std::string_view type, int base) {
  for (std::string_view t : {"1", "2", "3", "4", "dial", "joy8way", "doublejoy8way"})
    if (type == t) return base + 3;
  for (std::string_view t : {"joy4way", "doublejoy4way", "stick"})
    if (type == t) return base + 4;
  if (type == "joy2way" || type == "doublejoy2way") return base + 6;
  if (type == "vjoy2way" || type == "vdoublejoy2way") return base + 7;
  return base + 1;
}

const std::vector<std::string>& GpWizLegend() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> legend = {
      "HAPP / MIDWAY Type modes :",
      "---------------------------------",
      "1= Raw 49 Mode   ",
      "2= Progressive 49  ",
      "3= 8 way Mode   ",
      "4= 4 way Mode   ",
      "5= Diagonale Mode   ",
      "6= 2 way Horizontal Mode  ",
      "7= 2 way Veritical Mode   ",
      "8= 16 way Mode   ",
      "",
      "WILLIAMS Type modes :",
      "---------------------------------",
      "11= Raw 49 Mode  ",
      "12= Progressive 49 Mode  ",
      "13= 8 way Mode   ",
      "14= 4 way Mode  ",
      "15= Diagonale Mode  ",
      "16= 2 way Horizontal Mode  ",
      "17= 2 way Veritical Mode   ",
      "18= 16 way Mode   ",
      "",
  };
  return legend;
}

std::vector<std::string> GpWizModeLines(const EmulatorXmlList& list, int base) {
  std::vector<std::string> lines;
  lines.reserve(list.inputs.size());
  for (const XmlGameInput& input : list.inputs) {
    // Converts the number texts as well, so one bad text raises and no lines are returned.
    const GameControls controls = ResolveGameControls(input, list.hasControlLines);
    // For game "pacman" with "joy4way" and base 10 the line is "pacman=14". A game with two input
    // lines gets two such lines.
    lines.push_back(input.game + "=" + std::to_string(GpWizModeOfType(controls.type, base)));
  }
  return lines;
}

std::string GpWizModeFileName(std::string_view installationFolder) {
  return JoinPathText(installationFolder, kGpWizModeFile);
}

}  // namespace ombrix::hardware
