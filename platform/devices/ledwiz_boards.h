// What the LED-Wiz boards hold: the staged batch and the shown state of every device.
// Not thread-safe: each backend guards its one instance with its own lock.
#pragma once

#include <array>
#include <cstdint>

#include "platform/devices/ledwiz.h"

namespace ombrix::devices {

// One board's 32 outputs.
struct LedWizBoardState {
  std::array<bool, 32> on{};  // output 1 is index 0
  ProfileValues profile = Filled(48);
  uint8_t pulse = 2;

  static ProfileValues Filled(uint8_t value) {
    ProfileValues values;
    values.fill(value);
    return values;
  }
  // The four state bytes b0 to b3, lowest bit first.
  std::array<uint8_t, 4> StateBytes() const;
  bool operator==(const LedWizBoardState&) const = default;
};

// The staged and shown state of the 256 device numbers; the LedWiz_All* calls act on the
// LED-Wiz devices 240 to 255.
class LedWizBoards {
 public:
  static bool IsLedWizDevice(uint8_t device) { return device >= kFirstLedWizDevice; }
  static bool IsOutput(uint8_t output) { return output >= 1 && output <= 32; }

  const LedWizBoardState& Staged(uint8_t device) const { return staged_[device]; }
  const LedWizBoardState& Shown(uint8_t device) const { return shown_[device]; }

  void ClearStagedProfiles();
  void ClearStagedStates();
  void StageProfile(uint8_t device, uint8_t output, uint8_t value);
  void StageState(uint8_t device, uint8_t output, bool on);
  void StagePulse(uint8_t device, uint8_t speed);
  // Shown := staged, for every device.
  void Apply();
  // Staged and shown of one device at once.
  void SetAllProfiles(uint8_t device, const ProfileValues& values);
  void SetAllStates(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
                    uint8_t speed);
  // Every LED-Wiz device: all outputs on or off; blinking: profile 48 + mode, all on.
  void AllOn();
  void AllOff();
  // False (nothing changed) for a mode outside 1 to 4.
  bool AllBlink(uint8_t mode);

 private:
  std::array<LedWizBoardState, 256> staged_{};
  std::array<LedWizBoardState, 256> shown_{};
};

}  // namespace ombrix::devices
