// ActivateConfiguration: the switch to a screen configuration file.
#include "frontend/lists/configuration_activation.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/config/layout_file.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/user_list.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"
#include "platform/video/picture_prefetch.h"
#include "platform/video/text.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

uint32_t ActivationTick = 0;
uint8_t CloneListLoaded = 0;
int32_t ActivationCount = 0;

std::array<uint8_t, kFixedZoneCount> FixedZoneShown{};
uint8_t ListSoundEnabled = 0;
uint8_t ApplyTransparency = 0;
uint32_t PreviewStartTick = 0;
std::string LoadingScreenName;
uint8_t FavoritesShown = 0;
int32_t PictureListPageSize = 0, TextListPageSize = 0;

namespace {

// Position of `part` in `text` when it is found after the first character.
bool ContainsAfterFirst(const std::string& text, std::string_view part) {
  const size_t at = text.find(part);
  return at != std::string::npos && at > 0;
}

// Deletes TEMPLATEDIR + `png` when it and TEMPLATEDIR + `omb` both exist.
void DeleteConvertedPicture(const std::string& folder, const char* png, const char* omb) {
  const std::string picture = folder + png;
  if (ombrix::fs::FileExists(picture) && ombrix::fs::FileExists(folder + omb))
    std::remove(ombrix::fs::ResolvePath(picture).c_str());
}

// The plug-ins of CurrentConfigName, each slot's engine created again.
void RecreatePluginEngines() {
  ScanPlugins();
  for (int slot = 0; slot < kPluginSlotCount; ++slot) {
    ReleasePluginScriptEngine(slot);
    CreatePluginScriptEngine(slot);
    auto& s = PluginSlots[static_cast<size_t>(slot)];
    if (!s.Loaded) continue;
    HandFrontEndDataTo(s.Object);
    // The title dictionary reaches the scripts through the global table.
  }
}

// What a failed switch restores so that the previous screen stays usable: a record read
// half-way would otherwise be what the list rebuild and every later frame use.
struct PreviousScreen {
  bool valid = false;
  FrontEndConfigRecord record{"Ombrix.cfg"};
  std::string currentConfigName;
  uint8_t pnpSelectorActive = 0;
  std::vector<std::string> history;
  std::array<uint8_t, kFixedZoneCount> fixedZones{};
  uint8_t listSound = 0;
  uint8_t layoutHasSubfolders = 0;
  bool clonesSaved = false;
  KeyValueTable clones;
  uint8_t clonesLoaded = 0;
};

int FailSwitch(PreviousScreen& previous) {
  if (!previous.valid) return 0;
  DebugPrint("Activation failed, previous screen kept: " + previous.currentConfigName);
  FrontEndConfig = previous.record;
  CurrentConfigName = previous.currentConfigName;
  PnpSelectorActive = previous.pnpSelectorActive;
  ConfigHistory = std::move(previous.history);
  FixedZoneShown = previous.fixedZones;
  ListSoundEnabled = previous.listSound;
  SoundsEnabled = previous.listSound;
  LayoutHasSubfolders = previous.layoutHasSubfolders;
  if (previous.clonesSaved) CloneMap = std::move(previous.clones);
  CloneListLoaded = previous.clonesLoaded;
  RecreatePluginEngines();
  if (FrontEndConfig.LayoutLoaded) ResolveLayoutPictures();
  return 0;
}

// The zones, layers and info text of an older-syntax layout.
void SetOldLayoutZones(const FrontEndConfigRecord& c) {
  const std::string* visible[kFixedZoneCount] = {
      &c.BACKGROUND_VISIBLE, &c.SNAP_VISIBLE,    &c.MARQUEE_VISIBLE, &c.LIST_VISIBLE,
      &c.LISTTXT_VISIBLE,    &c.INFO_VISIBLE,    &c.CUSTOM0_VISIBLE, &c.CUSTOM1_VISIBLE,
      &c.CUSTOM2_VISIBLE,    &c.CUSTOM3_VISIBLE, &c.CUSTOM4_VISIBLE};
  for (int i = 0; i < kFixedZoneCount; ++i) FixedZoneShown[i] = *visible[i] == "YES" ? 1 : 0;
  OldLayoutZones& z = OldLayoutZoneState;
  OldZone* zones[kFixedZoneCount] = {&z.Background, &z.Snap,    &z.Marquee, &z.PictureList,
                                     &z.TextList,   &z.Info,    &z.Custom0, &z.Custom1,
                                     &z.Custom2,    &z.Custom3, &z.Custom4};
  const int32_t layers[kFixedZoneCount] = {
      c.LAYOUT_LAYER,  c.SNAP_LAYER,    c.MARQUEE_LAYER, c.LIST_LAYER,
      c.LISTTXT_LAYER, c.INFO_LAYER,    c.CUSTOM0_LAYER, c.CUSTOM1_LAYER,
      c.CUSTOM2_LAYER, c.CUSTOM3_LAYER, c.CUSTOM4_LAYER};
  for (int i = 0; i < kFixedZoneCount; ++i) {
    zones[i]->Shown = FixedZoneShown[static_cast<size_t>(i)];
    zones[i]->Layer = layers[i];
  }
  InfoTextRect = {c.INFO_LEFT, c.INFO_TOP, c.INFO_LEFT + c.INFO_WIDTH, c.INFO_TOP + c.INFO_HEIGHT};
  const int32_t angle = c.ORIENTATION == 2 ? -900 : c.ORIENTATION == 3 ? 900 : 0;
  InfoTextAngle[0] = InfoTextAngle[1] = angle;
}

// The display created again at the configuration's resolution.
void RecreateDisplay(const FrontEndConfigRecord& c) {
  auto& d = DisplayEngine;
  d.ReleaseSurfaces();
  d.SetPresentSize(c.LayoutWidth, c.LayoutHeight);
  DebugPrint("ACTIVATE INIT****1***");
  for (int attempt = 0; attempt < kActivationDisplayAttempts; ++attempt) {
    d.InitDirectDraw(c.RESOLUTIONX, c.RESOLUTIONY, 16, 12, 10000, 10000, 12, 0);
    if (d.SurfacesReady) return;
    DebugPrint("Init Fail Retrying");
    ombrix::win::Sleep(kActivationDisplayPauseMs);
  }
  // No display: frames draw nothing until a later switch or return brings it back.
  DebugPrint("Init Fail: no display");
}

}  // namespace

int ActivateConfiguration(std::string name) {
  auto& c = FrontEndConfig;
  DebugPrint("ActivateConfiguration " + name);

  // Parental password, never for the screen already current.
  if (!GoBackInProgress && !TestScreenMode && ombrix::fs::FileExists(name + ".access") &&
      CurrentConfigName != name) {
    if (!AskParentalPassword(c.ReadLastLine(name + ".access"))) {
      if (!ConfigHistory.empty()) ConfigHistory.pop_back();
      return 0;
    }
    ShowPleaseWait();
    DisplayEngine.PresentFrame();
  }

  // Command entry: runs its RUN command with its window shown, nothing else changes.
  if (ContainsAfterFirst(name, "$run$_")) {
    const std::string command = c.ReadRunValue(name);
    const std::string hidden = c.HIDEEMULATORRUN;
    c.HIDEEMULATORRUN = "NO";
    RunCommand(command);
    c.HIDEEMULATORRUN = hidden;
    if (!ConfigHistory.empty()) ConfigHistory.pop_back();
    CommandEntryRun = 1;
    return 1;
  }

  PreviousScreen previous;
  if (!ActiveConfigName.empty()) {
    previous.valid = true;
    previous.record = c;
    previous.currentConfigName = CurrentConfigName;
    previous.pnpSelectorActive = PnpSelectorActive;
    previous.history = ConfigHistory;
    previous.fixedZones = FixedZoneShown;
    previous.listSound = ListSoundEnabled;
    previous.layoutHasSubfolders = LayoutHasSubfolders;
    previous.clonesLoaded = CloneListLoaded;
  }

  // The new configuration's plug-ins.
  CurrentConfigName = name;
  ListEmpty = 0;
  RecreatePluginEngines();

  // Click zones emptied; pictures converted in the previous layout folder removed.
  ClearClickZones();
  if (PicturesConverted) {
    DeleteConvertedPicture(c.TEMPLATEDIR, "Layout.png", "Layout.omb");
    DeleteConvertedPicture(c.TEMPLATEDIR, "MissingCustom2.png", "MissingCustom2.omb");
  }

  OutputDebugString(" Load:");
  OutputDebugString(name);

  // Plug'n'play: an entry of the selection screen names a module.
  if (PnpSelectorActive) {
    const size_t dot = name.rfind('.');
    name = (dot == std::string::npos ? name : name.substr(0, dot)) + ".pnp";
    c.ReadConfigSelector(name);
    name = c.SelectorConfigName;
    if (!ConfigHistory.empty()) ConfigHistory.back() = name;
    PnpSelectorActive = 0;
  }
  if (ContainsAfterFirst(name, "plugnplay.cfg")) {
    c.SelectorConfigName = "plugnplay\\plugnplay.cfg";
    PnpSelectorActive = 1;
  }

  // A layout music stops unless the global music plays.
  if (c.GlobalMusicPlaying == "NO" && MusicWindowExists()) {
    if (IsMusicPlaying()) CloseMusicWindow();
    c.GlobalMusicPlaying = "NO";
    c.ScreenMusicPlaying = "NO";
  }

  // The record read again.
  FixedZoneShown.fill(0);
  ListSoundEnabled = 0;
  SoundsEnabled = 0;
  c.ResetDefaults();
  c.FileName = name;
  if (!c.ReadConfigFile()) return FailSwitch(previous);
  // The screen's texts need fonts: the font configuration is read meanwhile.
  ombrix::video::PrepareFonts();

  LayoutHasSubfolders = 0;
  for (const auto& found : ombrix::fs::FindFiles(c.TEMPLATEDIR + "*.*")) {
    if (found.isDirectory) {
      LayoutHasSubfolders = 1;
      break;
    }
  }

  // LED-Wiz and GP-Wiz49 boards.
  if (c.LEDWIZENABLED == "YES") {
    ombrix::devices::InitLedWizards();
    if (c.LEDWIZEVENT5 == "YES") {
      LoadLedAnimation(c.LEDWIZEVENT5SCRIPT);
    } else {
      ApplyLedBoardMode();
    }
    ResetKeyCount();
  }
  if (c.GPWIZENABLED == "YES") {
    AddDeviceLogLine("#CHECK POINT 6");
    for (int32_t board = 7; board <= 10; ++board) RunGpWizModeTool(board, c.GPWIZFRONTENDMODE);
  }

  // Global overlay.
  if (PlugAndPlayStart) {
    if (ombrix::fs::FileExists("plugnplay\\global.cfg")) c.ReadGlobalConfigFile("plugnplay\\global.cfg");
  } else if (c.GLOBAL == "YES" && ombrix::fs::FileExists(c.GLOBALFILE)) {
    c.ReadGlobalConfigFile(c.GLOBALFILE);
  }

  ApplyTransparency = c.APPLYTRANSPARENCY != "NO" ? 1 : 0;
  if (c.SHOWMOUSECURSOR == "YES" && !CursorShown) {
    DisplayEngine.ShowCursor(true);
    CursorShown = 1;
  } else if (c.SHOWMOUSECURSOR != "YES" && CursorShown) {
    DisplayEngine.ShowCursor(false);
    CursorShown = 0;
  }
  DisplayEngine.SetCrossCursor();
  if (c.FORCEEXCLUSIF == "NO") c.EXCLUSIFMODE = "NO";

  // Layout.
  if (PreviewMode) {
    PreviewStartTick = ombrix::win::GetTickCount();
    ActivationTick = PreviewStartTick;  // the preview capture counts from here
    const size_t slash = PreviewLayoutPath.find_last_of("\\/");
    c.TEMPLATEDIR = slash == std::string::npos ? std::string() : PreviewLayoutPath.substr(0, slash + 1);
    if (!ReadLayoutFile(c, PreviewLayoutPath)) return FailSwitch(previous);
    c.LAYOUTORIENTATION = PreviewOrientation;
  } else if (!ReadLayoutFile(c, c.TEMPLATEDIR + "\\Layout.cfg")) {
    return FailSwitch(previous);
  }
  CloseLayoutVideos();

  // Clone table (kept as it was when the file is missing).
  CloneListLoaded = 0;
  if (ombrix::fs::FileExists(c.METADATADIR + "clonelist.txt")) {
    if (previous.valid) {
      previous.clones = std::move(CloneMap);
      previous.clonesSaved = true;
      CloneMap = KeyValueTable{};
    }
    CloneMap.LoadByName(c.METADATADIR + "clonelist.txt");
    CloneListLoaded = 1;
  }

  // Layout pictures and zones.
  if (c.LayoutLoaded) {
    FixedZoneShown.fill(1);
    ResolveLayoutPictures();
    // Decoded while the display and the lists are set up; the zones' set-up takes them.
    ombrix::video::PrefetchPictures(LayoutPictureFiles());
  } else {
    if (!CheckConfigFiles()) return FailSwitch(previous);
    SetOldLayoutZones(c);
  }

  // Page sizes and tables.
  if (c.PAGEJUMP > 0) {
    PictureListPageSize = TextListPageSize = c.PAGEJUMP;
  } else {
    PictureListPageSize = c.LIST_NBITEMS;
    TextListPageSize = c.LISTTXT_NBITEMS;
  }
  if (ombrix::fs::FileExists(name + ".layoutmap")) LayoutMap.LoadByName(name + ".layoutmap");
  // Parsed while the display and the lists are set up; its first use waits for it.
  TitleDictionary.LoadByNameMeanwhile(!c.DICTIONNARY.empty() ? c.DICTIONNARY : c.METADATADIR + "fulllist.txt");

  // The screen is now the active one.
  ActiveConfigName = name;
  ActiveScreenFile = name;
  CurrentScreenFile = name;
  FrontEndActive = 1;
  if (!PreviewMode) ActivationTick = ombrix::win::GetTickCount();
  if (c.LayoutLoaded) {
    PictureListActive = 1;
    TextListActive = 1;
  } else {
    PictureListActive = FixedZoneShown[kFixedPictureList];
    TextListActive = FixedZoneShown[kFixedTextList];
  }

  if (c.SCREENSAVER == "YES") LoadSaverPictures();
  ListSoundEnabled = c.SOUNDENABLED == "YES" ? 1 : 0;
  SoundsEnabled = ListSoundEnabled;  // the flag the wave cues read
  if (c.USETRANSFILE == "YES") RomNameMap.LoadByName(c.TRANSFILE);

  // Display and video players.
  if (!DisplayEngine.UseFlipChain) RecreateDisplay(c);
  DisplayEngine.MirrorScreen = c.MIRRORSCREEN == "YES";
  const bool videoSound = c.VIDEOSOUND == "YES";
  SnapshotVideoPlayer.SetAudio(videoSound);
  Custom1VideoPlayer.SetAudio(videoSound);
  Custom2VideoPlayer.SetAudio(videoSound);

  // Load-configuration command, HQ video periods, plug-in variables.
  if (c.USELOADCONFIGCOMMAND == "YES") RunLoadConfigCommand(name);
  if (c.USEHQVIDEO == "YES") SnapshotVideoPlayer.TimerPeriod = c.HQVIDEOSPEED;
  if (c.USEHQVIDEO1 == "YES") Custom1VideoPlayer.TimerPeriod = c.HQVIDEOSPEED1;
  if (c.USEHQVIDEO2 == "YES") Custom2VideoPlayer.TimerPeriod = c.HQVIDEOSPEED2;
  const size_t slash = CurrentConfigName.find_last_of("\\/");
  const std::string bareName =
      slash == std::string::npos ? CurrentConfigName : CurrentConfigName.substr(slash + 1);
  for (auto& slot : PluginSlots) {
    if (!slot.Loaded) continue;
    slot.Object.CONFIGTITLE = c.CONFIGNAME;
    slot.Object.CONFIGFILENAME = CurrentConfigName;
    slot.Object.CONFIGNAME = bareName;
    if (slot.Object.CONFIGTITLE.empty()) slot.Object.CONFIGTITLE = slot.Object.CONFIGNAME;
  }

  // The configuration's own music.
  if (c.MUSICENABLED == "YES" && c.GlobalMusicPlaying == "NO" &&
      ombrix::fs::FileExists(name + ".mp3")) {
    if (IsMusicPlaying()) CloseMusicWindow();
    PlayMusicFile(name + ".mp3");
    if (c.LOOPMP3 == "YES" || c.LOOPMP3 == "yes") {
      SetMusicRepeatOn();
    } else {
      SetMusicRepeatOff();
    }
    c.ScreenMusicPlaying = "YES";
  }

  FirePluginLoadConfig();
  LoadingScreenName = c.LOADINGSCREEN;
  LoadListPosition();
  PlayWavSound("intro.wav");
  if (c.STARTONFAVORITE == "YES") FavoritesShown = 1;
  return 1;
}
