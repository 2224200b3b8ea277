// The staged and shown state of the LED-Wiz boards.
#include "platform/devices/ledwiz_boards.h"

namespace ombrix::devices {

// Keeps two copies of each board's outputs, the staged batch and the shown state, and packs on/off
// flags into bytes. The Stage and Clear calls touch only the staged copy until Apply copies it
// over the shown one. The SetAll and All calls write both copies, so a later Apply does not bring
// back older staged values.
std::array<uint8_t, 4> LedWizBoardState::StateBytes() const {
  std::array<uint8_t, 4> bytes{};
  for (int i = 0; i < 32; ++i)
    if (on[i]) bytes[i / 8] = static_cast<uint8_t>(bytes[i / 8] | (1u << (i % 8)));
  return bytes;
}

void LedWizBoards::ClearStagedProfiles() {
  for (auto& board : staged_) board.profile = LedWizBoardState::Filled(48);
}

void LedWizBoards::ClearStagedStates() {
  for (auto& board : staged_) board.on.fill(false);
}

void LedWizBoards::StageProfile(uint8_t device, uint8_t output, uint8_t value) {
  // Outputs count from 1 but the array from 0, so output 32 lands at index 31. The value itself is
  // stored unchecked.
  if (IsLedWizDevice(device) && IsOutput(output)) staged_[device].profile[output - 1] = value;
}

void LedWizBoards::StageState(uint8_t device, uint8_t output, bool on) {
  if (IsLedWizDevice(device) && IsOutput(output)) staged_[device].on[output - 1] = on;
}

void LedWizBoards::StagePulse(uint8_t device, uint8_t speed) {
  if (IsLedWizDevice(device)) staged_[device].pulse = speed;
}

// The staged copy stays as it is, so without a clear the next batch builds on this one.
void LedWizBoards::Apply() { shown_ = staged_; }

void LedWizBoards::SetAllProfiles(uint8_t device, const ProfileValues& values) {
  if (!IsLedWizDevice(device)) return;
  staged_[device].profile = values;
  shown_[device].profile = values;
}

void LedWizBoards::SetAllStates(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2,
                                uint8_t b3, uint8_t speed) {
  if (!IsLedWizDevice(device)) return;
  const uint8_t bytes[4] = {b0, b1, b2, b3};
  for (int i = 0; i < 32; ++i) {
    // The reverse of StateBytes: b1 = 2 has bit 1 set, which is index 9, output 10.
    const bool on = (bytes[i / 8] >> (i % 8)) & 1;
    staged_[device].on[i] = on;
    shown_[device].on[i] = on;
  }
  staged_[device].pulse = speed;
  shown_[device].pulse = speed;
}

void LedWizBoards::AllOn() {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) {
    staged_[d].on.fill(true);
    shown_[d].on.fill(true);
  }
}

void LedWizBoards::AllOff() {
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) {
    staged_[d].on.fill(false);
    shown_[d].on.fill(false);
  }
}

bool LedWizBoards::AllBlink(uint8_t mode) {
  if (mode < 1 || mode > 4) return false;
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) {
    for (auto* board : {&staged_[d], &shown_[d]}) {
      // Mode 1 gives profile 49 and mode 4 gives 52.
      board->profile = LedWizBoardState::Filled(static_cast<uint8_t>(48 + mode));
      board->on.fill(true);
    }
  }
  return true;
}

}  // namespace ombrix::devices
