// The key rule shared by the front end's keyboard and the tools' key capture.
#include "common/key_capture_rule.h"

#include <gtest/gtest.h>

namespace {

using ombrix::keys::PositionOfXkbKeycode;
using ombrix::keys::VirtualKeyOfKey;

// A typed Latin letter or digit decides the code, whatever its case: position 0x14 with 'a' gives
// 65, not the 81 of the US Q. Any other symbol leaves the choice to the position, so the Cyrillic
// letter at 0x14 does give 81. The result 0 means that the key has no code.
TEST(KeyCaptureRule, LettersAndDigitsByWhatTheyTypeOtherKeysByPosition) {
  struct Case {
    const char* name;
    int position;  // HID usage
    char32_t symbol;
    int code;
  };
  const Case cases[] = {
      {"AZERTY A at the US Q", 0x14, U'a', 65},
      {"QWERTZ Z at the US Y", 0x1C, U'z', 90},
      {"QWERTZ Y at the US Z", 0x1D, U'Y', 89},
      {"AZERTY &/1", 0x1E, U'&', 49},
      {"AZERTY é/2", 0x1F, U'é', 50},
      {"AZERTY (/5", 0x22, U'(', 53},
      {"AZERTY à/0", 0x27, U'à', 48},
      {"Cyrillic й at the US Q", 0x14, U'й', 81},
      {"a digit typed anywhere", 0x33, U'5', 53},
      {"QWERTZ ß", 0x2D, U'ß', 189},
      {"US apostrophe", 0x34, U'\'', 222},
      {"F1", 0x3A, 0, 112},
      {"F24", 0x73, 0, 135},
      {"keypad 1", 0x59, 0, 97},
      {"keypad 0", 0x62, 0, 96},
      {"keypad .", 0x63, 0, 110},
      {"left", 0x50, 0, 37},
      {"down", 0x51, 0, 40},
      {"right Alt", 0xE6, 0, 18},
      {"keypad Enter", 0x58, 0, 13},
      {"a keycode that is no character", 0x3A, 0x4000003A, 112},
      {"ISO <> key", 0x64, U'<', 0},
      {"nothing", 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOfKey(c.position, c.symbol), c.code) << c.name;
}

// An XKB keycode is the Linux key code plus 8, so Escape, code 1, is 9 here. The values 8 and 203
// lie just outside the mapped range 9 to 202, and 92 is a gap inside it; these give 0, as do zero
// and negative input.
TEST(KeyCaptureRule, XkbKeycodesArePositions) {
  struct Case {
    int keycode;
    int position;
  };
  const Case cases[] = {{9, 0x29},   {10, 0x1E},  {19, 0x27},  {24, 0x14}, {52, 0x1D}, {65, 0x2C},
                        {87, 0x59},  {95, 0x44},  {104, 0x58}, {113, 0x50}, {135, 0x65}, {191, 0x68},
                        {202, 0x73}, {8, 0},      {0, 0},      {92, 0},    {203, 0},   {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(PositionOfXkbKeycode(c.keycode), c.position) << c.keycode;
}

}  // namespace
