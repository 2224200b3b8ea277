// Per-game LED files on the simulated boards.
#include <gtest/gtest.h>

#include "frontend/scripting/game_led_file.h"
#include "platform/devices/ledwiz.h"
#include "platform/devices/sim_ledwiz.h"
#include "tests/devices/led_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Each test writes a small LED file into the fixture's temporary folder, loads it by its base name
// and compares the simulated boards' log with the expected calls.
class GameLedFileTest : public LedTest {};

// The text before the slash plays no part, and a line without a slash is read too. FLASH is no
// known kind, so that line adds no call, and neither do the comment lines and the empty one.
TEST_F(GameLedFileTest, AGamesFileIsAppliedLineByLineAsOneBatch) {
  Write("pacman.led",
        "// pacman\r\n"
        "PLAYER 1 BUTTON 1/PB:1,3;48\r\n"
        "PLAYER 1 BUTTON 1/SB:1,3\r\n"
        "SB:2,5\r\n"
        "PLAYER 1 JOYSTICK/PULSE:1,4\r\n"
        "COIN/FLASH:1,2\r\n"
        "// PB:1,1;1\r\n"
        "\r\n"
        "PLAYER 2 BUTTON 1/PB:16,32;12\n");
  LoadGameLedFile("pacman");
  EXPECT_EQ(Log(), (Lines{"LedWiz_AllLedOff", "PBCLEAR", "SBCLEAR", "PB 240 3 48", "SB 240 3", "SB 241 5",
                          "PULSE 240 4", "PB 255 32 12", "APPLY"}));
  // A pointer cast gives null for another backend, so the assertion below stops the test before
  // the state is read.
  auto* sim = dynamic_cast<ombrix::devices::SimLedWiz*>(&ombrix::devices::Library());
  ASSERT_NE(sim, nullptr);
  // Output n is bit n-1 of the state bytes: output 3 gives 4, and output 5 on the next board gives
  // 16.
  EXPECT_EQ(sim->Shown(240).StateBytes(), (std::array<uint8_t, 4>{4, 0, 0, 0}));
  EXPECT_EQ(sim->Shown(241).StateBytes(), (std::array<uint8_t, 4>{16, 0, 0, 0}));
  EXPECT_EQ(sim->Shown(240).pulse, 4);
  EXPECT_EQ(sim->Shown(255).profile[31], 12);
}

// Missing or unreadable fields count as 0, and numbers wrap at a byte: output 300 becomes 300 -
// 256 = 44.
TEST_F(GameLedFileTest, FieldsAreReadLikeTheirLeadingDigits) {
  struct Case {
    std::string line;
    Lines calls;
  } cases[] = {
      {"X/PB:1,x;", {"PB 240 0 0"}},
      {"X/PB: 2 , 7abc; 30", {"PB 241 7 30"}},
      {"X/PB:1,3", {"PB 240 3 0"}},
      {"X/SB:17,1", {"SB 0 1"}},   // board 17 is device 0
      {"X/SB:0,2", {"SB 239 2"}},  // board 0 is device 239
      {"X/SB:1,300", {"SB 240 44"}},
      {"X/PULSE:3", {"PULSE 242 0"}},
      {"X/SB", {"SB 239 0"}},
      {"pb:1,1;1", {}},            // kinds are exact
      {"  // PB:1,1;1", {}},       // not a comment, but no kind either
  };
  for (const Case& c : cases) {
    ClearLog();
    Write("game.led", c.line + "\r\n");
    LoadGameLedFile("game");
    // The clears and the APPLY come even when the line itself yields no call.
    Lines want{"LedWiz_AllLedOff", "PBCLEAR", "SBCLEAR"};
    want.insert(want.end(), c.calls.begin(), c.calls.end());
    want.push_back("APPLY");
    EXPECT_EQ(Log(), want) << c.line;
  }
}

TEST_F(GameLedFileTest, TheDefaultFileStandsInForAMissingOne) {
  Write("_Default.led", "SB:1,1\r\n");
  LoadGameLedFile("galaga");
  EXPECT_EQ(Log(), (Lines{"LedWiz_AllLedOff", "PBCLEAR", "SBCLEAR", "SB 240 1", "APPLY"}));
}

// The outputs are switched off even though no file is found, but no batch is opened or applied.
TEST_F(GameLedFileTest, WithoutAnyFileTheOutputsStayOff) {
  LoadGameLedFile("galaga");
  EXPECT_EQ(Log(), (Lines{"LedWiz_AllLedOff"}));
}

// The flag must be exactly YES, so the lower-case value leaves the boards alone.
TEST_F(GameLedFileTest, NothingWhenDisabledOrWhileAnLedWorkerRuns) {
  Write("pacman.led", "SB:1,1\r\n");
  FrontEndConfig.LEDWIZENABLED = "yes";
  LoadGameLedFile("pacman");
  FrontEndConfig.LEDWIZENABLED = "YES";
  ASSERT_TRUE(ClaimLedThread());
  LoadGameLedFile("pacman");
  // No worker was started to release the claim, so the test does it; otherwise the teardown would
  // wait for a worker that never ends.
  LedThreadBusy = 0;
  EXPECT_EQ(Log(), Lines{});
}

}  // namespace
