// The front end's own long-lived state and the display engine, built before WinMain in this
// order and destroyed in reverse order after it returns. The configuration record, the
// key/value tables, the game lists and the script objects are built in their own
// subsystems' files; no constructor here reads another global.
#include "frontend/app/app_actions.h"
#include "frontend/app/key_input.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/game_list_view.h"

// Front-end state strings.
std::string PreviewLayoutPath;
std::string StartConfigName;
std::string LastGameName = "";
std::string CurrentScreenFile;
std::string FilterText = "";
std::vector<std::string> ConfigHistory;
std::string ActiveScreenFile;
std::string FrontEndDirectory;
std::string ExitPasswordEntry;

// The configuration- and ".dat"-selection list.
GameListView ConfigSelectionList;

// The display (its constructor only seeds the random generator and writes two debug lines).
DisplayEngineType DisplayEngine;

// Start-up globals.
uint8_t TestScreenMode = 0;
uint8_t PreviewMode = 0;
int32_t PreviewOrientation = 1;
uint8_t PlugAndPlayStart = 0;
uint8_t PlugAndPlayActive = 0;
uint8_t CursorShown = 1;
uint8_t CommandEntryRun = 0;
uint8_t DisplayStarted = 0;
uint8_t StartupShowing = 0;
int32_t ExclusiveDisplay = 0;
uint8_t LoadingVideoReady = 0;

// Run-state flags.
std::atomic<int32_t> FrontEndActive{0};
std::atomic<uint8_t> GameRunning{0};
std::atomic<uint8_t> AttractMode{0};
uint8_t ScreenSaverShown = 0;
std::atomic<uint32_t> LastInputTick{0};
uint8_t KeyInputEnabled = 1;
ProcessRecord GameProcess;

void TerminateGameProcess() {
  if (!GameProcess.Process.HasProcess()) return;
  GameProcess.Process.Terminate(0);
  GameProcess.Process.Close();
}

// Per-frame routine and screen modes.
uint32_t LastPollTick = 0;
uint8_t ConfigRoutingActive = 0;
uint8_t SubListRoutingActive = 0;
int32_t FrameCount = 0;
uint32_t FrameCountTick = 0;
uint8_t PasswordScreenOpen = 0;
uint8_t ConfigSelectionOpen = 0;
uint8_t SubListOpen = 0;
uint8_t FilterDialogOpen = 0;
uint8_t ExitPasswordAccepted = 0;
uint8_t PicturesConverted = 0;
int32_t ConfigListKind = 0;

// List navigation state.
int32_t ListMoveDirection = 5;
int32_t KeyRepeatCount = 0;
uint8_t BrowseEffectsEnabled = 1;
int32_t ItemTransition = 0;
uint8_t LayoutHasSubfolders = 0;
uint8_t PictureListActive = 0;
uint8_t TextListActive = 0;
uint8_t PlayQueuePlaying = 0;
uint8_t LayoutMusicPending = 0;
uint32_t SaverStepTick = 0;
