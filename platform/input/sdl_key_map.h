// SDL keys to Windows virtual-key codes (internal to the input layer).
#pragma once

#include <SDL.h>

namespace ombrix::input::sdl {

// The virtual-key code of an SDL key, 0 when the key has none.
int VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace ombrix::input::sdl
