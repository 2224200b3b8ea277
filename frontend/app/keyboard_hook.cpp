// The keyboard hook: the platform hook's counters, fed by the input layer's hook keys and
// by the keyboards under /dev/input that the user may read.
#include "frontend/app/keyboard_hook.h"

#include "frontend/app/run_state.h"
#include "platform/devices/keyboard_hook.h"
#include "platform/devices/keyboard_hook_evdev.h"
#include "platform/input/input.h"
#include "platform/win/debug_output.h"

#include <string>

namespace {

ombrix::devices::KeyboardHook gHook;

void OnHookKey(int vk) { gHook.KeyPressed(vk); }

// The input devices also see the keys typed into the front end itself, which reach it
// through its window; only those typed while another program has the focus count here.
void OnDeviceKey(int vk) {
  if (FrontEndActive.load() == 0) gHook.KeyPressed(vk);
}

ombrix::devices::EvdevKeyboardReader& DeviceReader() {
  static ombrix::devices::EvdevKeyboardReader reader(&OnDeviceKey);
  return reader;
}

}  // namespace

void InstallKBHook(int mode) {
  DebugPrint("InstallKBHook " + std::to_string(mode));
  ombrix::input::SetHookListener(&OnHookKey);
  DeviceReader().Start();
}

int GetKey5Count() { return gHook.Key5Count(); }
int GetKey6Count() { return gHook.Key6Count(); }
bool IsCreditKeyPressed() { return gHook.CreditKeyPressed(); }
bool IsEscapePressed() { return gHook.EscapePressed(); }
void ResetKeyCount() { gHook.ResetKeyCount(); }
