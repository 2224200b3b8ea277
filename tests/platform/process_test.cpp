// Process layer: Windows command-line splitting, program table and lookup, and children
// started without a shell, seen from the fake emulator.
#include "platform/win/command_line_split.h"
#include "platform/win/process.h"
#include "platform/win/program_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using ombrix::win::Process;
using ombrix::win::StartOptions;
using Words = std::vector<std::string>;

namespace {

// ---------------------------------------------------------------- splitter alone

struct SplitCase {
  const char* line;
  Words words;
};

TEST(SplitCommandLine, WindowsRuntimeRules) {
  const SplitCase cases[] = {
      {"", {}},
      {" \t ", {}},
      {"prog", {"prog"}},
      {"  prog   a\tb  ", {"prog", "a", "b"}},
      {R"("C:\Program Files\Emu\emu.exe" -x)", {R"(C:\Program Files\Emu\emu.exe)", "-x"}},
      {R"(C:\"My Apps"\emu.exe a)", {R"(C:\My Apps\emu.exe)", "a"}},
      {R"("C:\dir\\" a)", {R"(C:\dir\\)", "a"}},  // no escapes in the program name
      {R"(p "a b" c)", {"p", "a b", "c"}},
      {R"(p a\\b c:\roms\)", {"p", R"(a\\b)", R"(c:\roms\)"}},
      {R"(p a\"b)", {"p", R"(a"b)"}},
      {R"(p a\\\"b)", {"p", R"(a\"b)"}},
      {R"(p a\\"b c")", {"p", R"(a\b c)"}},
      {R"(p "C:\Mame\ROMS\\")", {"p", R"(C:\Mame\ROMS\)"}},
      {R"(p "a""b")", {"p", R"(a"b)"}},
      {R"(p "a"""b")", {"p", R"(a"b)"}},
      {R"(p "" x "")", {"p", "", "x", ""}},
      {R"(p a"b c"d)", {"p", "ab cd"}},
      {R"(p "open end)", {"p", "open end"}},
      {"p \xE9t\xE9 \x01", {"p", "\xE9t\xE9", "\x01"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(ombrix::win::SplitCommandLine(c.line), c.words) << "line: " << c.line;
  }
}

TEST(JoinCommandLine, SplitGivesTheWordsBack) {
  const Words cases[] = {
      {"/opt/my tools/LedWizMakeXML.sh", "/usr/games/mame"},
      {"prog", "", "a b", R"(a"b)", R"(C:\roms\)", R"(C:\My Roms\)", R"(a\\"b)", "\t", "x\\"},
      {R"(C:\Emu\"mame.exe)", "-listxml"},
  };
  for (const Words& words : cases) {
    Words want = words;
    std::erase(want[0], '"');  // a program name cannot hold a quote
    EXPECT_EQ(ombrix::win::SplitCommandLine(ombrix::win::JoinCommandLine(words)), want);
  }
}

// ---------------------------------------------------------------- program table

struct TableCase {
  const char* program;
  Words args;
  ombrix::win::ProgramMappingKind kind;
  const char* mapped;
  Words mappedArgs;
  // True in the rows where a tool with a counterpart of ours is named without a folder, such as
  // GP49Mode.exe. With a folder, as in C:\Tools\gp49mode.exe, that folder stays in the mapped
  // program and the flag is false.
  bool ownFolderFirst;
};

// A mapping depends on the arguments as well as the name. Explorer and notepad arguments are
// joined with a blank into one path, so C:\roms\pac and MAN become one folder. Without arguments
// explorer opens the home folder, but notepad is not in the table. Shutdown maps only for the
// switches s, t and 0 together; a restart or a lone -s does not map. Names match in any case, with
// or without .exe, and as whole names, so notexplorer.exe is no match.
TEST(ProgramTable, Rows) {
  using K = ombrix::win::ProgramMappingKind;
  // The process id keeps test runs that share the temporary folder apart.
  const fs::path drive = fs::temp_directory_path() / ("ombrix_drive_" + std::to_string(::getpid()));
  fs::create_directories(drive / "Roms" / "Pac Man");
  // Drive C now points at this folder, so C:\ROMS\pac man resolves to the spelling on disk,
  // Roms/Pac Man.
  setenv("OMBRIX_DRIVE_C", drive.c_str(), 1);
  // A fixed value, because the rows without arguments expect exactly this folder.
  setenv("HOME", "/home/cab", 1);
  const std::string pac = (drive / "Roms" / "Pac Man").string();
  const TableCase cases[] = {
      {"Explorer.exe", {R"(C:\ROMS\pac man)"}, K::Mapped, "xdg-open", {pac}, false},
      {"explorer", {R"(C:\roms\Pac)", "Man"}, K::Mapped, "xdg-open", {pac}, false},
      {R"(C:\Windows\EXPLORER.EXE)", {}, K::Mapped, "xdg-open", {"/home/cab"}, false},
      {"Explorer.exe", {}, K::Mapped, "xdg-open", {"/home/cab"}, false},
      {"notepad.exe", {R"(C:\roms\pac)", "MAN"}, K::Mapped, "xdg-open", {pac}, false},
      {"NOTEPAD", {}, K::NotInTable, "", {}, false},
      {"Shutdown", {"-s", "-t", "0"}, K::Mapped, "systemctl", {"poweroff"}, false},
      {"shutdown.exe", {"/S", "/T", "0"}, K::Mapped, "systemctl", {"poweroff"}, false},
      {"Shutdown", {"-r", "-t", "0"}, K::NotInTable, "", {}, false},
      {"Shutdown", {"-s"}, K::NotInTable, "", {}, false},
      {"GP49Mode.exe", {"7", "3"}, K::Mapped, "GP49Mode", {"7", "3"}, true},
      {R"(C:\Tools\gp49mode.exe)", {"8", "0"}, K::Mapped, R"(C:\Tools\GP49Mode)", {"8", "0"}, false},
      {R"(C:\Studio\LedWizMakeXML.bat)", {R"(C:\MAME\mame.exe)"}, K::Mapped,
       R"(C:\Studio\LedWizMakeXML.sh)", {R"(C:\MAME\mame.exe)"}, false},
      {"ledwizmakexml.BAT", {}, K::Mapped, "LedWizMakeXML.sh", {}, true},
      {"RegEdit.exe", {}, K::NoCounterpart, "", {}, false},
      {"regedit", {}, K::NoCounterpart, "", {}, false},
      {"MAME.exe", {"pacman"}, K::NotInTable, "", {}, false},
      {"notexplorer.exe", {}, K::NotInTable, "", {}, false},
  };
  for (const TableCase& c : cases) {
    const auto m = ombrix::win::MapWindowsProgram(c.program, c.args);
    SCOPED_TRACE(c.program);
    EXPECT_EQ(m.kind, c.kind);
    // The remaining fields have a meaning only for a mapped program; the other rows leave them
    // empty.
    if (c.kind != K::Mapped) continue;
    EXPECT_EQ(m.program, c.mapped);
    EXPECT_EQ(m.args, c.mappedArgs);
    EXPECT_EQ(m.ownFolderFirst, c.ownFolderFirst);
  }
  fs::remove_all(drive);
  unsetenv("OMBRIX_DRIVE_C");
}

// ---------------------------------------------------------------- fake emulator runs

struct EmuRun {
  Words args;  // argv, argv[0] first
  std::string cwd;
  std::map<std::string, std::string> env;
  std::string handoff;
};

// Undoes the quoting of the fake emulator's record. The loop starts after the opening quote and
// stops before the closing one, so a string shorter than two characters gives an empty result.
std::string Unescape(const std::string& quoted) {
  std::string out;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
    } else if (quoted[i + 1] == 'x') {
      // Two hex digits make one byte: \x41 becomes A. The index stands on the backslash, so three
      // steps here and the loop's own step pass all four characters.
      out += static_cast<char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += quoted[++i];
    }
  }
  return out;
}

// Parses the record line by line, each line being a tag, a blank and a value. A "run" line opens a
// new entry and the lines after it fill that entry. A file that cannot be opened gives no runs,
// which callers see as a child that never recorded anything.
std::vector<EmuRun> ReadRuns(const fs::path& file) {
  std::vector<EmuRun> runs;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.find(' ');
    const std::string tag = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (tag == "run") {
      runs.emplace_back();
    } else if (runs.empty()) {
      // Without an open entry there is nothing to fill, and back() on an empty vector would be
      // undefined.
      continue;
    } else if (tag == "arg") {
      runs.back().args.push_back(Unescape(rest));
    } else if (tag == "cwd") {
      runs.back().cwd = Unescape(rest);
    } else if (tag == "env") {
      const size_t sp = rest.find(' ');
      // The value stays in its quoted form, unlike arguments and folder. That keeps a variable
      // that is absent, recorded as a bare unset, distinct from one whose text is "unset".
      runs.back().env[rest.substr(0, sp)] = rest.substr(sp + 1);
    } else if (tag == "handoff") {
      runs.back().handoff = rest;
    }
  }
  return runs;
}

// The directory iterator holds a descriptor of its own while it counts. It is included in every
// call, so two results can be compared with each other but neither is an exact total.
size_t OpenDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Each test gets a new folder under /tmp, and the fake emulator is steered through environment
// variables that the children inherit. Tests change the current folder, PATH and these variables
// for the whole test process, so TearDown has to put them back before the next test.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ombrix_process_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // A child reports its current folder with links resolved, so the expected paths must be free
    // of links as well, even where /tmp is one.
    dir_ = fs::canonical(pattern);
    out_ = dir_ / "out.txt";
    setenv("FAKE_EMU_OUT", out_.c_str(), 1);
    parentFolder_ = fs::current_path();
    if (const char* p = std::getenv("PATH")) path_ = p;
  }
  void TearDown() override {
    // A test may have moved into the folder that is about to be removed, so step out of it first.
    fs::current_path(parentFolder_);
    setenv("PATH", path_.c_str(), 1);
    for (const char* v : {"FAKE_EMU_OUT", "FAKE_EMU_ENV", "FAKE_EMU_PRINT", "FAKE_EMU_PRINT_ERR",
                          "FAKE_EMU_SLEEP_MS", "FAKE_EMU_CRASH", "FAKE_EMU_EXIT",
                          "FAKE_EMU_HANDOFF", "OMBRIX_HOME", "OMBRIX_DRIVE_E"}) {
      unsetenv(v);
    }
    fs::remove_all(dir_);
  }

  // A link to the fake emulator at `relative` under the test folder.
  fs::path Link(const fs::path& relative) {
    const fs::path link = dir_ / relative;
    fs::create_directories(link.parent_path());
    // A link under a chosen name lets one binary play any program. Its own path arrives as
    // argv[0], which tells the tests which file the lookup picked.
    fs::create_symlink(FAKE_EMULATOR_PATH, link);
    return link;
  }

  // Runs `line` to its end and returns what the fake emulator recorded.
  EmuRun RunToEnd(const std::string& line, const StartOptions& options = {}) {
    Process p;
    EXPECT_TRUE(p.Start(line, options)) << line << ": " << p.ErrorText();
    EXPECT_TRUE(p.Wait(10000));
    const auto runs = ReadRuns(out_);
    // Removing the record makes the next call see only its own run, and lets a test check
    // afterwards that a failed start wrote nothing.
    fs::remove(out_);
    return runs.empty() ? EmuRun{} : runs.back();
  }

  fs::path dir_, out_, parentFolder_;
  std::string path_;
};

struct ArgvCase {
  const char* tail;  // the command line after the program
  Words args;        // what arrives after argv[0]
};

TEST_F(ProcessTest, CommandLinesArriveAsExactArgv) {
  // A quoted program path with blanks, named with ".exe" that exists only without it.
  const fs::path emu = Link("My Emu/Fake Emu");
  const std::string program = "\"" + (dir_ / "My Emu" / "Fake Emu.exe").string() + "\"";
  const ArgvCase cases[] = {
      {"-rompath C:\\Mame\\ROMS\\ pacman", {"-rompath", R"(C:\Mame\ROMS\)", "pacman"}},
      {R"("C:\Mame\ROMS\pacman")", {R"(C:\Mame\ROMS\pacman)"}},
      {R"("C:\My Roms\pac man.zip" -x)", {R"(C:\My Roms\pac man.zip)", "-x"}},
      {R"("C:\Mame\ROMS\\" a\\b a\"b a\\\"b)", {R"(C:\Mame\ROMS\)", R"(a\\b)", R"(a"b)", R"(a\"b)"}},
      {R"("" x "")", {"", "x", ""}},
      {R"("say ""hi""")", {R"(say "hi")"}},
      {"pac;touch marker", {"pac;touch", "marker"}},
      {R"("pac;touch marker")", {"pac;touch marker"}},
      {R"x("$(touch marker)")x", {"$(touch marker)"}},
      {"$(touch${IFS}marker)", {"$(touch${IFS}marker)"}},
      {R"("`touch marker`")", {"`touch marker`"}},
      {"pac&touch${IFS}marker", {"pac&touch${IFS}marker"}},
      {"pac|touch${IFS}marker", {"pac|touch${IFS}marker"}},
      {">marker <x 2>&1", {">marker", "<x", "2>&1"}},
      {"*.zip ~ $HOME %PATH% 'q'", {"*.zip", "~", "$HOME", "%PATH%", "'q'"}},
  };
  StartOptions options;
  // A shell would run its commands in this folder, so a touch that got through would leave its
  // marker here, where the end of the test looks for it.
  options.workingFolder = dir_.string();
  for (const ArgvCase& c : cases) {
    const EmuRun run = RunToEnd(program + " " + c.tail, options);
    Words expected = c.args;
    // The first word is the file that was found, without the .exe of the command line.
    expected.insert(expected.begin(), emu.string());
    EXPECT_EQ(run.args, expected) << "tail: " << c.tail;
  }
  // Nothing but the emulator ever started: no shell ran any of the words above.
  EXPECT_FALSE(fs::exists(dir_ / "marker"));
  EXPECT_FALSE(fs::exists(parentFolder_ / "marker"));
}

// The working folder applies to the child alone: it is found in any case and with backslashes, and
// the parent's current folder stays as it was.
TEST_F(ProcessTest, WorkingFolderAndEnvironment) {
  const fs::path emu = Link("emu");
  fs::create_directories(dir_ / "Game Folder");
  // Names the variables the fake emulator is to record, separated by commas.
  setenv("FAKE_EMU_ENV", "OMBRIX_TEST_VALUE,OMBRIX_TEST_ABSENT", 1);
  setenv("OMBRIX_TEST_VALUE", "a b;c", 1);
  StartOptions options;
  options.workingFolder = (dir_ / "GAME FOLDER").string();  // Windows-style: any case
  std::replace(options.workingFolder.begin(), options.workingFolder.end(), '/', '\\');
  const EmuRun run = RunToEnd(emu.string(), options);
  EXPECT_EQ(run.cwd, (dir_ / "Game Folder").string());
  EXPECT_EQ(fs::current_path(), parentFolder_);
  EXPECT_EQ(run.env.at("OMBRIX_TEST_VALUE"), "\"a b;c\"");
  EXPECT_EQ(run.env.at("OMBRIX_TEST_ABSENT"), "unset");
  unsetenv("OMBRIX_TEST_VALUE");

  // Without a working folder the child runs in the parent's folder.
  fs::current_path(dir_ / "Game Folder");
  EXPECT_EQ(RunToEnd(emu.string()).cwd, (dir_ / "Game Folder").string());

  // A working folder that does not exist: nothing starts.
  Process p;
  options.workingFolder = (dir_ / "missing").string();
  EXPECT_FALSE(p.Start(emu.string(), options));
  EXPECT_EQ(p.Error(), ENOTDIR);
  EXPECT_FALSE(p.HasProcess());
  EXPECT_FALSE(fs::exists(out_));
}

// The arguments go in as a list and are neither joined nor split, so quotes, an empty word and a
// trailing backslash need no escaping.
TEST_F(ProcessTest, ProgramsStartedByPathGetTheirArgumentsAsGiven) {
  const fs::path emu = Link("Sibling Programs/OmbrixLayoutEditor");
  setenv("FAKE_EMU_ENV", "OMBRIX_HOME,OMBRIX_TEST_VALUE", 1);
  setenv("OMBRIX_TEST_VALUE", "kept", 1);
  // The parent's value differs from the one in the options, so the check below shows that the
  // options win, while OMBRIX_TEST_VALUE shows that other variables are still inherited.
  setenv("OMBRIX_HOME", "/parent/home", 1);
  StartOptions options;
  options.environment = {{"OMBRIX_HOME", "/studio home"}};
  const Words args = {"/my layouts/Neon \"Blue\"/layout.cfg", "", "a\\b\\"};
  Process p;
  ASSERT_TRUE(p.StartProgram(emu.string(), args, options)) << p.ErrorText();
  ASSERT_TRUE(p.Wait(10000));
  const auto runs = ReadRuns(out_);
  ASSERT_EQ(runs.size(), 1u);
  Words expected = args;
  expected.insert(expected.begin(), emu.string());
  EXPECT_EQ(runs[0].args, expected);
  EXPECT_EQ(runs[0].env.at("OMBRIX_HOME"), "\"/studio home\"");
  EXPECT_EQ(runs[0].env.at("OMBRIX_TEST_VALUE"), "\"kept\"");
  unsetenv("OMBRIX_TEST_VALUE");

  // Only an absolute path names the program; no table and no search apply.
  Process q;
  EXPECT_FALSE(q.StartProgram("OmbrixLayoutEditor", {}));
  EXPECT_EQ(q.Error(), EINVAL);
  EXPECT_FALSE(q.StartProgram("RegEdit.exe", {}));
  EXPECT_FALSE(q.StartProgram((dir_ / "Sibling Programs/missing").string(), {}));
  EXPECT_EQ(q.Error(), ENOENT);
  EXPECT_FALSE(q.HasProcess());
}

// A child that ends by itself reports its own code; one killed by a signal reports 128 plus the
// signal number, which is 139 for SIGSEGV on Linux. While it runs, the code is kStillActive.
TEST_F(ProcessTest, ExitCodesAndStillActive) {
  const std::string emu = Link("emu").string();
  struct Case {
    const char* exitCode;
    bool crash;
    uint32_t expected;
  } cases[] = {{"0", false, 0}, {"7", false, 7}, {"255", false, 255}, {"0", true, 128 + SIGSEGV}};
  for (const Case& c : cases) {
    setenv("FAKE_EMU_EXIT", c.exitCode, 1);
    setenv("FAKE_EMU_CRASH", c.crash ? "1" : "0", 1);
    // Keeps the child alive long enough for the checks made before Wait.
    setenv("FAKE_EMU_SLEEP_MS", "150", 1);
    Process p;
    ASSERT_TRUE(p.Start(emu));
    EXPECT_TRUE(p.HasProcess());
    EXPECT_GT(p.Pid(), 0);
    EXPECT_FALSE(p.HasEnded());
    EXPECT_EQ(p.ExitCode(), ombrix::win::kStillActive);
    EXPECT_TRUE(p.Wait());
    EXPECT_TRUE(p.HasEnded());
    EXPECT_EQ(p.ExitCode(), c.expected) << c.exitCode << (c.crash ? " crash" : "");
    EXPECT_FALSE(p.Terminate(1));  // already ended: nothing to kill
    EXPECT_EQ(p.ExitCode(), c.expected);
  }
}

TEST_F(ProcessTest, WaitTimesOutAndTerminateEndsTheChild) {
  // Far longer than any wait here, so the child can end only by being killed.
  setenv("FAKE_EMU_SLEEP_MS", "20000", 1);
  Process p;
  ASSERT_TRUE(p.Start(Link("emu").string()));
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(p.Wait(100));
  const auto waited = std::chrono::steady_clock::now() - t0;
  EXPECT_GE(waited, std::chrono::milliseconds(100));
  // A loose upper limit for a busy machine; it only has to show that Wait did not stay for the
  // child's 20 seconds.
  EXPECT_LT(waited, std::chrono::milliseconds(5000));
  EXPECT_FALSE(p.HasEnded());

  // Killed from another thread while this one waits without a limit.
  std::thread killer([&] {
    // Gives the main thread time to enter its wait first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(p.Terminate(3));
  });
  EXPECT_TRUE(p.Wait());
  // A thread must be joined before its object is destroyed, or the program is terminated.
  killer.join();
  // The code is the one passed to Terminate, not 128 plus a signal. The later Terminate(4) finds
  // the child ended, returns false and leaves the 3 in place.
  EXPECT_EQ(p.ExitCode(), 3u);
  EXPECT_FALSE(p.Terminate(4));
  EXPECT_EQ(p.ExitCode(), 3u);

  // After Close the object counts as ended: waiting succeeds at once and there is nothing left to
  // terminate.
  p.Close();
  EXPECT_FALSE(p.HasProcess());
  EXPECT_TRUE(p.HasEnded());
  EXPECT_TRUE(p.Wait(0));
  EXPECT_FALSE(p.Terminate(0));
}

TEST_F(ProcessTest, CapturedOutput) {
  const std::string emu = Link("emu").string();
  struct Case {
    const char* out;
    const char* err;
    size_t maxBytes;
    size_t expected;
  } cases[] = {
      {"0", "0", 4095, 0},
      {"25", "0", 4095, 25},
      {"0", "12", 4095, 0},  // standard error is not captured
      {"10", "5", 4095, 10},
      {"300000", "0", 4095, 4095},  // far more than a pipe holds: read to the end
  };
  // Taken before the first child, so that the count after the loop shows whether each Process gave
  // back its pipe ends.
  const size_t descriptors = OpenDescriptors();
  for (const Case& c : cases) {
    setenv("FAKE_EMU_PRINT", c.out, 1);
    setenv("FAKE_EMU_PRINT_ERR", c.err, 1);
    StartOptions options;
    options.captureOutput = true;
    options.hidden = true;
    Process p;
    ASSERT_TRUE(p.Start(emu, options));
    // The limit cuts what is returned, not what is read. Of 300000 bytes 4095 come back, but the
    // rest must be drained too, or the child would block on a full pipe and never exit.
    const std::string output = p.ReadOutput(c.maxBytes);
    ASSERT_EQ(output.size(), c.expected) << c.out << "+" << c.err;
    for (size_t i = 0; i < output.size(); ++i) {
      // The fake emulator prints the digits 0 to 9 over and over, so byte 24 must be a 4. A lost
      // or repeated piece would shift the pattern.
      ASSERT_EQ(output[i], "0123456789"[i % 10]);
    }
    EXPECT_TRUE(p.Wait(10000));
    EXPECT_EQ(p.ExitCode(), 0u);  // never died of a full or closed pipe
    EXPECT_EQ(p.ReadOutput(c.maxBytes), "");
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);

  // Without capture there is nothing to read.
  setenv("FAKE_EMU_PRINT", "0", 1);
  Process p;
  ASSERT_TRUE(p.Start(emu));
  EXPECT_EQ(p.ReadOutput(100), "");
  EXPECT_TRUE(p.Wait(10000));
}

TEST_F(ProcessTest, ProgramPathsAndExeFallback) {
  const fs::path emu = Link("Emulators/FakeEmu");
  setenv("OMBRIX_DRIVE_E", dir_.c_str(), 1);
  const std::string lines[] = {
      emu.string() + ".exe",
      R"(E:\emulators\FAKEEMU.EXE)",
      R"(E:\Emulators\FakeEmu)",
      "\"" + (dir_ / "emulators" / "fakeemu.Exe").string() + "\"",
  };
  // All spellings must lead to the same link, and argv[0] must carry the spelling on disk, not the
  // one asked for.
  for (const std::string& line : lines) {
    const EmuRun run = RunToEnd(line + " arg");
    EXPECT_EQ(run.args, (Words{emu.string(), "arg"})) << line;
  }
  // A relative path is taken from the parent's current folder, whatever the child's.
  fs::current_path(dir_);
  fs::create_directories(dir_ / "elsewhere");
  StartOptions options;
  // This folder holds no Emulators, so the relative paths below would fail if they were looked up
  // from the child's folder.
  options.workingFolder = (dir_ / "elsewhere").string();
  EXPECT_EQ(RunToEnd(R"(Emulators\FakeEmu.exe)", options).args, Words{emu.string()});
  EXPECT_EQ(RunToEnd("./Emulators/FakeEmu", options).args, Words{(dir_ / "./Emulators/FakeEmu").string()});
}

TEST_F(ProcessTest, BareNameFromPathNeverFromCurrentFolder) {
  Link("here/fakeprog");
  fs::current_path(dir_ / "here");
  // PATH entries that would mean the current folder on a shell are not searched.
  setenv("PATH", (":.:here:" + (dir_ / "nothing").string()).c_str(), 1);
  Process p;
  EXPECT_FALSE(p.Start("fakeprog"));
  EXPECT_EQ(p.Error(), ENOENT);

  const fs::path onPath = Link("bin/fakeprog");
  setenv("PATH", (".:" + (dir_ / "bin").string()).c_str(), 1);
  EXPECT_EQ(RunToEnd("fakeprog x").args, (Words{onPath.string(), "x"}));
  EXPECT_EQ(RunToEnd("FakeProg.EXE x").args, (Words{onPath.string(), "x"}));

  // A search folder given by the caller comes before PATH.
  const fs::path first = Link("emufolder/fakeprog");
  StartOptions options;
  // Spelled in another case than the folder on disk. PATH still leads to bin/fakeprog, so the
  // result shows which of the two is searched first.
  options.searchFolders = {(dir_ / "EmuFolder").string()};
  EXPECT_EQ(RunToEnd("fakeprog", options).args, Words{first.string()});
}

TEST_F(ProcessTest, OwnToolsComeFromOurOwnFolder) {
  const fs::path tool = Link("home/GP49Mode");
  setenv("OMBRIX_HOME", (dir_ / "home").c_str(), 1);
  // With nothing to find on PATH, the tool can only come from the folder that OMBRIX_HOME names.
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(RunToEnd("GP49Mode.exe 7 3").args, (Words{tool.string(), "7", "3"}));
  const fs::path script = Link("studio/LedWizMakeXML.sh");
  // Here the folder is given, so the .sh script beside the named .bat is run. Its argument is
  // handed over as the Windows path it was, not resolved.
  EXPECT_EQ(RunToEnd((dir_ / "Studio" / "LedWizMakeXML.bat").string() + R"( C:\MAME\mame.exe)").args,
            (Words{script.string(), R"(C:\MAME\mame.exe)"}));
}

// Two kinds of failure: ENOENT where no program is found, which includes a blank line and a
// Windows program without a counterpart, and EACCES where the path exists but is a folder or a
// file without execute permission.
TEST_F(ProcessTest, StartFailuresStartNothing) {
  fs::create_directories(dir_ / "folder.exe");
  std::ofstream(dir_ / "notes.txt") << "text\n";
  const std::string lines[] = {
      "",
      "   ",
      "no_such_program_for_ombrix_tests.exe pacman",
      (dir_ / "missing" / "mame.exe").string(),
      "RegEdit.exe",
      "regedit",
  };
  for (const std::string& line : lines) {
    Process p;
    EXPECT_FALSE(p.Start(line)) << line;
    EXPECT_EQ(p.Error(), ENOENT) << line;
    EXPECT_EQ(p.ErrorText(), "The system cannot find the file specified.");
    EXPECT_FALSE(p.HasProcess());
    EXPECT_TRUE(p.Argv().empty());
  }
  for (const fs::path& notRunnable : {dir_ / "notes.txt", dir_ / "folder.exe"}) {
    Process p;
    EXPECT_FALSE(p.Start(notRunnable.string())) << notRunnable;
    EXPECT_EQ(p.Error(), EACCES);
  }
  EXPECT_FALSE(fs::exists(out_));
}

bool Exists(int pid) { return fs::exists("/proc/" + std::to_string(pid)); }

// Looks every 10 ms and returns as soon as the entry is gone; 5000 ms allows up to 500 looks. The
// final check decides, so an end during the last sleep still counts.
bool GoneWithin(int pid, int ms) {
  for (int i = 0; i < ms / 10 && Exists(pid); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !Exists(pid);
}

TEST_F(ProcessTest, ChildrenAreReapedAndEndsReported) {
  const std::string emu = Link("emu").string();
  setenv("FAKE_EMU_SLEEP_MS", "100", 1);
  // Atomic because the callback can arrive while this thread only sleeps, for children whose
  // Process is already closed or destroyed.
  std::atomic<int> ends{0};
  StartOptions options;
  options.onEnded = [&] { ++ends; };

  // Waited for: reaped by the time Wait returns (a zombie would keep its /proc entry).
  Process waited;
  ASSERT_TRUE(waited.Start(emu, options));
  EXPECT_TRUE(waited.Wait());
  EXPECT_FALSE(Exists(waited.Pid()));

  // Closed while running, and a Process destroyed while its child runs: both reaped later.
  Process closed;
  ASSERT_TRUE(closed.Start(emu, options));
  // Saved first, because Close sets the object's own id back to 0.
  const int closedPid = closed.Pid();
  closed.Close();
  EXPECT_EQ(closed.Pid(), 0);
  int destroyedPid;
  {
    Process destroyed;
    ASSERT_TRUE(destroyed.Start(emu, options));
    destroyedPid = destroyed.Pid();
  }
  EXPECT_TRUE(GoneWithin(closedPid, 5000));
  EXPECT_TRUE(GoneWithin(destroyedPid, 5000));

  // A second Start on the same object leaves the first child to its reaper too.
  Process reused;
  ASSERT_TRUE(reused.Start(emu, options));
  const int firstPid = reused.Pid();
  ASSERT_TRUE(reused.Start(emu, options));
  EXPECT_NE(reused.Pid(), firstPid);
  EXPECT_TRUE(reused.Wait());
  EXPECT_TRUE(GoneWithin(firstPid, 5000));
  // A callback may come slightly after the /proc entry has gone, so allow up to 5 seconds. The
  // five are the waited, closed and destroyed children and the two started on the reused object.
  // The callbacks refer to the local counter, so all must have come before the test returns.
  for (int i = 0; i < 500 && ends < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ends, 5);
}

TEST_F(ProcessTest, FakeEmulatorRewritesTheHandoffFile) {
  const std::string emu = Link("emu").string();
  // Ten 32-bit integers written as raw bytes, 40 in all; the first is the credit count.
  const int32_t fields[10] = {1, 2000, 150, 3, 1, 0, 0, 180000, 1, -1};
  std::ofstream(dir_ / "OmbrixMame.xxx", std::ios::binary)
      .write(reinterpret_cast<const char*>(fields), sizeof fields);
  StartOptions options;
  options.workingFolder = dir_.string();
  setenv("FAKE_EMU_HANDOFF", "add-credits:4", 1);
  // The record shows the file as it was found, so the credits still read 1 here. The four are
  // added afterwards, and the next run reads 1 + 4 = 5 with the other nine fields unchanged.
  EXPECT_EQ(RunToEnd(emu, options).handoff, "1 2000 150 3 1 0 0 180000 1 -1");
  setenv("FAKE_EMU_HANDOFF", "read", 1);
  EXPECT_EQ(RunToEnd(emu, options).handoff, "5 2000 150 3 1 0 0 180000 1 -1");
  fs::remove(dir_ / "OmbrixMame.xxx");
  EXPECT_EQ(RunToEnd(emu, options).handoff, "missing");
}

}  // namespace
