// GP-Wiz49 joystick modes: the mode file "control.gpwiz", the game and front-end modes set
// through the mode tool "GP49Mode.exe", and the per-board status the device-status screen
// shows. Main thread only. Nothing here runs unless GPWIZENABLED is "YES" (the callers test
// it, except ApplyGpWizGameMode, which tests it itself).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What the mode tool did for each board, indexed by the device number (7 to 10 are used).
struct GpWizBoardStatusTable {
  std::array<std::string, 11> PreviousCommand;  // the command before the last one
  std::array<std::string, 11> LastCommand;      // "GP49Mode.exe DEVICE MODE"
  std::array<std::string, 11> LastStatus;       // "Success" or "Error"
  std::array<std::string, 11> LastError;        // empty after a success
};
extern GpWizBoardStatusTable GpWizBoardStatus;

// How long the mode tool may run before it is ended and its board marked "Error".
inline constexpr uint32_t kGpWizToolTimeoutMs = 5000;

// Sets the game's mode on the devices 7 to 10 from "control.gpwiz" in the current folder
// (FrontEndDirectory is refreshed from it): the first line whose game part, lower-cased,
// equals `game` gives the mode (ActivationCount then 0); no such line gives mode 3; no file
// keeps GPWIZFRONTENDMODE. The device log is emptied first and traces each step. Clears
// GameRunning when a line matched.
void ApplyGpWizGameMode(const std::string& game);

// The mode of a "control.gpwiz" line for `game`, or -1 when the line is a comment or names
// another game. `modeText` receives the text after the "=" (the whole line when it has none).
int32_t GpWizModeOfLine(std::string_view line, std::string_view game, std::string& modeText);
