// A fixture for the LED effect tests: LED-Wiz enabled with a fresh configuration, a
// temporary LED folder made current, an empty simulated board log, and helpers that move
// the virtual clock while the LED worker plays.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/led_worker.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"

// The simulated boards' log file (OMBRIX_LEDWIZ_LOG).
std::string SimLogPath();

class LedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ombrix::win::IsVirtualClock());
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("ombrix_led_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    FrontEndConfig.ResetDefaults();
    FrontEndConfig.LEDWIZENABLED = "YES";
    FrontEndConfig.LEDWIZDIR = root_.string();
    AttractMode = 0;
    GameRunning = 0;
    ClearLog();
  }
  void TearDown() override {
    AttractMode = 0;
    RunWorkerToEnd(1000000);
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(root_ / name, std::ios::binary) << text;
  }
  static void ClearLog() { std::ofstream(SimLogPath(), std::ios::trunc); }
  static std::vector<std::string> Log() {
    std::vector<std::string> lines;
    std::ifstream in(SimLogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Moves the virtual clock by `ms` in 10 ms steps, giving the worker real time to follow.
  static void Advance(uint32_t ms) {
    for (uint32_t done = 0; done < ms; done += 10) {
      ombrix::win::AdvanceClock(10);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Moves the clock until the LED worker has ended (at most `maxMs`) and joins it; the
  // virtual milliseconds that took.
  static uint32_t RunWorkerToEnd(uint32_t maxMs) {
    const uint32_t start = ombrix::win::GetTickCount();
    while (LedThreadBusy && ombrix::win::GetTickCount() - start < maxMs) {
      ombrix::win::AdvanceClock(10);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    EXPECT_TRUE(JoinLedWorker(5000));
    return ombrix::win::GetTickCount() - start;
  }

  std::filesystem::path root_, previous_;
};
