// The front end's message queue, fed by the input layer, with window timers.
#include "frontend/app/window_messages.h"

#include "frontend/app/frame_dump.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"

#include <deque>
#include <mutex>
#include <vector>

namespace {

struct Timer {
  WPARAM id;
  uint32_t period;
  uint32_t due;
};

// The posted messages. Posts may come from threads that outlive main (a watched process
// ending after the program has left), so the queue is never destroyed.
struct PostedQueue {
  std::mutex mutex;
  std::deque<MSG> messages;
  bool quitPosted = false;
  int quitCode = 0;
};
PostedQueue& Posted() {
  static PostedQueue* queue = new PostedQueue;
  return *queue;
}
WindowProcedure gProcedure = nullptr;
bool gDestroyed = false;
std::mutex gTimerMutex;  // KillTimer may come from the game watchdog (main's lifetime only)
std::vector<Timer> gTimers;

LPARAM PointParam(int x, int y) {
  return static_cast<LPARAM>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

void Enqueue(UINT message, WPARAM wParam, LPARAM lParam) {
  PostedQueue& q = Posted();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.messages.push_back({message, wParam, lParam});
}

// Turns one input event into the message the window would have received.
void Translate(const ombrix::input::InputEvent& e) {
  using ombrix::input::EventKind;
  switch (e.kind) {
    case EventKind::KeyDown:
      Enqueue(WM_KEYDOWN, static_cast<WPARAM>(e.vk), e.repeat ? (LPARAM{1} << 30) | 1 : 1);
      break;
    case EventKind::KeyUp:
      Enqueue(WM_KEYUP, static_cast<WPARAM>(e.vk), static_cast<LPARAM>(0xC0000001u));
      break;
    case EventKind::MouseMove:
      Enqueue(WM_MOUSEMOVE, 0, PointParam(e.x, e.y));
      break;
    case EventKind::MouseButton:
      if (e.button == 0)
        Enqueue(e.down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, PointParam(e.x, e.y));
      else
        Enqueue(e.down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, PointParam(e.x, e.y));
      break;
    // Window focus is WM_ACTIVATE only: the return from a game follows the launched process.
    case EventKind::FocusLost:
      Enqueue(WM_ACTIVATE, WA_INACTIVE, 0);
      break;
    case EventKind::FocusGained:
      Enqueue(WM_ACTIVATE, WA_ACTIVE, 0);
      break;
    case EventKind::Snap:
      SaveSnapFrame(e.name);
      break;
    case EventKind::Quit:
      Enqueue(WM_CLOSE, 0, 0);
      break;
    default:  // joystick state and hook keys are read by polling
      break;
  }
}

void PumpInput() {
  ombrix::input::InputEvent e;
  while (ombrix::input::PollInputEvent(e)) Translate(e);
}

bool QueueHasMessage() {
  PostedQueue& q = Posted();
  std::lock_guard<std::mutex> lock(q.mutex);
  return !q.messages.empty() || q.quitPosted;
}

// The first timer that is due, moved to its next period.
bool TakeDueTimer(MSG& msg) {
  std::lock_guard<std::mutex> timerLock(gTimerMutex);
  const uint32_t now = ombrix::win::GetTickCount();
  for (auto& t : gTimers) {
    if (static_cast<int32_t>(now - t.due) >= 0) {
      t.due = now + t.period;
      msg = {WM_TIMER, t.id, 0};
      return true;
    }
  }
  return false;
}

bool TimerDue() {
  std::lock_guard<std::mutex> timerLock(gTimerMutex);
  const uint32_t now = ombrix::win::GetTickCount();
  for (const auto& t : gTimers)
    if (static_cast<int32_t>(now - t.due) >= 0) return true;
  return false;
}

// Milliseconds until the next timer is due (UINT32_MAX when there is none).
uint32_t NextTimerWait() {
  std::lock_guard<std::mutex> timerLock(gTimerMutex);
  const uint32_t now = ombrix::win::GetTickCount();
  uint32_t best = UINT32_MAX;
  for (const auto& t : gTimers) {
    const int32_t left = static_cast<int32_t>(t.due - now);
    const uint32_t wait = left > 0 ? static_cast<uint32_t>(left) : 0;
    if (wait < best) best = wait;
  }
  return best;
}

}  // namespace

void SetMainWindowProcedure(WindowProcedure procedure) {
  gProcedure = procedure;
  gDestroyed = false;
}

void PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  Enqueue(message, wParam, lParam);
  ombrix::input::WakeInputWait();
}

void PostQuitMessage(int exitCode) {
  {
    PostedQueue& q = Posted();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.quitPosted = true;
    q.quitCode = exitCode;
  }
  ombrix::input::WakeInputWait();
}

bool PeekMessage() {
  PumpInput();
  return QueueHasMessage() || TimerDue();
}

bool PumpInputMessages(std::vector<int>& keysDown) {
  bool quit = false;
  ombrix::input::InputEvent e;
  while (ombrix::input::PollInputEvent(e)) {
    if (e.kind == ombrix::input::EventKind::KeyDown) keysDown.push_back(e.vk);
    if (e.kind == ombrix::input::EventKind::Quit) quit = true;
    Translate(e);
  }
  return !quit;
}

void WaitMessage() {
  while (!PeekMessage()) {
    ombrix::input::InputEvent e;
    if (!ombrix::input::WaitInputEvent(e, NextTimerWait())) continue;
    Translate(e);
    // A key seen by the keyboard hook wakes the loop, which then polls the hook.
    if (e.kind == ombrix::input::EventKind::Hook) return;
  }
}

bool GetMessage(MSG& msg) {
  for (;;) {
    PumpInput();
    {
      PostedQueue& q = Posted();
      std::lock_guard<std::mutex> lock(q.mutex);
      if (!q.messages.empty()) {
        msg = q.messages.front();
        q.messages.pop_front();
        return true;
      }
      if (q.quitPosted) {
        q.quitPosted = false;
        msg = {WM_QUIT, static_cast<WPARAM>(q.quitCode), 0};
        return false;
      }
    }
    // Timers come only when nothing else waits, as on Windows.
    if (TakeDueTimer(msg)) return true;
    WaitMessage();
  }
}

LRESULT DispatchMessage(const MSG& msg) {
  // Messages still queued for a destroyed window (an Escape typed during the greetings, a
  // second end of session) go nowhere.
  if (!gProcedure || gDestroyed) return 0;
  return gProcedure(msg.message, msg.wParam, msg.lParam);
}

LRESULT DefWindowProc(UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) DestroyWindow();
  return 0;
}

void DestroyWindow() {
  if (gDestroyed) return;
  gDestroyed = true;
  if (gProcedure) gProcedure(WM_DESTROY, 0, 0);
}

void SetTimer(WPARAM id, uint32_t ms) {
  std::lock_guard<std::mutex> timerLock(gTimerMutex);
  const uint32_t due = ombrix::win::GetTickCount() + ms;
  for (auto& t : gTimers) {
    if (t.id == id) {
      t.period = ms;
      t.due = due;
      return;
    }
  }
  gTimers.push_back({id, ms, due});
}

void KillTimer(WPARAM id) {
  std::lock_guard<std::mutex> timerLock(gTimerMutex);
  std::erase_if(gTimers, [id](const Timer& t) { return t.id == id; });
}

void ResetWindowMessagesForTest() {
  PostedQueue& q = Posted();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.messages.clear();
  q.quitPosted = false;
  q.quitCode = 0;
  {
    std::lock_guard<std::mutex> timerLock(gTimerMutex);
    gTimers.clear();
  }
  gProcedure = nullptr;
  gDestroyed = false;
}
