// Qt keys to Windows virtual-key codes.
#include "studio/forms/virtual_key_capture.h"

#include <QKeyEvent>

#include "common/virtual_keys.h"

namespace ombrix::studio {
namespace {

struct KeyToVk {
  int key;
  int vk;
};

// Keys away from the keypad (or the same on it). Shifted symbols are the key that types them
// on a US layout, as Windows names keys, not characters.
constexpr KeyToVk kKeys[] = {
    {Qt::Key_Backspace, vk::kBack},     {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},        {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Return, vk::kReturn},      {Qt::Key_Enter, vk::kReturn},
    {Qt::Key_Shift, vk::kShift},        {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kMenu},           {Qt::Key_AltGr, vk::kMenu},
    {Qt::Key_Pause, vk::kPause},        {Qt::Key_CapsLock, vk::kCapital},
    {Qt::Key_Escape, vk::kEscape},      {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPrior},       {Qt::Key_PageDown, vk::kNext},
    {Qt::Key_End, vk::kEnd},            {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},          {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},        {Qt::Key_Down, vk::kDown},
    {Qt::Key_Print, vk::kSnapshot},     {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},      {Qt::Key_Meta, vk::kLWin},
    {Qt::Key_Super_L, vk::kLWin},       {Qt::Key_Super_R, vk::kRWin},
    {Qt::Key_Menu, vk::kApps},          {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScroll},
    {Qt::Key_Semicolon, vk::kOem1},     {Qt::Key_Colon, vk::kOem1},
    {Qt::Key_Equal, vk::kOemPlus},      {Qt::Key_Plus, vk::kOemPlus},
    {Qt::Key_Comma, vk::kOemComma},     {Qt::Key_Less, vk::kOemComma},
    {Qt::Key_Minus, vk::kOemMinus},     {Qt::Key_Underscore, vk::kOemMinus},
    {Qt::Key_Period, vk::kOemPeriod},   {Qt::Key_Greater, vk::kOemPeriod},
    {Qt::Key_Slash, vk::kOem2},         {Qt::Key_Question, vk::kOem2},
    {Qt::Key_QuoteLeft, vk::kOem3},     {Qt::Key_AsciiTilde, vk::kOem3},
    {Qt::Key_BracketLeft, vk::kOem4},   {Qt::Key_BraceLeft, vk::kOem4},
    {Qt::Key_Backslash, vk::kOem5},     {Qt::Key_Bar, vk::kOem5},
    {Qt::Key_BracketRight, vk::kOem6},  {Qt::Key_BraceRight, vk::kOem6},
    {Qt::Key_Apostrophe, vk::kOem7},    {Qt::Key_QuoteDbl, vk::kOem7},
    {Qt::Key_Exclam, vk::k0 + 1},       {Qt::Key_At, vk::k0 + 2},
    {Qt::Key_NumberSign, vk::k0 + 3},   {Qt::Key_Dollar, vk::k0 + 4},
    {Qt::Key_Percent, vk::k0 + 5},      {Qt::Key_AsciiCircum, vk::k0 + 6},
    {Qt::Key_Ampersand, vk::k0 + 7},    {Qt::Key_Asterisk, vk::k0 + 8},
    {Qt::Key_ParenLeft, vk::k0 + 9},    {Qt::Key_ParenRight, vk::k0},
};

// The keypad's own keys (with Qt::KeypadModifier); its other keys (arrows, Home, Enter...)
// are the keys above, as Windows reports them.
constexpr KeyToVk kKeypad[] = {
    {Qt::Key_Asterisk, vk::kMultiply}, {Qt::Key_Plus, vk::kAdd},
    {Qt::Key_Minus, vk::kSubtract},    {Qt::Key_Period, vk::kDecimal},
    {Qt::Key_Comma, vk::kDecimal},     {Qt::Key_Slash, vk::kDivide},
};

}  // namespace

int VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? vk::kNumpad0 : vk::k0) + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::kA + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::ForFunctionKey(key - Qt::Key_F1 + 1);
  if (keypad)
    for (const KeyToVk& e : kKeypad)
      if (e.key == key) return e.vk;
  for (const KeyToVk& e : kKeys)
    if (e.key == key) return e.vk;
  return 0;
}

int VirtualKeyOf(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return 0;
  return VirtualKeyFromQt(event.key(), event.modifiers());
}

}  // namespace ombrix::studio
