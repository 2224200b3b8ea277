// Configuration selector, key bindings, credit settings, command entries, last lines and
// single values of another screen file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/config/front_end_config.h"
#include "tests/config/config_test_util.h"

namespace {

// Each test writes small text files into a temporary folder, has one FrontEndConfigRecord read
// them, and checks its fields or the returned string. The test framework builds a fresh record and
// folder for each test, but within a test the record keeps what earlier reads left, so the order
// of reads, resets and checks matters.
class SmallFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder member exists before SetUp runs, and keeping the log inside it lets
    // CreditSettings read the log back.
    setenv("OMBRIX_DEBUG_LOG", (folder.root() / "debug.log").c_str(), 1);
    setenv("OMBRIX_VIDEO", "headless", 1);
  }
  // The path belongs to this test's folder and must not carry over to the next test in the same
  // process.
  void TearDown() override { unsetenv("OMBRIX_DEBUG_LOG"); }
  TempFolder folder;
  FrontEndConfigRecord record{"Ombrix.cfg"};
};

}  // namespace

TEST_F(SmallFilesTest, ConfigSelector) {
  struct Case {
    const char* text;
    const char* selected;
  };
  const Case cases[] = {
      {"configname=Games.LIST.CFG\r\n", "Games.LIST.CFG"},
      {"CONFIGNAME = Games.LIST.CFG\r\n", "Ombrix.cfg"},  // the key has a trailing blank
      {"ConfigName=C:\\Ombrix\\Projects\\A.cfg\r\nConfigName=B.cfg\r\n", "B.cfg"},
      {"//CONFIGNAME=x\nROMDIR=y\n", "Ombrix.cfg"},
      {"CONFIGNAME=\n", ""},
      {"", "Ombrix.cfg"},
  };
  for (const Case& c : cases) {
    record.ResetDefaults();
    // The result is 1 for every file that exists, even an empty one or one without the key.
    EXPECT_EQ(record.ReadConfigSelector(folder.Write("config.ombrix", c.text)), 1) << c.text;
    EXPECT_EQ(record.SelectorConfigName, c.selected) << c.text;
    EXPECT_EQ(record.CONFIGNAME, "") << "the screen key is another field";
    EXPECT_TRUE(record.ExtraKeys.empty());
  }
  // A name other than the default goes in first, so the checks show that a missing file returns 0
  // and also puts the default name back.
  record.SelectorConfigName = "Games.cfg";
  EXPECT_EQ(record.ReadConfigSelector("PLUGNPLAY\\missing.pnp"), 0);
  EXPECT_EQ(record.SelectorConfigName, "Ombrix.cfg");
}

TEST_F(SmallFilesTest, KeyBindings) {
  ASSERT_EQ(record.ReadKeyBindings(folder.Write(
                "Ombrixfe.key", "UP=87\r\nDown=83x\r\nLEFT=\r\n//RIGHT=1\r\nUNKNOWN=5\r\n"
                                "ESCAPE =1\r\nF11=123\r\nF11=124\r\n")),
            1);
  EXPECT_EQ(record.UP, 87);
  // Key names match in any case, and the number ends at the first character that is not a digit:
  // "83x" gives 83.
  EXPECT_EQ(record.DOWN, 83);
  // An empty value overwrites the default with 0, while the commented-out RIGHT keeps its default
  // 39.
  EXPECT_EQ(record.LEFT, 0);
  EXPECT_EQ(record.RIGHT, 39);
  // The blank before the equals sign is part of the key, so "ESCAPE =1" matches nothing and 27
  // stays.
  EXPECT_EQ(record.ESCAPE, 27);
  EXPECT_EQ(record.F11, 124);
  EXPECT_TRUE(record.ExtraKeys.empty());
  // Only the full reset puts the key codes back.
  record.ResetWithName("x");
  EXPECT_EQ(record.UP, 87);
  record.ResetDefaults();
  EXPECT_EQ(record.UP, 38);
  // Screen keys are not key bindings, and a missing file changes nothing.
  EXPECT_EQ(record.ReadKeyBindings(folder.Write("k2", "ROMDIR=x\nPLAYER1_BT1=1\n")), 1);
  EXPECT_EQ(record.ROMDIR, "C:\\Mame\\ROMS\\");
  EXPECT_EQ(record.PLAYER1_BT1, 1);
  EXPECT_EQ(record.ReadKeyBindings("ombrixfe.missing"), 0);
  EXPECT_EQ(record.PLAYER1_BT1, 1);
}

TEST_F(SmallFilesTest, CreditSettings) {
  // The file read next does not name this counter, so the 4 must survive: a read changes only the
  // fields it finds.
  record.CREDITCOINCOUNTER1 = 4;  // as a screen file gave it
  ASSERT_EQ(record.ReadCreditSettings(folder.Write("credits/pacman.$$$",
                                                   "INACTIVITYTIME=60000\r\nCLICKDELAY=x\r\n")),
            1);
  EXPECT_EQ(record.INACTIVITYTIME, 60000);
  // Text without a leading number counts as 0, not as the field's default.
  EXPECT_EQ(record.CLICKDELAY, 0);
  EXPECT_EQ(record.DELAYBEFOREINSERT, 10000);
  EXPECT_EQ(record.CREDITCOINCOUNTER1, 4);
  EXPECT_EQ(record.CREDITCOINCOUNTER2, 1);
  EXPECT_EQ(record.START2CREDITS, 0);
  EXPECT_EQ(record.MANUALCREDITINJECTION, 0);
  EXPECT_EQ(folder.Read("debug.log"), "$$$:credits/pacman.$$$");
  EXPECT_EQ(record.ReadCreditSettings("credits\\missing.$$$"), 0);
  // The log is unchanged, so a missing credit file is not logged.
  EXPECT_EQ(folder.Read("debug.log"), "$$$:credits/pacman.$$$");
  EXPECT_EQ(record.ReadCreditSettings(folder.Write("d.$$$",
                                                   "DELAYBEFOREINSERT=1\nCREDITCOINCOUNTER1=2\n"
                                                   "CREDITCOINCOUNTER2=3\nSTART2CREDITS=4\n"
                                                   "MANUALCREDITINJECTION=5\nUP=1\n")),
            1);
  EXPECT_EQ(record.DELAYBEFOREINSERT, 1);
  EXPECT_EQ(record.CREDITCOINCOUNTER1, 2);
  EXPECT_EQ(record.CREDITCOINCOUNTER2, 3);
  EXPECT_EQ(record.START2CREDITS, 4);
  EXPECT_EQ(record.MANUALCREDITINJECTION, 5);
  EXPECT_EQ(record.UP, 38);
}

TEST_F(SmallFilesTest, RunValue) {
  EXPECT_EQ(record.ReadRunValue(folder.Write("$run$_Explorer.LIST.CFG",
                                             "NAME=Explorer\r\nRUN=Explorer.exe\r\nrun=b c\r\n")),
            "b c");
  // A file without the key and a missing file both give an empty string, so a caller cannot tell
  // them apart.
  EXPECT_EQ(record.ReadRunValue(folder.Write("$run$_x.LIST.CFG", "NAME=x\r\n")), "");
  EXPECT_EQ(record.ReadRunValue("$run$_missing.LIST.CFG"), "");
}

TEST_F(SmallFilesTest, LastLine) {
  struct Case {
    std::string text;
    const char* last;
  };
  // A final line break does not start another line, but a blank line at the end counts as the last
  // one. The byte 0x1a ends the text, so the Z after it is never seen.
  const Case cases[] = {
      {"A\r\n// 1234\r\n", "// 1234"},
      {"A\r\nUPUPDOWN", "UPUPDOWN"},
      {"A\r\nB\r\n\r\n", ""},
      {"ONE", "ONE"},
      {"", ""},
      {"X=Y\n\x1aZ\n", "X=Y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(record.ReadLastLine(folder.Write("s.cfg.access", c.text)), c.last) << c.text;
  EXPECT_EQ(record.ReadLastLine("none.access"), "");
}

TEST_F(SmallFilesTest, GetConfigFileValue) {
  const std::string path = folder.Write(
      "item.cfg", "//SNAPDIR=C:\\comment\r\nsnapdir=C:\\A\r\nSNAPDIR=C:\\B\r\nEMPTY=\r\n");
  // The first match wins here, and the file's key may be in any case.
  EXPECT_EQ(record.GetConfigFileValue(path, "SNAPDIR"), "C:\\A");
  // The name passed in must be upper case, even though the file holds a lower-case key.
  EXPECT_EQ(record.GetConfigFileValue(path, "snapdir"), "");
  EXPECT_EQ(record.GetConfigFileValue(path, "MARQUEEDIR"), "");
  EXPECT_EQ(record.GetConfigFileValue("missing.cfg", "SNAPDIR"), "");
  record.FileName = path;
  ASSERT_EQ(record.ReadConfigFile(), 1);
  // Reading the same file as a screen file takes the last value instead and adds the closing
  // backslash.
  EXPECT_EQ(record.SNAPDIR, "C:\\B\\");
}

TEST_F(SmallFilesTest, BadInputNeverCrashes) {
  std::string binary;
  // The factor 37 is odd, so the bytes run through all 256 values eight times, including zero,
  // line breaks and 0x1a.
  for (int i = 0; i < 2048; ++i) binary.push_back(static_cast<char>((i * 37 + 11) & 0xff));
  // The order matters, because the last check takes the long RUN line by its index 5. The explicit
  // length 6 in the final case keeps the zero byte inside the string.
  const std::string cases[] = {"", "=", "UP", "UP=", binary, "RUN=" + std::string(1 << 20, 'r'),
                               std::string("UP=4\0\n", 6)};
  for (const std::string& text : cases) {
    const std::string path = folder.Write("bad", text);
    record.ReadConfigSelector(path);
    record.ReadKeyBindings(path);
    record.ReadCreditSettings(path);
    record.ReadRunValue(path);
    record.ReadLastLine(path);
    record.GetConfigFileValue(path, "UP");
  }
  // The value of 1048576 characters must come back whole, not cut at some buffer size.
  EXPECT_EQ(record.ReadRunValue(folder.Write("big", cases[5])).size(), 1u << 20);
}
