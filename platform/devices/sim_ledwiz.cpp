// Simulated LED-Wiz and GP-Wiz49 boards that log every call.
#include "platform/devices/sim_ledwiz.h"

#include <cstdio>

namespace ombrix::devices {
namespace {

// "NAME a b c" with the arguments in decimal.
template <typename... Args>
std::string Call(const char* name, Args... args) {
  // Call("PB", 240, 3, 48) gives "PB 240 3 48"; the fold appends the arguments from left to right.
  std::string line = name;
  ((line += ' ', line += std::to_string(static_cast<unsigned>(args))), ...);
  return line;
}

bool IsGpWizDevice(uint8_t device) {
  return device >= kFirstGpWizDevice && device <= kLastGpWizDevice;
}

}  // namespace

// -1 marks a device whose mode has not been set; no uint8_t mode has that value.
SimLedWiz::SimLedWiz(std::string logPath) : logPath_(std::move(logPath)) { gpWizModes_.fill(-1); }

// Takes no lock itself: its callers hold mutex_, which keeps lines whole and in call order. When
// the file cannot be opened the line is dropped and the call carries on.
void SimLedWiz::Log(const std::string& line) {
  if (logPath_.empty()) return;
  // Opened per line, so the file can be emptied or inspected at any time.
  if (FILE* f = std::fopen(logPath_.c_str(), "ab")) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

void SimLedWiz::InitLedWizards() {
  std::lock_guard lock(mutex_);
  // Simulated boards need no preparation, so the staged and shown states stay as they are.
  Log("InitLedWizards");
}

bool SimLedWiz::Init(uint8_t device) {
  std::lock_guard lock(mutex_);
  Log(Call("Init", device));
  // The answer depends on the number alone: 240 to 255 are present, and GP-Wiz49 devices give
  // false here.
  return LedWizBoards::IsLedWizDevice(device);
}

void SimLedWiz::PBCLEAR() {
  std::lock_guard lock(mutex_);
  Log("PBCLEAR");
  // Logging and the state change share one lock, so the log lists calls in the order they took
  // effect.
  boards_.ClearStagedProfiles();
}

void SimLedWiz::SBCLEAR() {
  std::lock_guard lock(mutex_);
  Log("SBCLEAR");
  boards_.ClearStagedStates();
}

void SimLedWiz::PB(uint8_t device, uint8_t output, uint8_t value) {
  std::lock_guard lock(mutex_);
  // Logged before any range check, so a call with output 33 appears in the log although boards_
  // ignores it.
  Log(Call("PB", device, output, value));
  boards_.StageProfile(device, output, value);
}

void SimLedWiz::SB(uint8_t device, uint8_t output) {
  std::lock_guard lock(mutex_);
  Log(Call("SB", device, output));
  boards_.StageState(device, output, true);
}

void SimLedWiz::SBOFF(uint8_t device, uint8_t output) {
  std::lock_guard lock(mutex_);
  Log(Call("SBOFF", device, output));
  boards_.StageState(device, output, false);
}

void SimLedWiz::PULSE(uint8_t device, uint8_t speed) {
  std::lock_guard lock(mutex_);
  Log(Call("PULSE", device, speed));
  boards_.StagePulse(device, speed);
}

void SimLedWiz::APPLY() {
  std::lock_guard lock(mutex_);
  Log("APPLY");
  boards_.Apply();
}

void SimLedWiz::PBA(uint8_t device, const ProfileValues& values) {
  std::lock_guard lock(mutex_);
  // The values come in an array, so they are appended by hand; the line holds the name, the device
  // and 32 numbers.
  std::string line = Call("PBA", device);
  for (uint8_t v : values) line += ' ' + std::to_string(v);
  Log(line);
  boards_.SetAllProfiles(device, values);
}

void SimLedWiz::SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
                    uint8_t speed) {
  std::lock_guard lock(mutex_);
  Log(Call("SBA", device, b0, b1, b2, b3, speed));
  boards_.SetAllStates(device, b0, b1, b2, b3, speed);
}

void SimLedWiz::AllLedOn() {
  std::lock_guard lock(mutex_);
  Log("LedWiz_AllLedOn");
  boards_.AllOn();
}

void SimLedWiz::AllLedOff() {
  std::lock_guard lock(mutex_);
  Log("LedWiz_AllLedOff");
  boards_.AllOff();
}

void SimLedWiz::AllLedBlinkMode(uint8_t mode) {
  std::lock_guard lock(mutex_);
  Log(Call("LedWiz_AllLedBlinkMode", mode));
  // A mode outside 1 to 4 is logged but changes nothing; AllBlink's result is not passed on.
  boards_.AllBlink(mode);
}

void SimLedWiz::FreeAll() {
  std::lock_guard lock(mutex_);
  // Only logged: staged and shown states survive, and later calls work without a new Init.
  Log("FreeAll");
}

bool SimLedWiz::GetDeviceStatus(uint8_t device) {
  std::lock_guard lock(mutex_);
  Log(Call("Wiz_GetDeviceStatus", device));
  // Unlike Init, this also answers true for the GP-Wiz49 devices 7 to 10.
  return LedWizBoards::IsLedWizDevice(device) || IsGpWizDevice(device);
}

bool SimLedWiz::SetGpWizMode(uint8_t device, uint8_t mode) {
  std::lock_guard lock(mutex_);
  Log(Call("GPWiz_SetMode", device, mode));
  if (!IsGpWizDevice(device)) return false;
  // Indexed by the device number itself, with the mode stored unchecked; the test above keeps
  // other devices' entries at -1.
  gpWizModes_[device] = mode;
  return true;
}

// Returns a copy made under the lock, so the caller can examine it while other threads keep
// changing the boards.
LedWizBoardState SimLedWiz::Shown(uint8_t device) const {
  std::lock_guard lock(mutex_);
  return boards_.Shown(device);
}

LedWizBoardState SimLedWiz::Staged(uint8_t device) const {
  std::lock_guard lock(mutex_);
  return boards_.Staged(device);
}

// Gives -1 until SetGpWizMode has accepted a mode for this device.
int SimLedWiz::GpWizMode(uint8_t device) const {
  std::lock_guard lock(mutex_);
  return gpWizModes_[device];
}

}  // namespace ombrix::devices
