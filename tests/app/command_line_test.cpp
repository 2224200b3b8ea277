// The front end's command line.
#include "frontend/app/program_start.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* commandLine;
  uint8_t testScreen;
  uint8_t preview;
  const char* startConfig;
  const char* layoutPath;
  int32_t orientation;
};

void ResetStartGlobals() {
  TestScreenMode = 0;
  PreviewMode = 0;
  StartConfigName.clear();
  PreviewLayoutPath.clear();
  PreviewOrientation = 1;
}

TEST(CommandLine, Table) {
  const Case cases[] = {
      {"", 0, 0, "", "", 1},
      {"-testscreen:Games.LIST.CFG", 1, 0, "Games.LIST.CFG", "", 1},
      // Everything after the keyword, blanks and quotes included.
      {"-testscreen:C:\\My Screens\\\"A b\".cfg", 1, 0, "C:\\My Screens\\\"A b\".cfg", "", 1},
      // The keyword as the very first character is not recognised.
      {"testscreen:Games.cfg", 0, 0, "", "", 1},
      {"-preview:C:\\Layouts\\tmp\\tmplayout.cfg", 1, 1, "DONT_TOUCH.CFG", "C:\\Layouts\\tmp\\tmplayout.cfg", 1},
      {"-O:2 -preview:C:\\L\\my layout.cfg", 1, 1, "DONT_TOUCH.CFG", "C:\\L\\my layout.cfg", 2},
      {"-O:3 -preview:x.cfg", 1, 1, "DONT_TOUCH.CFG", "x.cfg", 3},
      // "O:3" wins over "O:2", wherever they stand.
      {"-O:3 -O:2 -preview:x.cfg", 1, 1, "DONT_TOUCH.CFG", "x.cfg", 3},
      {"-preview:x.cfg -O:2", 1, 1, "DONT_TOUCH.CFG", "x.cfg -O:2", 2},
      // Without "preview:" the orientation keywords do nothing.
      {"-O:3", 0, 0, "", "", 1},
      {"-O:3 -testscreen:a.cfg", 1, 0, "a.cfg", "", 1},
      // "preview:" overrides "testscreen:".
      {"-testscreen:a.cfg -preview:b.cfg", 1, 1, "DONT_TOUCH.CFG", "b.cfg", 1},
      {"-unknown -x", 0, 0, "", "", 1},
  };
  for (const Case& c : cases) {
    ResetStartGlobals();
    ParseCommandLine(c.commandLine);
    EXPECT_EQ(TestScreenMode, c.testScreen) << c.commandLine;
    EXPECT_EQ(PreviewMode, c.preview) << c.commandLine;
    EXPECT_EQ(StartConfigName, c.startConfig) << c.commandLine;
    EXPECT_EQ(PreviewLayoutPath, c.layoutPath) << c.commandLine;
    EXPECT_EQ(PreviewOrientation, c.orientation) << c.commandLine;
  }
}

}  // namespace
