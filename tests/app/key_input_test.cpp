// Keyboard input and the window procedure's key handling, seen through the debug output.
#include "frontend/app/app_actions.h"
#include "frontend/app/greetings_and_shutdown.h"
#include "frontend/app/key_input.h"
#include "frontend/app/message_loop.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/game_list_view.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Debug output to a file of the test, set before anything writes to it.
const std::string kDebugLog = [] {
  // One file per process: CTest runs the cases as separate processes at once.
  const std::string path =
      ::testing::TempDir() + "key_input_test_debug_" + std::to_string(std::random_device{}()) + ".log";
  std::remove(path.c_str());
  setenv("OMBRIX_DEBUG_LOG", path.c_str(), 1);
  setenv("OMBRIX_CLOCK", "virtual", 1);
  return path;
}();

// Removes the file when the program ends (also after a run that only lists the tests).
struct DebugLogCleanup {
  ~DebugLogCleanup() { std::remove(kDebugLog.c_str()); }
} const kCleanup;

std::string ReadAll() {
  std::ifstream in(kDebugLog, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The debug lines written since the test's start, without the plug-in markers.
class KeyInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list position files land in a folder of the test's own.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("key_input_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    FrontEndConfig.ResetDefaults();
    FrontEndConfig.LayoutControlType = 1;
    FillKeyCodeTable();
    ResetWindowMessagesForTest();
    ombrix::win::AdvanceClock(5000);  // past any coin delay
    LastCoinTick = 0;
    KeyRepeatCount = 0;
    BrowseEffectsEnabled = 1;
    KeyInputEnabled = 1;
    FilterDialogOpen = PasswordScreenOpen = ConfigSelectionOpen = SubListOpen = 0;
    DisplayEngine.RotateScreen = false;
    start_ = ReadAll().size();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::vector<std::string> Calls() {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll().substr(start_));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Plug-in markers have no line end of their own.
      for (const char* marker : {"#PLUGIN:_KeyPressed", "#PLUGIN:_Exit", "#PLUGIN:_ChangeListItem",
                                  "#PLUGIN:_RunGame"})
        if (line.rfind(marker, 0) == 0) line.erase(0, std::string(marker).size());
      if (line.empty()) continue;
      lines.push_back(line);
    }
    start_ = ReadAll().size();
    return lines;
  }
  size_t start_ = 0;
  std::filesystem::path folder_, previous_;
};

using Lines = std::vector<std::string>;

// The main list and the play queue in a known state: a jukebox screen whose text list shows
// 20 items with item 10 current, a page of 3, and the queue {current item, "other.png"}.
// The default actions are told apart by what they change there.
void PrepareActionState() {
  FrontEndConfig.JUKEBOX = "YES";
  FrontEndConfig.NOWRITE = "YES";  // no list position file in the test's folder
  PictureListActive = 0;
  TextListActive = 1;
  TextListPageSize = 3;
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  for (int i = 0; i < 20; ++i) list.AddItem("g" + std::to_string(100 + i) + ".png", "G");
  list.VisibleRows = 20;
  list.FirstShown = 0;
  list.SetSelectedRow(10);
  GameListStore.JukeboxQueue.Assign({"g110.png", "other.png"});
  PlayQueuePlaying = 0;
}

// The default action PrepareActionState's state shows was run; empty when none.
std::string ObservedAction() {
  const TextListView& list = MainTextList();
  const int32_t moved = list.FirstShown + list.GetSelectedRow() - 10;
  const int32_t queued = GameListStore.JukeboxQueue.Count();
  if (moved == 1) return "NextGame";
  if (moved == -1) return "PrevGame";
  if (moved == TextListPageSize) return "PageDown";
  if (moved == -TextListPageSize) return "PageUp";
  if (queued == 3) return "AddToList";
  if (queued == 1) return "RemoveFromList";
  if (queued == 0) return "GoBack";
  if (PlayQueuePlaying) return "RunGameAction";
  return "";
}

// The input names of `calls` followed by the action observed, when there is one.
Lines InputsAndAction(Lines calls) {
  const std::string action = ObservedAction();
  if (action.empty()) return calls;
  std::erase_if(calls, [](const std::string& l) { return l.rfind("INPUT:", 0) != 0; });
  calls.push_back(action);
  return calls;
}

TEST_F(KeyInputTest, KeysBecomeInputNamesAndDefaultActions) {
  struct Case {
    uint32_t vk;
    int32_t controlType;
    bool upsideDown;
    Lines want;
  };
  const Case cases[] = {
      {40, 1, false, {"INPUT:PLAYER1_DOWN", "NextGame"}},
      {38, 1, false, {"INPUT:PLAYER1_UP", "PrevGame"}},
      {39, 1, false, {"INPUT:PLAYER1_RIGHT", "PageDown"}},
      {37, 1, false, {"INPUT:PLAYER1_LEFT", "PageUp"}},
      {40, 2, false, {"INPUT:PLAYER1_DOWN", "PageDown"}},
      {38, 2, false, {"INPUT:PLAYER1_UP", "PageUp"}},
      {39, 2, false, {"INPUT:PLAYER1_RIGHT", "NextGame"}},
      {37, 2, false, {"INPUT:PLAYER1_LEFT", "PrevGame"}},
      {17, 1, false, {"INPUT:PLAYER1_BUTTON1", "AddToList"}},
      {18, 1, false, {"INPUT:PLAYER1_BUTTON2", "RemoveFromList"}},
      {13, 1, false, {"INPUT:PLAYER1_START", "RunGameAction"}},
      {49, 1, false, {"INPUT:PLAYER1_START", "RunGameAction"}},
      {8, 1, false, {"INPUT:PLAYER2_START", "GoBack"}},
      {50, 1, false, {"INPUT:PLAYER2_START", "GoBack"}},
      // The coins count credits (see SecondCoinWithinTheDelayIsDropped); nothing is logged.
      {53, 1, false, {"INPUT:CREDIT5"}},
      {54, 1, false, {"INPUT:CREDIT6"}},
      // The F11 key starts the file manager and the registry editor.
      // RunCommand logs each command line and, here, the start failure.
      {122, 1, false, {"Explorer.exe", "The system cannot find the file specified.", "RegEdit.exe",
                       "The system cannot find the file specified."}},
      {90, 1, false, {}},
      // Turned for the second player: F and R move, the start keys change places.
      {70, 1, true, {"INPUT:PLAYER1_DOWN", "NextGame"}},
      {82, 1, true, {"INPUT:PLAYER1_UP", "PrevGame"}},
      {40, 1, true, {}},
      {50, 1, true, {"INPUT:PLAYER1_START", "RunGameAction"}},
      {49, 1, true, {"INPUT:PLAYER2_START", "GoBack"}},
      {13, 1, true, {"INPUT:PLAYER1_START", "RunGameAction"}},
  };
  for (const Case& c : cases) {
    FrontEndConfig.LayoutControlType = c.controlType;
    DisplayEngine.RotateScreen = c.upsideDown;
    ombrix::win::AdvanceClock(5000);
    // No program of the F11 key may really start here.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    PrepareActionState();
    KeyDown(c.vk);
    setenv("PATH", path.c_str(), 1);
    Lines calls = InputsAndAction(Calls());
    // RunCommand may add its own error line for a program that cannot start here.
    std::erase_if(calls, [](const std::string& l) { return l.rfind("Run Error:", 0) == 0; });
    EXPECT_EQ(calls, c.want) << "vk " << c.vk;
  }
}

TEST_F(KeyInputTest, SecondCoinWithinTheDelayIsDropped) {
  FrontEndConfig.CREDITS = "YES";
  FrontEndConfig.FREEPLAY = "NO";
  FrontEndConfig.CREDITCOINCOUNTER1 = 1;
  CreditCount = 0;
  KeyDown(53);
  ombrix::win::AdvanceClock(500);
  KeyDown(53);
  ombrix::win::AdvanceClock(600);
  KeyDown(53);
  EXPECT_EQ(Calls(), (Lines{"INPUT:CREDIT5", "INPUT:CREDIT5"}));
  EXPECT_EQ(CreditCount, 2);
  CreditCount = 0;
}

TEST_F(KeyInputTest, ControlScriptTakesEveryInputName) {
  FrontEndConfig.CONTROLSCRIPT = "YES";
  MainScriptEngineReady = 1;
  MainScriptSections.OnControlAction = "abc";
  KeyDown(40);
  KeyDown(53);
  EXPECT_EQ(Calls(), (Lines{"INPUT:PLAYER1_DOWN", "INPUT:CREDIT5"}));
  EXPECT_EQ(MainScriptObject.ActionKeyPressed, "CREDIT5");
  // The input test section runs first, for every key.
  FrontEndConfig.CONTROLSCRIPT = "NO";
  FrontEndConfig.INPUTSCRIPT = "YES";
  MainScriptSections.OnInputTest = "12345";
  KeyDown(90);
  EXPECT_EQ(Calls(), (Lines{}));
}

TEST_F(KeyInputTest, HeldKeyWithTurboBrowseMovesUpToSixItems) {
  struct Case {
    int32_t repeats;
    int nextGames;
  };
  for (const Case c : {Case{1, 1}, Case{21, 2}, Case{61, 4}, Case{101, 6}}) {
    PrepareActionState();
    KeyRepeatCount = c.repeats;
    BrowseEffectsEnabled = 0;
    KeyDown(40);
    Calls();
    const TextListView& list = MainTextList();
    EXPECT_EQ(list.FirstShown + list.GetSelectedRow() - 10, c.nextGames) << c.repeats;
  }
  // Without the held-key state one key is one item.
  PrepareActionState();
  KeyRepeatCount = 101;
  BrowseEffectsEnabled = 1;
  KeyDown(38);
  EXPECT_EQ(InputsAndAction(Calls()), (Lines{"INPUT:PLAYER1_UP", "PrevGame"}));
}

TEST_F(KeyInputTest, WindowProcedureKeyRoutingAndEscape) {
  ActiveScreenFile = "Games.cfg";
  // Keys are ignored while key input is off.
  KeyInputEnabled = 0;
  MainWndProc(WM_KEYDOWN, 40, 0);
  EXPECT_TRUE(Calls().empty());
  KeyInputEnabled = 1;

  // Escape while the filter dialog is open only closes it.
  FilterDialogOpen = 1;
  MainWndProc(WM_KEYDOWN, 27, 0);
  EXPECT_EQ(FilterDialogOpen, 0);
  Lines calls = Calls();
  EXPECT_EQ(ExitInProgress, 0);

  // With the exit password the password screen opens and the program goes on.
  FrontEndConfig.PASSWORDENABLED = "YES";
  MainWndProc(WM_KEYDOWN, 27, 0);
  EXPECT_EQ(PasswordScreenOpen, 1);
  EXPECT_EQ(ExitPasswordEntry, "XXXXXX");
  calls = Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SaveListPos Games.cfg.mem"), calls.end());
  EXPECT_EQ(ExitInProgress, 0);
  PasswordScreenOpen = 0;
  FrontEndConfig.PASSWORDENABLED = "NO";

  // Without it the front end ends: list position, greetings, WM_CLOSE, then WM_DESTROY
  // posts the quit message.
  MainWndProc(WM_KEYDOWN, 27, 0);
  calls = Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SaveListPos Games.cfg.mem"), calls.end());
  ASSERT_FALSE(calls.empty());
  // The greetings and exit clean-up ran.
  EXPECT_EQ(ExitInProgress, 1);
  ExitInProgress = 0;
  SetMainWindowProcedure(&MainWndProc);
  MSG msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_CLOSE);
  DispatchMessage(msg);
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(KeyInputTest, DemoTimerEndsAnUnpaidDemoRun) {
  FrontEndConfig.AUTORUN = "YES";
  AttractMode = 1;
  GameRunning = 1;
  MainWndProc(WM_TIMER, DemoTimerId, 0);
  EXPECT_EQ(Calls(), (Lines{"TIMER TRIGGERED", "TIMER 1", "TIMER AUTORUN", "TIMER KEY5 ZERO",
                            "TERMINATE PROCESS", "TIMER KILL"}));
  EXPECT_EQ(GameRunning, 0);
  EXPECT_EQ(AttractMode, 0);
  // Another timer id does nothing.
  MainWndProc(WM_TIMER, 1, 0);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace

namespace {

TEST_F(KeyInputTest, ConfigurationListOpensAndTakesTheKeys) {
  GameListStore.ConfigFileNames.Clear();
  MainWndProc(WM_KEYDOWN, 65, 0);  // PLAYER2_BT1 without SELECTCONFENABLED: nothing
  EXPECT_EQ(ConfigSelectionOpen, 0);
  FrontEndConfig.SELECTCONFENABLED = "YES";
  MainWndProc(WM_KEYDOWN, 65, 0);  // an empty list: nothing
  EXPECT_EQ(ConfigSelectionOpen, 0);
  GameListStore.ConfigFileNames.Add("Games.LIST");
  GameListStore.ConfigFileNames.Add("Old.cfg");
  MainWndProc(WM_KEYDOWN, 65, 0);
  EXPECT_EQ(ConfigSelectionOpen, 1);
  EXPECT_EQ(ConfigListKind, 1);
  ASSERT_EQ(ConfigSelectionList.GetCount(), 2);
  EXPECT_EQ(ConfigSelectionList.GetCurrentName(), "Games.LIST.cfg");
  EXPECT_EQ(ConfigSelectionList.GetCurrentText(), "Games.LIST");
  // Once the frame routine routes the keys, they go to the list and not to KeyDown.
  Calls();
  ConfigRoutingActive = 1;
  MainWndProc(WM_KEYDOWN, 40, 0);
  // The selection list's cursor moved; KeyDown saw nothing.
  EXPECT_EQ(ConfigSelectionList.GetSelectedRow(), 1);
  for (const std::string& line : Calls()) EXPECT_NE(line.rfind("INPUT:", 0), 0u) << line;
  ConfigRoutingActive = 0;
  ConfigSelectionOpen = 0;
  GameListStore.ConfigFileNames.Clear();
}

}  // namespace
