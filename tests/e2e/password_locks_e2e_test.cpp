// The real front end, headless: the exit password and the parental password take every key
// press once, at any typing pace, in the order pressed.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::MakeInstallation;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

constexpr const char* kPassword = "KTBWNM";

struct Press {
  char key;
  int down, up;  // ms from the start of the typing
};

// `keys` typed one after the other, key i held taps[i] ms, then gaps[i] ms to the next.
std::vector<Press> Typed(const std::string& keys, const std::vector<int>& taps, const std::vector<int>& gaps) {
  std::vector<Press> presses;
  int t = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    presses.push_back({keys[i], t, t + taps[i % taps.size()]});
    t += taps[i % taps.size()] + gaps[i % gaps.size()];
  }
  return presses;
}

// The input script lines of `presses`, from `start` ms on, in time order.
std::string Script(const std::vector<Press>& presses, int start) {
  struct Line {
    int t;
    std::string text;
  };
  std::vector<Line> lines;
  for (const Press& p : presses) {
    const std::string code = std::to_string(static_cast<int>(p.key));
    lines.push_back({start + p.down, " key " + code + " down\n"});
    lines.push_back({start + p.up, " key " + code + " up\n"});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.t < b.t; });
  std::string script;
  for (const Line& l : lines) script += std::to_string(l.t) + l.text;
  return script;
}

struct Case {
  const char* name;
  std::vector<Press> presses;
  bool accepted;
};

std::vector<Case> Cases() {
  std::vector<Press> overlapping = Typed("KTBW", {60}, {80});
  // N pressed, then M before N is let go: N first, although M's code is the lower.
  overlapping.push_back({'N', 600, 700});
  overlapping.push_back({'M', 650, 750});
  return {
      {"taps 30 ms, gaps 20 ms", Typed(kPassword, {30}, {20}), true},
      {"taps 150 ms, gaps 150 ms", Typed(kPassword, {150}, {150}), true},
      {"taps 400 ms, gaps 1 s", Typed(kPassword, {400}, {1000}), true},
      {"mixed paces", Typed(kPassword, {30, 400, 60, 250, 30, 120}, {1000, 20, 300, 20, 600, 0}), true},
      {"first key held 2 s", Typed(kPassword, {2000, 50}, {100, 50}), true},
      {"overlapping presses", overlapping, true},
      {"wrong last key", Typed("KTBWNN", {60}, {80}), false},
  };
}

struct RunOutput {
  bool ended = false;
  std::string log;
};

RunOutput RunTyping(const std::string& home, const std::string& script) {
  WriteFile(home, "input.txt", script);
  const std::string log = home + "/debug.log";
  const auto result = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                           {"OMBRIX_MAX_SECONDS", "14"},
                                           {"OMBRIX_DEBUG_LOG", log}});
  return {result.ended, ReadFile(log)};
}

TEST(PasswordLocks, ExitPasswordTakesEveryPressOnce) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeInstallation("exit_lock");
    WriteFile(home, "Demo.LIST.CFG",
              ReadFile(home + "/Demo.LIST.CFG") + "PASSWORDENABLED=YES\r\nPASSWORD=" + kPassword + "\r\n");
    // Escape opens the screen, which waits one second before it takes keys.
    const RunOutput run = RunTyping(home, "400 key 27\n" + Script(c.presses, 2000));
    ASSERT_TRUE(run.ended);
    const bool exited = run.log.find("OMBRIX_MAX_SECONDS reached") == std::string::npos;
    EXPECT_EQ(exited, c.accepted) << run.log;
  }
}

TEST(PasswordLocks, ParentalPasswordTakesEveryPressOnce) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeInstallation("parental_lock");
    const std::string screen = ReadFile(home + "/Demo.LIST.CFG") + "SELECTCONFENABLED=YES\r\n";
    WriteFile(home, "Demo.LIST.CFG", screen);
    WriteFile(home, "Other.cfg", screen);
    WriteFile(home, "Other.cfg.access", std::string(kPassword) + "\r\n");
    // The configuration list (PLAYER2_BT1), its second entry, PLAYER1_START asks the code.
    const RunOutput run = RunTyping(home, "500 key 65\n800 key 40\n1100 key 49\n" + Script(c.presses, 2000));
    ASSERT_TRUE(run.ended);
    ASSERT_NE(run.log.find("Parental password asked"), std::string::npos) << run.log;
    const bool entered = run.log.find(" Load:Other.cfg") != std::string::npos;
    EXPECT_EQ(entered, c.accepted) << run.log;
  }
}

}  // namespace
