// Input script lines and the queue they are replayed into.
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/win/clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace ombrix::input {
namespace {

// The queue tests run on the virtual clock; set before anything reads the clock.
const bool kVirtualClock = [] { return setenv("OMBRIX_CLOCK", "virtual", 1) == 0; }();

// The text also mixes LF and CR LF, an empty line, both comment forms and a last line without an
// end. A key line without a state becomes a down and an up at the same time, so every event after
// "200 key 13" sits one index later than its line.
TEST(InputScriptParse, EveryLineKind) {
  std::vector<ScriptError> errors;
  const auto events = ParseInputScript(
      "# comment line\n"
      "100 key 40 down\r\n"
      "150 key 40 up   # trailing comment\n"
      "200 key 13\n"
      "\n"
      "300 joy axis X 0\n"
      "310 joy axis Y 65535\n"
      "320 joy button 2 down\n"
      "330 joy button 2 up\n"
      "400 mouse move -5 7\n"
      "410 mouse button left down\n"
      "420 mouse button right up\n"
      "500 focus lost\n"
      "510 focus gained\n"
      "600 hook 53\n"
      "700 snap first\n"
      "800 quit",
      &errors);
  EXPECT_TRUE(errors.empty());
  struct Want {
    uint32_t time;
    EventKind kind;
  };
  const Want want[] = {
      {100, EventKind::KeyDown},   {150, EventKind::KeyUp},      {200, EventKind::KeyDown},
      {200, EventKind::KeyUp},     {300, EventKind::JoyAxis},    {310, EventKind::JoyAxis},
      {320, EventKind::JoyButton}, {330, EventKind::JoyButton},  {400, EventKind::MouseMove},
      {410, EventKind::MouseButton}, {420, EventKind::MouseButton}, {500, EventKind::FocusLost},
      {510, EventKind::FocusGained}, {600, EventKind::Hook},     {700, EventKind::Snap},
      {800, EventKind::Quit},
  };
  // Must stop the test on failure, because the loop and the fixed indexes below read up to the
  // last expected event.
  ASSERT_EQ(events.size(), std::size(want));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].time, want[i].time) << i;
    EXPECT_EQ(events[i].event.kind, want[i].kind) << i;
  }
  EXPECT_EQ(events[0].event.vk, 40);
  EXPECT_EQ(events[2].event.vk, 13);
  EXPECT_EQ(events[4].event.axis, 0);
  EXPECT_EQ(events[4].event.value, 0);
  EXPECT_EQ(events[5].event.axis, 1);
  EXPECT_EQ(events[5].event.value, 65535);
  // Buttons are numbered from 1 in the script and from 0 in the event, so "joy button 2" arrives
  // as 1.
  EXPECT_EQ(events[6].event.button, 1);
  EXPECT_TRUE(events[6].event.down);
  EXPECT_FALSE(events[7].event.down);
  EXPECT_EQ(events[8].event.dx, -5);
  EXPECT_EQ(events[8].event.dy, 7);
  EXPECT_EQ(events[9].event.button, 0);
  EXPECT_TRUE(events[9].event.down);
  EXPECT_EQ(events[10].event.button, 1);
  EXPECT_FALSE(events[10].event.down);
  EXPECT_EQ(events[13].event.vk, 53);
  EXPECT_EQ(events[14].event.name, "first");
}

// A bad line costs exactly one error, numbered from 1, and yields no event even when its time was
// readable. The valid quit line added after it shows that parsing goes on.
TEST(InputScriptParse, BadLinesAreReportedAndSkipped) {
  const char* bad[] = {
      "key 40",              // no time
      "x10 key 40",          // bad time
      "10 key 0",            // vk out of range
      "10 key 40 sideways",  // bad state
      "10 joy axis Z 5",     // bad axis
      "10 joy axis X 70000", // value out of range
      "10 joy button 0 down",
      "10 mouse move 1",
      "10 mouse button middle down",
      "10 focus maybe",
      "10 snap ../escape",
      "10 snap",
      "10 jump",
      "10 quit now",
  };
  for (const char* line : bad) {
    std::vector<ScriptError> errors;
    std::string text = std::string(line) + "\n20 quit\n";
    const auto events = ParseInputScript(text, &errors);
    ASSERT_EQ(errors.size(), 1u) << line;
    EXPECT_EQ(errors[0].line, 1) << line;
    ASSERT_EQ(events.size(), 1u) << line;
    EXPECT_EQ(events[0].event.kind, EventKind::Quit);
  }
}

// A time earlier than the one before is raised to it, so 100 becomes 500. Each key line gives two
// events, which puts the second key's press at index 2. A null error list is accepted.
TEST(InputScriptParse, TimesNeverGoBack) {
  const auto events = ParseInputScript("500 key 40\n100 key 38\n", nullptr);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2].time, 500u);
  EXPECT_EQ(events[2].event.vk, 38);
}

// The queue, with OMBRIX_INPUT_SCRIPT pointing at a script the test writes.
class InputQueueTest : public ::testing::Test {
 protected:
  // The order matters: the script must be on disk and named in the environment before StartInput,
  // and the reset drops what an earlier test left. The start tick is taken right after the loop
  // start is marked, so script times can be compared with the ticks elapsed since.
  void Load(const std::string& text) {
    path_ = ::testing::TempDir() + "input_queue_test_" + std::to_string(std::random_device{}()) + ".txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything opens the file.
    std::ofstream(path_) << text;
    setenv("OMBRIX_INPUT_SCRIPT", path_.c_str(), 1);
    ResetInputForTest();
    StartInput();
    MarkMessageLoopStart();
    start_ = win::GetTickCount();
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise still name this script in
    // later tests.
    unsetenv("OMBRIX_INPUT_SCRIPT");
    ResetInputForTest();
    std::remove(path_.c_str());
  }
  // Takes events until the clock is `ms` past the loop start.
  std::vector<InputEvent> RunUntil(uint32_t ms) {
    std::vector<InputEvent> out;
    InputEvent e;
    // Each wait is limited to the time left, and a wait that runs out just leads back to this
    // test. Events due at the very end may still be queued when the loop stops; the polling loop
    // after it collects them.
    while (win::GetTickCount() - start_ < ms) {
      if (WaitInputEvent(e, ms - (win::GetTickCount() - start_))) out.push_back(e);
    }
    while (PollInputEvent(e)) out.push_back(e);
    return out;
  }
  std::string path_;
  // The tick at which script time 0 lies.
  uint32_t start_ = 0;
};

TEST_F(InputQueueTest, EventsComeWhenDueAndLeaveState) {
  ASSERT_TRUE(kVirtualClock && win::IsVirtualClock());
  Load("50 key 17 down\n60 joy axis X 100\n61 joy button 3 down\n70 mouse move 10 20\n"
       "71 mouse move -30 5\n80 mouse button left down\n");
  InputEvent e;
  EXPECT_FALSE(PollInputEvent(e));
  // The script's joystick is there, centred, before its first line.
  JoystickCaps caps;
  ASSERT_TRUE(GetJoystickCaps(caps));
  JoystickPosition centre;
  ASSERT_TRUE(GetJoystickPosition(centre));
  EXPECT_EQ(centre.x, 32767u);
  EXPECT_EQ(centre.buttons, 0u);
  auto events = RunUntil(100);
  ASSERT_EQ(events.size(), 6u);
  EXPECT_TRUE(IsKeyDown(17));
  EXPECT_FALSE(IsKeyDown(18));
  ASSERT_TRUE(GetJoystickCaps(caps));
  EXPECT_EQ(caps.xMax, 65535u);
  JoystickPosition pos;
  ASSERT_TRUE(GetJoystickPosition(pos));
  EXPECT_EQ(pos.x, 100u);
  EXPECT_EQ(pos.y, 32767u);
  // Button 3 is the third bit, 1 << 2 = 4.
  EXPECT_EQ(pos.buttons, 4u);
  // The pointer position never goes below 0; relative motion is summed until read.
  EXPECT_EQ(events[4].x, 0);
  EXPECT_EQ(events[4].y, 25);
  EXPECT_EQ(events[5].x, 0);
  MouseState m;
  ASSERT_TRUE(ReadMouse(m));
  // The sum 10 - 30 = -20 is not held at 0 as the pointer's X is.
  EXPECT_EQ(m.dx, -20);
  EXPECT_EQ(m.dy, 25);
  EXPECT_TRUE(m.left);
  // The first read used up the motion, so a second one without new events gives 0.
  ReadMouse(m);
  EXPECT_EQ(m.dx, 0);
}

TEST_F(InputQueueTest, HeldKeyRepeatsUntilReleased) {
  Load("0 key 40 down\n1000 key 40 up\n");
  // No joystick lines, no joystick.
  JoystickCaps caps;
  EXPECT_FALSE(GetJoystickCaps(caps));
  // Runs 100 ms past the release. A key that went on repeating would add about three repeats and
  // break the upper bound.
  auto events = RunUntil(1100);
  int downs = 0, repeats = 0, ups = 0;
  for (const auto& e : events) {
    if (e.kind == EventKind::KeyDown) {
      ++downs;
      if (e.repeat) ++repeats;
    }
    if (e.kind == EventKind::KeyUp) ++ups;
  }
  EXPECT_EQ(ups, 1);
  // 500 ms delay, then one repeat every 33 ms up to 1000 ms.
  EXPECT_GE(repeats, 14);
  EXPECT_LE(repeats, 16);
  // The first press is a down event without the repeat mark; every other one is a repeat.
  EXPECT_EQ(downs, repeats + 1);
  EXPECT_FALSE(IsKeyDown(40));
}

TEST_F(InputQueueTest, VirtualWaitJumpsToTheNextEvent) {
  Load("5000 hook 27\n");
  int hooked = 0;
  // The listener lambda captures nothing, so it reaches the local count through this static
  // pointer. The pointer is assigned in a separate statement because an initialiser would run only
  // the first time the test is executed in a process.
  static int* counter = nullptr;
  counter = &hooked;
  SetHookListener([](int vk) { if (vk == 27) ++*counter; });
  InputEvent e;
  ASSERT_TRUE(WaitInputEvent(e, 0xFFFFFFFFu));
  EXPECT_EQ(e.kind, EventKind::Hook);
  // The virtual clock moves straight to the event's time, so the elapsed ticks are exact and no
  // real waiting takes place.
  EXPECT_EQ(win::GetTickCount() - start_, 5000u);
  EXPECT_EQ(hooked, 1);
  // Removed before the test ends, since the listener writes to a local variable.
  SetHookListener(nullptr);
  // Nothing left: a short wait times out.
  EXPECT_FALSE(WaitInputEvent(e, 20));
}

// A negative value and an unset variable both read as 0.
TEST(InputSettings, MaxSeconds) {
  setenv("OMBRIX_MAX_SECONDS", "7", 1);
  EXPECT_EQ(MaxSecondsSetting(), 7u);
  setenv("OMBRIX_MAX_SECONDS", "-3", 1);
  EXPECT_EQ(MaxSecondsSetting(), 0u);
  unsetenv("OMBRIX_MAX_SECONDS");
  EXPECT_EQ(MaxSecondsSetting(), 0u);
}

}  // namespace
}  // namespace ombrix::input
