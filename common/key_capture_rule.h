// The virtual-key code of a physical key: one rule for the front end's keyboard and the
// tools' key capture, so a key captured in the studio is the key the front end sees.
//
// A key whose unshifted symbol is a Latin letter or a digit takes that character's code
// (as Windows' layouts do: "A" is 65 wherever the layout puts it); every other key takes
// the code of its position (the code a US layout gives there), so the AZERTY top row gives
// the digits and "é" is "2". Keys without a code give 0.
#pragma once

namespace ombrix::keys {

// Key positions: the USB HID keyboard usage numbers (page 7), which SDL's scancodes use too.
namespace hid {
inline constexpr int kA = 0x04;  // A..Z are 0x04..0x1D
inline constexpr int k1 = 0x1E;  // 1..9 are 0x1E..0x26, 0 is 0x27
inline constexpr int k0 = 0x27;
inline constexpr int kReturn = 0x28;
inline constexpr int kEscape = 0x29;
inline constexpr int kBackspace = 0x2A;
inline constexpr int kTab = 0x2B;
inline constexpr int kSpace = 0x2C;
inline constexpr int kMinus = 0x2D;
inline constexpr int kEquals = 0x2E;
inline constexpr int kLeftBracket = 0x2F;
inline constexpr int kRightBracket = 0x30;
inline constexpr int kBackslash = 0x31;
inline constexpr int kSemicolon = 0x33;
inline constexpr int kApostrophe = 0x34;
inline constexpr int kGrave = 0x35;
inline constexpr int kComma = 0x36;
inline constexpr int kPeriod = 0x37;
inline constexpr int kSlash = 0x38;
inline constexpr int kCapsLock = 0x39;
inline constexpr int kF1 = 0x3A;  // F1..F12 are 0x3A..0x45
inline constexpr int kPrintScreen = 0x46;
inline constexpr int kScrollLock = 0x47;
inline constexpr int kPause = 0x48;
inline constexpr int kInsert = 0x49;
inline constexpr int kHome = 0x4A;
inline constexpr int kPageUp = 0x4B;
inline constexpr int kDelete = 0x4C;
inline constexpr int kEnd = 0x4D;
inline constexpr int kPageDown = 0x4E;
inline constexpr int kRight = 0x4F;
inline constexpr int kLeft = 0x50;
inline constexpr int kDown = 0x51;
inline constexpr int kUp = 0x52;
inline constexpr int kNumLock = 0x53;
inline constexpr int kKpDivide = 0x54;
inline constexpr int kKpMultiply = 0x55;
inline constexpr int kKpMinus = 0x56;
inline constexpr int kKpPlus = 0x57;
inline constexpr int kKpEnter = 0x58;
inline constexpr int kKp1 = 0x59;  // keypad 1..9 are 0x59..0x61, keypad 0 is 0x62
inline constexpr int kKp0 = 0x62;
inline constexpr int kKpPeriod = 0x63;
inline constexpr int kApplication = 0x65;
inline constexpr int kF13 = 0x68;  // F13..F24 are 0x68..0x73
inline constexpr int kLeftCtrl = 0xE0;
inline constexpr int kLeftShift = 0xE1;
inline constexpr int kLeftAlt = 0xE2;
inline constexpr int kLeftGui = 0xE3;
inline constexpr int kRightCtrl = 0xE4;
inline constexpr int kRightShift = 0xE5;
inline constexpr int kRightAlt = 0xE6;
inline constexpr int kRightGui = 0xE7;
}  // namespace hid

// The code of the key at `position` (a HID usage) whose unshifted symbol is the Unicode
// code point `symbol` (0, or any value that is not a character, when the key types none:
// keypad and function keys are then taken by position). 0 when the key has no code.
int VirtualKeyOfKey(int position, char32_t symbol);

// The code of a position alone (the US layout's key there); 0 for a position without one.
int VirtualKeyOfPosition(int position);

// The position of an XKB keycode, as X11 and Wayland report keys (the Linux evdev code
// plus 8); 0 for a keycode with no position here.
int PositionOfXkbKeycode(int keycode);

}  // namespace ombrix::keys
