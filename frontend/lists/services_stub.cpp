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

namespace {

// The folder part of a path, up to and including its last separator.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int ActivateConfiguration(std::string screenFile) {
  DebugPrint("ActivateConfiguration " + screenFile);
  auto& c = FrontEndConfig;
  CurrentConfigName = screenFile;
  PnpSelectorActive = PlugAndPlayStart;
  if (screenFile.find("$run$_") != std::string::npos) {
    const std::string command = c.ReadRunValue(screenFile);
    RunCommand(command);
    if (!ConfigHistory.empty()) ConfigHistory.pop_back();
    CommandEntryRun = 1;
    return 0;
  }
  c.ResetDefaults();
  c.FileName = screenFile;
  if (!c.ReadConfigFile()) return 0;
  if (PlugAndPlayStart) {
    if (ombrix::fs::FileExists("plugnplay\\global.cfg")) c.ReadGlobalConfigFile("plugnplay\\global.cfg");
  } else if (c.GLOBAL == "YES" && ombrix::fs::FileExists(c.GLOBALFILE)) {
    c.ReadGlobalConfigFile(c.GLOBALFILE);
  }
  if (PreviewMode) {
    c.TEMPLATEDIR = FolderOf(PreviewLayoutPath);
    c.LAYOUTORIENTATION = PreviewOrientation;
    if (!ReadLayoutFile(c, PreviewLayoutPath)) return 0;
  } else if (!ReadLayoutFile(c, c.TEMPLATEDIR + "\\Layout.cfg")) {
    return 0;
  }
  FrontEndActive = 1;
  ActiveScreenFile = screenFile;
  ActiveConfigName = screenFile;
  CurrentScreenFile = screenFile;
  if (c.LayoutLoaded) {
    PictureListActive = 1;
    TextListActive = 1;
  } else {
    PictureListActive = c.LIST_VISIBLE == "YES" ? 1 : 0;
    TextListActive = c.LISTTXT_VISIBLE == "YES" ? 1 : 0;
  }
  return 1;
}

void LoadConfigScriptAndListPosition() {
  DebugPrint("LoadConfigScriptAndListPosition");
  std::string script;
  if (ombrix::ReadFileBytes(ombrix::fs::ResolvePath(FrontEndConfig.TEMPLATEDIR + "Ombrix.vbs"), script)) {
    PreprocessScript(script);
    RunMainScript(script);
  }
  ReloadGameList();
}

void BuildGameListLayout(int32_t mode) { DebugPrint("BuildGameListLayout " + std::to_string(mode)); }
void BuildGameListFixed() { DebugPrint("BuildGameListFixed"); }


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
