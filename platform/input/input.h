// Input devices as the front end sees them: keyboard keys by Windows virtual-key code,
// the joystick as the multimedia joystick services report it, the mouse as relative motion,
// window focus, and the test aids of the input script.
//
// Backends: events come from SDL (when the video backend opened a window) and, when
// OMBRIX_INPUT_SCRIPT names a file, from that timed script, both into one queue. Key, mouse
// and joystick state follow the events as they are taken from the queue. Main thread only,
// except where a function says otherwise.
#pragma once

#include <cstdint>
#include <string>

namespace ombrix::input {

enum class EventKind {
  KeyDown,      // vk; repeat set for an auto-repeated key
  KeyUp,        // vk
  MouseMove,    // dx, dy
  MouseButton,  // button 0 left, 1 right; down
  JoyAxis,      // axis 0 X, 1 Y; value 0..65535
  JoyButton,    // button (0-based); down
  FocusLost,
  FocusGained,
  Hook,         // vk seen by the keyboard hook while a game has the focus
  Snap,         // name: capture the last presented frame as NAME.png
  Quit,         // window closed or script "quit"
};

struct InputEvent {
  EventKind kind = EventKind::Quit;
  int vk = 0;
  bool repeat = false;
  int dx = 0, dy = 0;
  int x = 0, y = 0;  // MouseMove, MouseButton: pointer position in the window after the event
  int button = 0;
  bool down = false;
  int axis = 0;
  int value = 0;
  std::string name;
};

// Opens the input backends (reads OMBRIX_INPUT_SCRIPT). Safe to call more than once.
void StartInput();

// Marks the start of the message loop: input script times count from the tick this is
// called at.
void MarkMessageLoopStart();

// Takes the next event that is due (script events whose time has come, SDL events).
// While a program started by this one runs (win::AnyChildRunning), the script's keys,
// joystick, mouse and focus lines wait until it has ended, and the lines after them with
// them; hook, snap and quit lines come at their time. False when none is waiting.
bool PollInputEvent(InputEvent& event);

// Waits up to `timeoutMs` for an event. The virtual clock advances by the time waited, or,
// while no started program runs, jumps to the next script event. False on time-out.
bool WaitInputEvent(InputEvent& event, uint32_t timeoutMs);

// Ends a WaitInputEvent that is under way, from any thread (a message was posted).
void WakeInputWait();

// True while the key is down (as GetAsyncKeyState's top bit).
bool IsKeyDown(int vk);

// Joystick 1 as the multimedia services report it. False when no joystick is present.
// A script with joystick lines makes a virtual joystick present from the start, range
// 0..65535, centred until its first line.
// Script lines number the buttons 1..32 ("joy button 1" is bit 0); events carry 0..31.
struct JoystickCaps {
  uint32_t xMin = 0, xMax = 65535, yMin = 0, yMax = 65535;
};
struct JoystickPosition {
  uint32_t x = 32767, y = 32767;
  uint32_t buttons = 0;  // bit n = button n+1
};
bool GetJoystickCaps(JoystickCaps& caps);
bool GetJoystickPosition(JoystickPosition& position);

// The mouse as DirectInput reports it in relative mode: motion since the last call and the
// two buttons' state.
struct MouseState {
  int dx = 0, dy = 0;
  bool left = false, right = false;
};
bool ReadMouse(MouseState& state);

// The mouse taken for the program's own use, as an exclusive DirectInput device is: the
// pointer is held in the window and hidden, and only relative motion comes (SDL's relative
// mouse mode). Unacquired, the pointer is free again for the program that runs next.
void AcquireMouse();
void UnacquireMouse();
bool MouseAcquired();

// Seconds limit of OMBRIX_MAX_SECONDS (0 when not set).
uint32_t MaxSecondsSetting();
// True once the program's clock has reached that limit (never without one). Every loop
// that waits for input or a video ends then, so that the program can end.
bool MaxSecondsReached();

// Called with the key code of every Hook event as it is taken from the queue (the keyboard
// hook counts coins and Escape from these). Empty by default.
void SetHookListener(void (*listener)(int vk));

// Drops all events, key, mouse and joystick state and the script (tests only).
void ResetInputForTest();

}  // namespace ombrix::input
