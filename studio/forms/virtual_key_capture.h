// Qt key events as Windows virtual-key codes (common/virtual_keys.h), the codes the key
// bindings file and the password sequences hold: the code the front end's own keyboard
// gives for the same physical key (common/key_capture_rule.h). The key's position comes
// from its native scan code (the XKB keycode of X11 and Wayland); an event without one (made
// by hand, as tests do) is placed by its Qt key where that key has one place on every
// layout (arrows, function keys, Return, the numeric keypad...).
#pragma once

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace ombrix::studio {

// The code of the Qt key (`key` a Qt::Key, what the key types) with its modifiers
// (Qt::KeypadModifier tells the numeric keypad) and native scan code (0 when unknown); 0 for
// a key without a code, which capture dialogs refuse.
int VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode);

// The same for a key event; 0 also for an auto-repeated press (a key held down counts once).
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace ombrix::studio
