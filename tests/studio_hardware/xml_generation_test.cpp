// LedWizMakeXML.sh and its watch: the list made in the installation folder (also by a user
// who cannot write the emulator's folder) and read there, else beside the emulator; an
// emulator that fails, one that never ends (time-out), Cancel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/win/process.h"
#include "studio/hardware/model/xml_generation.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using namespace std::chrono_literals;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
namespace stdfs = std::filesystem;

// Starts that are meant to launch run this script; the last failure case passes a path with no
// file behind it instead.
const std::string kScript = LEDWIZ_MAKE_XML;

// Makes a small shell script that plays the emulator. The "#!" line lets the kernel run it as a
// program, and the permissions call adds the execute bit that a newly written file lacks. It also
// replaces the whole mode with 0700, so the user who makes the script must also be the one who
// starts it.
void WriteProgram(const std::string& path, const std::string& body) {
  WriteBytes(path, "#!/bin/sh\n" + body);
  stdfs::permissions(path, stdfs::perms::owner_all);
}

// Drives the watch by calling Poll every 20 ms until the state leaves Running. If the limit passes
// first, the result is still Running, so the caller's comparison fails instead of the test
// hanging.
XmlGeneration::State WaitForEnd(XmlGeneration& generation, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (generation.Poll() == XmlGeneration::State::Running && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(20ms);
  return generation.GetState();
}

TEST(XmlGeneration, TheListOfTheInstallationFolderElseOneBesideTheEmulator) {
  ScratchFolder dir("xml_folder");
  stdfs::create_directories(dir / "My Emu");
  stdfs::create_directories(dir / "install");
  const std::string emulator = dir / "My Emu/mame";
  // The order of the writes is the test: with neither list there the installation folder is named,
  // with only the emulator's list that one is, and once both exist the installation folder wins.
  EXPECT_EQ(XmlPathFor(emulator, dir / "install"), dir / "install/OmbrixMame.Xml");  // where it is made
  WriteBytes(dir / "My Emu/OmbrixMame.Xml", "made there before\n");
  EXPECT_EQ(XmlPathFor(emulator, dir / "install"), dir / "My Emu/OmbrixMame.Xml");
  WriteBytes(dir / "install/OmbrixMame.Xml", "made here\n");
  EXPECT_EQ(XmlPathFor(emulator, dir / "install"), dir / "install/OmbrixMame.Xml");
  // A folder written with backslashes is joined with a backslash, one written with slashes with a
  // slash.
  EXPECT_EQ(XmlPathFor("", "C:\\Ombrix"), "C:\\Ombrix\\OmbrixMame.Xml");
  EXPECT_EQ(XmlPathFor("mame", "/nowhere"), "/nowhere/OmbrixMame.Xml");
}

TEST(XmlGeneration, TheScriptWritesTheListThenTheMarker) {
  ScratchFolder dir("xml_make");
  // Both the folder and the program name hold a blank, so a path split into words on its way
  // through the script would not lead to the emulator.
  const std::string emulator = dir / "emu dir/fake mame";
  stdfs::create_directories(dir / "emu dir");
  stdfs::create_directories(dir / "install");
  // It gets "-listxml" as its one argument.
  WriteProgram(emulator, "[ \"$#\" = 1 ] && [ \"$1\" = -listxml ] || exit 9\n"
                         "echo '<machine name=\"pacman\">'\necho '<input players=\"2\" coins=\"2\">'\n");
  XmlGeneration generation;
  ASSERT_TRUE(generation.Start(kScript, emulator, dir / "install", 20s));
  ASSERT_EQ(WaitForEnd(generation, 20s), XmlGeneration::State::Completed) << generation.FailureText();
  EXPECT_EQ(ReadBytes(dir / "install/OmbrixMame.Xml"), "<machine name=\"pacman\">\n<input players=\"2\" coins=\"2\">\n");
  EXPECT_FALSE(stdfs::exists(dir / "install/completed.ledwiz"));  // taken by the watch
  EXPECT_FALSE(stdfs::exists(dir / "install/OmbrixMame.Xml.part"));
  // A list, partial list or marker written beside the emulator would raise this count above 1.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(dir / "emu dir"), {}), 1);  // the emulator alone
}

// The body of the next test, run by a user who cannot write the emulator's folder.
void MakeTheListBesideAnUnwritableEmulator() {
  ScratchFolder dir("xml_unwritable");
  stdfs::create_directories(dir / "games");
  stdfs::create_directories(dir / "install");
  WriteProgram(dir / "games/mame", "echo '<machine name=\"pacman\">'\n");
  // Read and execute stay, so the emulator can still be found and started; without the write bit
  // no file can be created beside it.
  stdfs::permissions(dir / "games", stdfs::perms::owner_read | stdfs::perms::owner_exec |
                                        stdfs::perms::group_read | stdfs::perms::group_exec |
                                        stdfs::perms::others_read | stdfs::perms::others_exec);
  // Locals are destroyed in reverse order, so restore, declared after dir, gives the write bit
  // back before dir goes. This also holds when a failed ASSERT or the early return leaves the
  // function.
  struct Writable {  // again, for the scratch folder's removal
    std::string folder;
    ~Writable() { stdfs::permissions(folder, stdfs::perms::owner_all); }
  } restore{dir / "games"};
  // Asks the system instead of trusting the mode bits, since root may write whatever they say.
  // With a writable folder the rest would prove nothing, hence the return.
  const bool writable = ::access((dir / "games").c_str(), W_OK) == 0;
  EXPECT_FALSE(writable) << "the emulator's folder is still writable";
  if (writable) return;
  XmlGeneration generation;
  ASSERT_TRUE(generation.Start(kScript, dir / "games/mame", dir / "install", 20s));
  EXPECT_EQ(WaitForEnd(generation, 20s), XmlGeneration::State::Completed) << generation.FailureText();
  EXPECT_EQ(XmlPathFor(dir / "games/mame", dir / "install"), dir / "install/OmbrixMame.Xml");
  EXPECT_EQ(ReadBytes(dir / "install/OmbrixMame.Xml"), "<machine name=\"pacman\">\n");
}

// Debian's emulator lives in /usr/games, which its users cannot write. Root writes anywhere:
// it runs this test again as "nobody" (setpriv), and skips it where that is not possible.
TEST(XmlGeneration, AUserWhoCannotWriteTheEmulatorsFolderGetsTheList) {
  if (::geteuid() != 0) return MakeTheListBesideAnUnwritableEmulator();
  const char* setpriv = "/usr/bin/setpriv";
  // The supplementary groups are cleared too, so that no group right of root's stays with the
  // child.
  const std::vector<std::string> asNobody = {"--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  // Runs a command as nobody and gives its exit code, or -1 if setpriv itself does not start. The
  // options are put in front because setpriv takes its first other argument as the program to run.
  auto run = [&](std::vector<std::string> args) {
    ombrix::win::Process child;
    args.insert(args.begin(), asNobody.begin(), asNobody.end());
    if (!child.StartProgram(setpriv, args)) return -1;
    child.Wait();
    return static_cast<int>(child.ExitCode());
  };
  // The trial with /bin/true separates "cannot change user", which skips, from a real failure of
  // the test below.
  if (!stdfs::exists(setpriv) || run({"/bin/true"}) != 0)
    GTEST_SKIP() << "running as root and no other user can be taken (setpriv --reuid=nobody)";
  // The link is resolved here because in the child /proc/self/exe would name setpriv, not the test
  // program.
  const std::string self = stdfs::read_symlink("/proc/self/exe");
  // The filter limits the child to this one test. There geteuid() is not 0, so it takes the first
  // branch and does not start another child.
  EXPECT_EQ(run({self, "--gtest_filter=XmlGeneration.AUserWhoCannotWriteTheEmulatorsFolderGetsTheList"}), 0)
      << "the test failed as nobody (its output is above)";
}

TEST(XmlGeneration, FailuresAreReportedAndLeaveNoPartialList) {
  ScratchFolder dir("xml_fail");
  // An older list is in place from the start; the check near the end proves that neither the
  // failure, the time-out nor the cancel touched it.
  WriteBytes(dir / "OmbrixMame.Xml", "the list of before\n");
  WriteProgram(dir / "failing", "echo '<machine name=\"half\">'\nexit 3\n");
  // It writes its process id, then never ends.
  WriteProgram(dir / "endless", "echo $$ > emulator.pid\necho '<machine name=\"half\">'\nexec sleep 30\n");

  XmlGeneration failing;
  ASSERT_TRUE(failing.Start(kScript, dir / "failing", dir.Path(), 20s));
  EXPECT_EQ(WaitForEnd(failing, 20s), XmlGeneration::State::Failed);
  EXPECT_EQ(failing.FailureText(), "LedWizMakeXML.sh ended without making OmbrixMame.Xml (exit code 3).");

  // The first pass lets the 300 ms limit expire. The second has a limit of 60 s, so an end within
  // 10 s can only come from Cancel.
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancel" : "time-out");
    XmlGeneration endless;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(endless.Start(kScript, dir / "endless", dir.Path(), cancel ? 60s : 300ms));
    while (!stdfs::exists(dir / "emulator.pid")) std::this_thread::sleep_for(10ms);
    if (cancel) endless.Cancel();
    EXPECT_EQ(WaitForEnd(endless, 20s), XmlGeneration::State::Failed);
    // The emulator sleeps for 30 s, so a watch that waited for it to finish would exceed this
    // bound.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    // The limit of 300 ms is worded as 1 s, not as 0 s.
    EXPECT_EQ(endless.FailureText(), cancel ? "Cancelled." : "LedWizMakeXML.sh did not end within 1 s and was stopped.");
    EXPECT_FALSE(stdfs::exists(dir / "OmbrixMame.Xml.part"));
    // The emulator the script ran has ended with it.
    const std::string pid = ReadBytes(dir / "emulator.pid");
    // The script's "exec" keeps the shell's process id for sleep, so the number written by "echo
    // $$" is that of the sleeping process. The line end that echo adds is cut off.
    const std::string proc = "/proc/" + pid.substr(0, pid.find('\n'));
    // Waits up to 200 x 10 ms = 2 s, since a process that was ended can keep its /proc entry until
    // it is reaped.
    for (int i = 0; i < 200 && stdfs::exists(proc); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(stdfs::exists(proc));
    // Without this the second pass would find the old file at once and cancel before its own
    // emulator had started.
    stdfs::remove(dir / "emulator.pid");
  }
  EXPECT_EQ(ReadBytes(dir / "OmbrixMame.Xml"), "the list of before\n");
  EXPECT_FALSE(stdfs::exists(dir / "completed.ledwiz"));

  XmlGeneration missing;
  // A script that cannot be started is reported by Start itself: it returns false and the state is
  // Failed without a call of Poll.
  EXPECT_FALSE(missing.Start(dir / "no_script.sh", dir / "failing", dir.Path(), 1s));
  EXPECT_EQ(missing.GetState(), XmlGeneration::State::Failed);
  EXPECT_TRUE(missing.FailureText().starts_with("LedWizMakeXML.sh could not be started: ")) << missing.FailureText();
}

}  // namespace
