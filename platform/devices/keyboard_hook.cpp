// The keyboard hook's counters.
#include "platform/devices/keyboard_hook.h"

#include "common/virtual_keys.h"

namespace ombrix::devices {
namespace {

// Takes one from a positive count; false when it was 0.
bool TakeOne(std::atomic<int>& count) {
  int n = count.load();
  while (n > 0 && !count.compare_exchange_weak(n, n - 1)) {
  }
  return n > 0;
}

}  // namespace

void KeyboardHook::KeyPressed(int vk) {
  if (vk == vk::k0 + 5) {
    ++key5_;
    ++credits_;
  } else if (vk == vk::k0 + 6) {
    ++key6_;
    ++credits_;
  } else if (vk == vk::kEscape) {
    ++escapes_;
  }
}

bool KeyboardHook::CreditKeyPressed() { return TakeOne(credits_); }

bool KeyboardHook::EscapePressed() { return TakeOne(escapes_); }

void KeyboardHook::ResetKeyCount() {
  key5_ = 0;
  key6_ = 0;
  credits_ = 0;
}

}  // namespace ombrix::devices
