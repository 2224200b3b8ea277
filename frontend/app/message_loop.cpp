// The message loop, the window procedure, the Escape exit and the demo timer.
#include "frontend/app/message_loop.h"

#include "frontend/scripting/led_worker.h"

#include "common/win_text.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/greetings_and_shutdown.h"
#include "frontend/app/key_input.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/list_calls.h"
#include "frontend/app/main_tick.h"
#include "frontend/app/password_screens.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/game_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One thread runs everything here: RunMessageLoop dispatches waiting messages and gives IdlePass a
// turn once the queue is empty. IdlePass then waits, draws a frame, runs the screen saver or
// starts a demo game. Input and idle work meet in shared state: key and button handlers stamp
// LastInputTick, and IdlePass compares it with SCREENSAVERDELAY to enter or leave the saver.
// Escape and the time limit both end in EndFrontEnd, which posts WM_CLOSE back into the same
// queue.
uint32_t Now() { return ombrix::win::GetTickCount(); }

// The cast to int16_t keeps the sign: a word of 0xFFFF becomes -1, not 65535, so pointer positions
// left of or above the window's origin stay negative.
int32_t LowWord(LPARAM p) { return static_cast<int16_t>(p & 0xFFFF); }
int32_t HighWord(LPARAM p) { return static_cast<int16_t>((p >> 16) & 0xFFFF); }

// Applies `f` to the main script object (when its engine is ready) and every loaded plug-in's.
template <typename F>
void ForEachScriptObject(F f) {
  if (MainScriptEngineReady) f(MainScriptObject);
  for (auto& slot : PluginSlots)
    if (slot.Loaded) f(slot.Object);
}

// A game list entry drawn at random; empty when the list is empty.
std::string RandomGameName() {
  const auto& names = GameListStore.GameNames;
  // An empty list would leave no valid index to draw. With 5 names the draw below gives 0 to 4.
  if (names.empty()) return {};
  // RandomInRange(a, b) draws from a to b - 1.
  return names.Get(DisplayEngine.RandomInRange(0, names.Count()));
}

// One pass of the idle branch (no message waits).
void IdlePass() {
  auto& c = FrontEndConfig;
  if (FrontEndActive == 0) {
    DebugPrintFloat(static_cast<float>(GameRunning.load()));
    // A count above zero means a player has joined the demo, so its timer is killed before
    // DemoTimer can end the game.
    if (GetKey5Count() > 0 || GetKey6Count() > 0) KillTimer(DemoTimerId);
    if (IsEscapePressed() && c.ESCAPEKILLPROCESS == "YES") {
      TerminateGameProcess();
      DebugPrint("Process Terminated!!!!---------------------------");
      GameRunning = 0;
      AttractMode = 0;
    }
    // Blocks until a new message arrives, so the checks above run once per wake-up instead of in a
    // busy loop.
    WaitMessage();
    return;
  }
  if (c.SCREENSAVER != "YES") {
    ScreenSaverShown = 0;
    MainTick();
    return;
  }
  // Unsigned subtraction survives the tick counter's wrap: 0x10 - 0xFFFFFFF0 is 0x20, or 32 ms.
  if (Now() - LastInputTick > static_cast<uint32_t>(c.SCREENSAVERDELAY)) {
    AttractMode = 1;
    // This branch runs on every idle pass, so the flag limits the plug-in event and the LED change
    // to one per saver period.
    if (!ScreenSaverShown) {
      FirePluginScreenSaverStart();
      ApplyEventLedMode();
      ScreenSaverShown = 1;
    }
    if (c.AUTORUN != "YES") {
      ScreenSaverStep();
      return;
    }
    if (c.JUKEBOX == "YES") {
      // A new song is drawn only after the last one has ended; otherwise each idle pass would
      // replace it.
      if (!IsMusicPlaying()) {
        const std::string name = RandomGameName();
        if (!name.empty()) PlayMusicFile(c.ROMDIR + name + "." + c.ROMEXTENSION);
      }
      if (c.SCREENSAVERMUSIC != "NO") {
        // Without saver music the text moves to a new height at most once in 5 seconds; passes in
        // between draw nothing.
        ScreenSaverStep();
      } else if (Now() - SaverStepTick > 5000) {
        const uint32_t a = Now() % 255, b = Now() % 255, cc = Now() % 255;
        DisplayEngine.ClearBackSurface(a * 65536 + b * 256 + cc);
        // A resolution of 0 or less becomes 1, because the remainder below must not divide by
        // zero.
        const uint32_t height = static_cast<uint32_t>(c.RESOLUTIONY > 0 ? c.RESOLUTIONY : 1);
        const int32_t y = static_cast<int32_t>(Now() % height);
        const int32_t size = static_cast<int32_t>(Now() % 40);
        DisplayEngine.DrawTextOnSurface(10, y, "Ombrix Front End!", size, size, 0xFFFFFF);
        DisplayEngine.SetPresentSurface(DisplayEngine.BackSurface, c.LayoutWidth, c.LayoutHeight);
        DisplayEngine.PresentFrame();
        SaverStepTick = Now();
      }
      return;
    }
    // A game already running keeps a second demo from being started over it.
    if (GameRunning) return;
    // Entries of a selection screen lead to other screens, so pictures from SNAPDIR are shown
    // instead of running one as a demo.
    if (c.ISSELECTIONSCREEN == "YES") {
      c.SCREENSAVERSNAP = "YES";
      c.SCREENSAVERDIR = c.SNAPDIR;
      ScreenSaverStep();
      return;
    }
    const std::string name = RandomGameName();
    if (name.empty()) return;  // nothing to run as a demo
    // Must come before the run: DemoTimer and the inactive branch above take counts other than
    // zero as a player's key press, so old presses would keep the demo from being ended.
    ResetKeyCount();
    if (c.LEDWIZENABLED == "YES" && c.LEDWIZMODESCREENSAVER == 7) LoadGameLedFile(name);
    RunGame(name);
    return;
  }
  // Reached once input has made LastInputTick recent again. The flag is cleared at the end, so the
  // stop event and LED change happen once, before the next normal frame.
  if (ScreenSaverShown) {
    FirePluginScreenSaverStop();
    // Input ends the screen saver's light show, so the list's LED mode can come back.
    StopRunningLedWorker();
    AddRunLogLine("LEDWIZ_BACK_FROM_SCREEN_SAVER:");
    if (c.LEDWIZMODESELECT == 7) {
      LoadGameLedFile(LastGameName);
    } else {
      AddRunLogLine("MODE SELECT");
      ApplyLedBoardMode();
    }
    ScreenSaverShown = 0;
  }
  MainTick();
}

// The configuration list over the ".cfg" (kind 1) or ".dat" (kind 2) entries.
void OpenConfigList(int32_t kind) {
  auto& c = FrontEndConfig;
  auto& list = ConfigSelectionList;
  const int32_t w = c.LayoutWidth, h = c.LayoutHeight;
  list.SetDrawMode(c.ORIENTATION);
  list.Configure(&DisplayEngine, w / 4, h / 4, w / 2, h / 2, 10, 4, 1, 4);
  // The same list object serves both kinds, so entries from an earlier opening have to go first.
  list.Items.RemoveAll();
  list.SetSelectionSprite("systemLayout\\ConfListSelection.png", c.TRANSPARENT_COLOR);
  list.SetBackground("systemLayout\\ConfListBkGround.png", c.TRANSPARENT_COLOR);
  list.SetAlpha(200, 150);
  list.SetFontFace("Courier");
  list.SetTextColour(0xFF0000);
  list.FirstShown = 0;
  list.SetSelectedRow(0);
  const StringArray& names = kind == 1 ? GameListStore.ConfigFileNames : GameListStore.DatFileNames;
  const std::string extension = kind == 1 ? ".cfg" : ".dat";
  for (const std::string& name : names) {
    // The scans keep the names without extension; an entry that still has it loses it, and
    // a name with a dot of its own ("Games.LIST") stays whole.
    const bool hasExtension =
        name.size() > 4 && ombrix::EqualsNoCase(std::string_view(name).substr(name.size() - 4), extension);
    const std::string shown = hasExtension ? name.substr(0, name.size() - 4) : name;
    // Both forms are handed over: an entry "Games.CFG" of kind 1 gives "Games.cfg" and "Games",
    // while "Games.LIST" gives "Games.LIST.cfg" and "Games.LIST".
    list.AddItem(shown + extension, shown);
  }
  ConfigListKind = kind;
  ConfigSelectionOpen = 1;
}

// The current item's name cut at its last ".".
std::string CurrentItemBaseName() {
  // "Song.v1.mp3" gives "Song.v1"; a name without a dot comes back whole.
  const std::string name = CurrentItemName();
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Escape peels off one layer per press: the filter dialog, then the password question, then a
// playing video, and the program itself last. Each branch returns, so the order of the tests
// decides what a press closes.
void EscapePath(const std::string& listPositionPath) {
  auto& c = FrontEndConfig;
  if (FilterDialogOpen) {
    FilterDialogOpen = 0;
    return;
  }
  if (c.PASSWORDENABLED == "YES" && !PreviewMode) {
    // After a correct entry PasswordEntryStep calls EndFrontEnd itself, so a further Escape has
    // nothing to do here.
    if (!ExitPasswordAccepted) {
      ExitPasswordEntry = "XXXXXX";
      PasswordScreenOpen = 1;
      ombrix::win::Sleep(1000);
      SaveListPos(listPositionPath);
      if (PicturesConverted) DeleteConvertedLayoutPictures();
    }
    return;
  }
  if (VideoWindowExists() && VideoWindowPlaying()) {
    StopVideoWindow();
    CloseVideoWindow();
    return;
  }
  EndFrontEnd(listPositionPath);
}

// Handles a key in stages, and a stage that returns hides the key from the later ones: shared
// input state first, then plug-ins, the routed lists, normal list movement and last the keys with
// a slot of their own.
void KeyDownMessage(uint32_t vk, const std::string& listPositionPath) {
  auto& c = FrontEndConfig;
  if (!KeyInputEnabled) return;
  // Counts key-downs since the last key-up, so 2 or more means a held key. From the second on,
  // TURBOBROWSE decides whether browse effects stay on.
  ++KeyRepeatCount;
  if (LayoutHasSubfolders)
    BrowseEffectsEnabled = 0;
  else if (KeyRepeatCount > 1)
    BrowseEffectsEnabled = c.TURBOBROWSE == "YES" ? 0 : 1;
  LastInputTick = Now();
  // LastKey is set before the plug-in event fires, so a handler already finds the current key
  // there.
  ForEachScriptObject([vk](CScriptObject& o) { o.LastKey = static_cast<uint16_t>(vk); });
  // A plug-in call that answers true consumes the key; even Escape goes no further then.
  if (FirePluginKeyPressed()) return;
  if (ConfigRoutingActive) {
    OpenSelectedEntry(vk);
    return;
  }
  if (SubListRoutingActive) {
    NavigateList(vk);
    return;
  }
  // An open video, password screen or list blocks movement in the game list, but the slot keys
  // below are still tested. Escape needs that to close a video.
  if (!(VideoWindowExists() && VideoWindowPlaying()) && !PasswordScreenOpen && !ConfigSelectionOpen &&
      !SubListOpen) {
    KeyDown(vk);
    MainTick();
  }
  const int32_t key = static_cast<int32_t>(vk);
  if (key == KeyCodeTable[kSlotPlayer2Bt1]) {
    if (c.SELECTCONFENABLED == "YES" && !GameListStore.ConfigFileNames.empty()) OpenConfigList(1);
  } else if (key == KeyCodeTable[kSlotPlayer2Bt3]) {
    if (!GameListStore.DatFileNames.empty()) OpenConfigList(2);
  } else if (key == KeyCodeTable[kSlotFilterKey]) {
    FilterDialogOpen = 1;
  } else if (key == KeyCodeTable[kSlotCustomKey1]) {
    if (c.USECUSTOM1COMMAND == "YES") RunCustom1Command(CurrentItemBaseName());
  } else if (key == KeyCodeTable[kSlotCustomKey2]) {
    if (c.USECUSTOM2COMMAND == "YES") RunCustom2Command(CurrentItemBaseName());
  } else if (key == KeyCodeTable[kSlotCustomKey3]) {
    if (c.USECUSTOM3COMMAND == "YES") RunCustom3Command(CurrentItemBaseName());
  } else if (key == KeyCodeTable[kSlotPlayer1Bt3]) {
    // One key with two roles: in the filter dialog it reloads the game list, elsewhere it switches
    // between favourites and the full list. It enters the favourites only when there are some.
    if (FilterDialogOpen) {
      ReloadGameList();
    } else if (c.USEUSERLIST == "YES") {
      if (!FavoritesShown && !GameListStore.UserNames.empty())
        RebuildListFromMemory();
      else if (FavoritesShown)
        ReloadGameList();
    }
  } else if (key == KeyCodeTable[kSlotPlayer2Bt2]) {
    if (c.COCKTAIL == "NO")
      ToggleMusicPause();
    else
      DisplayEngine.RotateScreen = !DisplayEngine.RotateScreen;
  } else if (key == KeyCodeTable[kSlotEscape]) {
    EscapePath(listPositionPath);
  }
}

// Runs for the release of any key. A transition of 1 becomes 3 and 2 becomes 4, and the reload for
// the current item happens here, so a long hold costs this reload once, not once per repeat.
void KeyUpMessage() {
  if (!KeyInputEnabled) return;
  BrowseEffectsEnabled = 1;
  KeyRepeatCount = 0;
  if (ItemTransition == 1) ItemTransition = 3;
  else if (ItemTransition == 2) ItemTransition = 4;
  ReloadList(CurrentItemName());
}

// Ends an unattended demo. The game is terminated only in attract mode with AUTORUN on and both
// key counts at zero; in every case AttractMode is cleared and the timer killed, so it fires once
// per start.
void DemoTimer() {
  DebugPrint("TIMER TRIGGERED");
  if (AttractMode) {
    DebugPrint("TIMER 1");
    if (FrontEndConfig.AUTORUN == "YES") {
      DebugPrint("TIMER AUTORUN");
      if (GetKey5Count() == 0 && GetKey6Count() == 0) {
        DebugPrint("TIMER KEY5 ZERO");
        if (GameRunning) {
          DebugPrint("TERMINATE PROCESS");
          TerminateGameProcess();
          GameRunning = 0;
        }
      }
    }
  }
  AttractMode = 0;
  DebugPrint("TIMER KILL");
  KillTimer(DemoTimerId);
}

}  // namespace


void EndFrontEnd(const std::string& listPositionPath) {
  if (ExitInProgress) return;  // the exit has run; the window is on its way out
  if (PicturesConverted) DeleteConvertedLayoutPictures();
  GameListStore.GameNames.Clear();
  GameListStore.UserNames.Clear();
  if (IsMusicPlaying()) CloseMusicWindow();
  GameListStore.JukeboxQueue.Clear();
  // A video still playing is left alone here; EscapePath closes that one before it gets this far.
  if (VideoWindowExists() && !VideoWindowPlaying()) CloseVideoWindow();
  SaveListPos(listPositionPath);
  // ShutdownPc is tried first, and the command runs only when it answers false.
  if (FrontEndConfig.SHUTDOWN == "YES" && !ShutdownPc()) RunCommand("Shutdown -s -t 0");
  // Posting merely queues the message, so the greetings call below starts before the loop can
  // handle the close.
  PostMessage(WM_CLOSE, 0, 0);
  ShowGreetingsAndExit();
}

LRESULT MainWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The position file belongs to the active screen: "Games.cfg" gives "Games.cfg.mem".
  const std::string listPositionPath = ActiveScreenFile + ".mem";
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      return -1;
    case WM_ACTIVATE:
      if (FrontEndActive == 0 && IsMusicPlaying()) CloseMusicWindow();
      return 0;
    case WM_PAINT:
      return 0;
    case WM_QUERYENDSESSION:
      return 1;
    case WM_ENDSESSION:
      // The end of the session takes the same path as the Escape key, through the queue.
      PostMessage(WM_KEYDOWN, static_cast<WPARAM>(KeyCodeTable[kSlotEscape]), 0);
      return 0;
    case WM_ACTIVATEAPP:
      // wParam is nonzero when the program gains the focus and zero when it loses it.
      ReturnFromGame(static_cast<int32_t>(wParam));
      return 0;
    case WM_SETCURSOR:
      return 0;
    case WM_KEYDOWN:
      // The exit password takes each press as it comes; bit 30 marks a held key's repeats.
      if (PasswordScreenOpen && (lParam & (LPARAM{1} << 30)) == 0) NotePasswordKeyPress(static_cast<int>(wParam));
      KeyDownMessage(static_cast<uint32_t>(wParam), listPositionPath);
      return 0;
    case WM_KEYUP:
      KeyUpMessage();
      return 0;
    case WM_COMMAND:
      if (wParam == 105) DestroyWindow();
      return 0;
    case WM_SYSCOMMAND:
      return 0;
    case WM_TIMER:
      // The loop's time limit timer arrives here too and needs no work: waking the loop is its
      // whole purpose.
      if (wParam == DemoTimerId) DemoTimer();
      return 0;
    case WM_MOUSEMOVE: {
      const int32_t x = LowWord(lParam), y = HighWord(lParam);
      // Movement updates the scripts but leaves LastInputTick alone, so moving the mouse does not
      // hold off the screen saver; buttons do.
      ForEachScriptObject([x, y](CScriptObject& o) { o.SetPointerPosition(x, y); });
      return 0;
    }
    case WM_LBUTTONDOWN:
      LastInputTick = Now();
      ForEachScriptObject([](CScriptObject& o) { o.SetPointerButton1(1); });
      MouseClick(LowWord(lParam), HighWord(lParam));
      return 0;
    case WM_LBUTTONUP:
      LastInputTick = Now();
      ForEachScriptObject([](CScriptObject& o) { o.SetPointerButton1(0); });
      return 0;
    case WM_RBUTTONDOWN:
      LastInputTick = Now();
      ForEachScriptObject([](CScriptObject& o) { o.SetPointerButton2(1); });
      return 0;
    case WM_RBUTTONUP:
      LastInputTick = Now();
      ForEachScriptObject([](CScriptObject& o) { o.SetPointerButton2(0); });
      return 0;
    default:
      return DefWindowProc(message, wParam, lParam);
  }
}

int RunMessageLoop() {
  // A timer of its own wakes a loop that waits while another program has the focus.
  constexpr WPARAM kMaxSecondsTimerId = 0x4D4158;
  const uint32_t maxSeconds = ombrix::input::MaxSecondsSetting();
  // A setting of 0 means no limit, so the check in the loop is off from the start.
  bool maxReached = maxSeconds == 0;
  // Arms the timer for the time left: a limit of 60 with 5000 ms on the clock gives 55000 ms. The
  // min keeps the unsigned difference at 0 when the limit has already passed.
  if (!maxReached) SetTimer(kMaxSecondsTimerId, maxSeconds * 1000u - std::min(Now(), maxSeconds * 1000u));
  MSG msg;
  for (;;) {
    // Tested before the queue is read, so a steady flow of messages cannot postpone the limit.
    // maxReached is set first, so the exit is requested once.
    if (!maxReached && ombrix::input::MaxSecondsReached()) {
      maxReached = true;
      KillTimer(kMaxSecondsTimerId);
      DebugPrint("OMBRIX_MAX_SECONDS reached");
      EndFrontEnd(ActiveScreenFile + ".mem");
    }
    if (PeekMessage()) {
      if (!GetMessage(msg)) return static_cast<int>(msg.wParam);
      TranslateMessage(msg);
      DispatchMessage(msg);
      // Goes back for the next message, so the queue is emptied before a frame is drawn.
      continue;
    }
    IdlePass();
    ombrix::win::AdvanceIdlePass();
  }
}
