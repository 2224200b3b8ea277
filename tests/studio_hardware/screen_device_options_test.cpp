// A screen's LED-Wiz and GP-Wiz49 keys as the two option dialogs read and write them.
#include <gtest/gtest.h>

#include "studio/hardware/model/screen_device_options.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

TEST(LedWizScreenOptions, AFileWithoutKeysAndOkWithoutChanges) {
  ScratchFolder dir("ledwiz_keys_empty");
  const std::string file = dir / "Games.cfg";
  WriteBytes(file, "ROMDIR=roms\r\n");
  // The fields start with leftovers, as in a dialog used before, to tell what reading resets from
  // what it keeps.
  LedWizScreenOptions shown;
  shown.selectMode = "3";
  shown.events[2] = true;
  shown.delayLow = 250;  // what the spin showed last
  ReadLedWizScreenOptions(file, shown);
  EXPECT_EQ(shown.selectMode, "");
  EXPECT_FALSE(shown.events[2]);
  EXPECT_FALSE(shown.enabled);
  // A missing delay leaves the field alone, whereas missing modes and ticks are cleared.
  EXPECT_EQ(shown.delayLow, 250);
  EXPECT_EQ(shown.delayHigh, 1000);
  WriteLedWizScreenOptions(file, shown);
  // An empty folder is written as an empty key, but an empty mode gets no key at all, and unticked
  // events get no script key.
  EXPECT_EQ(ReadBytes(file),
            "ROMDIR=roms\r\nLEDWIZDIR=\r\nLEDWIZEVENT1=NO\r\nLEDWIZEVENT2=NO\r\nLEDWIZEVENT3=NO\r\n"
            "LEDWIZEVENT4=NO\r\nLEDWIZEVENT5=NO\r\nLEDWIZENABLED=NO\r\nLEDWIZSCREENSAVERDELAYLOW=250\r\n"
            "LEDWIZSCREENSAVERDELAYHIGH=1000\r\n");
}

TEST(LedWizScreenOptions, KeysThatAreNotWrittenKeepTheirValues) {
  ScratchFolder dir("ledwiz_keys");
  const std::string file = dir / "Games.cfg";
  // The values sit on the edge of what is accepted: 8 is refused as a game-list mode while 9 is a
  // valid screen-saver mode, and "yes" has the wrong case.
  WriteBytes(file,
             "LEDWIZDIR=C:\\LedWiz\r\nLEDWIZENABLED=YES\r\nLEDWIZMODESELECT=8\r\nLEDWIZMODESCREENSAVER=9\r\n"
             "LEDWIZMODESCREENSAVERSCRIPT=saver.seq\r\nLEDWIZMODEJEU=7\r\nLEDWIZEVENT3=YES\r\n"
             "LEDWIZEVENT3SCRIPT=back.seq\r\nLEDWIZEVENT5=yes\r\nLEDWIZSCREENSAVERDELAYLOW=50\r\n");
  LedWizScreenOptions o;
  ReadLedWizScreenOptions(file, o);
  EXPECT_EQ(o.folder, "C:\\LedWiz");
  EXPECT_TRUE(o.enabled);
  EXPECT_EQ(o.selectMode, "");  // "8" is no game-list mode
  EXPECT_EQ(o.saverMode, "9");
  EXPECT_EQ(o.gameMode, "7");
  EXPECT_EQ(o.saverScript, "saver.seq");
  EXPECT_TRUE(o.events[2]);
  EXPECT_FALSE(o.events[4]);  // "yes" is not "YES"
  EXPECT_EQ(o.eventScripts[2], "back.seq");
  EXPECT_EQ(o.delayLow, 50);
  // Event 3 unticked and another screen-saver mode: their scripts stay as they were.
  o.events[2] = false;
  o.eventScripts[2] = "ignored.seq";
  o.saverMode = "8";
  o.saverScript = "ignored.seq";
  // A ticked event does write its script, in contrast to event 3.
  o.events[0] = true;
  o.eventScripts[0] = "/cab/coin.seq";
  WriteLedWizScreenOptions(file, o);
  // Mode select was read as empty and is therefore not written, so the 8 in the file survives.
  // Event 5 was read as unticked, so its "yes" becomes NO.
  EXPECT_EQ(ReadBytes(file),
            "LEDWIZDIR=C:\\LedWiz\r\nLEDWIZENABLED=YES\r\nLEDWIZMODESELECT=8\r\nLEDWIZMODESCREENSAVER=8\r\n"
            "LEDWIZMODESCREENSAVERSCRIPT=saver.seq\r\nLEDWIZMODEJEU=7\r\nLEDWIZEVENT3=NO\r\n"
            "LEDWIZEVENT3SCRIPT=back.seq\r\nLEDWIZEVENT5=NO\r\nLEDWIZSCREENSAVERDELAYLOW=50\r\n"
            "LEDWIZEVENT1=YES\r\nLEDWIZEVENT1SCRIPT=/cab/coin.seq\r\nLEDWIZEVENT2=NO\r\nLEDWIZEVENT4=NO\r\n"
            "LEDWIZSCREENSAVERDELAYHIGH=1000\r\n");
  WriteBytes(file, "LEDWIZDIR=x\r\nLEDWIZSCREENSAVERDELAYHIGH=1s\r\n");
  // Reading fills the caller's object as it goes, so after an error that object holds a mix of new
  // and earlier values.
  EXPECT_THROW(ReadLedWizScreenOptions(file, o), ombrix::studio::ConversionError);
  EXPECT_EQ(o.folder, "x");  // loaded before the bad delay
}

TEST(GpWizScreenOptions, ModeTextAndIndex) {
  ScratchFolder dir("gpwiz_keys");
  const std::string file = dir / "Games.cfg";
  // The index counts from 0. Without an index key it comes from the mode, 14 giving 13; an index
  // key wins over the mode, so 2 stands against mode 14. An index of 40 is out of range and gives
  // 1, not the 8 that mode 9 would give, and an empty file gives 1 as well.
  struct Case {
    const char* lines;
    bool enabled;
    int index;
  } cases[] = {
      {"", false, 1},
      {"GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=14\r\n", true, 13},
      {"GPWIZFRONTENDMODE=14\r\nGPWIZFRONTENDMODEIDX=2\r\n", false, 2},
      {"GPWIZFRONTENDMODE=9\r\nGPWIZFRONTENDMODEIDX=40\r\n", false, 1},
  };
  for (const Case& c : cases) {
    WriteBytes(file, c.lines);
    // A new object for each case, so no result can carry over from the case before.
    GpWizScreenOptions o;
    ReadGpWizScreenOptions(file, o);
    EXPECT_EQ(o.enabled, c.enabled) << c.lines;
    EXPECT_EQ(o.modeIndex, c.index) << c.lines;
  }
  WriteBytes(file, "GPWIZFRONTENDMODEIDX=two\r\n");
  GpWizScreenOptions o;
  // An index that is not a number throws, unlike one out of range, which falls back to 1.
  EXPECT_THROW(ReadGpWizScreenOptions(file, o), ombrix::studio::ConversionError);
  o = {true, 9};  // item "10"
  WriteBytes(file, "");
  // The mode text is derived from the index, 9 + 1 = 10, so the two keys agree.
  WriteGpWizScreenOptions(file, o);
  EXPECT_EQ(ReadBytes(file), "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=10\r\nGPWIZFRONTENDMODEIDX=9\r\n");
}

}  // namespace
