// SDL keys to Windows virtual-key codes.
#include "platform/input/sdl_key_map.h"

#include "common/virtual_keys.h"

namespace ombrix::input::sdl {
namespace {

struct ScanToVk {
  SDL_Scancode scan;
  int vk;
};

constexpr ScanToVk kTable[] = {
    {SDL_SCANCODE_BACKSPACE, vk::kBack},     {SDL_SCANCODE_TAB, vk::kTab},
    {SDL_SCANCODE_RETURN, vk::kReturn},      {SDL_SCANCODE_KP_ENTER, vk::kReturn},
    {SDL_SCANCODE_PAUSE, vk::kPause},        {SDL_SCANCODE_CAPSLOCK, vk::kCapital},
    {SDL_SCANCODE_ESCAPE, vk::kEscape},      {SDL_SCANCODE_SPACE, vk::kSpace},
    {SDL_SCANCODE_PAGEUP, vk::kPrior},       {SDL_SCANCODE_PAGEDOWN, vk::kNext},
    {SDL_SCANCODE_END, vk::kEnd},            {SDL_SCANCODE_HOME, vk::kHome},
    {SDL_SCANCODE_LEFT, vk::kLeft},          {SDL_SCANCODE_UP, vk::kUp},
    {SDL_SCANCODE_RIGHT, vk::kRight},        {SDL_SCANCODE_DOWN, vk::kDown},
    {SDL_SCANCODE_PRINTSCREEN, vk::kSnapshot}, {SDL_SCANCODE_INSERT, vk::kInsert},
    {SDL_SCANCODE_DELETE, vk::kDelete},      {SDL_SCANCODE_LGUI, vk::kLWin},
    {SDL_SCANCODE_RGUI, vk::kRWin},          {SDL_SCANCODE_APPLICATION, vk::kApps},
    {SDL_SCANCODE_KP_MULTIPLY, vk::kMultiply}, {SDL_SCANCODE_KP_PLUS, vk::kAdd},
    {SDL_SCANCODE_KP_MINUS, vk::kSubtract},  {SDL_SCANCODE_KP_PERIOD, vk::kDecimal},
    {SDL_SCANCODE_KP_DIVIDE, vk::kDivide},   {SDL_SCANCODE_NUMLOCKCLEAR, vk::kNumLock},
    {SDL_SCANCODE_SCROLLLOCK, vk::kScroll},
    // Windows reports the generic Shift, Ctrl and Alt codes in WM_KEYDOWN.
    {SDL_SCANCODE_LSHIFT, vk::kShift},       {SDL_SCANCODE_RSHIFT, vk::kShift},
    {SDL_SCANCODE_LCTRL, vk::kControl},      {SDL_SCANCODE_RCTRL, vk::kControl},
    {SDL_SCANCODE_LALT, vk::kMenu},          {SDL_SCANCODE_RALT, vk::kMenu},
    {SDL_SCANCODE_SEMICOLON, vk::kOem1},     {SDL_SCANCODE_EQUALS, vk::kOemPlus},
    {SDL_SCANCODE_COMMA, vk::kOemComma},     {SDL_SCANCODE_MINUS, vk::kOemMinus},
    {SDL_SCANCODE_PERIOD, vk::kOemPeriod},   {SDL_SCANCODE_SLASH, vk::kOem2},
    {SDL_SCANCODE_GRAVE, vk::kOem3},         {SDL_SCANCODE_LEFTBRACKET, vk::kOem4},
    {SDL_SCANCODE_BACKSLASH, vk::kOem5},     {SDL_SCANCODE_RIGHTBRACKET, vk::kOem6},
    {SDL_SCANCODE_APOSTROPHE, vk::kOem7},
};

}  // namespace

int VirtualKeyFromSdl(const SDL_Keysym& key) {
  // Letters and digits follow the keyboard layout, as Windows' virtual keys do.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return vk::kA + (key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return vk::k0 + (key.sym - SDLK_0);
  const SDL_Scancode s = key.scancode;
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return vk::kA + (s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return vk::k0 + 1 + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return vk::k0;
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return vk::kF1 + (s - SDL_SCANCODE_F1);
  if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) return vk::kF1 + 12 + (s - SDL_SCANCODE_F13);
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return vk::kNumpad0 + 1 + (s - SDL_SCANCODE_KP_1);
  if (s == SDL_SCANCODE_KP_0) return vk::kNumpad0;
  for (const auto& e : kTable)
    if (e.scan == s) return e.vk;
  return 0;
}

}  // namespace ombrix::input::sdl
