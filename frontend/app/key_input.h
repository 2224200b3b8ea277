// Keyboard input of the list screen: the key table, the input names and their default
// actions.
#pragma once

#include <array>
#include <cstdint>

// The 23 key codes: slots 0..22 as InitFrontEnd fills them from the key bindings.
inline constexpr int kKeyCodeSlots = 23;
extern std::array<int32_t, kKeyCodeSlots> KeyCodeTable;

enum KeySlot : int {
  kSlotPlayer1Bt2 = 0,
  kSlotPlayer1Bt1 = 1,
  kSlotEscape = 2,
  kSlotDown = 3,
  kSlotUp = 4,
  kSlotRight = 5,
  kSlotLeft = 6,
  kSlotBackspace = 7,
  kSlotReturn = 8,
  kSlotPlayer2Start = 9,
  kSlotPlayer1Start = 10,
  kSlotCoin1 = 11,
  kSlotCoin2 = 12,
  kSlotF11 = 13,
  kSlotPlayer1Bt3 = 14,
  kSlotPlayer2Bt2 = 15,
  kSlotPlayer2Bt1 = 16,
  kSlotPlayer2Bt3 = 17,
  kSlotCustomKey1 = 18,
  kSlotCustomKey2 = 19,
  kSlotCustomKey3 = 20,
  kSlotFilterKey = 21,
  kSlotRandomRunKey = 22,
};

// Tick of the last accepted coin (set by the coin functions).
extern uint32_t LastCoinTick;

// Copies the key codes of FrontEndConfig into KeyCodeTable, with 8 and 13 in slots 7 and 8.
void FillKeyCodeTable();

// A WM_KEYDOWN on the list screen that no plug-in took: turns the virtual-key code (16 bits
// used) into an input name, tells the plug-ins and the main script, or runs the default.
void KeyDown(uint32_t vk);
