// GP49Mode DEVICE MODE: sets the joystick mode of a GP-Wiz49 board through the board library
// (OMBRIX_LEDWIZ chooses real boards or the simulated ones).
//
// Prints one line and exits with 0 when the board took the mode, 1 when it did not, and 2
// when the arguments are wrong. DEVICE is 7 to 10, MODE 0 to 255, both in decimal.
#include "platform/devices/ledwiz.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

bool ParseNumber(const char* text, int lowest, int highest, int& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end && ptr != text && value >= lowest && value <= highest;
}

}  // namespace

int main(int argc, char** argv) {
  namespace dev = ombrix::devices;
  int device = 0, mode = 0;
  if (argc != 3) {
    std::printf("usage: GP49Mode DEVICE MODE\n");
    return 2;
  }
  if (!ParseNumber(argv[1], dev::kFirstGpWizDevice, dev::kLastGpWizDevice, device)) {
    std::printf("GP49Mode: the device must be %d to %d, not \"%s\"\n", dev::kFirstGpWizDevice,
                dev::kLastGpWizDevice, argv[1]);
    return 2;
  }
  if (!ParseNumber(argv[2], 0, 255, mode)) {
    std::printf("GP49Mode: the mode must be 0 to 255, not \"%s\"\n", argv[2]);
    return 2;
  }
  if (!dev::GPWiz_SetMode(static_cast<uint8_t>(device), static_cast<uint8_t>(mode))) {
    std::printf("GP-Wiz49 device %d did not take mode %d\n", device, mode);
    return 1;
  }
  std::printf("GP-Wiz49 device %d set to mode %d\n", device, mode);
  return 0;
}
