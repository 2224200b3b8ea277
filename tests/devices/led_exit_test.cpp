// The exit lets a running LED script go on for a while, then stops it within a bound.
#include <gtest/gtest.h>

#include <chrono>

#include "frontend/scripting/led_animation_script.h"
#include "tests/devices/led_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LedExitTest : public LedTest {};

TEST_F(LedExitTest, TheExitNeverWaitsLongForAScript) {
  Write("exit.seq", "SBA:1,1,0,0,0,1\r\nWAIT:300\r\nSBA:2,1,0,0,0,1\r\nWAIT:100000\r\nSBA:3,1,0,0,0,1\r\n");
  FrontEndConfig.LEDWIZMODESELECT = 1;
  AttractMode = 1;
  LoadLedAnimation("exit.seq");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(StopLedThreadsAtExit(1000, 1000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(LedThreadBusy.load(), 0);
  // The start of the script played within the grace time; a stopped script restores nothing.
  EXPECT_EQ(Log(), (Lines{"SBA 240 1 0 0 0 1", "SBA 241 1 0 0 0 1"}));
  // Nothing starts after the exit.
  LoadLedAnimation("exit.seq");
  EXPECT_EQ(LedThreadBusy.load(), 0);
  EXPECT_EQ(Log().size(), 2u);
}

}  // namespace
