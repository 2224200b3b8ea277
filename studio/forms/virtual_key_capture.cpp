// Qt keys to Windows virtual-key codes.
#include "studio/forms/virtual_key_capture.h"

#include <QKeyEvent>

#include "common/key_capture_rule.h"

namespace ombrix::studio {
namespace {

namespace hid = keys::hid;

// Pairs one Qt::Key with its position. Both tables below are searched from the top and the first
// match wins, so a key listed twice in one table would only ever give its first position.
struct KeyToPosition {
  int key;
  int position;
};

// Keys that sit at one place on every layout, for events without a scan code.
constexpr KeyToPosition kKeys[] = {
    {Qt::Key_Backspace, hid::kBackspace}, {Qt::Key_Tab, hid::kTab},
    {Qt::Key_Backtab, hid::kTab},         {Qt::Key_Return, hid::kReturn},
    {Qt::Key_Enter, hid::kKpEnter},       {Qt::Key_Escape, hid::kEscape},
    {Qt::Key_Space, hid::kSpace},         {Qt::Key_Shift, hid::kLeftShift},
    {Qt::Key_Control, hid::kLeftCtrl},    {Qt::Key_Alt, hid::kLeftAlt},
    {Qt::Key_AltGr, hid::kRightAlt},      {Qt::Key_Meta, hid::kLeftGui},
    {Qt::Key_Super_L, hid::kLeftGui},     {Qt::Key_Super_R, hid::kRightGui},
    {Qt::Key_Menu, hid::kApplication},    {Qt::Key_Pause, hid::kPause},
    {Qt::Key_CapsLock, hid::kCapsLock},   {Qt::Key_PageUp, hid::kPageUp},
    {Qt::Key_PageDown, hid::kPageDown},   {Qt::Key_End, hid::kEnd},
    {Qt::Key_Home, hid::kHome},           {Qt::Key_Left, hid::kLeft},
    {Qt::Key_Up, hid::kUp},               {Qt::Key_Right, hid::kRight},
    {Qt::Key_Down, hid::kDown},           {Qt::Key_Print, hid::kPrintScreen},
    {Qt::Key_Insert, hid::kInsert},       {Qt::Key_Delete, hid::kDelete},
    {Qt::Key_NumLock, hid::kNumLock},     {Qt::Key_ScrollLock, hid::kScrollLock},
};

// The numeric keypad's keys (with Qt::KeypadModifier), with Num Lock on and off.
constexpr KeyToPosition kKeypad[] = {
    {Qt::Key_Asterisk, hid::kKpMultiply}, {Qt::Key_Plus, hid::kKpPlus},
    {Qt::Key_Minus, hid::kKpMinus},       {Qt::Key_Period, hid::kKpPeriod},
    {Qt::Key_Comma, hid::kKpPeriod},      {Qt::Key_Slash, hid::kKpDivide},
    {Qt::Key_Enter, hid::kKpEnter},       {Qt::Key_Insert, hid::kKp0},
    {Qt::Key_End, hid::kKp1},             {Qt::Key_Down, hid::kKp1 + 1},
    {Qt::Key_PageDown, hid::kKp1 + 2},    {Qt::Key_Left, hid::kKp1 + 3},
    {Qt::Key_Clear, hid::kKp1 + 4},       {Qt::Key_Right, hid::kKp1 + 5},
    {Qt::Key_Home, hid::kKp1 + 6},        {Qt::Key_Up, hid::kKp1 + 7},
    {Qt::Key_PageUp, hid::kKp1 + 8},      {Qt::Key_Delete, hid::kKpPeriod},
};

// Finds a position from the Qt key alone, 0 when it has none. The keypad is tried first because Qt
// uses the same key value for both places: Key_Home is kKp1 + 6 with the keypad flag and kHome
// without it. A keypad key that kKeypad lacks falls through to the general search.
int PositionOfQtKey(int key, bool keypad) {
  if (keypad) {
    if (key == Qt::Key_0) return hid::kKp0;
    // Digits 1 to 9 count up from kKp1 and 0 stands apart. Key_7 gives kKp1 + 6, the same as
    // Key_Home in kKeypad, so Num Lock does not change the result.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return hid::kKp1 + (key - Qt::Key_1);
    for (const KeyToPosition& e : kKeypad)
      if (e.key == key) return e.position;
  }
  // The function keys form two runs with separate bases: Key_F12 is kF1 + 11, Key_F15 is kF13 + 2.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return hid::kF1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_F13 && key <= Qt::Key_F24) return hid::kF13 + (key - Qt::Key_F13);
  for (const KeyToPosition& e : kKeys)
    if (e.key == key) return e.position;
  // Letters and main-row digits end here, since their place depends on the layout;
  // VirtualKeyFromQt then has only the symbol to go by.
  return 0;
}

}  // namespace

int VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // Qt's keys for Latin-1 characters are those characters (letters as capitals); the keypad's
  // keys are taken by position, as the front end's keyboard gives them.
  const char32_t symbol = !keypad && key >= 0x20 && key <= 0xFF ? static_cast<char32_t>(key) : 0;
  // A scan code names the physical key and takes precedence; the Qt key decides the position only
  // when the scan code is 0.
  const int position = nativeScanCode != 0 ? keys::PositionOfXkbKeycode(static_cast<int>(nativeScanCode))
                                           : PositionOfQtKey(key, keypad);
  return keys::VirtualKeyOfKey(position, symbol);
}

int VirtualKeyOf(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return 0;
  return VirtualKeyFromQt(event.key(), event.modifiers(), event.nativeScanCode());
}

}  // namespace ombrix::studio
