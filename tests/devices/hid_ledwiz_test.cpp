// The HID backend without boards: it looks, finds none and sends nothing.
#include <gtest/gtest.h>

#include "platform/devices/hid_ledwiz.h"

namespace {

// Walks through the whole interface of the backend in the order a program would use it, from the
// initialisation to FreeAll, with both LED-Wiz and GP-Wiz device numbers.
TEST(HidLedWiz, WithoutBoardsEveryCallIsHarmless) {
  ombrix::devices::HidLedWiz hid;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop. The
  // skip leaves the test before anything is sent to a real board.
  for (int d = 0; d < 256; ++d)
    if (hid.GetDeviceStatus(uint8_t(d))) GTEST_SKIP() << "a board is connected: device " << d;
  hid.InitLedWizards();
  EXPECT_FALSE(hid.Init(240));
  EXPECT_FALSE(hid.Init(7));
  hid.PBCLEAR();
  hid.SBCLEAR();
  hid.PB(240, 1, 48);
  hid.SB(240, 1);
  hid.SBOFF(240, 1);
  hid.PULSE(240, 2);
  hid.APPLY();
  hid.PBA(240, ombrix::devices::LedWizBoardState::Filled(20));
  hid.SBA(240, 255, 255, 255, 255, 1);
  hid.AllLedOn();
  hid.AllLedBlinkMode(1);
  hid.AllLedOff();
  EXPECT_FALSE(hid.SetGpWizMode(7, 3));
  hid.FreeAll();
  EXPECT_EQ(hid.OpenBoardCount(), 0);
}

}  // namespace
