// Qt key events as Windows virtual-key codes (common/virtual_keys.h), the codes the key
// bindings file and the password sequences hold. The codes are those the front end's own
// keyboard gives for the same keys: letters and digits by what they type, Shift, Ctrl and
// Alt as their generic codes, the numeric keypad as its own keys, punctuation as the OEM
// keys of a US layout.
#pragma once

#include <Qt>

class QKeyEvent;

namespace ombrix::studio {

// The code of the Qt key (`key` a Qt::Key) with its modifiers (Qt::KeypadModifier tells the
// numeric keypad); 0 for a key without a code, which capture dialogs refuse.
int VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers);

// The same for a key event; 0 also for an auto-repeated press (a key held down counts once).
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace ombrix::studio
