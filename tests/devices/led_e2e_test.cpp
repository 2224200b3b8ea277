// The front end on the simulated boards: the LED modes of the screen saver, end to end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The index of the first line at or after `from` that starts with `prefix`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& prefix, int from = 0) {
  for (int i = from; i < int(lines.size()); ++i)
    if (lines[i].starts_with(prefix)) return i;
  return -1;
}

// Runs the demo screen with the screen saver after 500 ms and the LED keys `ledKeys`, a key
// at 2500 ms that ends the screen saver and the end at 3500 ms; the simulated boards' log.
// The real clock: the LED worker keeps its own pace, which the fast virtual clock of the
// main loop would outrun on a loaded machine.
std::vector<std::string> RunScreenSaver(const std::string& name, const std::string& ledKeys,
                                        const std::string& extraFile = "", const std::string& extraText = "") {
  const std::string home = e2e::MakeInstallation(name);
  e2e::WriteFile(home, "Demo.LIST.CFG",
                 e2e::ReadFile(home + "/Demo.LIST.CFG") + "SCREENSAVER=YES\r\nSCREENSAVERDELAY=500\r\n" +
                     "LEDWIZENABLED=YES\r\n" + ledKeys);
  if (!extraFile.empty()) e2e::WriteFile(home, extraFile, extraText);
  e2e::WriteFile(home, "input.txt", "2500 key 40\n3500 quit\n");
  const std::string log = home + "/ledwiz.log";
  const auto run = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                             {"OMBRIX_LEDWIZ", "sim"}, {"OMBRIX_LEDWIZ_LOG", log},
                                             {"OMBRIX_CLOCK", "real"}});
  EXPECT_TRUE(run.ended) << name;
  EXPECT_EQ(run.exitCode, 0u) << name;
  return Lines(e2e::ReadFile(log));
}

TEST(LedScreenSaver, Mode8PlaysTheLightShowOverTheSixteenBoards) {
  const auto log = RunScreenSaver("led8", "LEDWIZMODESCREENSAVER=8\r\nLEDWIZSCREENSAVERDELAYLOW=20\r\n"
                                          "LEDWIZSCREENSAVERDELAYHIGH=40\r\n");
  ASSERT_FALSE(log.empty());
  // The activation prepares the boards and sets the game-list mode (1: all on).
  const int init = Find(log, "InitLedWizards");
  ASSERT_GE(init, 0);
  const int select = Find(log, "LedWiz_AllLedOn", init);
  ASSERT_GE(select, 0);
  // Then the light show, board after board from board 1, until the key ends the screen
  // saver: the show stops, applies its last batch, and the boards go back to the list's mode.
  int at = Find(log, "PBA ", select);
  ASSERT_GE(at, 0);
  int boards = 0;
  for (; at + 1 < int(log.size()) && log[at].starts_with("PBA "); at += 2, ++boards) {
    const std::string device = std::to_string(240 + boards % 16) + " ";
    EXPECT_TRUE(log[at].starts_with("PBA " + device)) << log[at];
    EXPECT_TRUE(log[at + 1].starts_with("SBA " + device)) << log[at + 1];
  }
  EXPECT_GE(boards, 3);
  ASSERT_LT(at + 1, int(log.size()));
  EXPECT_EQ(log[at], "APPLY");
  EXPECT_EQ(log[at + 1], "LedWiz_AllLedOn");
}

TEST(LedScreenSaver, Mode9LoopsTheScreenSaverScript) {
  const auto log = RunScreenSaver("led9", "LEDWIZMODESCREENSAVER=9\r\nLEDWIZMODESCREENSAVERSCRIPT=saver.seq\r\n",
                                  "saver.seq", "// saver\r\nSBA:2,5,0,0,0,3\r\nWAIT:100\r\n");
  int plays = 0;
  for (const auto& line : log) plays += line == "SBA 241 5 0 0 0 3";
  EXPECT_GE(plays, 2) << "the script repeats while the attract mode lasts";
  EXPECT_LT(Find(log, "InitLedWizards"), Find(log, "SBA 241"));
}

}  // namespace
