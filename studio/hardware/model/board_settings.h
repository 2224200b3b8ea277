// Board settings files ("LedWiz<n>.conf": which control each output of a board is wired to,
// its intensity and the board's pulse) and the hardware manager's own settings file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "studio/hardware/model/control_names.h"

namespace ombrix::hardware {

// What the board page shows for one board.
struct BoardPage {
  std::array<std::string, kOutputCount> control;    // combo text, "" when it shows no item
  std::array<std::string, kOutputCount> intensity;  // intensity field text
  int pulse = 2;                                    // global pulse 1..7
};

// The settings file of board 1..16: the folder text, "LedWiz", the number, ".conf" (joined
// with the folder's own separator; a relative folder is taken against the current folder).
std::string BoardSettingsFileName(std::string_view ledFolder, int board);

// The 32 lines of a board file, output 1 first: "n/k:CONTROL,INTENSITY;PULSE".
std::vector<std::string> BoardSettingsLines(int board, const BoardPage& page);

// One line of a board file as loading reads it.
struct BoardFileLine {
  int output = 0;         // 1..32; 0 when the port text is not exactly "1" to "32"
  int controlIndex = -1;  // IndexOfControlName of the control text
  std::string intensity;  // the intensity text as stored
  int pulse = 2;          // clamped to 1..7
};

// Port between the first "/" and ":", control between ":" and ",", intensity between ","
// and ";", pulse the (at most 3) characters after ";". Raises ConversionError when the pulse
// is not a decimal number. The board number before "/" is not looked at.
BoardFileLine ParseBoardFileLine(std::string_view line);

// The lines of a file (any line end); false when it does not exist.
bool ReadLineFile(std::string_view path, std::vector<std::string>& lines);
// Writes the lines whole, CR LF after each; raises FileError when it cannot be written.
void WriteLineFile(std::string_view path, const std::vector<std::string>& lines);

// "lamprigmanager.wizcfg" in the studio folder: the LED-Wiz folder and the emulator path.
inline constexpr char kHardwareSettingsFile[] = "lamprigmanager.wizcfg";
struct HardwareManagerSettings {
  std::string ledFolder;
  std::string emulatorPath;
};
// Both empty when the file is missing or holds fewer than two lines.
HardwareManagerSettings ReadHardwareManagerSettings(std::string_view studioFolder);
// Raises FileError when the file cannot be written.
void WriteHardwareManagerSettings(std::string_view studioFolder,
                                  const HardwareManagerSettings& settings);

}  // namespace ombrix::hardware
