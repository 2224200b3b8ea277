// Link-time stand-in for the three input calls of the engine services.
#include "tests/display/joystick_stub.h"

FakeInput& TheFakeInput() {
  static FakeInput input;
  return input;
}

namespace ombrix::input {

bool IsKeyDown(int vk) { return vk == TheFakeInput().keyDown; }

bool GetJoystickCaps(JoystickCaps& caps) {
  if (!TheFakeInput().joystickPresent) return false;
  caps = TheFakeInput().caps;
  return true;
}

bool GetJoystickPosition(JoystickPosition& position) {
  if (!TheFakeInput().joystickPresent || !TheFakeInput().positionReadable) return false;
  position = TheFakeInput().position;
  return true;
}

}  // namespace ombrix::input
