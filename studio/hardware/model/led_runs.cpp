// Board sends, board tests and the animation script player.
#include "studio/hardware/model/led_runs.h"

#include <algorithm>

namespace ombrix::hardware {
namespace {

// Keeps the low eight bits: 0 to 255 pass unchanged, 256 becomes 0 and -1 becomes 255.
uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

void InitAllBoards(devices::LedWizLibrary& boards) {
  // The counter is an int because the last device is 255: a uint8_t would wrap to 0 and the loop
  // would not end.
  for (int device = devices::kFirstLedWizDevice; device <= devices::kLastLedWizDevice; ++device)
    boards.Init(Byte(device));
}

// Needs the 33 numbers ParseScriptLine gives for PBA and FAD: entry 0 is the board, so output 1 is
// read from entry 1.
devices::ProfileValues ProfileOf(const std::vector<int>& numbers) {
  devices::ProfileValues values{};
  for (int k = 0; k < kOutputCount; ++k) values[k] = Byte(numbers[k + 1]);
  return values;
}

// Sends an SBA or PBA line; true when it was one of them.
bool SendBoardLine(devices::LedWizLibrary& boards, const ScriptLine& line) {
  if (line.command == "SBA") {
    const auto& n = line.numbers;
    // Board 1 becomes device 240 and board 16 device 255.
    boards.SBA(Byte(n[0] + 239), Byte(n[1]), Byte(n[2]), Byte(n[3]), Byte(n[4]), Byte(n[5]));
    return true;
  }
  if (line.command == "PBA") {
    boards.PBA(Byte(line.numbers[0] + 239), ProfileOf(line.numbers));
    return true;
  }
  return false;
}

}  // namespace

void SendOutputIntensity(devices::LedWizLibrary& boards, uint8_t device, int output, int value) {
  boards.PB(device, Byte(output), Byte(value));
  boards.SB(device, Byte(output));
  boards.APPLY();
}

void ShowBoardIntensities(devices::LedWizLibrary& boards, uint8_t device, const OutputValues& values) {
  boards.Init(device);
  for (int k = 0; k < kOutputCount; ++k) {
    // The library counts outputs from 1, the array from 0: values[0] goes to output 1.
    boards.PB(device, Byte(k + 1), Byte(values[k]));
    boards.SB(device, Byte(k + 1));
  }
  boards.APPLY();
}

void ReleaseBoards(devices::LedWizLibrary& boards) {
  boards.PBCLEAR();
  boards.SBCLEAR();
  boards.APPLY();
  boards.FreeAll();
}

void RunSimpleTest(devices::LedWizLibrary& boards, const std::vector<std::string>& lines) {
  InitAllBoards(boards);
  // Each line is parsed just before its send, so a bad number raises after the lines before it
  // were sent.
  for (const std::string& line : lines) SendBoardLine(boards, ParseScriptLine(line));
  boards.FreeAll();
}

void PlayToEnd(LedRun& run, const std::function<void(uint32_t)>& sleep) {
  while (const auto pause = run.Step()) sleep(*pause);
}

BoardTest::BoardTest(devices::LedWizLibrary& boards, uint8_t device, const OutputValues& intensities)
    : boards_(boards), device_(device), intensities_(intensities) {}

std::optional<uint32_t> BoardTest::Step() {
  switch (phase_) {
    case Phase::Start:
      // Nothing was lit yet, so a failed Init goes straight to Ended without the release calls.
      if (!boards_.Init(device_)) {
        initFailed_ = true;
        phase_ = Phase::Ended;
        return std::nullopt;
      }
      boards_.PBCLEAR();
      boards_.SBCLEAR();
      boards_.PULSE(device_, 2);
      for (int k = 0; k < kOutputCount; ++k) {
        boards_.PB(device_, Byte(k + 1), Byte(intensities_[k]));
        boards_.SB(device_, Byte(k + 1));
      }
      boards_.APPLY();
      // From here on Stop has to release the boards; the phase tells it so.
      phase_ = Phase::Lit;
      return kTestMs;
    case Phase::Lit: End(); return std::nullopt;
    case Phase::Ended: return std::nullopt;
  }
  return std::nullopt;
}

void BoardTest::Stop() {
  // Before the first Step nothing was sent and after the end all was released, so only the lit
  // phase needs End.
  if (phase_ == Phase::Lit) End();
  phase_ = Phase::Ended;
}

void BoardTest::End() {
  ReleaseBoards(boards_);
  phase_ = Phase::Ended;
}

ScriptPlay::ScriptPlay(devices::LedWizLibrary& boards, std::vector<std::string> lines,
                       PlayerState& state, std::function<void(size_t)> onLine)
    : boards_(boards), lines_(std::move(lines)), state_(state), onLine_(std::move(onLine)) {}

// A fade takes 54 calls: 53 move the outputs, the last sends the targets themselves. An output
// going from 0 to 40 arrives after 40 steps and then holds; one going from 0 to 60 stands at 53
// after the steps and jumps to 60 with the final PBA.
bool ScriptPlay::FadeStep() {
  if (fadeStep_ == kFadeSteps) {
    boards_.PBA(fadeDevice_, fadeTarget_);
    state_.profile = fadeTarget_;
    fadeStep_ = -1;
    return true;
  }
  for (int k = 0; k < kOutputCount; ++k) {
    uint8_t& v = state_.profile[k];
    if (v < fadeTarget_[k]) ++v;
    else if (v > fadeTarget_[k]) --v;
  }
  boards_.PBA(fadeDevice_, state_.profile);
  ++fadeStep_;
  return false;
}

std::optional<uint32_t> ScriptPlay::Step() {
  if (ended_) return std::nullopt;
  if (!started_) {
    started_ = true;
    InitAllBoards(boards_);
  }
  // A fade under way goes on before any new line. Its final call returns true and play continues
  // with the next line without another pause.
  if (fadeStep_ >= 0 && !FadeStep()) return state_.fadeDelay;
  while (next_ < lines_.size()) {
    // Advanced before the line is played, so that after a pause the next Step resumes with the
    // following line.
    const size_t index = next_++;
    if (onLine_) onLine_(index);
    ScriptLine line;
    try {
      line = ParseScriptLine(lines_[index]);
    } catch (...) {
      ended_ = true;  // the play stops at this line, the boards are not freed
      throw;
    }
    // A negative wait counts as 0; cast directly, -1 would become a pause of 4294967295 ms.
    if (line.command == "WAIT") return static_cast<uint32_t>(std::max(line.numbers[0], 0));
    if (line.command == "FDEL") {
      state_.fadeDelay = static_cast<uint32_t>(std::max(line.numbers[0], 0));
    } else if (line.command == "FAD") {
      fadeDevice_ = Byte(line.numbers[0] + 239);
      fadeTarget_ = ProfileOf(line.numbers);
      fadeStep_ = 0;
      // The first step is made at once. Its result can be ignored: with the count at 0 the fade
      // cannot end here.
      FadeStep();
      // SendBoardLine is also true for SBA, which leaves the profile state alone, hence the second
      // test.
      return state_.fadeDelay;
    } else if (SendBoardLine(boards_, line) && line.command == "PBA") {
      state_.profile = ProfileOf(line.numbers);
    }
  }
  // Reached only when the lines are used up; a script without lines gets here in its first Step,
  // right after the Inits.
  boards_.FreeAll();
  ended_ = true;
  return std::nullopt;
}

void ScriptPlay::Stop() {
  if (ended_) return;
  ended_ = true;
  boards_.FreeAll();
}

}  // namespace ombrix::hardware
