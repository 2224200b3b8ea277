// SDL keys to Windows virtual-key codes.
#include "platform/input/sdl_key_map.h"

#include "common/key_capture_rule.h"

namespace ombrix::input::sdl {

// SDL's scancodes are the HID usages the rule takes as positions.
static_assert(SDL_SCANCODE_A == keys::hid::kA && SDL_SCANCODE_1 == keys::hid::k1 &&
              SDL_SCANCODE_RETURN == keys::hid::kReturn && SDL_SCANCODE_F1 == keys::hid::kF1 &&
              SDL_SCANCODE_KP_1 == keys::hid::kKp1 && SDL_SCANCODE_F13 == keys::hid::kF13 &&
              SDL_SCANCODE_LCTRL == keys::hid::kLeftCtrl && SDL_SCANCODE_RGUI == keys::hid::kRightGui);

int VirtualKeyFromSdl(const SDL_Keysym& key) {
  // An SDL keycode is the key's unshifted character, or has SDLK_SCANCODE_MASK set for a key
  // that types none.
  return keys::VirtualKeyOfKey(key.scancode, static_cast<char32_t>(key.sym));
}

}  // namespace ombrix::input::sdl
