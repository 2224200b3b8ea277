// Simulated boards: all 16 LED-Wiz boards and the 4 GP-Wiz49 boards answer, keep their
// state in memory, and every call is appended as one line to a log file: the function's
// export name and its arguments in decimal, separated by single blanks ("PB 240 3 48",
// "PBA 240" and 32 values, "LedWiz_AllLedOff").
#pragma once

#include <mutex>
#include <string>

#include "platform/devices/ledwiz.h"
#include "platform/devices/ledwiz_boards.h"

namespace ombrix::devices {

class SimLedWiz : public LedWizLibrary {
 public:
  // `logPath` (native path) receives the calls; empty: they are not logged.
  explicit SimLedWiz(std::string logPath);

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
  bool GetDeviceStatus(uint8_t device) override;
  bool SetGpWizMode(uint8_t device, uint8_t mode) override;

  // What a board shows / has staged (copies, taken under the lock).
  LedWizBoardState Shown(uint8_t device) const;
  LedWizBoardState Staged(uint8_t device) const;
  // The last mode a GP-Wiz49 board took, -1 before any.
  int GpWizMode(uint8_t device) const;

 private:
  void Log(const std::string& line);

  std::string logPath_;
  mutable std::mutex mutex_;
  LedWizBoards boards_;
  std::array<int, 256> gpWizModes_;
};

}  // namespace ombrix::devices
