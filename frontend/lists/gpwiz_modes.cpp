// GP-Wiz49 modes: the mode file, the game mode before a run and the mode tool.
#include "frontend/lists/gpwiz_modes.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/configured_commands.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"
#include "platform/win/process.h"

GpWizBoardStatusTable GpWizBoardStatus;

namespace {

constexpr char kModeFile[] = "control.gpwiz";

// Digits after leading blanks, as an unsigned byte (256 gives 0); 0 when there is none.
uint8_t ModeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  uint8_t mode = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    mode = static_cast<uint8_t>(mode * 10 + (text[i] - '0'));
  return mode;
}

void SetAllBoards(int32_t mode) {
  for (int32_t device = 7; device <= 10; ++device) RunGpWizModeTool(device, mode);
}

// The first line of the tool's output, without its line end.
std::string FirstLine(const std::string& output) {
  std::string line = output.substr(0, output.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

int32_t GpWizModeOfLine(std::string_view line, std::string_view game, std::string& modeText) {
  if (line.substr(0, 2) == "//") return -1;
  const size_t eq = line.find('=');
  const std::string_view gamePart = eq == std::string_view::npos ? line : line.substr(0, eq);
  if (ombrix::ToLower1252(gamePart) != game) return -1;
  modeText = std::string(eq == std::string_view::npos ? line : line.substr(eq + 1));
  return ModeNumber(modeText);
}

std::string RunGpWizModeTool(int32_t board, int32_t mode) {
  const std::string command = "GP49Mode.exe " + std::to_string(board) + " " + std::to_string(mode);
  DeviceLog.Add(command);
  // Boards outside the table run the tool all the same; they have no status to keep.
  std::string scratch[4];
  const bool known = board >= 0 && board < static_cast<int32_t>(GpWizBoardStatus.LastCommand.size());
  std::string& previous = known ? GpWizBoardStatus.PreviousCommand[board] : scratch[0];
  std::string& last = known ? GpWizBoardStatus.LastCommand[board] : scratch[1];
  std::string& status = known ? GpWizBoardStatus.LastStatus[board] : scratch[2];
  std::string& error = known ? GpWizBoardStatus.LastError[board] : scratch[3];
  previous = last;
  last = command;

  ombrix::win::Process tool;
  ombrix::win::StartOptions options;
  options.hidden = true;
  options.captureOutput = true;  // its result line, kept as the error text
  if (!tool.Start(command, options)) {
    error = tool.ErrorText();
    DebugPrint(error);
    status = "Error";
    ShowRunErrorScreen(command);
    return error;
  }
  // The result is the tool's exit status; a tool that hangs is ended.
  if (!tool.Wait(kGpWizToolTimeoutMs)) {
    // Its output is not read: a program it left behind may hold the pipe open.
    tool.Terminate(1);
    status = "Error";
    error = "GP49Mode.exe did not end within " + std::to_string(kGpWizToolTimeoutMs) + " ms";
    return error;
  }
  const std::string output = tool.ReadOutput(4096);
  const uint32_t exitCode = tool.ExitCode();
  if (exitCode == 0) {
    status = "Success";
    error.clear();
    return status;
  }
  status = "Error";
  error = FirstLine(output);
  if (error.empty()) error = "GP49Mode.exe ended with exit code " + std::to_string(exitCode);
  return error;
}

void ApplyGpWizGameMode(const std::string& game) {
  const auto& c = FrontEndConfig;
  if (c.GPWIZENABLED != "YES") return;
  const std::string folder = ombrix::fs::GetCurrentFolder().substr(0, 255);
  FrontEndDirectory = folder;
  DeviceLog.Clear();
  DeviceLog.Add(std::string("FileName:") + kModeFile);
  DeviceLog.Add("Current Dir:" + folder);
  std::string text;
  if (!ombrix::fs::FileExists(kModeFile) ||
      !ombrix::ReadFileBytes(ombrix::fs::ResolvePath(kModeFile), text)) {
    DeviceLog.Add("FILE NOT FOUND!!! Stay in FE mode!");
    DeviceLog.Add("#CHECK POINT 3");
    SetAllBoards(c.GPWIZFRONTENDMODE);
    return;
  }
  DeviceLog.Add("Looking for :" + game);
  bool found = false;
  std::string modeText;
  int32_t mode = -1;
  ombrix::ForEachTextLine(text, [&](std::string_view line) {
    if (!found) {
      mode = GpWizModeOfLine(line, game, modeText);
      found = mode >= 0;
    }
  });
  if (!found) {
    DeviceLog.Add("#CHECK POINT 5");
    SetAllBoards(3);
    return;
  }
  ActivationCount = 0;
  DeviceLog.Add(game + " FOUND! Value : " + modeText);
  DeviceLog.Add("#CHECK POINT 4");
  DeviceLog.Add("Time Stamp:" + std::to_string(ombrix::win::GetTickCount()));
  GameRunning = 0;
  SetAllBoards(mode);
  GameRunning = 0;
}

void ApplyGpWizGameMode() { ApplyGpWizGameMode(LastGameName); }
