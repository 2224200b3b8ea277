// The start-up sequence.
#include "frontend/app/program_start.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/key_input.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/message_loop.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"
#include "platform/win/program_lookup.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Cooperative-level flags as the display expects them.
constexpr int32_t kExclusiveFlags = 21;  // full screen, exclusive, no window changes
constexpr int32_t kNormalFlags = 12;     // normal, no window changes
// A display that never becomes ready ends start-up instead of looping for ever.
constexpr int kMaxDisplayAttempts = 100;

// Calls the engine only when the state really changes and keeps CursorShown in step, so show and
// hide calls stay paired however often this is asked.
void ShowCursorFlag(bool show) {
  if (CursorShown == (show ? 1 : 0)) return;
  DisplayEngine.ShowCursor(show);
  CursorShown = show ? 1 : 0;
}

// Chooses and activates the start configuration. 0 when it cannot be opened.
int ActivateStartConfiguration() {
  auto& c = FrontEndConfig;
  PlugAndPlayStart = 0;
  // A preview takes precedence over the plug-and-play folder, and that folder over the selector
  // file. A preview also skips the configuration and dat folder scans.
  if (PreviewMode) {
    c.SelectorConfigName = StartConfigName;
    ConfigHistory.push_back(c.SelectorConfigName);
    if (!ActivateConfiguration(c.SelectorConfigName)) return 0;
    const size_t slash = PreviewLayoutPath.find_last_of("\\/");
    // Set after the activation, so the previewed layout's folder has the last word.
    // "layouts\a\Layout.cfg" gives "layouts\a\", and a bare file name gives an empty folder.
    c.BaseTemplateDir = slash == std::string::npos ? std::string() : PreviewLayoutPath.substr(0, slash + 1);
    LoadVerticalList();
    PlugAndPlayActive = 0;
    return 1;
  }
  if (ScanPlugAndPlayFolder()) {
    ConfigHistory.push_back("plugnplay\\plugnplay.cfg");
    // Raised before the activation, while PlugAndPlayActive follows only once the activation has
    // succeeded.
    PlugAndPlayStart = 1;
    if (!ActivateConfiguration("plugnplay\\plugnplay.cfg")) return 0;
    PlugAndPlayActive = 1;
    ScanConfigFolder();
    ScanDatFolder();
    return 1;
  }
  c.ReadConfigSelector("config.ombrix");
  // Must come after the selector file is read, or the file's choice could replace the test
  // configuration.
  if (TestScreenMode) c.SelectorConfigName = StartConfigName;
  ConfigHistory.push_back(c.SelectorConfigName);
  if (!ActivateConfiguration(c.SelectorConfigName)) return 0;
  LoadVerticalList();
  PlugAndPlayActive = 0;
  ScanConfigFolder();
  ScanDatFolder();
  return 1;
}

// Brings the display up. False when a non-exclusive display never became ready.
bool StartDisplay() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  if (c.EXCLUSIFMODE == "YES") {
    // The exclusive path makes a single attempt and returns true without looking at SurfacesReady.
    d.UseFlipChain = true;
    d.InitDirectDraw(c.RESOLUTIONX, c.RESOLUTIONY, 16, kExclusiveFlags, 10000, 10000, 12, 0);
    return true;
  }
  d.UseFlipChain = false;
  d.SetPresentSize(c.LayoutWidth, c.LayoutHeight);
  // Readiness is tested before the attempt count, so 100 calls are made at most (attempts 0 to 99)
  // and a success on the last one still counts. Surfaces that are ready already need no call.
  for (int attempt = 0; !d.SurfacesReady; ++attempt) {
    if (attempt == kMaxDisplayAttempts) return false;
    d.InitDirectDraw(c.RESOLUTIONX, c.RESOLUTIONY, 16, kNormalFlags, 10000, 10000, 12, 0);
  }
  return true;
}

void StartGlobalMusic() {
  auto& c = FrontEndConfig;
  const std::string music = c.GLOBALFILE + ".mp3";
  // Leaving here keeps the two music flags as they were and does not stop music that is already
  // playing.
  if (CommandEntryRun || c.MUSICENABLED != "YES" || !ombrix::fs::FileExists(music)) return;
  if (IsMusicPlaying()) CloseMusicWindow();
  PlayMusicFile(music);
  SetMusicRepeat(c.LOOPMP3 == "YES" || c.LOOPMP3 == "yes");
  c.GlobalMusicPlaying = "YES";
  c.ScreenMusicPlaying = "NO";
}

void RunAtStart() {
  auto& c = FrontEndConfig;
  // STARTGAME has two meanings: a game name on a game list, a command line on a selection screen.
  // On a game list, any RANDOMSTART value other than "NO" draws a random game, not just "YES".
  if (c.RUNGAMEATSTART == "YES") {
    if (c.ISSELECTIONSCREEN == "NO" && c.RANDOMSTART == "NO") {
      RunGame(c.STARTGAME);
    } else if (c.ISSELECTIONSCREEN == "NO") {
      const StringArray& names = GameListStore.GameNames;
      if (!names.empty()) {  // an empty list has no game to draw
        // RandomInRange(a, b) draws from a to b - 1.
        const int32_t index = DisplayEngine.RandomInRange(0, names.Count());
        // Drops the coin presses counted so far, so that they are not taken for presses made
        // during this game.
        ResetKeyCount();
        RunGame(names.Get(index));
      }
    } else {
      RunCommand(c.STARTGAME);
    }
  }
  // Independent of the game start above: with both settings on, the game call comes first and the
  // command second.
  if (c.RUNCOMMANDLINEATSTART == "YES") RunCommand(c.STARTUPCOMMANDLINE);
}

}  // namespace

std::string ProgramFolder() { return ombrix::win::InstallationFolder(); }

// Runs the start-up steps in dependency order: folder, keys, script engine, configuration, window,
// display, media, hook, first launch. Returns 1 when all is up. It returns 0 when the
// configuration cannot be opened, which is before the main window is made, or when the display
// fails, after a message box.
int InitFrontEnd() {
  auto& c = FrontEndConfig;
  // Names such as "Ombrixfe.key" and "config.ombrix" are relative, so this has to precede the
  // first file read.
  ombrix::fs::SetCurrentFolder(ProgramFolder());
  for (auto& slot : PluginSlots) slot.Loaded = 0;
  ShowCursorFlag(false);

  c.ReadKeyBindings("Ombrixfe.key");
  FillKeyCodeTable();

  // The main script object gets its data before the configuration is activated, so script code run
  // from then on finds it filled.
  CreateMainScriptEngine();
  HandFrontEndDataTo(MainScriptObject);

  if (!ActivateStartConfiguration()) return 0;

  LastPollTick = ombrix::win::GetTickCount();
  if (c.WINDOWMODE == "YES" && c.EXCLUSIFMODE == "NO") {
    // The window size and mode must be known before CreateMainWindow below.
    DisplayEngine.WindowWidth = c.WINDOWWIDTH;
    DisplayEngine.WindowHeight = c.WINDOWHEIGHT;
    DisplayEngine.Windowed = true;
    ShowCursorFlag(true);
  }
  SetMainWindowProcedure(&MainWndProc);
  DisplayEngine.CreateMainWindow(0, &MainWndProc);
  DisplayEngine.InitJoystick();
  // MouseInput leaves out the same types, 0 and below and 4. Keep the two tests in step.
  if (c.MOUSETYPE > 0 && c.MOUSETYPE != 4) InitDirectInputMouse();
  if (!StartDisplay()) {
    ombrix::win::ShowMessageBox("Ombrix", "The display could not be started.");
    return 0;
  }

  DisplayStarted = 1;
  // StartDisplay decided on the flip chain, so this is valid only after it has returned.
  ExclusiveDisplay = DisplayEngine.UseFlipChain ? 1 : 0;
  StartupShowing = 1;
  DisplayEngine.ClearBackSurface(0);
  DisplayEngine.ShowMainWindow(c.HIDEVERSION == "YES");
  StartupShowing = 0;

  LoadingVideoReady = PrepareLoadingVideo() ? 1 : 0;
  if (c.USEINTROAVI == "YES") {
    // Only the exact text "FALSE" mutes the intro; an empty value or "NO" leaves the sound on.
    const bool sound = c.INTROAVISOUND != "FALSE";
    if (MusicWindowExists()) CloseMusicWindow();
    PlayIntroVideo(c.INTROAVIFILE, sound);
  }
  StartGlobalMusic();
  if (c.SCREENSAVERUSEVIDEO == "YES") ScanAviFolder();
  LoadConfigScriptAndListPosition();
  DebugPrint(ombrix::fs::GetCurrentFolder());
  // Installed before RunAtStart, so that coin keys are already counted during a game launched from
  // there.
  InstallKBHook(2);
  LastInputTick = ombrix::win::GetTickCount();
  RunAtStart();
  ApplySelectionLedAndReload();
  return 1;
}
