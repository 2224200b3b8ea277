// Keyboard input of the list screen.
#include "frontend/app/key_input.h"

#include "common/virtual_keys.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/message_loop.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <string>

// Maps a pressed key to an input name and then to a list action. KeyCodeTable holds the
// virtual-key code of each slot; the coin slots start as 53 and 54, the digits 5 and 6, and the
// others are 0 until FillKeyCodeTable runs, which must follow the reading of the bindings. KeyDown
// compares the key with the slots in a fixed order, so of two slots with the same code the one
// tested first wins. Most matches pass through RouteInputName, which decides whether the default
// action still runs.
std::array<int32_t, kKeyCodeSlots> KeyCodeTable = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 53, 54};
uint32_t LastCoinTick = 0;

// Takes a snapshot: a binding changed in FrontEndConfig later has no effect until this runs again.
void FillKeyCodeTable() {
  const auto& c = FrontEndConfig;
  KeyCodeTable[kSlotPlayer1Bt2] = c.PLAYER1_BT2;
  KeyCodeTable[kSlotPlayer1Bt1] = c.PLAYER1_BT1;
  KeyCodeTable[kSlotEscape] = c.ESCAPE;
  KeyCodeTable[kSlotDown] = c.DOWN;
  KeyCodeTable[kSlotUp] = c.UP;
  KeyCodeTable[kSlotRight] = c.RIGHT;
  KeyCodeTable[kSlotLeft] = c.LEFT;
  // Backspace and Return are fixed and work beside the configurable start keys.
  KeyCodeTable[kSlotBackspace] = ombrix::vk::kBack;
  KeyCodeTable[kSlotReturn] = ombrix::vk::kReturn;
  KeyCodeTable[kSlotPlayer2Start] = c.PLAYER2_START;
  KeyCodeTable[kSlotPlayer1Start] = c.PLAYER1_START;
  // Slots 11 and 12 keep the coin keys 5 and 6.
  KeyCodeTable[kSlotF11] = c.F11;
  KeyCodeTable[kSlotPlayer1Bt3] = c.PLAYER1_BT3;
  KeyCodeTable[kSlotPlayer2Bt2] = c.PLAYER2_BT2;
  KeyCodeTable[kSlotPlayer2Bt1] = c.PLAYER2_BT1;
  KeyCodeTable[kSlotPlayer2Bt3] = c.PLAYER2_BT3;
  KeyCodeTable[kSlotCustomKey1] = c.CUSTOM_KEY1;
  KeyCodeTable[kSlotCustomKey2] = c.CUSTOM_KEY2;
  KeyCodeTable[kSlotCustomKey3] = c.CUSTOM_KEY3;
  KeyCodeTable[kSlotFilterKey] = c.FILTER_KEY;
  KeyCodeTable[kSlotRandomRunKey] = c.RANDOMRUN_KEY;
}

namespace {

// Hands the input name to the loaded plug-ins and, with CONTROLSCRIPT, to the main script.
// True when the main script took over (the default action is not run).
bool RouteInputName(const std::string& name) {
  DebugPrint("INPUT:" + name);
  // The plug-ins are only informed; nothing here lets them hold back the default action.
  for (auto& slot : PluginSlots)
    if (slot.Loaded) slot.Object.SetActionKeyPressed(name);
  if (FrontEndConfig.CONTROLSCRIPT == "YES") {
    MainScriptObject.SetActionKeyPressed(name);
    RunMainScript(MainScriptSections.OnControlAction);
    return true;
  }
  return false;
}

// One more step for each repeat threshold passed while the key is held with TURBOBROWSE.
int AcceleratedSteps() {
  int steps = 1;
  // A repeat count of 45 has passed 20 and 40, which gives 3 steps. Exactly 20 still gives 1, and
  // anything above 100 gives the maximum of 6.
  if (BrowseEffectsEnabled == 0)
    for (int threshold : {20, 40, 60, 80, 100})
      if (KeyRepeatCount > threshold) ++steps;
  return steps;
}

}  // namespace

void KeyDown(uint32_t vkCode) {
  const int32_t vk = static_cast<int32_t>(vkCode & 0xFFFF);
  // Runs for every key that arrives, before any mapping, so the script also sees keys that have no
  // slot.
  if (FrontEndConfig.INPUTSCRIPT == "YES") RunMainScript(MainScriptSections.OnInputTest);

  const uint32_t now = ombrix::win::GetTickCount();
  if (vk == KeyCodeTable[kSlotCoin1] || vk == KeyCodeTable[kSlotCoin2]) {
    // With a delay of 500 and the last coin at tick 10000, a press at 10499 is dropped and one at
    // 10500 is taken. A dropped press reaches neither the plug-ins nor the script. LastCoinTick is
    // not updated here.
    if (now < LastCoinTick + static_cast<uint32_t>(FrontEndConfig.COINERDELAY)) return;
    const bool first = vk == KeyCodeTable[kSlotCoin1];
    if (!RouteInputName(first ? "CREDIT5" : "CREDIT6")) {
      if (first)
        InsertCoinSlot1();
      else
        InsertCoinSlot2();
    }
    return;
  }
  if (vk == KeyCodeTable[kSlotPlayer1Bt2]) {
    if (!RouteInputName("PLAYER1_BUTTON2")) RemoveFromList();
    return;
  }
  if (vk == KeyCodeTable[kSlotPlayer1Bt1]) {
    if (!RouteInputName("PLAYER1_BUTTON1")) AddToList();
    return;
  }
  // Has no input name, so neither the plug-ins nor the main script can replace it.
  if (vk == KeyCodeTable[kSlotF11]) {
    // The program table of the process layer decides what these start here.
    RunCommand("Explorer.exe");
    RunCommand("RegEdit.exe");
    return;
  }

  // This and the next test ask for the live key state instead of comparing vk, so they also act
  // when another key arrives while theirs is held. After the preview is saved, the arriving key is
  // still handled below.
  if (DisplayEngine.IsKeyDown(ombrix::vk::kF12)) SaveScreenPreview();
  if (DisplayEngine.IsKeyDown(KeyCodeTable[kSlotRandomRunKey])) {
    RunRandomGame();
    return;
  }
  // On a rotated screen F and R take the place of the down and up keys, and the two start keys
  // swap roles. Left, right, Return and Backspace stay as they are.
  const bool rotated = DisplayEngine.RotateScreen;
  const int32_t down = rotated ? ombrix::vk::ForChar('F') : KeyCodeTable[kSlotDown];
  const int32_t up = rotated ? ombrix::vk::ForChar('R') : KeyCodeTable[kSlotUp];
  const int32_t firstStart = rotated ? KeyCodeTable[kSlotPlayer2Start] : KeyCodeTable[kSlotPlayer1Start];
  const int32_t secondStart = rotated ? KeyCodeTable[kSlotPlayer1Start] : KeyCodeTable[kSlotPlayer2Start];
  // With control type 1, up and down step through the games while left and right turn pages. With
  // any other type the two pairs change places.
  const bool controlType1 = FrontEndConfig.LayoutControlType == 1;

  if (vk == down) {
    // The name follows the key and not the effect, so a script gets PLAYER1_DOWN whether the
    // default would be a step or a page.
    if (RouteInputName("PLAYER1_DOWN")) return;
    if (!controlType1) {
      PageDown();
      return;
    }
    // Holding the key speeds up only this stepping and its counterpart for up. Page turns, and
    // steps made with left or right, move once per key press.
    for (int i = AcceleratedSteps(); i > 0; --i) NextGame();
  } else if (vk == up) {
    if (RouteInputName("PLAYER1_UP")) return;
    if (!controlType1) {
      PageUp();
      return;
    }
    for (int i = AcceleratedSteps(); i > 0; --i) PrevGame();
  } else if (vk == KeyCodeTable[kSlotRight]) {
    if (RouteInputName("PLAYER1_RIGHT")) return;
    if (controlType1)
      PageDown();
    else
      NextGame();
  } else if (vk == KeyCodeTable[kSlotLeft]) {
    if (RouteInputName("PLAYER1_LEFT")) return;
    if (controlType1)
      PageUp();
    else
      PrevGame();
  } else if (vk == KeyCodeTable[kSlotBackspace] || vk == secondStart) {
    if (!RouteInputName("PLAYER2_START")) GoBack();
  } else if (vk == KeyCodeTable[kSlotReturn] || vk == firstStart) {
    if (!RouteInputName("PLAYER1_START")) RunGameAction();
  }
}
