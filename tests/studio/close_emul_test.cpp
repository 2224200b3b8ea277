// The CloseEmul set-up for an emulator given by a bare name or a relative path: the
// wrapper's files go beside the program the front end starts, never into the current
// folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/fs/fs.h"
#include "studio/model/emulator_templates.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// An installation with a CloseEmul template, a folder on PATH holding the emulator "mame",
// and the project folder current (as the studio keeps it).
struct CloseEmulPaths {
  explicit CloseEmulPaths(const std::string& name) : dir(name) {
    WriteBytes(Templates() + "/MAME_Closemul.ini", "RomFolder=$ROMFOLDER$\r\n");
    WriteBytes(Templates() + "/closemul.exe", "wrapper");
    WriteBytes(dir / "games/mame", "#!/bin/sh\n");
    stdfs::permissions(dir / "games/mame", stdfs::perms::owner_all);
    WriteBytes(dir / "home/emulator/run.sh", "#!/bin/sh\n");
    stdfs::create_directories(Project());
    oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir / "games").c_str(), 1);
    ombrix::fs::SetCurrentFolder(Project());
  }
  ~CloseEmulPaths() {
    setenv("PATH", oldPath.c_str(), 1);
    ombrix::fs::SetCurrentFolder(dir.Path());
  }
  std::string Home() const { return dir / "home"; }
  std::string Templates() const { return Home() + "/Projects/EmulatorTemplates"; }
  std::string Project() const { return Home() + "/Projects/Arcade"; }

  ScratchFolder dir;
  std::string oldPath;
};

TEST(CloseEmulPlace, BesideTheProgramTheFrontEndStarts) {
  const struct {
    const char* emulator;
    const char* folder;   // under the scratch folder
    const char* program;  // MAMEEXE written; "@" stands for the scratch folder
  } cases[] = {
      {"mame", "games", "@/games/closemul.exe"},
      {"emulator/run.sh", "home/emulator", "emulator/closemul.exe"},
  };
  for (const auto& c : cases) {
    CloseEmulPaths f(std::string("closemul_place_") + c.folder[0]);
    RecordingPrompts prompts;
    const auto program = SetUpCloseEmul(f.Home(), "MAME_Closemul", c.emulator, "/roms/", prompts);
    ASSERT_TRUE(program) << c.emulator << (prompts.messages.empty() ? "" : prompts.messages[0]);
    std::string expected = c.program;
    if (expected[0] == '@') expected = f.dir.Path() + expected.substr(1);
    EXPECT_EQ(*program, expected);
    EXPECT_EQ(ReadBytes(f.dir / (std::string(c.folder) + "/closemul.ini")), "RomFolder=/roms/\r\n") << c.emulator;
    EXPECT_EQ(ReadBytes(f.dir / (std::string(c.folder) + "/closemul.exe")), "wrapper") << c.emulator;
    EXPECT_TRUE(studio_test::NamesIn(f.Project()).empty()) << c.emulator;
  }
}

TEST(CloseEmulPlace, ABareNameNotOnPathIsReportedAndWritesNothing) {
  CloseEmulPaths f("closemul_unknown");
  RecordingPrompts prompts;
  EXPECT_FALSE(SetUpCloseEmul(f.Home(), "MAME_Closemul", "nosuchemu", "/roms/", prompts));
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"CloseEmul set-up failed: nosuchemu"}));
  EXPECT_TRUE(studio_test::NamesIn(f.Project()).empty());
}

}  // namespace
