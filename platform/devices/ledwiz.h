// The LED-Wiz and GP-Wiz49 board library: the contract the front end and the studio call.
//
// Devices are one byte: LED-Wiz board n (1 to 16) is device n - 17 taken as an unsigned
// byte (240 to 255), GP-Wiz49 boards are the devices 7 to 10. An LED-Wiz board has the
// outputs 1 to 32. Profile values: 1 to 48 are brightness levels, 49 to 52 the boards'
// effect profiles (ramp up/down, on/off, on/ramp down, ramp up/on). Pulse speed: 1 to 7.
// State bytes b0 to b3 hold the on/off states of the outputs 1-8, 9-16, 17-24 and 25-32,
// lowest bit first.
//
// Settings are staged in a batch (PBCLEAR, SBCLEAR, then PB, SB, SBOFF and PULSE) and shown
// by APPLY; PBA, SBA and the LedWiz_All* calls show at once. A cleared batch has every
// output off at profile 48 and pulse speed 2. Calls about a device or an output outside
// these ranges change nothing.
//
// The backend is chosen on first use by OMBRIX_LEDWIZ: "hid" (default: real boards over
// USB HID) or "sim" (simulated boards that append every call to OMBRIX_LEDWIZ_LOG). Every
// call is safe from any thread; callers hold no lock around them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ombrix::devices {

using ProfileValues = std::array<uint8_t, 32>;

inline constexpr uint8_t kFirstLedWizDevice = 240;
inline constexpr uint8_t kLastLedWizDevice = 255;
inline constexpr uint8_t kFirstGpWizDevice = 7;
inline constexpr uint8_t kLastGpWizDevice = 10;

// The LED-Wiz device of board n (1 to 16 give 240 to 255; other numbers wrap as a byte).
constexpr uint8_t LedWizDevice(int32_t board) { return static_cast<uint8_t>(board - 17); }

// One backend of the board library. Results other than those of Init,
// GetDeviceStatus and SetGpWizMode are not reported.
class LedWizLibrary {
 public:
  virtual ~LedWizLibrary() = default;

  // Prepares every connected board.
  virtual void InitLedWizards() = 0;
  // Prepares one LED-Wiz board; true when it is there and ready.
  virtual bool Init(uint8_t device) = 0;
  // Start a new batch of profile / on-off settings on every board.
  virtual void PBCLEAR() = 0;
  virtual void SBCLEAR() = 0;
  // Stage an output's profile value, the output switched on, switched off.
  virtual void PB(uint8_t device, uint8_t output, uint8_t value) = 0;
  virtual void SB(uint8_t device, uint8_t output) = 0;
  virtual void SBOFF(uint8_t device, uint8_t output) = 0;
  // Stages the board's pulse speed.
  virtual void PULSE(uint8_t device, uint8_t speed) = 0;
  // Shows the staged batch on every board.
  virtual void APPLY() = 0;
  // All 32 profile values of a board, shown at once.
  virtual void PBA(uint8_t device, const ProfileValues& values) = 0;
  // All 32 on/off states and the pulse speed of a board, shown at once.
  virtual void SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3,
                   uint8_t speed) = 0;
  // Every output of every LED-Wiz board on / off / blinking in mode 1 to 4 (the effect
  // profiles 49 to 52); another mode changes nothing.
  virtual void AllLedOn() = 0;
  virtual void AllLedOff() = 0;
  virtual void AllLedBlinkMode(uint8_t mode) = 0;
  // Releases the boards (a later Init or InitLedWizards prepares them again).
  virtual void FreeAll() = 0;
  // True when the board with that device number (LED-Wiz or GP-Wiz49) answers.
  virtual bool GetDeviceStatus(uint8_t device) = 0;
  // Sets a GP-Wiz49 board's joystick mode; true when the board took it.
  virtual bool SetGpWizMode(uint8_t device, uint8_t mode) = 0;
};

// A backend by name: "sim" (logging to `simLogPath`, or nowhere when it is empty) or
// "hid"; nullptr for another name.
std::unique_ptr<LedWizLibrary> MakeLedWizLibrary(std::string_view name,
                                                 const std::string& simLogPath);

// The program's backend: made on first use from OMBRIX_LEDWIZ (an unknown or missing value
// gives "hid") and OMBRIX_LEDWIZ_LOG; it lives until the program ends.
LedWizLibrary& Library();

// The library's calls under their export names, on Library().
void InitLedWizards();
bool Init(uint8_t device);
void PBCLEAR();
void SBCLEAR();
void PB(uint8_t device, uint8_t output, uint8_t value);
void SB(uint8_t device, uint8_t output);
void SBOFF(uint8_t device, uint8_t output);
void PULSE(uint8_t device, uint8_t speed);
void APPLY();
void PBA(uint8_t device, const ProfileValues& values);
void SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t speed);
void LedWiz_AllLedOn();
void LedWiz_AllLedOff();
void LedWiz_AllLedBlinkMode(uint8_t mode);
void FreeAll();
bool Wiz_GetDeviceStatus(uint8_t device);
bool GPWiz_SetMode(uint8_t device, uint8_t mode);

}  // namespace ombrix::devices
