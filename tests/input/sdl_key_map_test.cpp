// The front end's keyboard: SDL keys to the codes the key files and passwords hold.
#include "platform/input/sdl_key_map.h"

#include <gtest/gtest.h>

#include "tests/input/physical_keys.h"

namespace {

// The key as SDL reports it: its scancode and, as its keycode, the character it types
// without Shift or the scancode's own keycode when it types none.
SDL_Keysym Keysym(const physical_keys::PhysicalKey& key) {
  SDL_Keysym sym{};
  sym.scancode = static_cast<SDL_Scancode>(key.scancode);
  sym.sym = key.unshifted != 0 ? static_cast<SDL_Keycode>(key.unshifted)
                               : SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(key.scancode));
  return sym;
}

TEST(SdlKeyMap, PhysicalKeysOfEachLayoutGiveTheirCodes) {
  for (const auto& key : physical_keys::kKeys)
    EXPECT_EQ(ombrix::input::sdl::VirtualKeyFromSdl(Keysym(key)), key.code) << key.name;
}

TEST(SdlKeyMap, TopRowGivenAsDigitsAndKeysWithoutACode) {
  // SDL may report the AZERTY top row by its digits: the codes are the same.
  SDL_Keysym sym{};
  sym.scancode = SDL_SCANCODE_2;
  sym.sym = SDLK_2;
  EXPECT_EQ(ombrix::input::sdl::VirtualKeyFromSdl(sym), 50);
  // The ISO key beside left Shift ("<>") and the volume key have none.
  sym.scancode = SDL_SCANCODE_NONUSBACKSLASH;
  sym.sym = '<';
  EXPECT_EQ(ombrix::input::sdl::VirtualKeyFromSdl(sym), 0);
  sym.scancode = SDL_SCANCODE_VOLUMEUP;
  sym.sym = SDLK_VOLUMEUP;
  EXPECT_EQ(ombrix::input::sdl::VirtualKeyFromSdl(sym), 0);
}

}  // namespace
