// Placeholder bodies of the configuration activation, list and launch services: each does
// the least its callers rely on and names itself in the debug output.
#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/layout_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <atomic>
#include <memory>
#include <thread>

uint8_t CloneListLoaded = 0;
uint8_t NoGamesFound = 0;
int32_t ActivationCount = 0;

void RunGame(std::string gameName) { DebugPrint("RunGame " + gameName); }

void RunCommand(std::string commandLine) {
  DebugPrint("RunCommand " + commandLine);
  // The process layer maps the Windows programs ("Explorer.exe", "Shutdown -s -t 0") to
  // their counterparts and fails for those without one ("RegEdit.exe").
  auto deactivationPosted = std::make_shared<std::atomic<bool>>(false);
  ombrix::win::StartOptions options;
  options.onEnded = [deactivationPosted] {
    while (!deactivationPosted->load()) std::this_thread::yield();
    PostMessage(WM_ACTIVATEAPP, 1, 0);
  };
  if (!GameProcess.Process.Start(commandLine, options)) {
    DebugPrint("Run Error: " + commandLine + " " + GameProcess.Process.ErrorText());
    return;
  }
  GameRunning = 1;
  LastInputTick = ombrix::win::GetTickCount();
  if (AttractMode) SetTimer(DemoTimerId, static_cast<uint32_t>(FrontEndConfig.GAMEDEMODELAY));
  // The return from a command follows its process, not the window focus.
  PostMessage(WM_ACTIVATEAPP, 0, 0);
  deactivationPosted->store(true);
}

void RunCustom1Command(std::string gameBaseName) { DebugPrint("RunCustom1Command " + gameBaseName); }
void RunCustom2Command(std::string gameBaseName) { DebugPrint("RunCustom2Command " + gameBaseName); }
void RunCustom3Command(std::string gameBaseName) { DebugPrint("RunCustom3Command " + gameBaseName); }

void ExitAction() {
  DebugPrint("ExitAction");
  PostQuitMessage(0);
}

void ReturnFromGame(int32_t active) {
  DebugPrint("ReturnFromGame " + std::to_string(active));
  FrontEndActive = active;
  if (!active) {
    GameRunning = 1;
    return;
  }
  ++ActivationCount;
  CommandEntryRun = 0;
  KeyInputEnabled = 1;
  GameRunning = 0;
}

void ApplyGpWizGameMode() {
  DebugPrint("ApplyGpWizGameMode");
  ActivationCount = 0;
}

std::string RunGpWizModeTool(int32_t board, int32_t mode) {
  DebugPrint("RunGpWizModeTool " + std::to_string(board) + " " + std::to_string(mode));
  return "GP49Mode.exe was not run";
}

void GameWatchdogThread() { DebugPrint("GameWatchdogThread"); }
