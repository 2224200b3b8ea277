// RUNGAME on every kind of screen, runs by name, the favourites and the play queue.
#include "frontend/app/run_actions.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/list_navigation.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/video_window.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/reload_config_with_overlay.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_launch.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

// Carries out run, add and remove on the current item, according to the kind of screen.
// RunGameAction enters a child screen from a selection screen, starts a song or video on a play
// screen, and otherwise launches a game through GameListRun; a command stored for the entry
// replaces the usual launch or screen change. AddToList and RemoveFromList work on the jukebox
// queue and CreditCount on play screens, and on the favourites and their file elsewhere.
void PresentPleaseWait() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  ShowPleaseWait();
  d.SetPresentSurface(d.BackSurface, c.RESOLUTIONX, c.RESOLUTIONY);
  RedrawBackdrop();
}

namespace {

bool IsPlayScreen() {
  const auto& c = FrontEndConfig;
  return c.JUKEBOX == "YES" || c.VIDEO == "YES";
}

void CloseMediaWindows() {
  if (IsMusicPlaying()) CloseMusicWindow();
  if (VideoWindowExists() && VideoWindowPlaying()) {
    StopVideoWindow();
    CloseVideoWindow();
  }
}

// The game's credit file, else "DEFAULT.$$$".
void ReadGameCredits(const std::string& name) {
  auto& c = FrontEndConfig;
  if (c.CREDITS != "YES") return;
  // An answer of 0 for the game's own file leads to the shared default.
  if (c.ReadCreditSettings(c.CREDITSDIR + name + ".$$$") == 0)
    c.ReadCreditSettings(c.CREDITSDIR + "DEFAULT.$$$");
}

void PlayScreenStart(const std::string& key) {
  auto& c = FrontEndConfig;
  // Queued songs go before the selected one: the current media is closed and PlayQueuePlaying set,
  // but no file is opened here.
  if (GameListStore.JukeboxQueue.Count() > 0) {
    PlayQueuePlaying = 1;
    CloseMediaWindows();
    return;
  }
  CloseMediaWindows();
  const std::string file = c.ROMDIR + ItemBaseName(key) + "." + c.ROMEXTENSION;
  DebugPrint(file);
  DisplayEngine.DrawTextOnSurface(10, 10, file, 10, 10, 0xFFFFFF);
  if (c.JUKEBOX == "YES")
    PlayMusicFile(file);
  else
    PlayVideoFile(file);
}

void GameListRun() {
  auto& c = FrontEndConfig;
  if (IsPlaceholderGame(CurrentItemBase())) return;  // an empty list: nothing to run
  PlayWavSound("gamelaunch.wav");
  // Kept so that the folder in force before the item's configuration was loaded can be put back
  // after the reload at the end.
  const std::string templateDir = c.TEMPLATEDIR;
  LoadSelectedItemConfig();
  const std::string name = CurrentItemBase();
  const std::string command = c.LookupExtraKey(name);
  ReadGameCredits(name);
  // Saved before the launch, so the list position is on disk however the game ends.
  SaveListPos(ActiveScreenFile + ".mem");
  if (c.LOADINGSCREENDELAY > 0) {
    LaunchTick = ombrix::win::GetTickCount();
    ShowLoadingScreen();
    RedrawBackdrop();
    ombrix::win::Sleep(static_cast<uint32_t>(c.LOADINGSCREENDELAY));
  }
  if (command == "NOT_FOUND") {
    RunGame(name);
  } else {
    // The LED file is loaded here for the command path, which does not go through RunGame.
    if (c.LEDWIZMODEJEU == 7) LoadGameLedFile(name);
    RunCommand(command);
  }
  // The loading screen took the keys; with nothing running (a start that failed or was
  // given up, a pre-run command only) no return from a game will give them back.
  if (!GameRunning) KeyInputEnabled = 1;
  ReloadConfigWithOverlay();
  c.TEMPLATEDIR = templateDir;
}

void SelectionScreenEnter(const std::string& key) {
  auto& c = FrontEndConfig;
  SaveListPos(ActiveScreenFile + ".mem");
  const std::string base = ItemBaseName(key);
  const std::string command = c.LookupExtraKey(base);
  // An entry with a command runs it and stays on this screen, so the history does not grow.
  if (command != "NOT_FOUND") {
    RunCommand(command);
    return;
  }
  // With ROMDIR "lists\" and the base name "Arcade" the child screen is "lists\Arcade.cfg".
  const std::string child = c.ROMDIR + base + ".cfg";
  ConfigHistory.push_back(child);
  PresentPleaseWait();
  ActivateConfiguration(child);
  LoadConfigScriptAndListPosition();
  // Tested after the activation on purpose: the LED mode and the current item are now those of the
  // child screen.
  if (FrontEndConfig.LEDWIZMODESELECT == 7) LoadGameLedFile(CurrentItemBase());
}

// The extension of the current item: the key after its last "." (empty without one).
std::string KeyExtension(const std::string& key) {
  // "Song.v1.mp3" gives "mp3", and a key ending in a dot gives an empty extension.
  const size_t dot = key.rfind('.');
  return dot == std::string::npos ? std::string() : key.substr(dot + 1);
}

}  // namespace

void RunGameAction() {
  if (!KeyInputEnabled || PreviewMode) return;
  GoBackInProgress = 0;  // the screen entered next asks its parental password
  // With the filter dialog open the run key confirms the filter, and no entry is started.
  if (FilterDialogOpen) {
    ApplyFilter();
    return;
  }
  CloseZoneVideos();
  const std::string key = CurrentItemName();
  // Every value but "NO", an empty one included, counts as a selection screen.
  if (FrontEndConfig.ISSELECTIONSCREEN != "NO") {
    SelectionScreenEnter(key);
    return;
  }
  SaveListPos(ActiveScreenFile + ".mem");
  if (IsPlayScreen())
    PlayScreenStart(key);
  else
    GameListRun();
}

// Runs a game without the list around it: no position is saved, no loading screen is shown and no
// item configuration is loaded.
void RunGameByName(std::string gameName) {
  const std::string command = FrontEndConfig.LookupExtraKey(gameName);
  ReadGameCredits(gameName);
  if (command == "NOT_FOUND")
    RunGame(gameName);
  else
    RunCommand(command);
}

void AddToList() {
  auto& c = FrontEndConfig;
  if (FilterDialogOpen) {
    FilterDialogKey();
    return;
  }
  const std::string key = CurrentItemName();
  const std::string base = ItemBaseName(key);
  std::string extension = KeyExtension(key);
  if (c.MULTIEXTENSION == "YES") {
    // With several extensions in use, the one stored at the name's index in GameExtensions
    // replaces the one cut from the key. A name not found keeps the latter.
    const int32_t index = GameListStore.GameNames.Find(base);
    if (index >= 0) extension = GameListStore.GameExtensions.Get(index);
  }
  if (IsPlayScreen()) {
    // A negative count is no credit either: only a positive count pays for a song.
    if (c.CREDITS == "YES" && CreditCount <= 0) return;
    StringArray& queue = GameListStore.JukeboxQueue;
    // The count is compared before and after, so a credit is taken only when the queue really
    // grew.
    const int32_t before = queue.Count();
    queue.Add(key);
    if (queue.Count() > before && c.CREDITS == "YES") --CreditCount;
    return;
  }
  if (c.USEUSERLIST != "YES" || FavoritesShown) return;
  // A game already among the favourites is not added again.
  if (GameListStore.UserNames.Find(base) >= 0) return;
  // Name and extension are appended together, so the same index fits both lists; removal with
  // MULTIEXTENSION depends on it.
  GameListStore.UserNames.Add(base);
  GameListStore.UserExtensions.Add(extension);
  PlayWavSound("AddToList.wav");
  WriteRomFileList(UserListPath);
}

void RemoveFromList() {
  auto& c = FrontEndConfig;
  if (FilterDialogOpen) {
    RemoveLastInputChar();
    return;
  }
  const std::string key = CurrentItemName();
  const std::string base = ItemBaseName(key);
  const std::string extension = KeyExtension(key);
  if (IsPlayScreen()) {
    StringArray& queue = GameListStore.JukeboxQueue;
    // The queue stores whole keys, while the favourites below are searched by base name.
    const int32_t index = queue.Find(key);
    if (index < 0) return;
    queue.Delete(index);
    // Taking a song out of the queue gives back the credit that adding it cost.
    if (c.CREDITS == "YES") ++CreditCount;
    return;
  }
  if (c.USEUSERLIST != "YES" || !FavoritesShown) return;
  StringArray& names = GameListStore.UserNames;
  StringArray& extensions = GameListStore.UserExtensions;
  const int32_t index = names.Find(base);
  if (index < 0) return;
  const bool multi = c.MULTIEXTENSION == "YES";
  if (!multi) {
    names.Delete(index);
    // Without MULTIEXTENSION the extension is found by value, not by the name's index, and the
    // first equal entry goes.
    const int32_t e = extensions.Find(extension);
    if (e >= 0) extensions.Delete(e);
  } else {
    names.Delete(index);
    extensions.Delete(index);
  }
  PlayWavSound("RemoveFromList.wav");
  GameListStore.GameNames.Clear();
  if (multi) GameListStore.GameExtensions.Clear();
  const bool picture = PictureListActive != 0;
  // The selection returns to the top, because the old row could lie past the end of the shortened
  // list.
  MainListSelectRow(picture, 0);
  MainListSetFirstShown(picture, 0);
  // With the last favourite gone there is nothing left to show, so the game list is loaded again;
  // otherwise the shown list is refilled from the remaining favourites.
  if (names.empty()) {
    ReloadGameList();
  } else {
    for (const std::string& name : names) GameListStore.GameNames.Add(name);
    if (multi)
      for (const std::string& ext : extensions) GameListStore.GameExtensions.Add(ext);
    // Comes after the refill, so the display names match the new GameNames.
    BuildDisplayNames();
  }
  // Written in both cases, so an emptied favourites list reaches the file as well.
  WriteRomFileList(UserListPath);
}

void ApplySelectionLedAndReload() {
  ListMoveDirection = 1;
  if (FrontEndConfig.LEDWIZMODESELECT == 7) LoadGameLedFile(CurrentItemBase());
  ReloadList(CurrentItemName());
}
