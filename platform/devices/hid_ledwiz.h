// Real LED-Wiz and GP-Wiz49 boards over USB HID. A board is found by its USB ids (vendor
// 0xFAFA; the product id's low byte is the device number: 0xF0 to 0xFF for the LED-Wiz
// boards, 0x07 to 0x0A for the GP-Wiz49 boards). Without boards every call finds none and
// sends nothing.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>

#include "platform/devices/ledwiz.h"
#include "platform/devices/ledwiz_boards.h"

struct hid_device_;

namespace ombrix::devices {

class HidLedWiz : public LedWizLibrary {
 public:
  HidLedWiz();
  ~HidLedWiz() override;
  HidLedWiz(const HidLedWiz&) = delete;
  HidLedWiz& operator=(const HidLedWiz&) = delete;

  void InitLedWizards() override;
  bool Init(uint8_t device) override;
  void PBCLEAR() override;
  void SBCLEAR() override;
  void PB(uint8_t device, uint8_t output, uint8_t value) override;
  void SB(uint8_t device, uint8_t output) override;
  void SBOFF(uint8_t device, uint8_t output) override;
  void PULSE(uint8_t device, uint8_t speed) override;
  void APPLY() override;
  void PBA(uint8_t device, const ProfileValues& values) override;
  void SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
           uint8_t speed) override;
  void AllLedOn() override;
  void AllLedOff() override;
  void AllLedBlinkMode(uint8_t mode) override;
  void FreeAll() override;
  // Looks at the connected boards at most once a second.
  bool GetDeviceStatus(uint8_t device) override;
  // The boards' mode command is not sent over HID here: always false.
  bool SetGpWizMode(uint8_t device, uint8_t mode) override;

  // The number of LED-Wiz boards opened so far (for tests: 0 without boards).
  int OpenBoardCount() const;

 private:
  // Everything below runs with mutex_ held.
  void ScanBoards();
  // `paths`: the connected boards by device number (empty: not connected).
  bool OpenBoard(uint8_t device, const std::array<std::string, 256>& paths);
  void CloseBoard(uint8_t device);
  void SendStates(uint8_t device);
  void SendProfiles(uint8_t device);
  void SendAllOpen();
  void Write(uint8_t device, const std::array<uint8_t, 8>& message);

  mutable std::mutex mutex_;
  bool hidReady_ = false;
  LedWizBoards boards_;
  std::array<hid_device_*, 256> open_{};
  std::array<bool, 256> present_{};
  bool scanned_ = false;
  std::chrono::steady_clock::time_point scanTime_{};
};

}  // namespace ombrix::devices
