// SDL backend of the input layer (internal): events of the SDL window the video backend
// opened, and the first SDL joystick. Inactive until SDL video has been initialised.
#pragma once

#include "platform/input/input.h"

#include <cstdint>

namespace ombrix::input::sdl {

// True once SDL video is initialised (by the video backend); opens the joystick then.
bool Active();

// Takes the next SDL event that means something to the front end. False when none waits.
bool Poll(InputEvent& event);

// Waits up to `ms` for such an event.
bool Wait(InputEvent& event, uint32_t ms);

// Wakes a Wait from another thread.
void Wake();

// The pointer held in the window and hidden, relative motion only (on), or free (off).
// Nothing before SDL video is up.
void SetRelativeMouse(bool on);

// True when an SDL joystick is open.
bool JoystickPresent();

}  // namespace ombrix::input::sdl
