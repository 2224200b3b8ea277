// A stand-in for the input devices that the engine services read, set by each test.
#pragma once

#include "platform/input/input.h"

struct FakeInput {
  bool joystickPresent = false;
  bool positionReadable = true;
  ombrix::input::JoystickCaps caps;
  ombrix::input::JoystickPosition position;
  int keyDown = -1;
};

FakeInput& TheFakeInput();
