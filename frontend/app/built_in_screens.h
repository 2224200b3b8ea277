// Screens the front end draws itself: game information, please wait, device status, the
// filter dialog with its character grid, and the credits line.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/display/sprite.h"

extern int32_t FilterCursorRow;     // 0..3
extern int32_t FilterCursorColumn;  // 0..11 in rows 0 to 2, 0..5 in row 3
extern Sprite PleaseWaitSprite;

// The character of filter grid cell (row, column): (row + 4) * 12 + column in 8 bits, plus
// 7 from 58 on ("0".."9", "A".."Z", then "[", "\", "]", "^", "_", "`").
uint8_t FilterCellChar(int32_t row, int32_t column);

// Filter cursor moves (right and left wrap into the next / previous row, down and up into
// the next / previous column; row 3 has six cells).
void FilterCursorRight();
void FilterCursorLeft();
void FilterCursorDown();
void FilterCursorUp();

// ConfigSelectionList as a scrolling page of `game`'s "$INFO" lines from `infoFile`.
void ShowGameInfoList(const std::string& game, const std::string& infoFile);

// The credits line text: "Insert Coin" for "0", else "Credits:" + count.
std::string CreditsLineText(const std::string& count);

// ShowPleaseWait (activation_calls.h), ShowDeviceStatusScreen (app_actions.h),
// ShowFilterDialog and DrawCreditsText (compositor_services.h) and RemoveLastInputChar
// (list_neighbours.h) are defined in built_in_screens.cpp. None presents the frame.
