// The input queue: script events and SDL events, and the key, mouse and joystick state
// they leave behind.
#include "platform/input/input.h"

#include "common/text_lines.h"
#include "common/virtual_keys.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/input/input_script.h"
#include "platform/input/sdl_input.h"
#include "platform/win/clock.h"
#include "platform/win/process.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace ombrix::input {
namespace {

// Keyboard auto-repeat of a key held by the script, as Windows' default settings give it.
constexpr uint32_t kRepeatDelayMs = 500;
constexpr uint32_t kRepeatPeriodMs = 33;

struct State {
  bool started = false;
  std::vector<ScriptEvent> script;
  size_t next = 0;
  bool loopStarted = false;
  uint32_t loopStartTick = 0;
  // The last key the script pressed and still holds, and when it repeats next.
  int heldVk = 0;
  uint32_t nextRepeatTick = 0;

  std::array<bool, vk::kCount> keys{};
  bool joystickPresent = false;
  JoystickPosition joystick;
  int mouseX = 0, mouseY = 0;
  int mouseDx = 0, mouseDy = 0;
  bool mouseLeft = false, mouseRight = false;
  bool mouseAcquired = false;
  void (*hookListener)(int) = nullptr;
};

State gState;

// Wake-ups may come from threads that outlive main (a watched process ending after the
// program has left), so this state is never destroyed.
struct WakeState {
  std::mutex mutex;
  std::condition_variable cv;
  bool pending = false;
};
WakeState& Wake() {
  static WakeState* state = new WakeState;
  return *state;
}

void LoadScript() {
  const char* path = std::getenv("OMBRIX_INPUT_SCRIPT");
  if (!path || !*path) return;
  std::string text;
  if (!ReadFileBytes(path, text)) {
    std::fprintf(stderr, "input script %s cannot be read\n", path);
    return;
  }
  std::vector<ScriptError> errors;
  gState.script = ParseInputScript(text, &errors);
  for (const auto& e : errors)
    std::fprintf(stderr, "input script %s:%d: %s (line skipped)\n", path, e.line, e.text.c_str());
  // A script that uses the joystick has it plugged in from the start, so the front end
  // finds it when it sets the joystick up.
  for (const auto& se : gState.script)
    if (se.event.kind == EventKind::JoyAxis || se.event.kind == EventKind::JoyButton)
      gState.joystickPresent = true;
}

// Absolute tick of the next script event or repeat, when the loop has started.
std::optional<uint32_t> NextScriptTick() {
  if (!gState.loopStarted) return std::nullopt;
  std::optional<uint32_t> t;
  if (gState.next < gState.script.size())
    t = gState.loopStartTick + gState.script[gState.next].time;
  if (gState.heldVk != 0 && (!t || gState.nextRepeatTick < *t)) t = gState.nextRepeatTick;
  return t;
}

bool Due(uint32_t tick, uint32_t now) { return static_cast<int32_t>(now - tick) >= 0; }

// Keys, joystick, mouse and focus would go to a program that has the focus.
bool GoesToTheFocusedProgram(EventKind kind) {
  return kind != EventKind::Hook && kind != EventKind::Snap && kind != EventKind::Quit;
}

bool TakeScriptEvent(InputEvent& event) {
  if (!gState.loopStarted) return false;
  const uint32_t now = win::GetTickCount();
  // While a started program runs, its input waits (and what comes after it) until it ended.
  const bool childRuns = win::AnyChildRunning();
  if (gState.next < gState.script.size()) {
    const ScriptEvent& se = gState.script[gState.next];
    if (childRuns && GoesToTheFocusedProgram(se.event.kind)) return false;
    if (Due(gState.loopStartTick + se.time, now)) {
      event = se.event;
      ++gState.next;
      if (event.kind == EventKind::KeyDown) {
        gState.heldVk = event.vk;
        gState.nextRepeatTick = now + kRepeatDelayMs;
      } else if (event.kind == EventKind::KeyUp && event.vk == gState.heldVk) {
        gState.heldVk = 0;
      }
      return true;
    }
  }
  if (gState.heldVk != 0 && !childRuns && Due(gState.nextRepeatTick, now)) {
    event = InputEvent{};
    event.kind = EventKind::KeyDown;
    event.vk = gState.heldVk;
    event.repeat = true;
    gState.nextRepeatTick = now + kRepeatPeriodMs;
    return true;
  }
  return false;
}

void ClampPointer() {
  if (gState.mouseX < 0) gState.mouseX = 0;
  if (gState.mouseY < 0) gState.mouseY = 0;
}

// Brings the state up to date with an event as it leaves the queue. `fromSdl` events carry
// their own pointer position.
void Apply(InputEvent& e, bool fromSdl) {
  switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      if (e.vk > 0 && e.vk < vk::kCount) gState.keys[e.vk] = e.kind == EventKind::KeyDown;
      break;
    case EventKind::MouseMove:
      gState.mouseDx += e.dx;
      gState.mouseDy += e.dy;
      if (fromSdl) {
        gState.mouseX = e.x;
        gState.mouseY = e.y;
      } else {
        gState.mouseX += e.dx;
        gState.mouseY += e.dy;
        ClampPointer();
      }
      e.x = gState.mouseX;
      e.y = gState.mouseY;
      break;
    case EventKind::MouseButton:
      if (fromSdl) {
        gState.mouseX = e.x;
        gState.mouseY = e.y;
      }
      e.x = gState.mouseX;
      e.y = gState.mouseY;
      (e.button == 0 ? gState.mouseLeft : gState.mouseRight) = e.down;
      break;
    case EventKind::JoyAxis:
      gState.joystickPresent = true;
      (e.axis == 0 ? gState.joystick.x : gState.joystick.y) = static_cast<uint32_t>(e.value);
      break;
    case EventKind::JoyButton:
      gState.joystickPresent = true;
      if (e.button >= 0 && e.button < 32) {
        const uint32_t bit = 1u << e.button;
        gState.joystick.buttons = e.down ? (gState.joystick.buttons | bit) : (gState.joystick.buttons & ~bit);
      }
      break;
    case EventKind::Hook:
      if (gState.hookListener) gState.hookListener(e.vk);
      break;
    default:
      break;
  }
}

bool TakeWake() {
  WakeState& w = Wake();
  std::lock_guard<std::mutex> lock(w.mutex);
  const bool woken = w.pending;
  w.pending = false;
  return woken;
}

}  // namespace

void StartInput() {
  if (gState.started) return;
  gState.started = true;
  LoadScript();
}

void MarkMessageLoopStart() {
  gState.loopStarted = true;
  gState.loopStartTick = win::GetTickCount();
}

bool PollInputEvent(InputEvent& event) {
  if (TakeScriptEvent(event)) {
    Apply(event, false);
    return true;
  }
  if (sdl::Poll(event)) {
    Apply(event, true);
    return true;
  }
  return false;
}

bool WaitInputEvent(InputEvent& event, uint32_t timeoutMs) {
  if (PollInputEvent(event)) return true;
  TakeWake();
  uint32_t now = win::GetTickCount();
  if (win::IsVirtualClock() && !win::AnyChildRunning()) {
    // Nothing happens between script events: jump to the next one when it comes in time.
    // While a started program runs, the wait takes real time instead (below).
    if (auto t = NextScriptTick(); t && static_cast<uint32_t>(*t - now) <= timeoutMs) {
      win::AdvanceClock(*t - now);
      return PollInputEvent(event);
    }
  }
  // Wait in short slices so that script events, SDL events and wake-ups all end the wait.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    const auto elapsed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now() - start).count());
    if (elapsed >= timeoutMs) return false;
    const uint32_t slice = std::min<uint32_t>(10, timeoutMs - elapsed);
    const auto before = std::chrono::steady_clock::now();
    bool got = false;
    if (sdl::Active()) {
      got = sdl::Wait(event, slice);
      if (got) Apply(event, true);
    } else {
      WakeState& w = Wake();
      std::unique_lock<std::mutex> lock(w.mutex);
      w.cv.wait_for(lock, std::chrono::milliseconds(slice), [&w] { return w.pending; });
    }
    const auto waited = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - before).count());
    win::AdvanceClock(waited);
    if (got) return true;
    if (TakeWake()) return false;
    if (TakeScriptEvent(event)) {
      Apply(event, false);
      return true;
    }
  }
}

void WakeInputWait() {
  WakeState& w = Wake();
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    w.pending = true;
  }
  w.cv.notify_all();
  sdl::Wake();
}

bool IsKeyDown(int vk) { return vk > 0 && vk < vk::kCount && gState.keys[vk]; }

bool GetJoystickCaps(JoystickCaps& caps) {
  sdl::Active();
  if (!gState.joystickPresent && !sdl::JoystickPresent()) return false;
  caps = JoystickCaps{};
  return true;
}

bool GetJoystickPosition(JoystickPosition& position) {
  if (!gState.joystickPresent && !sdl::JoystickPresent()) return false;
  position = gState.joystick;
  return true;
}

bool ReadMouse(MouseState& state) {
  state.dx = gState.mouseDx;
  state.dy = gState.mouseDy;
  state.left = gState.mouseLeft;
  state.right = gState.mouseRight;
  gState.mouseDx = gState.mouseDy = 0;
  return true;
}

void AcquireMouse() {
  if (gState.mouseAcquired) return;
  gState.mouseAcquired = true;
  sdl::SetRelativeMouse(true);
}

void UnacquireMouse() {
  if (!gState.mouseAcquired) return;
  gState.mouseAcquired = false;
  sdl::SetRelativeMouse(false);
}

bool MouseAcquired() { return gState.mouseAcquired; }

uint32_t MaxSecondsSetting() {
  const char* v = std::getenv("OMBRIX_MAX_SECONDS");
  if (!v || !*v) return 0;
  const int32_t n = WinAtoi(v);
  return n > 0 ? static_cast<uint32_t>(n) : 0;
}

bool MaxSecondsReached() {
  const uint32_t limit = MaxSecondsSetting();
  return limit > 0 && win::GetTickCount() >= limit * 1000u;
}

void SetHookListener(void (*listener)(int vk)) { gState.hookListener = listener; }

void ResetInputForTest() {
  auto listener = gState.hookListener;
  gState = State{};
  gState.hookListener = listener;
  TakeWake();
}

}  // namespace ombrix::input
