// The keyboard hook's counters.
#include "platform/devices/keyboard_hook.h"

#include "common/virtual_keys.h"

namespace ombrix::devices {

void KeyboardHook::KeyPressed(int vk) {
  if (vk == vk::k0 + 5) {
    ++key5_;
  } else if (vk == vk::k0 + 6) {
    ++key6_;
  } else if (vk == vk::kEscape) {
    ++escapes_;
  }
}

bool KeyboardHook::EscapePressed() {
  int n = escapes_.load();
  while (n > 0 && !escapes_.compare_exchange_weak(n, n - 1)) {
  }
  return n > 0;
}

void KeyboardHook::ResetKeyCount() {
  key5_ = 0;
  key6_ = 0;
}

}  // namespace ombrix::devices
