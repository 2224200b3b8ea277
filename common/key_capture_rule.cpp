// Physical keys to Windows virtual-key codes.
#include "common/key_capture_rule.h"

#include "common/virtual_keys.h"

namespace ombrix::keys {
namespace {

struct PositionToVk {
  int position;
  int vk;
};

// Positions whose code is not a letter, a digit or a function key.
constexpr PositionToVk kPositions[] = {
    {hid::kBackspace, vk::kBack},      {hid::kTab, vk::kTab},
    {hid::kReturn, vk::kReturn},       {hid::kKpEnter, vk::kReturn},
    {hid::kPause, vk::kPause},         {hid::kCapsLock, vk::kCapital},
    {hid::kEscape, vk::kEscape},       {hid::kSpace, vk::kSpace},
    {hid::kPageUp, vk::kPrior},        {hid::kPageDown, vk::kNext},
    {hid::kEnd, vk::kEnd},             {hid::kHome, vk::kHome},
    {hid::kLeft, vk::kLeft},           {hid::kUp, vk::kUp},
    {hid::kRight, vk::kRight},         {hid::kDown, vk::kDown},
    {hid::kPrintScreen, vk::kSnapshot}, {hid::kInsert, vk::kInsert},
    {hid::kDelete, vk::kDelete},       {hid::kLeftGui, vk::kLWin},
    {hid::kRightGui, vk::kRWin},       {hid::kApplication, vk::kApps},
    {hid::kKpMultiply, vk::kMultiply}, {hid::kKpPlus, vk::kAdd},
    {hid::kKpMinus, vk::kSubtract},    {hid::kKpPeriod, vk::kDecimal},
    {hid::kKpDivide, vk::kDivide},     {hid::kNumLock, vk::kNumLock},
    {hid::kScrollLock, vk::kScroll},
    // Windows reports the generic Shift, Ctrl and Alt codes in WM_KEYDOWN.
    {hid::kLeftShift, vk::kShift},     {hid::kRightShift, vk::kShift},
    {hid::kLeftCtrl, vk::kControl},    {hid::kRightCtrl, vk::kControl},
    {hid::kLeftAlt, vk::kMenu},        {hid::kRightAlt, vk::kMenu},
    {hid::kSemicolon, vk::kOem1},      {hid::kEquals, vk::kOemPlus},
    {hid::kComma, vk::kOemComma},      {hid::kMinus, vk::kOemMinus},
    {hid::kPeriod, vk::kOemPeriod},    {hid::kSlash, vk::kOem2},
    {hid::kGrave, vk::kOem3},          {hid::kLeftBracket, vk::kOem4},
    {hid::kBackslash, vk::kOem5},      {hid::kRightBracket, vk::kOem6},
    {hid::kApostrophe, vk::kOem7},
};

// Linux evdev key codes 0..127 to positions (0: none here).
constexpr unsigned char kEvdevToPosition[128] = {
    0,    0x29, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23,  // -, Esc, 1..6
    0x24, 0x25, 0x26, 0x27, 0x2D, 0x2E, 0x2A, 0x2B,  // 7..0, -, =, Backspace, Tab
    0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C,  // Q W E R T Y U I
    0x12, 0x13, 0x2F, 0x30, 0x28, 0xE0, 0x04, 0x16,  // O P [ ] Return LCtrl A S
    0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33,  // D F G H J K L ;
    0x34, 0x35, 0xE1, 0x31, 0x1D, 0x1B, 0x06, 0x19,  // ' ` LShift \ Z X C V
    0x05, 0x11, 0x10, 0x36, 0x37, 0x38, 0xE5, 0x55,  // B N M , . / RShift KP*
    0xE2, 0x2C, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E,  // LAlt Space Caps F1..F5
    0x3F, 0x40, 0x41, 0x42, 0x43, 0x53, 0x47, 0x5F,  // F6..F10 NumLock Scroll KP7
    0x60, 0x61, 0x56, 0x5C, 0x5D, 0x5E, 0x57, 0x59,  // KP8 KP9 KP- KP4 KP5 KP6 KP+ KP1
    0x5A, 0x5B, 0x62, 0x63, 0,    0,    0x64, 0x44,  // KP2 KP3 KP0 KP. - - 102nd F11
    0x45, 0,    0,    0,    0,    0,    0,    0,     // F12
    0x58, 0xE4, 0x54, 0x46, 0xE6, 0,    0x4A, 0x52,  // KPEnter RCtrl KP/ SysRq RAlt - Home Up
    0x4B, 0x50, 0x4F, 0x4D, 0x51, 0x4E, 0x49, 0x4C,  // PgUp Left Right End Down PgDn Ins Del
    0,    0,    0,    0,    0,    0x67, 0,    0x48,  // - - - - - KP= - Pause
    0,    0,    0,    0,    0,    0xE3, 0xE7, 0x65,  // - - - - - LMeta RMeta Compose
};

constexpr int kEvdevF13 = 183;  // F13..F24 are 183..194
constexpr int kXkbOffset = 8;

}  // namespace

int VirtualKeyOfPosition(int position) {
  if (position >= hid::kA && position < hid::kA + 26) return vk::kA + (position - hid::kA);
  if (position >= hid::k1 && position < hid::k0) return vk::k0 + 1 + (position - hid::k1);
  if (position == hid::k0) return vk::k0;
  if (position >= hid::kF1 && position < hid::kF1 + 12) return vk::ForFunctionKey(1 + position - hid::kF1);
  if (position >= hid::kF13 && position < hid::kF13 + 12) return vk::ForFunctionKey(13 + position - hid::kF13);
  if (position >= hid::kKp1 && position < hid::kKp0) return vk::kNumpad0 + 1 + (position - hid::kKp1);
  if (position == hid::kKp0) return vk::kNumpad0;
  for (const auto& e : kPositions)
    if (e.position == position) return e.vk;
  return 0;
}

int VirtualKeyOfKey(int position, char32_t symbol) {
  if (symbol < 0x80) {
    const int code = vk::ForChar(static_cast<char>(symbol));
    if (code != 0) return code;
  }
  return VirtualKeyOfPosition(position);
}

int PositionOfXkbKeycode(int keycode) {
  const int evdev = keycode - kXkbOffset;
  if (evdev >= 0 && evdev < 128) return kEvdevToPosition[evdev];
  if (evdev >= kEvdevF13 && evdev < kEvdevF13 + 12) return hid::kF13 + (evdev - kEvdevF13);
  return 0;
}

}  // namespace ombrix::keys
