// The simulated boards: what they log, what they show, and the board state rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/devices/ledwiz.h"
#include "platform/devices/sim_ledwiz.h"

namespace {

using ombrix::devices::LedWizBoardState;
using ombrix::devices::ProfileValues;
using ombrix::devices::SimLedWiz;

// Gives each test its own log path, so the simulated boards of one test never add lines to the log
// of another. The tests build their own SimLedWiz and do not use the shared library.
class SimLedWizTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static because a new fixture object is made for each test; a plain member would start again
    // from zero.
    static int counter = 0;
    log_ = (std::filesystem::temp_directory_path() /
            ("ombrix_sim_ledwiz_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + ".log"))
               .string();
    // A leftover file would add old lines to the log and break the test that expects no file at
    // all.
    std::filesystem::remove(log_);
  }
  void TearDown() override { std::filesystem::remove(log_); }

  // Reads the log while the simulated boards are still alive, so each call must have reached the
  // file by the time it returns.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::string log_;
};

// Values 1 to 32 are all different, so a swapped or shifted output cannot pass unnoticed.
ProfileValues Ramp() {
  ProfileValues values;
  for (int i = 0; i < 32; ++i) values[i] = static_cast<uint8_t>(i + 1);
  return values;
}

// The expected names are those of the log, which differ from the method names for some calls:
// AllLedOn is logged as LedWiz_AllLedOn and SetGpWizMode as GPWiz_SetMode.
TEST_F(SimLedWizTest, LogsEveryCallAsOneLineInOrder) {
  SimLedWiz sim(log_);
  sim.InitLedWizards();
  EXPECT_TRUE(sim.Init(240));
  sim.PBCLEAR();
  sim.SBCLEAR();
  sim.PB(240, 3, 48);
  sim.SB(240, 3);
  sim.SBOFF(241, 5);
  sim.PULSE(240, 4);
  sim.APPLY();
  sim.PBA(255, Ramp());
  sim.SBA(241, 133, 0, 7, 255, 3);
  sim.AllLedOn();
  sim.AllLedOff();
  sim.AllLedBlinkMode(2);
  sim.FreeAll();
  sim.GetDeviceStatus(7);
  sim.SetGpWizMode(8, 3);
  std::string pba = "PBA 255";
  for (int i = 1; i <= 32; ++i) pba += " " + std::to_string(i);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "InitLedWizards", "Init 240", "PBCLEAR", "SBCLEAR", "PB 240 3 48", "SB 240 3",
                         "SBOFF 241 5", "PULSE 240 4", "APPLY", pba, "SBA 241 133 0 7 255 3",
                         "LedWiz_AllLedOn", "LedWiz_AllLedOff", "LedWiz_AllLedBlinkMode 2", "FreeAll",
                         "Wiz_GetDeviceStatus 7", "GPWiz_SetMode 8 3"}));
}

TEST_F(SimLedWizTest, WithoutALogPathNothingIsWrittenButStateIsKept) {
  SimLedWiz sim("");
  // The first state byte is 1, which is bit 0 and so output 1, at index 0.
  sim.SBA(240, 1, 0, 0, 0, 2);
  EXPECT_TRUE(sim.Shown(240).on[0]);
  EXPECT_FALSE(std::filesystem::exists(log_));
}

// PB, SB and PULSE change the staged state only, and APPLY copies it to the shown state. Outputs
// count from 1 and the arrays from 0, so output 3 is at index 2.
TEST_F(SimLedWizTest, ABatchShowsOnlyAtApply) {
  SimLedWiz sim(log_);
  sim.PBCLEAR();
  sim.SBCLEAR();
  sim.PB(240, 3, 12);
  sim.SB(240, 3);
  sim.PULSE(240, 5);
  EXPECT_FALSE(sim.Shown(240).on[2]);
  EXPECT_TRUE(sim.Staged(240).on[2]);
  sim.APPLY();
  const LedWizBoardState shown = sim.Shown(240);
  EXPECT_TRUE(shown.on[2]);
  EXPECT_EQ(shown.profile[2], 12);
  EXPECT_EQ(shown.pulse, 5);
  EXPECT_EQ(shown.StateBytes(), (std::array<uint8_t, 4>{4, 0, 0, 0}));

  // A new batch starts from every output off at profile 48.
  sim.PBCLEAR();
  sim.SBCLEAR();
  sim.APPLY();
  EXPECT_FALSE(sim.Shown(240).on[2]);
  EXPECT_EQ(sim.Shown(240).profile[2], 48);
  // Within a batch the later call wins, so output 7 ends up off.
  sim.SB(240, 7);
  sim.SBOFF(240, 7);
  sim.APPLY();
  EXPECT_FALSE(sim.Shown(240).on[6]);
}

TEST_F(SimLedWizTest, WholeBoardCallsShowAtOnce) {
  SimLedWiz sim(log_);
  // 133 is 128 + 4 + 1, which is outputs 8, 3 and 1; 128 in the fourth byte is the last output,
  // 32.
  sim.SBA(240, 133, 0, 0, 128, 6);  // outputs 1, 3, 8 and 32
  LedWizBoardState shown = sim.Shown(240);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(shown.on[i], i == 0 || i == 2 || i == 7 || i == 31) << i;
  EXPECT_EQ(shown.pulse, 6);
  sim.PBA(240, Ramp());
  EXPECT_EQ(sim.Shown(240).profile, Ramp());
  // What PBA and SBA set is also the base of the next batch.
  sim.SB(240, 2);
  sim.APPLY();
  // Output 2 adds its bit to the first byte, 133 + 2 = 135, and the other outputs keep their state
  // because no clear came before.
  EXPECT_EQ(sim.Shown(240).StateBytes(), (std::array<uint8_t, 4>{135, 0, 0, 128}));
  EXPECT_EQ(sim.Shown(240).profile, Ramp());

  sim.AllLedOn();
  // The counter is an int and is cast at the call: a uint8_t could never get past 255 and the loop
  // would not end.
  for (int d = 240; d <= 255; ++d) EXPECT_EQ(sim.Shown(uint8_t(d)).StateBytes(), (std::array<uint8_t, 4>{255, 255, 255, 255}));
  sim.AllLedBlinkMode(4);
  // Blink mode 4 shows as profile 52 on all outputs; the unknown mode after it must leave that
  // value in place.
  EXPECT_EQ(sim.Shown(250).profile, LedWizBoardState::Filled(52));
  sim.AllLedBlinkMode(5);  // no such mode
  EXPECT_EQ(sim.Shown(250).profile, LedWizBoardState::Filled(52));
  sim.AllLedOff();
  for (int d = 240; d <= 255; ++d) EXPECT_EQ(sim.Shown(uint8_t(d)).StateBytes(), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

// Outputs run from 1 to 32 and LED-Wiz devices from 240 to 255, so the calls try the values just
// outside both ranges. APPLY follows to show that nothing was staged either.
TEST_F(SimLedWizTest, CallsOutsideTheBoardsAndOutputsChangeNothing) {
  SimLedWiz sim(log_);
  const LedWizBoardState before = sim.Shown(240);
  sim.SB(240, 0);
  sim.SB(240, 33);
  sim.PB(240, 0, 3);
  sim.SB(0, 1);  // board 17 is device 0: no LED-Wiz
  sim.SBA(239, 255, 255, 255, 255, 1);
  sim.APPLY();
  EXPECT_EQ(sim.Shown(240), before);
  // Devices that are no LED-Wiz can still be asked for their state and answer with a default
  // board.
  EXPECT_EQ(sim.Shown(239), LedWizBoardState{});
  EXPECT_EQ(sim.Shown(0), LedWizBoardState{});
  EXPECT_EQ(Lines().size(), 6u);  // still logged
}

// Two kinds of board answer the status call, LED-Wiz at 240 to 255 and GP-Wiz at 7 to 10, but Init
// accepts the LED-Wiz ones only.
TEST_F(SimLedWizTest, AnswersForEveryBoardAndKeepsGpWizModes) {
  SimLedWiz sim(log_);
  for (int d = 0; d < 256; ++d) {
    const bool ledWiz = d >= 240, gpWiz = d >= 7 && d <= 10;
    EXPECT_EQ(sim.GetDeviceStatus(uint8_t(d)), ledWiz || gpWiz) << d;
    EXPECT_EQ(sim.Init(uint8_t(d)), ledWiz) << d;
  }
  // -1 stands for a mode that was never set, and also for a device that is no GP-Wiz.
  EXPECT_EQ(sim.GpWizMode(7), -1);
  EXPECT_TRUE(sim.SetGpWizMode(7, 3));
  EXPECT_FALSE(sim.SetGpWizMode(240, 3));
  EXPECT_EQ(sim.GpWizMode(7), 3);
  EXPECT_EQ(sim.GpWizMode(240), -1);
}

// Two threads share one object and write long lines. If the calls were not serialised, pieces of
// two lines could mix and break the count of 2 * 200 or the line endings.
TEST_F(SimLedWizTest, ConcurrentCallersKeepWholeLines) {
  SimLedWiz sim(log_);
  auto hammer = [&](uint8_t device) {
    for (int i = 0; i < 200; ++i) sim.PBA(device, Ramp());
  };
  std::thread a(hammer, 240), b(hammer, 241);
  a.join();
  b.join();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 400u);
  for (const auto& line : lines) EXPECT_TRUE(line.ends_with(" 31 32")) << line;
}

// Board n is device 239 + n kept to one byte, so board 17 gives 256, which wraps to 0. Backend
// names are matched exactly, and an unknown one gives a null pointer.
TEST(LedWizLibrary, BoardNumbersAndBackendNames) {
  EXPECT_EQ(ombrix::devices::LedWizDevice(1), 240);
  EXPECT_EQ(ombrix::devices::LedWizDevice(16), 255);
  EXPECT_EQ(ombrix::devices::LedWizDevice(17), 0);
  EXPECT_EQ(ombrix::devices::LedWizDevice(0), 239);
  EXPECT_NE(dynamic_cast<SimLedWiz*>(ombrix::devices::MakeLedWizLibrary("sim", "").get()), nullptr);
  EXPECT_NE(ombrix::devices::MakeLedWizLibrary("hid", ""), nullptr);
  EXPECT_EQ(ombrix::devices::MakeLedWizLibrary("HID", ""), nullptr);
}

}  // namespace
