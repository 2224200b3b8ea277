// ReturnFromGame: the two activation changes around a game or command.
#include "frontend/lists/return_from_game.h"

#include "frontend/app/list_calls.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/emulator_handoff.h"
#include "frontend/app/greetings_and_shutdown.h"
#include "frontend/app/list_navigation.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/reload_config_with_overlay.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/configured_commands.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "frontend/scripting/led_modes.h"
#include "frontend/scripting/plugin_events.h"
#include "frontend/scripting/scripting_services.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

namespace {

// Switches the front end between standing aside for a game or command and running its own screen
// again. ReturnFromGame notes GameRunning before either branch overwrites it, runs Deactivate or
// Reactivate, then stores the new state in FrontEndActive. Deactivate raises GameRunning and gives
// up what the game may need; Reactivate finishes the run's commands, waits for the process, then
// brings back display, music, list and plugins in that order. The two halves are linked through
// globals such as GameRunning, ExclusiveDisplay and DisplayEngine.SurfacesReady.
constexpr uint32_t kNormalLevel = 0x0C;
constexpr uint32_t kExclusiveLevel = 0x15;
constexpr int kDisplayAttempts = 21;

void HandDisplayToScripts() {
  if (MainScriptEngineReady) MainScriptObject.SetDisplayEngine(&DisplayEngine);
  for (PluginSlot& slot : PluginSlots)
    if (slot.Loaded) slot.Object.SetDisplayEngine(&DisplayEngine);
}

// Creates the display at `bits` with the normal level, up to 21 attempts 100 ms apart.
void InitDisplayRetrying(int32_t bits) {
  const auto& c = FrontEndConfig;
  // SurfacesReady ends the loop, so a display that is already up gets no call at all. With no
  // success there are 21 calls and 20 pauses, about 2 seconds plus the calls themselves, and the
  // function returns without reporting it.
  for (int attempt = 0; attempt < kDisplayAttempts && !DisplayEngine.SurfacesReady; ++attempt) {
    if (attempt > 0) ombrix::win::Sleep(100);
    DisplayEngine.InitDirectDraw(c.RESOLUTIONX, c.RESOLUTIONY, bits, kNormalLevel, 10000, 10000, 12, 0);
  }
}

void Deactivate() {
  const auto& c = FrontEndConfig;
  GameRunning = 1;
  if (!ExitInProgress) ApplyLedBoardModeAlt();
  if (MusicWindow) CloseMusicWindow();
  if (!ExclusiveDisplay) {
    DisplayEngine.ReleaseSurfaces();
    // The surfaces are released first because InitDisplayRetrying does nothing while SurfacesReady
    // is set. The 32-bit display is released again at once, so no surfaces are held during the
    // game.
    if (c.SWITCHTO32BIT == "YES") {
      InitDisplayRetrying(32);
      DisplayEngine.ReleaseSurfaces();
    }
  }
}

void RestartMusic() {
  const auto& c = FrontEndConfig;
  if (c.MUSICENABLED != "YES") return;
  // Screen music wins over global music, and the background file is used only when both are "NO".
  // That file also needs the exclusive display; the other two start only when no music is playing.
  if (c.ScreenMusicPlaying == "NO" && c.GlobalMusicPlaying == "NO") {
    const std::string file = c.TEMPLATEDIR + "BkMusic.mp3";
    if (ombrix::fs::FileExists(file) && ExclusiveDisplay) PlayMusicFile(file);
  } else if (c.ScreenMusicPlaying == "YES") {
    if (!IsMusicPlaying()) PlayMusicFile(CurrentScreenFile + ".mp3");
  } else if (c.GlobalMusicPlaying == "YES") {
    if (!IsMusicPlaying()) PlayMusicFile(c.GLOBALFILE + ".mp3");
  }
}

void Reactivate(bool wasRunning) {
  auto& c = FrontEndConfig;
  ++ActivationCount;
  CommandEntryRun = 0;
  if (wasRunning) {
    const std::string templateDir = c.TEMPLATEDIR;
    // c refers to FrontEndConfig itself, so the command settings tested below are the ones in
    // place after this load. TEMPLATEDIR is saved before it and put back after the reload, which
    // keeps later template paths in the folder used before the run.
    LoadSelectedItemConfig();
    if (c.USEPRERUNCOMMAND == "YES" && c.KILLPRERUNCOMMAND == "YES" && PreRunProcess.Process.HasProcess()) {
      PreRunProcess.Process.Terminate(0);
      PreRunProcess.Process.Close();
    }
    if (c.USEPOSTRUNCOMMAND == "YES") RunPostCommand(LastGameName);
    ReloadConfigWithOverlay();
    c.TEMPLATEDIR = templateDir;
  }
  // This blocks until the process has ended, and it comes before the display is created so that
  // the two do not compete for the screen. It does not depend on wasRunning.
  if (GameProcess.Process.HasProcess()) GameProcess.Process.Wait();

  // Surfaces that survived the deactivation, as in exclusive mode, are kept. Otherwise
  // EXCLUSIFMODE decides the mode anew: exclusive gets a single attempt, the other mode gets the
  // retries.
  if (DisplayStarted && !DisplayEngine.SurfacesReady) {
    if (c.EXCLUSIFMODE == "YES") {
      ExclusiveDisplay = 1;
      DisplayEngine.InitDirectDraw(c.RESOLUTIONX, c.RESOLUTIONY, 16, kExclusiveLevel, 10000, 10000, 12, 0);
    } else {
      ExclusiveDisplay = 0;
      DisplayEngine.SetPresentSize(c.LayoutWidth, c.LayoutHeight);
      DebugPrint("ACTIVATE INIT*******");
      InitDisplayRetrying(16);
      DebugPrint("ACTIVATE INIT END*******");
    }
    HandDisplayToScripts();
  }
  // The selected game's media load again, and the key that started the game counts as
  // released: its key-up reached the game, so the media zones would stay off until the
  // next key.
  SnapshotZone.PictureName.clear();
  BrowseEffectsEnabled = 1;
  KeyRepeatCount = 0;
  RestartMusic();
  // GameRunning must still be set here, since it limits the exit sound to a real return; it is
  // cleared just after.
  if (ListSoundEnabled && GameRunning) PlayWavSound("gameexit.wav");
  GameRunning = 0;
  LastInputTick = ombrix::win::GetTickCount();

  if (DisplayEngine.SurfacesReady && !ExclusiveDisplay && !StartupShowing) {
    if (DisplayEngine.BackSurface) DisplayEngine.BackSurface->Restore();
    if (DisplayEngine.PrimarySurface) DisplayEngine.PrimarySurface->Restore();
    DisplayEngine.ReleaseFlipSurfaces();
    DisplayEngine.RestoreSurfaces();
    // The favourites are put back after this load because RebuildListFromMemory copies UserNames
    // over GameNames.
    LoadConfigScriptAndListPosition();
    if (FavoritesShown) RebuildListFromMemory();
  }
  if (c.CREDITS == "YES" && !StartupShowing) ReadEmulatorHandoffFileIn(EmulatorRunFolder());
  GameRunning = 0;

  if (c.AUTOROTATE == "YES") {
    // LoadVerticalList stores its names in upper case, so "pacman" has to be looked up as
    // "PACMAN". Index 0 is a match too; a game not in the list gets orientation 1.
    const std::string upper = ombrix::ToUpper1252(LastGameName);
    c.LAYOUTORIENTATION = GameListStore.VerticalGames.Find(upper) >= 0 ? c.AUTOROTATEORIENTATION : 1;
  }
  if (c.GPWIZENABLED == "YES") {
    AddDeviceLogLine("#CHECK POINT 1");
    AddDeviceLogLine("Time Stamp:" + std::to_string(ombrix::win::GetTickCount()));
    GameRunning = 0;
    for (int32_t board = 7; board <= 10; ++board) RunGpWizModeTool(board, c.GPWIZFRONTENDMODE);
    GameRunning = 0;
  }
  ApplyLedBoardMode();
  if (!ListEmpty)
    for (int slot = 0; slot < kPluginSlotCount; ++slot)
      if (PluginSlots[static_cast<size_t>(slot)].Loaded) UpdatePluginGameVariables(slot);
  // The event follows the variable updates, so a plugin that handles it finds the selected game's
  // values already refreshed.
  FirePluginBackToOmbrix();

  ombrix::fs::SetCurrentFolder(FrontEndDirectory);
  DebugPrint(FrontEndDirectory);
  if (FavoritesShown) RebuildListFromMemory();
  const std::string current = ombrix::fs::GetCurrentFolder();
  DebugPrint(current);
  AddRunLogLine("CurrDirBack:" + current);
}

}  // namespace

void ReturnFromGame(int32_t active) {
  ombrix::fs::SetCurrentFolder(FrontEndDirectory);
  KeyInputEnabled = 1;
  // Starting from GameRunning 0, a call with 0 plays no LED event and sets the flag. The next call
  // with 1 then sees wasRunning true, runs the after-run steps and plays event 3.
  const bool wasRunning = GameRunning != 0;
  if (active) {
    Reactivate(wasRunning);
  } else {
    Deactivate();
  }
  FrontEndActive = active;
  if (wasRunning) PlayLedEvent(3);
}
