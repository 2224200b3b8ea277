// The keyboard hook, fed by the input layer's hook keys.
#include "frontend/app/keyboard_hook.h"

#include "common/virtual_keys.h"
#include "platform/input/input.h"
#include "platform/win/debug_output.h"

#include <atomic>

namespace {

std::atomic<int> gKey5Count{0};
std::atomic<int> gKey6Count{0};
std::atomic<int> gEscapeCount{0};

void OnHookKey(int vk) {
  if (vk == ombrix::vk::ForChar('5')) ++gKey5Count;
  else if (vk == ombrix::vk::ForChar('6')) ++gKey6Count;
  else if (vk == ombrix::vk::kEscape) ++gEscapeCount;
}

}  // namespace

void InstallKBHook(int mode) {
  DebugPrint("InstallKBHook " + std::to_string(mode));
  ombrix::input::SetHookListener(&OnHookKey);
}

int GetKey5Count() { return gKey5Count.load(); }
int GetKey6Count() { return gKey6Count.load(); }
bool IsCreditKeyPressed() { return gKey5Count.load() > 0 || gKey6Count.load() > 0; }

bool IsEscapePressed() {
  int n = gEscapeCount.load();
  while (n > 0 && !gEscapeCount.compare_exchange_weak(n, n - 1)) {
  }
  return n > 0;
}

void ResetKeyCount() {
  gKey5Count = 0;
  gKey6Count = 0;
}
