// What the hardware manager sends to the simulated boards: the script page's lines, the
// player with its fades, the board tests and the board page's live sends.
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "platform/devices/sim_ledwiz.h"
#include "studio/hardware/model/led_runs.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using studio_test::ScratchFolder;
using Lines = std::vector<std::string>;

// "," and each value: the fields after a board number.
std::string Fields(const std::vector<int>& values) {
  // Each value gets its own leading comma, so the result can follow a board number directly and an
  // empty list adds nothing: {48, 52} gives ",48,52".
  std::string out;
  for (int v : values) out += "," + std::to_string(v);
  return out;
}

TEST(ScriptLines, ButtonsBuildTheirLines) {
  OutputStates on{};
  // Eight outputs share one field, the first of them as bit 0: outputs 0, 2 and 7 give 1 + 4 + 128
  // = 133.
  on[0] = on[2] = on[7] = true;
  EXPECT_EQ(StateLine("1", on, 2), "SBA:1,133,0,0,0,2");
  on.fill(true);
  EXPECT_EQ(StateLine("16", on, 7), "SBA:16,255,255,255,255,7");
  OutputValues values;
  values.fill(48);
  EXPECT_EQ(ProfileLine("PBA", "2", values), "PBA:2" + Fields(std::vector<int>(32, 48)));
  values[31] = 52;
  EXPECT_TRUE(ProfileLine("FAD", "3", values).starts_with("FAD:3,48,"));
  EXPECT_TRUE(ProfileLine("FAD", "3", values).ends_with(",48,52"));
  EXPECT_EQ(WaitLine("1000"), "WAIT:1000");
  EXPECT_EQ(FadeDelayLine("20"), "FDEL:20");
  EXPECT_EQ(SequenceFileName("lights"), "lights.seq");
  // The ending is added only when the name holds ".seq" nowhere, in either case, so this name and
  // the upper-case one below stay as they are.
  EXPECT_EQ(SequenceFileName("my.seq.old"), "my.seq.old");
  EXPECT_EQ(SequenceFileName("LIGHTS.SEQ"), "LIGHTS.SEQ");
}

TEST(ScriptLines, Parsing) {
  EXPECT_EQ(ParseScriptLine("WAIT:250").numbers, std::vector<int>{250});
  // The last field is at most the three characters after the last ",".
  EXPECT_EQ(ParseScriptLine("SBA:2,1,2,3,4,1234").numbers, (std::vector<int>{2, 1, 2, 3, 4, 123}));
  // An unknown command is no error: its text is not read as numbers, and a line without a colon
  // becomes the command as a whole.
  EXPECT_EQ(ParseScriptLine("NOTE:anything").numbers, std::vector<int>{});
  EXPECT_EQ(ParseScriptLine("no colon").command, "no colon");
  // Empty or non-numeric fields and too few fields all throw. "7xyz" fails even after the cut to
  // three characters, since "7xy" is still no number.
  for (const char* bad : {"WAIT:", "WAIT:1s", "SBA:1,2,3", "SBA:1,2,3,4,5,7xyz", "PBA:1,48", "SBA:1,2,x,4,5,6", "FAD:1,2"})
    EXPECT_THROW(ParseScriptLine(bad), ombrix::studio::ConversionError) << bad;
}

// The simulated boards with their call log, and a sleep that records the pauses.
class BoardLog : public ::testing::Test {
 protected:
  BoardLog() : dir_("board_log"), boards_(dir_ / "boards.log") {}
  // Reading removes the log, so each call returns only what was sent since the one before. Some
  // tests call it just to drop earlier lines.
  Lines Calls() {
    Lines lines;
    ombrix::ReadTextLines(dir_ / "boards.log", lines);
    std::filesystem::remove(dir_ / "boards.log");
    return lines;
  }
  // A play opens all sixteen device numbers first, whichever boards its script names. Board n is
  // device 239 + n, so board 1 is 240 and board 16 is 255.
  static Lines Inits() {
    Lines lines;
    for (int d = 240; d <= 255; ++d) lines.push_back("Init " + std::to_string(d));
    return lines;
  }
  static std::string Pba(int device, const std::vector<int>& values) {
    std::string line = "PBA " + std::to_string(device);
    for (int v : values) line += " " + std::to_string(v);
    return line;
  }
  // Pauses are recorded instead of slept, so a long script runs at once. The caller owns the state
  // and can hand it to a second play; pauses_ and shown_ keep growing until a test clears them.
  void Play(const Lines& script, PlayerState& state) {
    ScriptPlay play(boards_, script, state, [&](size_t i) { shown_.push_back(i); });
    PlayToEnd(play, [&](uint32_t ms) { pauses_.push_back(ms); });
  }

  // dir_ must stay declared before boards_: members are built in this order, and the path of the
  // log comes from dir_.
  ScratchFolder dir_;
  ombrix::devices::SimLedWiz boards_;
  std::vector<uint32_t> pauses_;
  std::vector<size_t> shown_;
};

TEST_F(BoardLog, FadesTake53StepsFromTheLastProfile) {
  // Output 0 has to climb, output 1 has to fall and the other thirty are already at their target,
  // so one fade covers all three cases.
  std::vector<int> start(32, 48), target(32, 48);
  start[0] = 10;
  target[0] = 40;
  target[1] = 1;
  const std::string from = "PBA:2" + Fields(start), to = "FAD:2" + Fields(target);
  PlayerState state;
  Play({"FDEL:25", from, "WAIT:500", to, "SBA:2,1,0,0,128,3", "NOTE:x"}, state);
  Lines want = Inits();
  std::vector<int> v(32, 48);
  v[0] = 10;
  want.push_back(Pba(241, v));
  // A fade sends 53 profiles however near the targets are, and each value moves by at most one per
  // step.
  for (int step = 1; step <= 53; ++step) {
    if (v[0] < 40) ++v[0];  // 10 to 40 in 30 steps, then it stays
    if (v[1] > 1) --v[1];   // 48 to 1 in 47 steps
    want.push_back(Pba(241, v));
  }
  EXPECT_EQ(v[0], 40);
  // The exact targets follow the steps as a profile of their own, so a fade makes 54 PBA calls
  // even when the values have already arrived.
  want.push_back(Pba(241, v));  // the targets
  want.push_back("SBA 241 1 0 0 128 3");
  want.push_back("FreeAll");
  EXPECT_EQ(Calls(), want);
  std::vector<uint32_t> pauses = {500};
  // Each of the 53 steps has its 25 ms pause, while the final targets and the FDEL line add none.
  pauses.insert(pauses.end(), 53, 25);
  EXPECT_EQ(pauses_, pauses);
  // Every line is reported by its index, also "NOTE:x", which sends nothing to the boards.
  EXPECT_EQ(shown_, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(state.fadeDelay, 25u);
  EXPECT_EQ(state.profile[0], 40);

  // The next play starts from that state and delay; a far target jumps at the end.
  pauses_.clear();
  // Output 0 is 60 away from its kept value 40, more than 53 steps can cover. The kept profile was
  // sent to board 2 and this fade goes to board 1: the state holds one profile, not one per board.
  std::vector<int> far(32, 48);
  far[0] = 100;
  far[31] = 0;
  Play({"FAD:1" + Fields(far)}, state);
  const Lines calls = Calls();
  // 16 inits, 53 steps, the targets and FreeAll.
  ASSERT_EQ(calls.size(), 16u + 53 + 1 + 1);
  EXPECT_TRUE(calls[16 + 52].starts_with("PBA 240 93 "));  // 40 + 53
  EXPECT_TRUE(calls[16 + 53].starts_with("PBA 240 100 "));
  EXPECT_EQ(pauses_, std::vector<uint32_t>(53, 25));
}

TEST_F(BoardLog, FadeWithoutDelayAndTheEmptyScript) {
  PlayerState state;
  // A new state has a fade delay of 0, yet the pause callback still runs once per step.
  Play({"FAD:1" + Fields(std::vector<int>(32, 0))}, state);
  EXPECT_EQ(pauses_, std::vector<uint32_t>(53, 0));  // 53 immediate steps
  Calls();
  pauses_.clear();
  // Even with no lines to play, the boards are opened and freed.
  Play({}, state);
  Lines want = Inits();
  want.push_back("FreeAll");
  EXPECT_EQ(Calls(), want);
  EXPECT_TRUE(pauses_.empty());
}

TEST_F(BoardLog, ABadNumberStopsThePlayWithoutFreeingAndStopFrees) {
  PlayerState state;
  {
    ScriptPlay play(boards_, {"SBA:1,1,0,0,0,2", "WAIT:soon", "SBA:1,2,0,0,0,2"}, state);
    // Numbers are parsed when their line is reached, not before the play starts, so the first SBA
    // has already gone out when "soon" throws.
    EXPECT_THROW(PlayToEnd(play, [](uint32_t) {}), ombrix::studio::ConversionError);
    EXPECT_TRUE(play.Ended());
  }
  // The log is read after the play has left its scope, so its destruction does not free the boards
  // either.
  Lines want = Inits();
  want.push_back("SBA 240 1 0 0 0 2");
  EXPECT_EQ(Calls(), want);

  ScriptPlay play(boards_, {"WAIT:99999999", "SBA:1,1,0,0,0,2"}, state);
  // Step returns the pause in milliseconds and leaves the waiting to its caller, which is how a
  // stop can come in the middle of a long WAIT.
  EXPECT_EQ(play.Step(), 99999999u);
  play.Stop();
  // After Stop there is no further step: the SBA line is never sent, and FreeAll stays a single
  // call.
  EXPECT_EQ(play.Step(), std::nullopt);
  want = Inits();
  want.push_back("FreeAll");
  EXPECT_EQ(Calls(), want);
}

TEST_F(BoardLog, BoardTestLightsEveryOutputForTenSeconds) {
  OutputValues values;
  // Every output gets a different value, so a swapped output or an index off by one would show in
  // the log.
  for (int k = 0; k < 32; ++k) values[k] = k + 1;
  BoardTest test(boards_, BoardDevice(3), values);
  PlayToEnd(test, [&](uint32_t ms) { pauses_.push_back(ms); });
  EXPECT_FALSE(test.InitFailed());
  EXPECT_EQ(pauses_, std::vector<uint32_t>{10000});
  // Unlike a play, the test opens just the board it was given: board 3, device 242.
  Lines want = {"Init 242", "PBCLEAR", "SBCLEAR", "PULSE 242 2"};
  for (int k = 1; k <= 32; ++k) {
    want.push_back("PB 242 " + std::to_string(k) + " " + std::to_string(k));
    want.push_back("SB 242 " + std::to_string(k));
  }
  // The first APPLY puts the lights on before the pause. The calls after it come once the ten
  // seconds are over.
  for (const char* call : {"APPLY", "PBCLEAR", "SBCLEAR", "APPLY", "FreeAll"}) want.push_back(call);
  EXPECT_EQ(Calls(), want);

  // Stopped during its ten seconds: the boards are cleared and freed at once.
  BoardTest stopped(boards_, BoardDevice(1), values);
  ASSERT_EQ(stopped.Step(), 10000u);
  // Drops the calls that lit the board, so the check below sees only what Stop sends.
  Calls();
  stopped.Stop();
  EXPECT_EQ(Calls(), (Lines{"PBCLEAR", "SBCLEAR", "APPLY", "FreeAll"}));
}

// Boards that are not there.
class AbsentBoards : public ombrix::devices::SimLedWiz {
 public:
  using SimLedWiz::SimLedWiz;
  bool Init(uint8_t device) override {
    // The base call still writes its log line, which lets the test see that opening was tried.
    SimLedWiz::Init(device);
    return false;
  }
};

TEST_F(BoardLog, BoardTestOfAnAbsentBoardSendsNothingMore) {
  // This object writes to the same file as boards_, so Calls() reads its log too.
  AbsentBoards absent(dir_ / "boards.log");
  OutputValues values{};
  BoardTest test(absent, BoardDevice(16), values);
  // A failed Init ends the test in its first step, without a pause, a clear or a FreeAll.
  EXPECT_EQ(test.Step(), std::nullopt);
  EXPECT_TRUE(test.InitFailed());
  EXPECT_EQ(Calls(), Lines{"Init 255"});
}

TEST_F(BoardLog, LiveSendsAndTheSimpleTest) {
  // Sending one output does not open the board, while showing a whole board does: the log has Init
  // 240 but no Init 241.
  SendOutputIntensity(boards_, BoardDevice(2), 5, 49);
  OutputValues values;
  values.fill(20);
  ShowBoardIntensities(boards_, BoardDevice(1), values);
  ReleaseBoards(boards_);
  Lines calls = Calls();
  EXPECT_EQ(Lines(calls.begin(), calls.begin() + 6), (Lines{"PB 241 5 49", "SB 241 5", "APPLY", "Init 240", "PB 240 1 20", "SB 240 1"}));
  // 3 calls for the single output, then Init, 32 pairs of PB and SB and an APPLY, then 4 for the
  // release: 73.
  EXPECT_EQ(calls.size(), 3u + 1 + 64 + 1 + 4);
  EXPECT_EQ(Lines(calls.end() - 5, calls.end()), (Lines{"APPLY", "PBCLEAR", "SBCLEAR", "APPLY", "FreeAll"}));

  // The simple test goes through the same opening, lines and freeing as a play.
  RunSimpleTest(boards_, {"PBA:4" + Fields(std::vector<int>(32, 7)), "SBA:4,255,0,0,1,6"});
  Lines want = Inits();
  want.push_back(Pba(243, std::vector<int>(32, 7)));
  want.push_back("SBA 243 255 0 0 1 6");
  want.push_back("FreeAll");
  EXPECT_EQ(Calls(), want);
}

}  // namespace
