// LED-Wiz and GP-Wiz49 boards over USB HID with hidapi.
//
// An LED-Wiz board takes 8-byte output reports: the state message (64, b0, b1, b2, b3,
// pulse speed, 0, 0) and, right after it, four profile messages of 8 values each (outputs
// 1-8, ..., 25-32); the state message resets the board's count of profile messages. The
// effect profiles 49 to 52 are the board's codes 129 to 132.
#include "platform/devices/hid_ledwiz.h"

#include <hidapi.h>

#include <string>
#include <vector>

namespace ombrix::devices {
namespace {

// Drives the boards by keeping their wanted outputs in boards_ and writing them out as HID
// reports. PB, SB, SBOFF and PULSE only stage values, and APPLY makes them current and sends them,
// while PBA, SBA and the calls for all boards send at once. Nothing reaches a board until Init or
// InitLedWizards has opened it, and opening it sends the state held so far. Public calls that
// touch this shared state take mutex_ once and the private helpers rely on it, so a helper must
// not call a public method: the mutex is not recursive.
constexpr unsigned short kVendorId = 0xFAFA;
constexpr auto kScanInterval = std::chrono::seconds(1);

bool IsBoardDevice(uint8_t device) {
  return device >= kFirstLedWizDevice || (device >= kFirstGpWizDevice && device <= kLastGpWizDevice);
}

uint8_t BoardProfileCode(uint8_t value) {
  return value >= 49 && value <= 52 ? static_cast<uint8_t>(value + 80) : value;
}

// The HID path of every connected board by device number (empty: none).
std::array<std::string, 256> ConnectedBoards() {
  std::array<std::string, 256> paths;
  // Product id 0 matches any product of the vendor. The paths are copied into strings, so they
  // stay usable after the list is freed.
  hid_device_info* list = hid_enumerate(kVendorId, 0);
  for (hid_device_info* d = list; d; d = d->next) {
    // Larger ids are skipped before the cast, which would otherwise turn 0x1F0 into device 0xF0.
    if (d->product_id > 0xFF) continue;
    const auto device = static_cast<uint8_t>(d->product_id);
    // When a device number turns up more than once, the first path wins.
    if (IsBoardDevice(device) && paths[device].empty() && d->path) paths[device] = d->path;
  }
  hid_free_enumeration(list);
  return paths;
}

}  // namespace

HidLedWiz::HidLedWiz() { hidReady_ = hid_init() == 0; }

HidLedWiz::~HidLedWiz() {
  std::lock_guard lock(mutex_);
  // Handles have to be closed before hid_exit shuts the library down.
  for (int d = 0; d < 256; ++d) CloseBoard(static_cast<uint8_t>(d));
  if (hidReady_) hid_exit();
}

void HidLedWiz::ScanBoards() {
  present_.fill(false);
  if (hidReady_) {
    const auto paths = ConnectedBoards();
    // A board held open counts as present even if the enumeration does not list it; it drops out
    // once a failed write or FreeAll has closed it.
    for (int d = 0; d < 256; ++d) present_[d] = !paths[d].empty() || open_[d];
  }
  scanned_ = true;
  scanTime_ = std::chrono::steady_clock::now();
}

bool HidLedWiz::OpenBoard(uint8_t device, const std::array<std::string, 256>& paths) {
  if (!LedWizBoards::IsLedWizDevice(device)) return false;
  if (open_[device]) return true;
  if (paths[device].empty()) return false;
  open_[device] = hid_open_path(paths[device].c_str());
  if (!open_[device]) return false;
  // A board just opened shows what the library holds for it.
  SendStates(device);
  SendProfiles(device);
  // Checked again because a failed write during the two sends closes the board.
  return open_[device] != nullptr;
}

void HidLedWiz::CloseBoard(uint8_t device) {
  if (!open_[device]) return;
  hid_close(open_[device]);
  open_[device] = nullptr;
}

void HidLedWiz::Write(uint8_t device, const std::array<uint8_t, 8>& message) {
  if (!open_[device]) return;
  unsigned char report[9] = {0};  // report id 0, then the message
  for (int i = 0; i < 8; ++i) report[i + 1] = message[i];
  // Closing clears the handle, so the remaining messages of a sequence return at the first check.
  // A later Init can open the board again.
  if (hid_write(open_[device], report, sizeof report) < 0) CloseBoard(device);  // unplugged
}

void HidLedWiz::SendStates(uint8_t device) {
  const LedWizBoardState& shown = boards_.Shown(device);
  const auto bytes = shown.StateBytes();
  Write(device, {64, bytes[0], bytes[1], bytes[2], bytes[3], shown.pulse, 0, 0});
}

// Call right after SendStates, so that the board counts these messages from the first bank. Bank
// 2, for example, carries profile[16] to profile[23], outputs 17 to 24.
void HidLedWiz::SendProfiles(uint8_t device) {
  const LedWizBoardState& shown = boards_.Shown(device);
  for (int bank = 0; bank < 4; ++bank) {
    std::array<uint8_t, 8> message{};
    for (int i = 0; i < 8; ++i) message[i] = BoardProfileCode(shown.profile[bank * 8 + i]);
    Write(device, message);
  }
}

void HidLedWiz::SendAllOpen() {
  // The counter is an int because a uint8_t would wrap from 0xFF to 0 and the loop would not end.
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) {
    if (!open_[d]) continue;
    SendStates(static_cast<uint8_t>(d));
    SendProfiles(static_cast<uint8_t>(d));
  }
}

void HidLedWiz::InitLedWizards() {
  std::lock_guard lock(mutex_);
  if (!hidReady_) return;
  const auto paths = ConnectedBoards();
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d)
    OpenBoard(static_cast<uint8_t>(d), paths);
}

bool HidLedWiz::Init(uint8_t device) {
  std::lock_guard lock(mutex_);
  if (!LedWizBoards::IsLedWizDevice(device)) return false;
  if (open_[device]) return true;
  // Enumerates afresh instead of using the cached scan, so a board plugged in a moment ago is
  // found.
  return hidReady_ && OpenBoard(device, ConnectedBoards());
}

void HidLedWiz::PBCLEAR() {
  std::lock_guard lock(mutex_);
  boards_.ClearStagedProfiles();
}

void HidLedWiz::SBCLEAR() {
  std::lock_guard lock(mutex_);
  boards_.ClearStagedStates();
}

void HidLedWiz::PB(uint8_t device, uint8_t output, uint8_t value) {
  std::lock_guard lock(mutex_);
  boards_.StageProfile(device, output, value);
}

void HidLedWiz::SB(uint8_t device, uint8_t output) {
  std::lock_guard lock(mutex_);
  boards_.StageState(device, output, true);
}

void HidLedWiz::SBOFF(uint8_t device, uint8_t output) {
  std::lock_guard lock(mutex_);
  boards_.StageState(device, output, false);
}

void HidLedWiz::PULSE(uint8_t device, uint8_t speed) {
  std::lock_guard lock(mutex_);
  boards_.StagePulse(device, speed);
}

void HidLedWiz::APPLY() {
  std::lock_guard lock(mutex_);
  // The staged values must become the shown ones first, since SendAllOpen reads only those. Every
  // open board is written, changed or not.
  boards_.Apply();
  SendAllOpen();
}

void HidLedWiz::PBA(uint8_t device, const ProfileValues& values) {
  std::lock_guard lock(mutex_);
  if (!LedWizBoards::IsLedWizDevice(device)) return;
  // The values are stored even when the board is closed; the sends then do nothing and OpenBoard
  // delivers them later.
  boards_.SetAllProfiles(device, values);
  SendStates(device);  // resets the board's count of profile messages
  SendProfiles(device);
}

void HidLedWiz::SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
                    uint8_t speed) {
  std::lock_guard lock(mutex_);
  if (!LedWizBoards::IsLedWizDevice(device)) return;
  boards_.SetAllStates(device, b0, b1, b2, b3, speed);
  SendStates(device);
}

void HidLedWiz::AllLedOn() {
  std::lock_guard lock(mutex_);
  boards_.AllOn();
  // Only the state message goes out, as switching outputs leaves their profiles alone. Closed
  // boards are passed over inside Write.
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) SendStates(static_cast<uint8_t>(d));
}

void HidLedWiz::AllLedOff() {
  std::lock_guard lock(mutex_);
  boards_.AllOff();
  for (int d = kFirstLedWizDevice; d <= kLastLedWizDevice; ++d) SendStates(static_cast<uint8_t>(d));
}

void HidLedWiz::AllLedBlinkMode(uint8_t mode) {
  std::lock_guard lock(mutex_);
  if (boards_.AllBlink(mode)) SendAllOpen();
}

void HidLedWiz::FreeAll() {
  std::lock_guard lock(mutex_);
  // Only the handles go; boards_ keeps its values, so a board opened again gets them back.
  for (int d = 0; d < 256; ++d) CloseBoard(static_cast<uint8_t>(d));
}

bool HidLedWiz::GetDeviceStatus(uint8_t device) {
  std::lock_guard lock(mutex_);
  // An answer can be up to a second old: a board plugged in 0.4 s after a scan shows up in the
  // first call made at least 1 s after that scan.
  if (!scanned_ || std::chrono::steady_clock::now() - scanTime_ >= kScanInterval) ScanBoards();
  return present_[device];
}

bool HidLedWiz::SetGpWizMode(uint8_t, uint8_t) { return false; }

int HidLedWiz::OpenBoardCount() const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (auto* handle : open_) count += handle != nullptr;
  return count;
}

}  // namespace ombrix::devices
