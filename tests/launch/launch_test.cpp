// The game launch, command runs, configured commands, hand-off file and run log, in the
// front end's own process, with the fake emulator as the launched program.
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/emulator_handoff.h"
#include "frontend/app/joystick_mouse_input.h"
#include "frontend/app/key_input.h"
#include "frontend/app/list_calls.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "platform/video/display.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/command_run.h"
#include "frontend/lists/configured_commands.h"
#include "frontend/lists/game_launch.h"
#include "frontend/lists/game_watchdog.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"
#include "platform/win/command_line_split.h"
#include "tests/launch/launch_support.h"

namespace {

using launch_test::ConfigureFakeEmulator;
using launch_test::EmulatorRun;
using launch_test::MakeFolder;
using launch_test::ReadEmulatorRuns;
using launch_test::TakeActivations;
using Words = std::vector<std::string>;

// Runs the front end's launch code in this process and checks both sides: what reached the
// launched program, by the record it writes, and what the front end kept. Quoting and line
// building are tested without a process; the Launch fixture gives the other tests a fresh folder
// and configuration. A typical launch test sets FrontEndConfig and the FAKE_EMU_ variables, starts
// the game, waits for the process, takes its activations and reads the record. FrontEndConfig,
// GameRunning, GameProcess and RunLog are shared globals; the fixture does not clear RunLog, so
// tests look at its last lines or compare counts.
const std::string kShellGame = "x\"; rm -rf /tmp/ombrix_nope $(touch /tmp/ombrix_nope) | cat & `id` \\";

// Each test runs in a folder of its own, with the launch state reset.
class Launch : public ::testing::Test {
 protected:
  // The current folder and FrontEndDirectory both become the new folder, so files written under
  // relative names land there and go with it. The message queue is reset so that activations left
  // by an earlier test are not taken for this one's.
  void SetUp() override {
    folder_ = MakeFolder("case");
    ombrix::fs::SetCurrentFolder(folder_);
    FrontEndDirectory = folder_;
    record_ = folder_ + "/record.txt";
    ConfigureFakeEmulator(record_);
    GameRunning = 0;
    AttractMode = 0;
    ResetWindowMessagesForTest();
  }
  // A test that failed early may leave its emulator running. It gets up to five seconds to end
  // before the watchdogs are stopped and the folder that holds its record is removed.
  void TearDown() override {
    GameRunning = 0;
    GameProcess.Process.Wait(5000);
    StopGameWatchdogs();
    std::filesystem::remove_all(folder_);
  }
  std::vector<EmulatorRun> Runs() const { return ReadEmulatorRuns(record_); }
  int RunLogFind(const std::string& line) const { return RunLog.Find(line); }

  std::string folder_;
  std::string record_;
};

TEST(CommandLineQuoting, EveryWordComesBackFromTheSplit) {
  // The hard words for quoting: an empty one, quotes, backslashes at the end, where they would
  // meet a closing quote, and a backslash just before a quote.
  const Words words = {"plain", "two words", "", "a\"b", "\"", "C:\\Mame\\ROMS\\", "C:\\My Roms\\",
                       "a\\\"b", "back\\\\", "tab\there", "$(id);|&`x`", kShellGame};
  for (const std::string& word : words) {
    for (const bool force : {false, true}) {
      // A round trip: the quoted word, put after a program name, must come back from the split as
      // exactly one word, with quotes forced or added just where needed.
      const std::string line = "prog " + QuoteCommandArgument(word, force);
      EXPECT_EQ(ombrix::win::SplitCommandLine(line), (Words{"prog", word})) << line;
    }
  }
  // Words that need nothing stay as they are, so plain command lines read as written.
  EXPECT_EQ(QuoteCommandArgument("C:\\Mame\\ROMS\\"), "C:\\Mame\\ROMS\\");
  EXPECT_EQ(QuoteCommandArgument("pacman", true), "\"pacman\"");
  EXPECT_EQ(QuoteProgramName("My Emu.exe"), "\"My Emu.exe\"");
  // A quote inside a program name is dropped instead of escaped: `a"b c` comes back as the one
  // word "ab c", and the argument after it stays separate.
  EXPECT_EQ(ombrix::win::SplitCommandLine(QuoteProgramName("a\"b c") + " x"), (Words{"ab c", "x"}));
}

// The filled line is split again and compared word by word, so a value may not break out of the
// word its placeholder stands in: "[ROMNAME].cfg" with "pac man" must give the single word "pac
// man.cfg".
TEST(CommandLineQuoting, PlaceholdersAreFilledInsideTheirWord) {
  struct Case {
    const char* commandTemplate;
    std::vector<Placeholder> values;
    Words words;
  };
  const Case cases[] = {
      {"MAME.exe -rompath [ROMDIR] [ROMNAME]", {{"[ROMNAME]", "pacman"}, {"[ROMDIR]", "C:\\Mame\\ROMS\\"}},
       {"MAME.exe", "-rompath", "C:\\Mame\\ROMS\\", "pacman"}},
      {"emu [ROMNAME] -o [ROMNAME].cfg", {{"[ROMNAME]", "pac man"}}, {"emu", "pac man", "-o", "pac man.cfg"}},
      {"emu \"[ROMDIR][ROMNAME]\"", {{"[ROMNAME]", "a\"b"}, {"[ROMDIR]", "d e\\"}}, {"emu", "d e\\a\"b"}},
      {"emu [ROMNAME]", {{"[ROMNAME]", kShellGame}}, {"emu", kShellGame}},
      {"emu [ROMNAME]", {{"[ROMNAME]", ""}}, {"emu", ""}},
      // Later placeholders are looked for in the values of earlier ones, as in one text.
      {"emu [ROMNAME]", {{"[ROMNAME]", "[ROMDIR]"}, {"[ROMDIR]", "d"}}, {"emu", "d"}},
      // A placeholder of another set stays as written.
      {"cmd [CONFIG] [ROMNAME]", {{"[CONFIG]", "Games.cfg"}}, {"cmd", "Games.cfg", "[ROMNAME]"}},
  };
  for (const Case& c : cases) {
    const std::string line = FillCommandTemplate(c.commandTemplate, c.values);
    EXPECT_EQ(ombrix::win::SplitCommandLine(line), c.words) << c.commandTemplate << " -> " << line;
  }
  // Splitting would hide needless quotes, so the text itself is compared once too: plain values go
  // in bare, even one that ends in a backslash.
  EXPECT_EQ(FillCommandTemplate("MAME.exe -rompath [ROMDIR] [ROMNAME]",
                                {{"[ROMNAME]", "pacman"}, {"[ROMDIR]", "C:\\Mame\\ROMS\\"}}),
            "MAME.exe -rompath C:\\Mame\\ROMS\\ pacman");
}

TEST(EmulatorCommandLine, ConfigurationKeysShapeTheLine) {
  struct Case {
    const char* name;
    // Pointers to string members let a case name the keys it sets. They are applied in order after
    // the common values, so a case can also replace MAMEEXE.
    std::vector<std::pair<std::string FrontEndConfigRecord::*, std::string>> keys;
    std::string game;
    std::string line;
  };
  using R = FrontEndConfigRecord;
  const Case cases[] = {
      {"template", {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}}, "pacman",
       "MAME.exe -rompath C:\\Mame\\ROMS\\ pacman"},
      {"quoted full path", {{&R::QUOTEPARAMS, "YES"}, {&R::NOEMULATOR, "NO"}, {&R::PASSONLYROMNAME, "NO"},
                            {&R::PASSFULLPATH, "NO"}, {&R::USERELATIVEROMDIR, "NO"}, {&R::USEROMEXTENSION, "NO"}},
       "pacman", "MAME.exe \"C:\\Mame\\ROMS\\pacman\""},
      {"quoted name with extension", {{&R::QUOTEPARAMS, "YES"}, {&R::NOEMULATOR, "NO"}, {&R::PASSONLYROMNAME, "YES"},
                                      {&R::USEROMEXTENSION, "YES"}, {&R::MULTIEXTENSION, "NO"}, {&R::ROMEXTENSION, "ZIP"}},
       "pacman", "MAME.exe \"pacman.ZIP\""},
      {"no emulator ignores the template", {{&R::QUOTEPARAMS, "NO"}, {&R::NOEMULATOR, "YES"}, {&R::PASSONLYROMNAME, "YES"},
                                            {&R::COMMANDLINE, "-x [ROMNAME]"}},
       "game.exe", "game.exe"},
      {"translation without template", {{&R::USETRANSFILE, "YES"}, {&R::QUOTEPARAMS, "NO"}, {&R::NOEMULATOR, "NO"}},
       "pacman", "MAME.exe "},
      {"unquoted name with a blank stays one word", {{&R::QUOTEPARAMS, "NO"}, {&R::NOEMULATOR, "NO"},
                                                     {&R::PASSONLYROMNAME, "YES"}},
       "pac man", "MAME.exe \"pac man\""},
      {"odd MULTIEXTENSION", {{&R::QUOTEPARAMS, "NO"}, {&R::NOEMULATOR, "NO"}, {&R::PASSONLYROMNAME, "YES"},
                              {&R::USEROMEXTENSION, "YES"}, {&R::MULTIEXTENSION, "MAYBE"}},
       "pacman", "MAME.exe pacman."},
      // The test wizard's emulator page writes the program's options after it.
      {"options after the program", {{&R::MAMEEXE, "C:\\MAME\\MAME.exe -window -nomouse"}, {&R::QUOTEPARAMS, "YES"},
                                     {&R::NOEMULATOR, "NO"}, {&R::PASSONLYROMNAME, "YES"}},
       "pacman", "MAME.exe -window -nomouse \"pacman\""},
      {"options after the program, with a template", {{&R::MAMEEXE, "C:\\MAME\\MAME.exe -window"},
                                                      {&R::COMMANDLINE, "[ROMNAME]"}},
       "pacman", "MAME.exe -window pacman"},
  };
  for (const Case& c : cases) {
    // A record of its own for each case, not the global FrontEndConfig, so that no key carries
    // over from one case to the next.
    FrontEndConfigRecord config("test.cfg");
    config.MAMEEXE = "C:\\MAME\\MAME.exe";
    config.ROMDIR = "C:\\Mame\\ROMS\\";
    // Without a template the line is built from QUOTEPARAMS, NOEMULATOR, PASSONLYROMNAME and the
    // keys beside them; cases that test the template put one back.
    config.COMMANDLINE.clear();
    for (const auto& [key, value] : c.keys) config.*key = value;
    const EmulatorCommand command = BuildEmulatorCommand(config, c.game, "", "C:\\FE");
    EXPECT_TRUE(command.translated) << c.name;
    // The folder comes from the program's path alone: "C:\MAME\MAME.exe -window" still gives
    // "C:\MAME", while "-window" moves into the line after "MAME.exe".
    EXPECT_EQ(command.folder, "C:\\MAME") << c.name;
    // The line is compared unsplit, so quotes and blanks count: the case with USETRANSFILE and no
    // template must end in the blank after "MAME.exe".
    EXPECT_EQ(command.line, c.line) << c.name;
  }
}

TEST_F(Launch, FakeEmulatorGetsTheConfiguredArguments) {
  struct Case {
    std::string commandTemplate;
    std::string game;
    Words args;
  };
  const std::string romDir = "/Mame/ROMS/";
  // In the last case the quote opens in the middle of a word and is not closed, so the rest of the
  // line belongs to that word: `-q"uote [ROMNAME]` with "it's" arrives as the one argument "-quote
  // it's".
  const Case cases[] = {
      {"-rompath [ROMDIR] [ROMNAME]", "pacman", {"-rompath", romDir, "pacman"}},
      {"[ROMNAME] -cfg \"[ROMNAME] [ROMEXT].ini\"", "pac man", {"pac man", "-cfg", "pac man zip.ini"}},
      {"-a [ROMNAME]", kShellGame, {"-a", kShellGame}},
      {"-q\"uote [ROMNAME]", "it's", {"-quote it's"}},
  };
  const std::string tools = std::filesystem::path(FAKE_EMULATOR_PATH).parent_path().string();
  for (const Case& c : cases) {
    // The emulator adds each run to the end of the record, so the old one has to go for the count
    // of runs below to be 1.
    std::filesystem::remove(record_);
    FrontEndConfig.COMMANDLINE = c.commandTemplate;
    FrontEndConfig.ROMDIR = romDir;
    FrontEndConfig.ROMEXTENSION = "zip";
    RunGame(c.game);
    // RunGame returns while the game is still under way, which is why the record is read after the
    // wait and not before it.
    EXPECT_EQ(GameRunning, 1) << c.commandTemplate;
    ASSERT_TRUE(GameProcess.Process.Wait(5000));
    // Exactly one deactivation, then one activation once the emulator has ended.
    EXPECT_EQ(TakeActivations(2), (std::vector<uintptr_t>{0, 1})) << c.commandTemplate;
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u) << c.commandTemplate;
    Words expected = {FAKE_EMULATOR_PATH};
    expected.insert(expected.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(runs[0].args, expected) << c.commandTemplate;
    // The emulator runs in its own folder; the front end's folder stays current.
    EXPECT_EQ(runs[0].cwd, tools);
    EXPECT_EQ(ombrix::fs::GetCurrentFolder(), folder_);
    // A launch writes two lines in this order, the emulator's folder and then the command line;
    // counting from the end passes over lines of earlier launches.
    ASSERT_GE(RunLog.Count(), 2);
    EXPECT_EQ(RunLog.Get(RunLog.Count() - 2), "CurrDir:" + tools);
    EXPECT_EQ(RunLog.Get(RunLog.Count() - 1).rfind("RUNGAME:", 0), 0u);
    // The test took the activation messages off the queue itself, so the front end did not handle
    // them, and the flag is cleared by hand for the next case.
    GameRunning = 0;
  }
  // kShellGame holds commands that would create this file if a shell read the line. Its absence
  // shows that the name was passed on as plain text.
  EXPECT_FALSE(std::filesystem::exists("/tmp/ombrix_nope"));
}

// Every ";" entry of `arg` names an existing file or folder, a relative one under `cwd`.
bool EachPathExists(const std::string& arg, const std::string& cwd) {
  size_t start = 0;
  for (;;) {
    const size_t end = arg.find(';', start);
    const std::string entry = arg.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // With `cwd` "/c", the list "/a;b" checks "/a" and "/c/b"; one missing entry fails the whole
    // argument.
    if (!std::filesystem::exists(entry[0] == '/' ? entry : cwd + "/" + entry)) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

TEST_F(Launch, EmulatorGetsPathsItCanOpen) {
  using R = FrontEndConfigRecord;
  // Drive C: is the test's folder; the names on disk differ in case from the configuration's.
  const std::string drive = folder_ + "/drive";
  const std::string emu = drive + "/Emu";
  // Each folder a case may point to gets a galaxian.zip. The two relative ones differ in case to
  // tell the bases apart: "Roms" lies under the emulator's folder, where [ROMDIR] in a template is
  // resolved, and "ROMS" under the front end's, where PASSFULLPATH looks.
  for (const std::string& dir : {drive + "/Games/ROMS", drive + "/Bios", emu + "/Roms", folder_ + "/ROMS"}) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/galaxian.zip");
  }
  std::filesystem::copy_file(FAKE_EMULATOR_PATH, emu + "/fake_emulator");
  // A second copy whose name holds a blank: the launch has to tell "fake emulator" from a program
  // "fake_emulator" followed by an option.
  std::filesystem::copy_file(FAKE_EMULATOR_PATH, emu + "/fake emulator");
  ::setenv("OMBRIX_DRIVE_C", drive.c_str(), 1);
  struct Case {
    const char* name;
    std::string exe;
    std::vector<std::pair<std::string R::*, std::string>> keys;
    Words args;
    std::string logged;  // in the run log's line, as configured
  };
  // The ROM folder as spelled on disk, which the arguments must use; `cfgRoms` is the same folder
  // as the configuration spells it, which the run log must keep.
  const std::string roms = drive + "/Games/ROMS/";
  const std::vector<std::pair<std::string R::*, std::string>> fullPathKeys = {
      {&R::COMMANDLINE, ""},        {&R::QUOTEPARAMS, "YES"},  {&R::NOEMULATOR, "NO"},
      {&R::PASSONLYROMNAME, "NO"},  {&R::PASSFULLPATH, "YES"}, {&R::USERELATIVEROMDIR, "NO"},
      {&R::USEROMEXTENSION, "YES"}, {&R::ROMDIR, "roms\\"}};
  const std::string cfgRoms = "C:\\GAMES\\roms\\";
  // In the ";" case each entry is converted separately: "C:\games\roms;C:\BIOS\\" becomes
  // "/Games/ROMS" and "/Bios/" under the drive folder, the doubled backslash at the end turning
  // into one "/", while the log keeps both.
  const Case cases[] = {
      {"-rompath [ROMDIR]", "C:\\emu\\fake_emulator", {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}},
       {"-rompath", roms, "galaxian"}, cfgRoms + " galaxian"},
      {"[ROMDIR][ROMNAME].zip", "C:\\emu\\fake_emulator", {{&R::COMMANDLINE, "[ROMDIR][ROMNAME].[ROMEXT]"}},
       {roms + "galaxian.zip"}, cfgRoms + "galaxian.zip"},
      {"; list", "C:\\emu\\fake_emulator",
       {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}, {&R::ROMDIR, "C:\\games\\roms;C:\\BIOS\\\\"}},
       {"-rompath", drive + "/Games/ROMS;" + drive + "/Bios/", "galaxian"}, "C:\\games\\roms;C:\\BIOS\\\\ galaxian"},
      {"relative ROMDIR", "C:\\emu\\fake_emulator",
       {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}, {&R::ROMDIR, "roms\\"}}, {"-rompath", "Roms/", "galaxian"},
       " roms\\ galaxian"},
      {"PASSFULLPATH", "C:\\emu\\fake_emulator", fullPathKeys, {folder_ + "/ROMS/galaxian.zip"},
       "\"" + folder_ + "\\roms\\galaxian.zip\""},
      {"no template", "C:\\emu\\fake_emulator",
       {{&R::COMMANDLINE, ""}, {&R::QUOTEPARAMS, "NO"}, {&R::PASSONLYROMNAME, "NO"}, {&R::USEROMEXTENSION, "YES"}},
       {roms + "galaxian.zip"}, cfgRoms + "galaxian.zip"},
      {"MAMEEXE with /", emu + "/fake_emulator", {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}},
       {"-rompath", roms, "galaxian"}, cfgRoms + " galaxian"},
      // Options after the program's name, as the test wizard's emulator page writes them; a
      // program whose own name holds a blank stays one word.
      {"MAMEEXE with options", "C:\\emu\\fake_emulator -window", {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}},
       {"-window", "-rompath", roms, "galaxian"}, cfgRoms + " galaxian"},
      {"MAMEEXE with options, no template", "C:\\emu\\fake_emulator -window",
       {{&R::COMMANDLINE, ""}, {&R::QUOTEPARAMS, "NO"}, {&R::PASSONLYROMNAME, "NO"}, {&R::USEROMEXTENSION, "YES"}},
       {"-window", roms + "galaxian.zip"}, cfgRoms + "galaxian.zip"},
      {"program name with a blank", "C:\\emu\\fake emulator", {{&R::COMMANDLINE, "-rompath [ROMDIR] [ROMNAME]"}},
       {"-rompath", roms, "galaxian"}, cfgRoms + " galaxian"},
  };
  for (const Case& c : cases) {
    // A file left by the previous case would let the emulator find a hand-off even if this launch
    // wrote none.
    std::filesystem::remove(emu + "/OmbrixMame.xxx");
    // This clears the FAKE_EMU_ variables and resets the configuration, so it has to come before
    // the hand-off variable and the keys below are set.
    ConfigureFakeEmulator(record_);
    ::setenv("FAKE_EMU_HANDOFF", "read", 1);
    std::filesystem::remove(record_);
    auto& config = FrontEndConfig;
    config.MAMEEXE = c.exe;
    config.ROMDIR = cfgRoms;
    config.ROMEXTENSION = "zip";
    config.CREDITS = "YES";
    // The case's keys go in last, so they can replace the common ones, as the ";" and the relative
    // case do with ROMDIR.
    for (const auto& [key, value] : c.keys) config.*key = value;
    RunGame("galaxian");
    ASSERT_TRUE(GameProcess.Process.Wait(5000)) << c.name;
    TakeActivations(2);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u) << c.name;
    // The emulator runs in its own folder and finds the hand-off file there.
    EXPECT_EQ(runs[0].cwd, emu) << c.name;
    // Ten fields mean that the emulator read a full file; a missing or short one leaves the list
    // empty, and the raw line in the message tells which it was.
    EXPECT_EQ(runs[0].handoff.size(), 10u) << c.name << ": " << runs[0].handoffLine;
    // The program's own name is left out, as it differs between the cases.
    const Words args(runs[0].args.begin() + 1, runs[0].args.end());
    EXPECT_EQ(args, c.args) << c.name;
    for (const std::string& arg : args) {
      // Options and the bare game name hold no "/" and are not paths, so there is nothing to look
      // for on disk.
      if (arg.find('/') == std::string::npos) continue;
      EXPECT_TRUE(EachPathExists(arg, runs[0].cwd)) << c.name << ": " << arg;
    }
    // The run log keeps the configuration's own text.
    const std::string logged = RunLog.Get(RunLog.Count() - 1);
    EXPECT_NE(logged.find(c.logged), std::string::npos) << c.name << ": " << logged;
    GameRunning = 0;
  }
  ::unsetenv("OMBRIX_DRIVE_C");
}

TEST_F(Launch, MissingEmulatorShowsTheErrorAndStartsNothing) {
  FrontEndConfig.MAMEEXE = "C:\\nowhere\\MAME.exe";
  FrontEndConfig.COMMANDLINE = "[ROMNAME]";
  // The program clock is read before the launch, because the error screen's wait takes place
  // inside RunGame.
  const uint32_t before = ombrix::win::GetTickCount();
  RunGame("pacman");
  EXPECT_EQ(GameRunning, 0);
  EXPECT_FALSE(GameProcess.Process.HasProcess());
  EXPECT_EQ(GameProcess.Process.ErrorText(), "The system cannot find the file specified.");
  // The two seconds of the run-error screen, on the program clock.
  EXPECT_GE(ombrix::win::GetTickCount() - before, 2000u);
  // No process started, so the front end was not deactivated either; the 200 ms leave time for a
  // stray message to show up.
  EXPECT_TRUE(TakeActivations(1, 200).empty());
  // The launch line is logged even though the start failed, so the run log shows what was tried.
  EXPECT_EQ(RunLog.Get(RunLog.Count() - 1), "RUNGAME:MAME.exe pacman");
}

// Nearly white pixels in the top 30 rows of the last presented frame.
int WhitePixelsAtTop() {
  const auto& frame = ombrix::video::GetDisplay().LastPresentedFrame();
  int count = 0;
  for (int32_t y = 0; y < 30 && y < frame.height; ++y)
    for (int32_t x = 0; x < frame.width; ++x) {
      // The pixel holds five bits of red, six of green and five of blue, so the limits 24 of 31
      // and 48 of 63 both ask for more than about three quarters of full brightness.
      const uint16_t p = frame.At(x, y);
      count += (p >> 11) > 24 && ((p >> 5) & 0x3F) > 48 && (p & 0x1F) > 24;
    }
  return count;
}

TEST_F(Launch, RunErrorScreenIsPresented) {
  auto& d = DisplayEngine;
  d.UseFlipChain = false;
  d.SetPresentSize(320, 240);
  ASSERT_TRUE(d.InitDirectDraw(320, 240, 16, 0x0C));
  // A black frame is presented first and must count no white pixels, so the white found after the
  // launch can come from the error screen alone.
  d.ClearBackSurface(0);
  d.PresentFrame();
  EXPECT_EQ(WhitePixelsAtTop(), 0);
  FrontEndConfig.MAMEEXE = "C:\\nowhere\\MAME.exe";
  FrontEndConfig.COMMANDLINE = "[ROMNAME] -x";
  const uint64_t frames = ombrix::video::GetDisplay().PresentedFrameCount();
  RunGame("pacman");
  // Exactly one more frame: the error screen is presented once and then stays up for its wait.
  EXPECT_EQ(ombrix::video::GetDisplay().PresentedFrameCount(), frames + 1);
  // "Run Error:", the command line and the system's text, in white.
  EXPECT_GT(WhitePixelsAtTop(), 60) << "kept with LAUNCH_KEEP_FRAMES=DIR";
  if (const char* keep = std::getenv("LAUNCH_KEEP_FRAMES"))
    ombrix::video::GetDisplay().SaveLastPresentedFrame(std::string(keep) + "/run_error.png");
  d.ReleaseSurfaces();
}

TEST_F(Launch, TranslationMissStartsNothingAndKeepsTheFolder) {
  FrontEndConfig.COMMANDLINE = "[ROMNAME]";
  FrontEndConfig.USETRANSFILE = "YES";
  // The log may still hold lines of earlier tests, so the check is that its count does not change.
  const int32_t lines = RunLog.Count();
  RunGame("notinthefile");
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(RunLog.Count(), lines);
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), folder_);
  // The name is remembered even though nothing was started for it.
  EXPECT_EQ(LastGameName, "notinthefile");
}

TEST_F(Launch, HandoffFileCarriesTheCreditsAndBringsThemBack) {
  auto& c = FrontEndConfig;
  c.CREDITS = "YES";
  c.COMMANDLINE = "[ROMNAME]";
  // The fields get different values, so that two swapped ones would show in the comparison below.
  c.DELAYBEFOREINSERT = 2, c.CLICKDELAY = 3, c.CREDITCOINCOUNTER1 = 4, c.CREDITCOINCOUNTER2 = 5;
  c.START2CREDITS = 6, c.MANUALCREDITINJECTION = 7, c.INACTIVITYTIME = 180000, c.GAMEDEMODELAY = 10000;
  // The comparison is exact: "YES" is written as 1 and "Yes" as 0, the last two fields of the
  // record.
  c.MAMEALLOWSEXIT = "YES", c.MAMEALLOWSCONFIG = "Yes";
  // A copy of the emulator of its own, so that no other test shares the hand-off file.
  std::filesystem::create_directories(folder_ + "/emu");
  std::filesystem::copy_file(FAKE_EMULATOR_PATH, folder_ + "/emu/fake_emulator");
  c.MAMEEXE = launch_test::WindowsPath(folder_ + "/emu/fake_emulator");
  CreditCount = 9;  // written as 10: a byte 0x0A stays one byte
  ::setenv("FAKE_EMU_HANDOFF", "add-credits:3", 1);
  RunGame("pacman");
  ASSERT_TRUE(GameProcess.Process.Wait(5000));
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].handoff, (std::vector<int32_t>{10, 2, 3, 4, 5, 6, 7, 180000, 1, 0})) << runs[0].handoffLine;
  EXPECT_EQ(EmulatorRunFolder(), folder_ + "/emu");
  const std::string file = EmulatorRunFolder() + "/OmbrixMame.xxx";
  std::string bytes;
  ASSERT_TRUE(ombrix::ReadFileBytes(file, bytes));
  // Ten fields of four bytes. The first byte is 0x0A, a line feed, so a write that turned it into
  // CR LF would make the file 41 bytes long.
  EXPECT_EQ(bytes.size(), 40u);
  ReadEmulatorHandoffFileIn(EmulatorRunFolder());
  // The one added when writing is taken off when reading: 9 goes out as 10, the emulator adds 3 to
  // make 13, and 12 comes back.
  EXPECT_EQ(CreditCount, 12);
  std::filesystem::remove(file);

  // A demo run carries GAMEDEMODELAY; a missing or short file leaves the count.
  AttractMode = 1;
  // Field 7 held INACTIVITYTIME, 180000, in the normal launch above; with AttractMode set the same
  // place carries the demo delay.
  EXPECT_EQ(EmulatorHandoffFields()[7], 10000);
  AttractMode = 0;
  ReadEmulatorHandoffFileIn(folder_);
  EXPECT_EQ(CreditCount, 12);
  // Two bytes where 40 are needed: the file is there but too short to be taken.
  std::ofstream(folder_ + "/OmbrixMame.xxx", std::ios::binary) << "ab";
  ReadEmulatorHandoffFileIn(folder_);
  EXPECT_EQ(CreditCount, 12);
  // The count is a global that the fixture does not reset, so the test puts it back itself.
  CreditCount = 0;
}

TEST_F(Launch, PipedRunReadsTheWholeOutputAndKeepsItsStart) {
  struct Case {
    const char* bytes;
    size_t kept;
  };
  // Only the standard output is piped: what the emulator writes on its standard error is not
  // part of EmulatorOutput.
  ::setenv("FAKE_EMU_PRINT_ERR", "30", 1);
  // Of 200000 bytes the first 4095 are kept, but the rest still has to be read: the emulator would
  // otherwise block on a full pipe and not end.
  for (const Case& c : {Case{"200000", 4095}, Case{"0", 0}, Case{"100", 100}}) {
    ::setenv("FAKE_EMU_PRINT", c.bytes, 1);
    // The old text must be replaced, not added to; the case that prints nothing shows it best,
    // with a size of 0.
    std::string output = "old";
    GameRunning = 1;
    ASSERT_TRUE(RunWithPipes(FAKE_EMULATOR_PATH, {}, output)) << c.bytes;
    EXPECT_EQ(output.size(), c.kept) << c.bytes;
    EXPECT_EQ(output.substr(0, 10), std::string("0123456789").substr(0, c.kept)) << c.bytes;
    // Unlike RunGame, this call returns after the program has ended and clears the flag itself.
    EXPECT_EQ(GameRunning, 0);
    // The emulator wrote everything and ended by itself.
    EXPECT_FALSE(GameProcess.Process.HasProcess());
    EXPECT_TRUE(TakeActivations(1, 100).empty());
  }
  std::string output;
  // A program that cannot be started is reported by the return value.
  EXPECT_FALSE(RunWithPipes("no_such_emulator_here", {}, output));
}

TEST_F(Launch, ConfiguredCommandsFillTheirSetAndWait) {
  auto& c = FrontEndConfig;
  const std::string emu = launch_test::WindowsPath(FAKE_EMULATOR_PATH);
  // "[CLONEOF]" has no value for this game. It must arrive as an empty argument, written "" in the
  // line, and not vanish, which would shift any argument after it.
  c.PRERUNCOMMAND = emu + " [ROMNAME] [ROMNAME] [CLONEOF]";
  c.WAITFORENDPRECOMMAND = "YES";
  ::setenv("FAKE_EMU_SLEEP_MS", "200", 1);
  RunPreCommand("pac man");
  // Waited for: its record is complete when the runner returns.
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, (Words{FAKE_EMULATOR_PATH, "pac man", "pac man", ""}));
  EXPECT_EQ(RunLog.Get(RunLog.Count() - 1), "PRERUN:" + emu + " \"pac man\" \"pac man\" \"\"");

  ::unsetenv("FAKE_EMU_SLEEP_MS");
  // [ROMNAME] does not belong to this command's set of placeholders, so it reaches the program as
  // written, while [CONFIG] and [ROMDIR] are filled.
  c.LOADCONFIGCOMMAND = emu + " [CONFIG] [ROMNAME] [ROMDIR]";
  c.ROMDIR = "roms\\";
  c.WAITFORENDLOADCONFIGCOMMAND = "YES";
  RunLoadConfigCommand("Games.cfg");
  runs = Runs();
  // Two, because the record still holds the run of the pre-run command; the new run is the second
  // entry.
  ASSERT_EQ(runs.size(), 2u);
  // "[ROMDIR]" in the form the command can open; the log keeps it as configured.
  EXPECT_EQ(runs[1].args, (Words{FAKE_EMULATOR_PATH, "Games.cfg", "[ROMNAME]", "roms/"}));
  EXPECT_EQ(RunLog.Get(RunLog.Count() - 1), "LOADCONFRUN:" + emu + " Games.cfg [ROMNAME] roms\\");

  // A command that cannot start: the error screen, GameRunning cleared.
  c.CUSTOM1COMMAND = "C:\\none\\tool.exe [ROMNAME]";
  // Set beforehand, so that the 0 after the failed start shows that the runner cleared it.
  GameRunning = 1;
  RunCustom1Command("pacman");
  EXPECT_EQ(GameRunning, 0);
  EXPECT_EQ(RunLog.Get(RunLog.Count() - 1), "CUSTOM1RUN:C:\\none\\tool.exe pacman");
}

TEST_F(Launch, RunCommandStartsTheLineAsAGame) {
  FrontEndConfig.AUTORUN = "NO";
  RunCommand(launch_test::WindowsPath(FAKE_EMULATOR_PATH) + " one \"two three\"");
  EXPECT_EQ(GameRunning, 1);
  ASSERT_TRUE(GameProcess.Process.Wait(5000));
  EXPECT_EQ(TakeActivations(2), (std::vector<uintptr_t>{0, 1}));
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, (Words{FAKE_EMULATOR_PATH, "one", "two three"}));
  // The program runs in the front end's current folder, whereas RunGame moves to the emulator's
  // own.
  EXPECT_EQ(runs[0].cwd, folder_);
  EXPECT_EQ(RunLog.Get(RunLog.Count() - 1).rfind("RUNCOMMAND:", 0), 0u);
}

TEST_F(Launch, LaunchesGiveTheMouseToTheProgram) {
  FrontEndConfig.MOUSETYPE = 1;
  FrontEndConfig.COMMANDLINE = "[ROMNAME]";
  const std::string emu = launch_test::WindowsPath(FAKE_EMULATOR_PATH);
  for (const bool game : {true, false}) {
    // The mouse is taken anew in each round, so that both RunGame and RunCommand start with it
    // acquired and have something to give up.
    InitDirectInputMouse();
    EXPECT_TRUE(ombrix::input::MouseAcquired());
    if (game)
      RunGame("pacman");
    else
      RunCommand(emu + " x");
    // Checked before the wait: the mouse has to be free by the time the launch call returns, while
    // the program may still be running.
    EXPECT_FALSE(ombrix::input::MouseAcquired()) << game;
    ASSERT_TRUE(GameProcess.Process.Wait(5000));
    TakeActivations(2);
    // The next poll takes it again.
    MouseInput();
    EXPECT_TRUE(ombrix::input::MouseAcquired()) << game;
    GameRunning = 0;
  }
  // The mouse state belongs to the whole process and the fixture does not touch it, so it is
  // released here for the tests that follow.
  ombrix::input::UnacquireMouse();
  MouseDeviceReady = 0;
}

TEST_F(Launch, RunLogFileHoldsEachLineWithCrLf) {
  const int32_t before = RunLog.Count();
  AddRunLogLine("RUNGAME:x");
  AddRunLogLine("");
  std::string expected;
  // The expected text is built from RunLog itself, since it may hold lines of earlier tests; the
  // empty line added above has to appear as a bare CR LF.
  for (const std::string& line : RunLog) expected += line + "\r\n";
  // A relative name lands in the current folder, which SetUp made the test's own.
  ASSERT_TRUE(WriteRunLogFile("OmbrixRunLog.txt"));
  std::string bytes;
  ASSERT_TRUE(ombrix::ReadFileBytes(folder_ + "/OmbrixRunLog.txt", bytes));
  EXPECT_EQ(bytes, expected);
  // Writing the file leaves the lines in memory.
  EXPECT_EQ(RunLog.Count(), before + 2);
}

TEST_F(Launch, LoadingScreenGivesKeysBackAndGivesUpAtItsLimit) {
  auto& c = FrontEndConfig;
  c.LOADINGSCREEN = "missing.png";
  // One limit below the 3000 ms margin and one far above it, as the two follow different rules for
  // giving the keys back.
  for (const int32_t limit : {1000, 40000}) {
    c.LOADINGSCREENMAXDELAY = limit;
    GameRunning = 1;
    // Moving the launch time into the past stands in for waiting; here the launch is 16 ms old.
    LaunchTick = ombrix::win::GetTickCount() - 16;
    ShowLoadingScreen();
    // Under 3000 ms the keys come back at once; otherwise not before limit - 3000 ms.
    EXPECT_EQ(KeyInputEnabled, limit < 3000 ? 1 : 0) << limit;
    // With a limit of 40000 the launch is now 38000 ms old, past the 37000 at which the keys
    // return. With 1000 the subtraction would go negative, so max keeps it at 16.
    LaunchTick = ombrix::win::GetTickCount() - static_cast<uint32_t>(std::max(limit - 2000, 16));
    ShowLoadingScreen();
    EXPECT_EQ(KeyInputEnabled, 1) << limit;
    EXPECT_EQ(GameRunning, 1) << limit;
    // One millisecond past the limit the front end stops waiting for the game and clears
    // GameRunning, which was still 1 just before.
    LaunchTick = ombrix::win::GetTickCount() - static_cast<uint32_t>(limit + 1);
    ShowLoadingScreen();
    EXPECT_EQ(GameRunning, 0) << limit;
  }
  // KeyInputEnabled is a global that the fixture does not reset, so the test leaves it on for the
  // next one.
  KeyInputEnabled = 1;
}

TEST_F(Launch, CoinsCountOnlyWithCreditsAndWithoutFreePlay) {
  struct Case {
    const char* credits;
    const char* freePlay;
    // The sum of one coin in each slot: 3 from the first and 1 from the second make 4, or 0 where
    // coins do not count.
    int32_t added;
  };
  auto& c = FrontEndConfig;
  c.CREDITCOINCOUNTER1 = 3;
  c.CREDITCOINCOUNTER2 = 1;
  // Both texts are compared exactly: credits need "YES" and free play needs "NO". An empty or
  // lower-case FREEPLAY blocks the coins just as "YES" does.
  for (const Case& k : {Case{"YES", "NO", 4}, Case{"YES", "YES", 0}, Case{"YES", "", 0}, Case{"YES", "no", 0},
                        Case{"yes", "NO", 0}}) {
    c.CREDITS = k.credits;
    c.FREEPLAY = k.freePlay;
    CreditCount = 0;
    LastCoinTick = 0;
    ombrix::win::Sleep(16);
    InsertCoinSlot1();
    InsertCoinSlot2();
    EXPECT_EQ(CreditCount, k.added) << k.credits << "/" << k.freePlay;
    // A coin that does not count must not leave its time behind either.
    EXPECT_EQ(LastCoinTick != 0, k.added != 0);
  }
  CreditCount = 0;
}

// Children of this process left as zombies.
int ZombieChildren() {
  int zombies = 0;
  const std::string self = std::to_string(::getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    // Entries that are not processes, and processes that ended during the walk, give no line and
    // are passed over.
    if (!std::getline(in, stat)) continue;
    // The program's name stands in parentheses and may itself hold blanks or a ")", so the fields
    // are read after the last one: "7 (a b) Z 5" gives state Z and parent 5.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string state, parent;
    fields >> state >> parent;
    if (parent == self && state == "Z") ++zombies;
  }
  return zombies;
}

int OpenDescriptors() {
  int count = 0;
  // The walk's own descriptor is counted too. It is there in both calls of the soak test, so the
  // comparison still holds.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST_F(Launch, SoakOfTwoHundredLaunchesLeavesNothingBehind) {
  FrontEndConfig.COMMANDLINE = "[ROMNAME]";
  // Taken before the first launch, so that even one descriptor left open by a launch shows at the
  // end.
  const int descriptors = OpenDescriptors();
  for (int i = 0; i < 200; ++i) {
    ::unsetenv("FAKE_EMU_CRASH");
    ::unsetenv("FAKE_EMU_SLEEP_MS");
    // The rounds take turns: 0, 3, 6 end normally, 1, 4, 7 crash, and 2, 5, 8 would sleep five
    // seconds and are ended by the front end.
    if (i % 3 == 1) ::setenv("FAKE_EMU_CRASH", "1", 1);
    if (i % 3 == 2) ::setenv("FAKE_EMU_SLEEP_MS", "5000", 1);
    RunGame("game" + std::to_string(i));
    ASSERT_TRUE(GameProcess.Process.HasProcess()) << i;
    // The demo timer's end of a game, once the emulator is under way.
    if (i % 3 == 2) {
      // Waits up to 400 times 5 ms, two seconds, for this run to appear in the record, which grows
      // over the whole test. An emulator ended before it wrote its entry would be missing from the
      // 200 counted below.
      for (int wait = 0; wait < 400 && Runs().size() < static_cast<size_t>(i + 1); ++wait) ::usleep(5000);
      TerminateGameProcess();
    }
    // However the emulator ended, by itself, by a crash or by being terminated, the front end must
    // get one deactivation and one activation.
    ASSERT_EQ(TakeActivations(2), (std::vector<uintptr_t>{0, 1})) << i;
    GameRunning = 0;
  }
  // The watchdogs are stopped before anything is counted, so that what they hold for a finished
  // process is not taken for a leak.
  StopGameWatchdogs();
  EXPECT_EQ(Runs().size(), 200u);
  EXPECT_EQ(ZombieChildren(), 0);
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
