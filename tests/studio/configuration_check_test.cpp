// The configuration check: the report of a table of screen files on one studio folder
// (emulators found as the front end starts them, ROM, layout and media folders, the quoting
// of the command line), and the layout flags of plain and scrambled layouts.
#include "studio/model/configuration_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

// The execute right is set in a second step because WriteBytes takes only a path and contents. On
// a POSIX system a file without that right can't be started, so a lookup that tests for it would
// miss the fake emulators.
void WriteProgram(const std::string& path) {
  WriteBytes(path, "#!/bin/sh\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// A layout of the older scrambled generation (marker not of the current syntax, rule A).
std::string RuleALayout(const Lines& plain) {
  std::string bytes = "ZKR=1234567890\r\n";
  for (size_t i = 0; i < plain.size(); ++i) {
    std::string line = plain[i];
    ombrix::ScrambleLine(line, ombrix::LayoutShiftA(static_cast<uint8_t>(i + 1)));
    // The line end is added after the scrambling, so it stays readable and the file can still be
    // split into lines.
    bytes += line + "\r\n";
  }
  return bytes;
}

// Takes marker and scrambling from LayoutWriter with a default header, where RuleALayout builds
// the bytes by hand. A change to the writer's format therefore changes these layouts too.
std::string RuleBLayout(const Lines& plain) {
  ombrix::LayoutWriter writer{ombrix::LayoutHeader{}};
  for (const std::string& line : plain) writer.AddLine(line);
  return writer.FileBytes();
}

// The studio folder of every case: emulators, ROM and media folders, four layouts; and a
// folder on PATH with the program "fakemame".
class ConfigurationCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program has no extension on disk, while a screen names it "emu\fake.exe". The report
    // must still say found, so the backslash and the ".exe" have to be mapped.
    WriteProgram(studio / "emu/fake");
    WriteProgram(studio / "bin/fakemame");
    WriteBytes(studio / "roms/pacman.zip", "");
    WriteBytes(studio / "My Roms/galaga.zip", "");
    WriteBytes(studio / "snap/pacman.png", "");
    WriteBytes(studio / "custom2/pacman.png", "");
    WriteBytes(studio / "c1video/pacman.avi", "");
    // Folders that exist but hold nothing give the "No ... Found" lines. A folder that is absent
    // or not set gives "does not exists" instead.
    for (const char* empty : {"marquees", "pictures", "c2video"}) std::filesystem::create_directories(studio / empty);
    const Lines all = {"snap_visible=-1", "marquee_visible=-1", "list_visible=-1", "custom1_visible=-1",
                       "custom2_visible=-1"};
    // The file has a capital L while the reports expect "layout.cfg", so finding it on a
    // case-sensitive disk needs a lookup that ignores case.
    WriteBytes(studio / "Layouts/Full/Layout.cfg", RuleBLayout(all));
    // The blanks around the second line and its mixed case are deliberate: the marquee flag must
    // still be read as set.
    WriteBytes(studio / "Layouts/NoSnap/layout.cfg", RuleBLayout({"snap_visible=0", " MARQUEE_Visible=-1 "}));
    WriteBytes(studio / "Layouts/Old/layout.cfg", RuleALayout({"custom1_visible=-1", "list_visible=-1"}));
    WriteBytes(studio / "Layouts/Plain/layout.cfg", "LIST_VISIBLE=-1\r\nsnap_visible=-1\r\n");
    WriteBytes(studio / "Layouts/Editor/Layout.cfg", "snap_visible=0\r\n");
    const char* path = std::getenv("PATH");
    // The value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the variable changes.
    oldPath_ = path ? path : "";
    setenv("PATH", (studio / "bin:" + oldPath_).c_str(), 1);
  }
  // The environment belongs to the whole process and outlives the fixture, so without this later
  // tests would search a scratch folder that is gone.
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  // Each call overwrites the same screen file, so nothing of an earlier case remains. Relative
  // paths count from the studio folder passed second, not from the project folder holding the
  // screen: "roms" means studio/roms.
  Lines Check(const std::string& screen) {
    WriteBytes(studio / "Projects/Arcade/Screen.LIST.CFG", screen);
    return CheckScreenFile(studio / "Projects/Arcade/Screen.LIST.CFG", studio.Path());
  }

  ScratchFolder studio{"check"};

 private:
  std::string oldPath_;
};

// Reports are compared whole and in order, so an added, lost or moved line fails the case. The
// texts, odd spellings and trailing blanks included, are part of what is checked.
TEST_F(ConfigurationCheckTest, ReportsOfScreens) {
  struct Case {
    const char* name;
    std::string screen;
    Lines report;
  };
  const std::string bin = studio / "bin";
  // The layout decides which media lines appear. NoSnap has snap_visible=0, so its case gets a
  // marquee line but none for snaps; a missing layout gives no media lines at all. The extension
  // "ZIP" matches galaga.zip, yet HIDEEMULATORRUN=yes in lower case still brings the "not Hidden"
  // warning. With UseEnhanceList=YES the check ends after the layout, so "nomame" goes unreported
  // there, and so do the missing snap folders although Plain shows snaps.
  const Case cases[] = {
      {"everything, relative paths as the front end takes them",
       "MAMEEXE=emu\\fake.exe\r\nROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Full\r\n"
       "COMMANDLINE=-skip_gameinfo\r\nSNAPDIR=snap\r\nSNAPEXTENSION=png\r\nMARQUEEDIR=marquees\r\n"
       "CUSTOMDIR2=custom2\r\nPICTURELISTDIR=pictures\r\nCUSTOM1VIDEODIR=c1video\r\nCUSTOM2VIDEODIR=c2video\r\n"
       "HIDEEMULATORRUN=YES\r\n",
       {"S: Emulator found :emu\\fake.exe", "S: Roms Found in roms", "S: Layout found :Layouts\\Full\\layout.cfg",
        "S: Command Line not Quoted , but no space detected in paths => ok :-skip_gameinfo",
        "S: Snaps Found in snap", "W: No Marquee Found in marquees", "W: Directory for snapvideo does not exists : ",
        "E: Directory for custom 1 does not exists : ", "S: Images for Custom2 Found in custom2",
        "E: No image for PictureList Found in pictures", "S: Video Found for Custom1 in c1video",
        "W: No Video Found for Custom2 in c2video"}},
      {"a bare name on PATH, a ROM folder with a blank put in unquoted by its placeholder",
       "MAMEEXE=fakemame\r\nROMDIR=" + studio / "My Roms" + "\r\nROMEXTENSION=ZIP\r\nTEMPLATEDIR=Layouts/NoSnap/\r\n"
       "COMMANDLINE=-rompath [ROMDIR]\r\nMARQUEEDIR=" + studio / "marquees" + "\r\nSNAPEXTENSION=png\r\n",
       {"S: Emulator found :fakemame", "S: Roms Found in " + studio / "My Roms",
        "S: Layout found :Layouts/NoSnap/layout.cfg", "E: Space characters have been found in your Paths ",
        "E: and your Command Parameters is not quoted. : -rompath [ROMDIR]",
        "W: No Marquee Found in " + studio / "marquees", "W: Emulator loading is not Hidden. "}},
      {"missing emulator, ROM folder and layout; a blank in the emulator path (quoted by the front end)",
       "MAMEEXE=/no where/mame\r\nROMDIR=gone\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Gone\r\n"
       "COMMANDLINE=-window -rompath [ROMDIR]\r\nHIDEEMULATORRUN=yes\r\n",
       {"E: Emulator not found : /no where/mame", "E: Directory for roms does not exists : gone",
        "E: Layout not found : Layouts\\Gone\\layout.cfg",
        "S: Command Line not Quoted , but no space detected in paths => ok :-window -rompath [ROMDIR]",
        "W: Emulator loading is not Hidden. "}},
      {"empty ROM folder, a quoted command line, a bare name not on PATH",
       "MAMEEXE=nomame\r\nROMDIR=marquees\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts/Old\r\n"
       "COMMANDLINE=  \"-rompath [ROMDIR]\"\r\nSNAPEXTENSION=png\r\nPICTURELISTDIR=snap\r\n"
       "CUSTOMDIR1=snap\r\nCUSTOM1VIDEODIR=snap\r\nHIDEEMULATORRUN=YES\r\n",
       {"E: Emulator not found : nomame", "E: No Rom Found in marquees", "S: Layout found :Layouts/Old/layout.cfg",
        "S: Command Line Quoted , ok :\"-rompath [ROMDIR]\"", "S: Images for Custom1 Found in snap",
        "S: Images for PictureList Found in snap", "W: No Video Found for Custom1 in snap"}},
      {"a native layout folder: its file named as it is spelt on disk",
       "MAMEEXE=fakemame\r\nTEMPLATEDIR=" + studio / "Layouts/Editor/" + "\r\nHIDEEMULATORRUN=YES\r\n",
       {"S: Emulator found :fakemame", "E: Directory for roms does not exists : ",
        "S: Layout found :" + studio / "Layouts/Editor/Layout.cfg", "S: No Command parameters used. Ok"}},
      {"a screen of other screens: its layout only",
       "UseEnhanceList=YES\r\nMAMEEXE=nomame\r\nTEMPLATEDIR=Layouts\\Plain\r\n",
       {"W: This screen is a multi-emulateur Screen that uses other screen. ", "W: checks are performed only on layout. ",
        "W: You should perform checks on other screens as well.", "S: Layout found :Layouts\\Plain\\layout.cfg"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.screen), c.report) << c.name;

  // A missing screen file reads as empty values.
  EXPECT_EQ(CheckScreenFile(studio / "Projects/Arcade/Missing.LIST.CFG", studio.Path()),
            (Lines{"E: Emulator not found : ", "E: Directory for roms does not exists : ",
                   "E: Layout not found : layout.cfg", "S: No Command parameters used. Ok",
                   "W: Emulator loading is not Hidden. "}));
}

// The function needs only two strings and no files, so this test does without the fixture.
TEST(ConfigurationCheck, CommandLineQuoting) {
  struct Case {
    const char* commandLine;
    const char* romDir;
    Lines lines;
  };
  const std::string spaceError = "E: Space characters have been found in your Paths ";
  const std::string notQuoted = "E: and your Command Parameters is not quoted. : ";
  const std::string ok = "S: Command Line not Quoted , but no space detected in paths => ok :";
  // A quote at just one end of the trimmed line, or a lone quote, is an error; quotes at both ends
  // are fine. Otherwise a blank in the ROM folder counts only where [ROMDIR] stands outside
  // quotes: one such place is enough even if another is quoted, and "[romdir]" is no placeholder.
  // The quoted case ends in -x, so its closing quote is not the last character and it stays apart
  // from the case of a quote at one end.
  const Case cases[] = {
      {"", "/my roms/", {"S: No Command parameters used. Ok"}},
      {"word", "/roms/", {ok + "word"}},
      // Blanks between options, or in a folder no placeholder puts in, split nothing.
      {" -a -b ", "/roms/", {ok + "-a -b"}},
      {"-rompath [ROMDIR] [ROMNAME]", "/roms/", {ok + "-rompath [ROMDIR] [ROMNAME]"}},
      {"-window", "/my roms/", {ok + "-window"}},
      // The ROM folder with a blank, put in by its placeholder outside quotes.
      {"-rompath [ROMDIR] [ROMNAME]", " /my roms/ ", {spaceError, notQuoted + "-rompath [ROMDIR] [ROMNAME]"}},
      {"-rompath \"[ROMDIR]\" [ROMDIR]", "/my roms/", {spaceError, notQuoted + "-rompath \"[ROMDIR]\" [ROMDIR]"}},
      {"-rompath \"[ROMDIR]\" -x", "/my roms/", {ok + "-rompath \"[ROMDIR]\" -x"}},
      {"-rompath [romdir]", "/my roms/", {ok + "-rompath [romdir]"}},
      {"\"a b\"", "/my roms/", {"S: Command Line Quoted , ok :\"a b\""}},
      {"\"a\" b", "/roms/", {"E: Probleme with Quotation of Command parameters. : \"a\" b"}},
      {"\"a b", "/roms/", {"E: Probleme with Quotation of Command parameters. : \"a b"}},
      {"a b\"", "/roms/", {"E: Probleme with Quotation of Command parameters. : a b\""}},
      {"\"", "/roms/", {"E: Probleme with Quotation of Command parameters. : \""}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineQuotingLines(c.commandLine, c.romDir), c.lines) << c.commandLine;
}

// A key that is absent reads as not visible, as does a layout file that is missing. Old is
// expected to give the list and custom 1 flags, which requires its lines to be unscrambled by the
// older rule, while Plain has no marker and is read as it stands.
TEST_F(ConfigurationCheckTest, LayoutFlagsOfPlainAndScrambledLayouts) {
  struct Case {
    const char* layout;
    bool snapshot, marquee, pictureList, custom1, custom2;
  };
  const Case cases[] = {
      {"Layouts/Full/layout.cfg", true, true, true, true, true},
      {"Layouts/NoSnap/layout.cfg", false, true, false, false, false},
      {"Layouts/Old/layout.cfg", false, false, true, true, false},
      {"Layouts/Plain/layout.cfg", true, false, true, false, false},
      {"Layouts/Gone/layout.cfg", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const LayoutFlags f = ReadLayoutFlags(studio / c.layout);
    // The five flags are compared as one list, so a failure shows them together. Both lists must
    // keep the same order, or a swapped pair would be compared with the wrong flag.
    EXPECT_EQ((std::vector<bool>{f.snapshot, f.marquee, f.pictureList, f.custom1, f.custom2}),
              (std::vector<bool>{c.snapshot, c.marquee, c.pictureList, c.custom1, c.custom2}))
        << c.layout;
  }
}

}  // namespace
