// The keyboard hook's counters: coin presses and Escape seen while a game has the focus.
//
// Keys are Windows virtual-key codes. The "5" and "6" keys are the two coin keys; Escape is
// noted until it is asked for. Every call is safe from any thread; callers hold no lock.
#pragma once

#include <atomic>

namespace ombrix::devices {

class KeyboardHook {
 public:
  // Counts one press of `vk`; keys other than "5", "6" and Escape are ignored.
  void KeyPressed(int vk);

  // Presses of the "5" / "6" key since the last ResetKeyCount.
  int Key5Count() const { return key5_.load(); }
  int Key6Count() const { return key6_.load(); }
  // True once for each coin press since the last ResetKeyCount: every press is reported to
  // exactly one caller.
  bool CreditKeyPressed();
  // True once for each Escape press: every press is reported to exactly one caller.
  bool EscapePressed();
  // The coin counters start again from 0 and coin presses not yet reported are dropped
  // (pending Escape presses are kept).
  void ResetKeyCount();

 private:
  std::atomic<int> key5_{0};
  std::atomic<int> key6_{0};
  std::atomic<int> credits_{0};  // coin presses not yet reported
  std::atomic<int> escapes_{0};
};

}  // namespace ombrix::devices
