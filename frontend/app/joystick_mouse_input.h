// Joystick, trackball and mouse input of the list screen, and the click zones of the
// layout. JoystickInput, InitDirectInputMouse and MouseClick are declared in app_actions.h;
// the click-zone set-up (ClearClickZones, SetClickZoneRect, SetClickZoneAction) in
// frontend/lists/activation_calls.h. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One click zone: its screen rectangle (left and top inclusive, right and bottom exclusive;
// left = right = -1 when unset) and its action text.
struct ClickZone {
  int32_t Left = -1, Top = -1, Right = -1, Bottom = -1;
  std::string Action;
};
inline constexpr int kClickZoneCount = 7;
extern std::array<ClickZone, kClickZoneCount> ClickZones;

// Set once InitDirectInputMouse made the mouse device.
extern uint8_t MouseDeviceReady;

// A launch gives the mouse device up (when MOUSETYPE > 0 and it was made), so that the game
// gets the pointer; the next mouse poll takes it again.
void UnacquireMouseDevice();

// The relative motion since the last poll as one list step: with MOUSETYPE 1 the X motion,
// with another positive MOUSETYPE (not 4) the Y motion; beyond +MOUSESENSITIVITY the input
// PLAYER1_DOWN (default NextGame), beyond -MOUSESENSITIVITY PLAYER1_UP (default PrevGame),
// given to the plug-ins and the main script as keys are.
void MouseInput();
