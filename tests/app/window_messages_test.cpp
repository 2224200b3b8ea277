// The message queue: input turned into messages, posted messages, quit and timers.
#include "frontend/app/window_messages.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

namespace {

// The variable is set while globals are initialised, before main and so before a test body runs.
// setenv returns 0 on success, and SetUp asserts that result.
const bool kVirtualClock = [] { return setenv("OMBRIX_CLOCK", "virtual", 1) == 0; }();

std::vector<MSG> gSeen;
// Each message is recorded before it is acted on. WM_CLOSE goes to DefWindowProc, which leads to
// WM_DESTROY, which posts the quit with code 7. A loop that ends with 7 has therefore gone through
// this whole chain.
LRESULT Record(UINT message, WPARAM wParam, LPARAM lParam) {
  gSeen.push_back({message, wParam, lParam});
  if (message == WM_CLOSE) return DefWindowProc(message, wParam, lParam);
  if (message == WM_DESTROY) PostQuitMessage(7);
  return 0;
}

class WindowMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kVirtualClock);
    ResetWindowMessagesForTest();
    gSeen.clear();
    SetMainWindowProcedure(&Record);
  }
  // The script variable goes first, so that input started later does not find a script this test
  // has deleted.
  void TearDown() override {
    unsetenv("OMBRIX_INPUT_SCRIPT");
    ombrix::input::ResetInputForTest();
    ResetWindowMessagesForTest();
    if (!path_.empty()) std::remove(path_.c_str());
  }
  void Script(const std::string& text) {
    path_ = ::testing::TempDir() + "window_messages_test_" + std::to_string(std::random_device{}()) + ".txt";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // StartInput.
    std::ofstream(path_) << text;
    setenv("OMBRIX_INPUT_SCRIPT", path_.c_str(), 1);
    ombrix::input::ResetInputForTest();
    ombrix::input::StartInput();
    ombrix::input::MarkMessageLoopStart();
  }
  // Runs the loop as the front end does, until WM_QUIT; returns its exit code.
  int Loop() {
    MSG msg;
    while (GetMessage(msg)) DispatchMessage(msg);
    // The message that ended the loop is WM_QUIT, and its wParam holds the exit code.
    return static_cast<int>(msg.wParam);
  }
  std::string path_;
};

TEST_F(WindowMessagesTest, ScriptBecomesWindowMessagesInOrder) {
  // Seven script lines give nine messages: a key without "down" or "up" makes both, and quit
  // arrives as WM_CLOSE followed by WM_DESTROY.
  Script("10 key 40\n20 mouse move 30 40\n30 mouse button left down\n35 mouse button right up\n"
         "40 focus lost\n50 focus gained\n60 quit\n");
  EXPECT_EQ(Loop(), 7);
  const UINT want[] = {WM_KEYDOWN,  WM_KEYUP,    WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONUP,
                       WM_ACTIVATE, WM_ACTIVATE, WM_CLOSE,     WM_DESTROY};
  ASSERT_EQ(gSeen.size(), std::size(want));
  for (size_t i = 0; i < gSeen.size(); ++i) EXPECT_EQ(gSeen[i].message, want[i]) << i;
  EXPECT_EQ(gSeen[0].wParam, 40u);
  // The position is packed with y in the high word and x in the low one. The button line names no
  // place, so its message carries the last move's position.
  EXPECT_EQ(gSeen[2].lParam, (40 << 16) | 30);
  EXPECT_EQ(gSeen[3].lParam, (40 << 16) | 30);
  EXPECT_EQ(gSeen[5].wParam, WA_INACTIVE);
  EXPECT_EQ(gSeen[6].wParam, WA_ACTIVE);
}

TEST_F(WindowMessagesTest, RepeatedKeyDownCarriesThePreviousStateBit) {
  Script("0 key 38 down\n600 key 38 up\n700 quit\n");
  Loop();
  ASSERT_GE(gSeen.size(), 3u);
  // Bit 30 tells whether the key was already down: clear on the first message, set on the next.
  EXPECT_EQ(gSeen[0].lParam & (1 << 30), 0);
  EXPECT_NE(gSeen[1].lParam & (1 << 30), 0);
}

TEST_F(WindowMessagesTest, PostFromAnotherThreadWakesTheWait) {
  std::thread poster([] {
    // This sleep is in real time, not on the virtual clock, to let the main thread reach its wait
    // first.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    PostMessage(WM_ACTIVATEAPP, 1, 0);
    PostMessage(WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(Loop(), 7);
  poster.join();
  ASSERT_EQ(gSeen.size(), 3u);
  EXPECT_EQ(gSeen[0].message, WM_ACTIVATEAPP);
  EXPECT_EQ(gSeen[0].wParam, 1u);
}

TEST_F(WindowMessagesTest, TimerRepeatsUntilKilledAndQuitWaitsForPostedMessages) {
  const uint32_t start = ombrix::win::GetTickCount();
  SetTimer(240272, 50);
  MSG msg;
  std::vector<uint32_t> at;
  while (at.size() < 3 && GetMessage(msg)) {
    ASSERT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 240272u);
    at.push_back(ombrix::win::GetTickCount() - start);
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_GE(at[0], 50u);
  EXPECT_GE(at[1], at[0] + 50);
  // A timer still running could put a WM_TIMER among the messages checked below.
  KillTimer(240272);
  PostMessage(WM_KEYDOWN, 13, 0);
  // The quit is posted between the two keys yet comes out after both: it is held back until no
  // posted message is left.
  PostQuitMessage(3);
  PostMessage(WM_KEYUP, 13, 0);
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYUP);
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
