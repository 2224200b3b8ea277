// LoadConfigScriptAndListPosition: the main script, the list position, the list and the
// music of a screen that was just activated.
#include "frontend/app/app_actions.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"

#include <cstdint>
#include <stdexcept>

namespace {


// The main-script text as it was prepared for the last screen.
std::string MainScriptText;

// Prepares the layout folder's main script; nothing without an "Ombrix.vbs" there.
void PrepareMainScript() {
  auto& c = FrontEndConfig;
  // Cleared before the file test, so a screen without a script does not keep the text of the
  // previous one.
  MainScriptText.clear();
  const std::string path = c.TEMPLATEDIR + "Ombrix.vbs";
  if (!ombrix::fs::FileExists(path)) return;
  // A failure in any step, plug-ins included, ends the preparation with a message, and the
  // activation goes on to build the list.
  try {
    CreateMainScriptEngine();
    if (MainScriptEngineReady) {
      HandFrontEndDataTo(MainScriptObject);
      MainScriptObject.SetSimilarList(&GameListStore.SimilarGames);
    }
    MainScriptText = c.ReadTextFile(path);
    PreprocessScript(MainScriptText);
    MainScriptObject.SetDisplayEngine(&DisplayEngine);
    for (auto& slot : PluginSlots) {
      // Only loaded plug-ins receive the front-end data; the other slots are passed over.
      if (!slot.Loaded) continue;
      HandFrontEndDataTo(slot.Object);
      slot.Object.SetDisplayEngine(&DisplayEngine);
      slot.Object.SetSimilarList(&GameListStore.SimilarGames);
    }
  } catch (...) {
    ombrix::win::ShowMessageBox("", "Error on scripting engine Initialization...");
  }
}

// The saved position, applied to the list in use before it is rebuilt.
int32_t ApplySavedPosition() {
  // Besides placing the list, this returns the saved orientation, which the caller needs for
  // AUTOROTATE. With a missing file the default position applies: row 0, offset 0, orientation 1.
  const auto& c = FrontEndConfig;
  ListPosition position;
  try {
    if (c.NOWRITE == "NO") {
      const std::string path = ActiveConfigName + ".mem";
      // Thrown so that a bad file and an exception from the read end in the same handler, which
      // logs and falls back to the defaults.
      if (ReadListPositionFile(path, position) == ListPositionRead::Invalid)
        throw std::runtime_error("position file");
    } else {
      position.Row = SavedListRow;
      position.Offset = SavedListOffset;
      // The orientation is not among the values kept in memory, so without files it is 1.
      position.Orientation = 1;
    }
  } catch (...) {
    DebugPrint("Problem with .mem file");
    position = ListPosition{};
  }
  const bool picture = FixedZoneShown[kFixedPictureList] != 0;
  const bool fixed = MainListFixedSelection(picture);
  if (!fixed) MainListSelectRow(picture, 0);
  // With 20 items, offset 12 and row 7 make 19 and fit; row 8 makes 20 and leaves the list on row
  // 0, unless the selection is fixed.
  if (static_cast<int64_t>(MainListCount(picture)) >
      static_cast<int64_t>(position.Row) + position.Offset) {
    if (!picture) {
      DebugPrintInt(position.Row);
      DebugPrintInt(position.Offset);
    }
    MainListSetFirstShown(picture, position.Offset);
    if (!fixed) MainListSelectRow(picture, position.Row);
  }
  return position.Orientation;
}

// The layout music, or the screen or global music started again.
void StartLayoutMusic() {
  auto& c = FrontEndConfig;
  const std::string layoutMusic = c.TEMPLATEDIR + "BkMusic.mp3";
  // Layout music plays only while neither screen nor global music is marked as playing. Otherwise
  // the marked one is started again, screen before global, and only if nothing is heard, so a
  // running track is not restarted.
  if (c.MUSICENABLED == "YES" && c.ScreenMusicPlaying == "NO" && c.GlobalMusicPlaying == "NO" &&
      ombrix::fs::FileExists(layoutMusic)) {
    if (IsMusicPlaying()) CloseMusicWindow();
    PlayMusicFile(layoutMusic);
    // Just these two spellings loop the track; "Yes" turns repeat off.
    if (c.LOOPMP3 == "YES" || c.LOOPMP3 == "yes") {
      SetMusicRepeatOn();
    } else {
      SetMusicRepeatOff();
    }
  } else if (c.ScreenMusicPlaying == "YES" && !IsMusicPlaying()) {
    PlayMusicFile(CurrentConfigName + ".mp3");
  } else if (c.GlobalMusicPlaying == "YES" && !IsMusicPlaying()) {
    PlayMusicFile(c.GLOBALFILE + ".mp3");
  }
}

}  // namespace

void LoadConfigScriptAndListPosition() {
  auto& c = FrontEndConfig;
  DebugPrint("LoadConfigScriptAndListPosition");
  DeleteMediaZoneSprites();
  PrepareMainScript();
  // Runs before the builders refill the list, so the fit test sees the items left from before. The
  // orientation is held in a local until the screen is built.
  const int32_t orientation = ApplySavedPosition();
  if (c.LayoutLoaded) {
    BuildGameListLayout(0);
  } else {
    BuildGameListFixed();
  }
  StartLayoutMusic();
  // Comes after the builders, so the script's OnInitConfig code runs with the list and widgets in
  // place.
  if (MainScriptEngineReady) {
    MainScriptObject.SetDisplayEngine(&DisplayEngine);
    RunMainScript(MainScriptSections.OnInitConfig);  // the prepared OnInitConfig text
  }
  // Assigned this late on purpose of order: BuildGameListLayout reads LAYOUTORIENTATION when
  // placing click zones, so moving it up would change which zones get a rectangle.
  if (c.AUTOROTATE == "YES") c.LAYOUTORIENTATION = orientation;
  // With an empty list GameNames may hold just the placeholder, so there is no game whose
  // variables the plug-ins could be given.
  if (!ListEmpty)
    for (int slot = 0; slot < kPluginSlotCount; ++slot)
      if (PluginSlots[static_cast<size_t>(slot)].Loaded) UpdatePluginGameVariables(slot);
}
