// Physical keys of French, German and US keyboards as X11 (Qt) and SDL report them, with the
// virtual-key code each must give, written out by hand: the front end's keyboard and the
// studio's key capture are both tested on this one table.
#pragma once

namespace physical_keys {

// Qt's key values for keys that type no character (the Qt test checks them against Qt).
namespace qt {
inline constexpr int kEscape = 0x01000000;
inline constexpr int kReturn = 0x01000004;
inline constexpr int kEnter = 0x01000005;
inline constexpr int kLeft = 0x01000012;
inline constexpr int kUp = 0x01000013;
inline constexpr int kRight = 0x01000014;
inline constexpr int kDown = 0x01000015;
inline constexpr int kShift = 0x01000020;
inline constexpr int kControl = 0x01000021;
inline constexpr int kAltGr = 0x01001103;
inline constexpr int kF1 = 0x01000030;
inline constexpr int kF12 = 0x0100003b;
inline constexpr int kF13 = 0x0100003c;
}  // namespace qt

struct PhysicalKey {
  const char* name;
  int xkbKeycode;       // X11's keycode (the evdev code + 8), Qt's native scan code
  int scancode;         // SDL's scancode (the HID usage)
  char32_t unshifted;   // the character it types (0: none)
  char32_t shifted;     // the character it types with Shift (0: none)
  int qtKey;            // Qt's key for a key that types no character or is on the keypad
  bool keypad;
  int code;
};

inline constexpr PhysicalKey kKeys[] = {
    // French AZERTY: letters by what they type, the top row by its position.
    {"fr A", 24, 0x14, U'a', U'A', 0, false, 65},
    {"fr Q", 38, 0x04, U'q', U'Q', 0, false, 81},
    {"fr Z", 25, 0x1A, U'z', U'Z', 0, false, 90},
    {"fr W", 52, 0x1D, U'w', U'W', 0, false, 87},
    {"fr M", 47, 0x33, U'm', U'M', 0, false, 77},
    {"fr &/1", 10, 0x1E, U'&', U'1', 0, false, 49},
    {"fr é/2", 11, 0x1F, U'é', U'2', 0, false, 50},
    {"fr \"/3", 12, 0x20, U'"', U'3', 0, false, 51},
    {"fr (/5", 14, 0x22, U'(', U'5', 0, false, 53},
    {"fr è/7", 16, 0x24, U'è', U'7', 0, false, 55},
    {"fr ç/9", 18, 0x26, U'ç', U'9', 0, false, 57},
    {"fr à/0", 19, 0x27, U'à', U'0', 0, false, 48},
    {"fr ù/%", 48, 0x34, U'ù', U'%', 0, false, 222},
    // German QWERTZ.
    {"de Z", 29, 0x1C, U'z', U'Z', 0, false, 90},
    {"de Y", 52, 0x1D, U'y', U'Y', 0, false, 89},
    {"de ß/?", 20, 0x2D, U'ß', U'?', 0, false, 189},
    {"de ö", 47, 0x33, U'ö', U'Ö', 0, false, 186},
    // US.
    {"us 1/!", 10, 0x1E, U'1', U'!', 0, false, 49},
    {"us ;/:", 47, 0x33, U';', U':', 0, false, 186},
    {"us space", 65, 0x2C, U' ', U' ', 0, false, 32},
    // Keys that type nothing, the same on every layout.
    {"F1", 67, 0x3A, 0, 0, qt::kF1, false, 112},
    {"F12", 96, 0x45, 0, 0, qt::kF12, false, 123},
    {"F13", 191, 0x68, 0, 0, qt::kF13, false, 124},
    {"left", 113, 0x50, 0, 0, qt::kLeft, false, 37},
    {"up", 111, 0x52, 0, 0, qt::kUp, false, 38},
    {"right", 114, 0x4F, 0, 0, qt::kRight, false, 39},
    {"down", 116, 0x51, 0, 0, qt::kDown, false, 40},
    {"escape", 9, 0x29, 0, 0, qt::kEscape, false, 27},
    {"return", 36, 0x28, 0, 0, qt::kReturn, false, 13},
    {"left shift", 50, 0xE1, 0, 0, qt::kShift, false, 16},
    {"right ctrl", 105, 0xE4, 0, 0, qt::kControl, false, 17},
    {"altgr", 108, 0xE6, 0, 0, qt::kAltGr, false, 18},
    // The numeric keypad (Num Lock on: Qt gives the digits with the keypad modifier).
    {"keypad 0", 90, 0x62, 0, 0, '0', true, 96},
    {"keypad 1", 87, 0x59, 0, 0, '1', true, 97},
    {"keypad 9", 81, 0x61, 0, 0, '9', true, 105},
    {"keypad +", 86, 0x57, 0, 0, '+', true, 107},
    {"keypad /", 106, 0x54, 0, 0, '/', true, 111},
    {"keypad enter", 104, 0x58, 0, 0, qt::kEnter, true, 13},
};

}  // namespace physical_keys
