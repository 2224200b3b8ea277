// SDL backend of the input layer: window events and the first joystick.
#include "platform/input/sdl_input.h"

#include "platform/input/sdl_key_map.h"

#include <SDL.h>

#include <atomic>

namespace ombrix::input::sdl {
namespace {

// Turns SDL's event queue into InputEvents: Poll and Wait take raw events and drop those Translate
// finds no meaning in, until one fits or the queue or the time runs out. Both begin with Active,
// which holds them back until SDL video is up and makes the single attempt to open a joystick. The
// joystick handle and the wake event's number are shared by the whole backend; the number is
// atomic because Wake may run on another thread.
SDL_Joystick* gJoystick = nullptr;
bool gJoystickTried = false;
std::atomic<Uint32> gWakeEvent{static_cast<Uint32>(-1)};

void OpenJoystick() {
  if (gJoystickTried) return;
  // Marked before the attempt, so a failed start or a joystick plugged in later is not tried again
  // at each Active call.
  gJoystickTried = true;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  if (SDL_NumJoysticks() > 0) gJoystick = SDL_JoystickOpen(0);
  gWakeEvent = SDL_RegisterEvents(1);
}

// SDL axes are -32768..32767; the multimedia services give 0..65535.
int AxisValue(Sint16 v) { return static_cast<int>(v) + 32768; }

bool Translate(const SDL_Event& e, InputEvent& out) {
  // Each false return comes before a field is set, so a dropped event leaves the caller's event
  // blank.
  out = InputEvent{};
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int vk = VirtualKeyFromSdl(e.key.keysym);
      if (vk == 0) return false;
      out.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
      out.vk = vk;
      out.repeat = e.key.repeat != 0;
      return true;
    }
    case SDL_MOUSEMOTION:
      out.kind = EventKind::MouseMove;
      out.dx = e.motion.xrel;
      out.dy = e.motion.yrel;
      out.x = e.motion.x;
      out.y = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
      out.kind = EventKind::MouseButton;
      out.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
      out.down = e.type == SDL_MOUSEBUTTONDOWN;
      out.x = e.button.x;
      out.y = e.button.y;
      return true;
    case SDL_JOYAXISMOTION:
      // Events name the joystick by instance id, not by the device index 0 it was opened with.
      if (!gJoystick || e.jaxis.which != SDL_JoystickInstanceID(gJoystick) || e.jaxis.axis > 1)
        return false;
      out.kind = EventKind::JoyAxis;
      out.axis = e.jaxis.axis;
      // A centred stick reads 32768; the ends -32768 and 32767 become 0 and 65535.
      out.value = AxisValue(e.jaxis.value);
      return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (!gJoystick || e.jbutton.which != SDL_JoystickInstanceID(gJoystick) || e.jbutton.button >= 32)
        return false;
      out.kind = EventKind::JoyButton;
      out.button = e.jbutton.button;
      out.down = e.type == SDL_JOYBUTTONDOWN;
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) { out.kind = EventKind::FocusLost; return true; }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) { out.kind = EventKind::FocusGained; return true; }
      return false;
    case SDL_QUIT:
      out.kind = EventKind::Quit;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Active() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  OpenJoystick();
  return true;
}

bool Poll(InputEvent& event) {
  if (!Active()) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (Translate(e, event)) return true;
  }
  return false;
}

bool Wait(InputEvent& event, uint32_t ms) {
  if (!Active()) return false;
  SDL_Event e;
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    // Dropped events use up the time too: after 30 of 100 ms, 70 are left. The unsigned difference
    // stays right when the tick counter wraps.
    const Uint32 waited = SDL_GetTicks() - start;
    if (waited >= ms) return false;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(ms - waited))) return false;
    if (e.type == gWakeEvent) return false;
    if (Translate(e, event)) return true;
  }
}

void Wake() {
  // -1 is both the starting value and what SDL_RegisterEvents returns on failure.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || gWakeEvent == static_cast<Uint32>(-1)) return;
  SDL_Event e{};
  e.type = gWakeEvent;
  SDL_PushEvent(&e);  // SDL_PushEvent is safe from any thread
}

void SetRelativeMouse(bool on) {
  if (!Active()) return;
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

bool JoystickPresent() { return gJoystick != nullptr; }

}  // namespace ombrix::input::sdl
