// The studio's key/value file rules, on the bytes of real files.
#include "studio/model/key_value_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "studio/model/file_error.h"
#include "studio/model/wizard_frame_keys.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

constexpr const char* kMissing = "<missing>";

TEST(KeyValueFile, SetKeyWritesTheseBytes) {
  struct Case {
    const char* name;
    std::string before;  // kMissing: no file
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"crlf, mixed case replaced in place", "A=1\r\nusegamelist=NO\r\nB=2\r\n", "UseGameList",
       "YES", "A=1\r\nUseGameList=YES\r\nB=2\r\n"},
      {"lf ends become crlf", "A=1\nB=2\n", "b", "3", "A=1\r\nb=3\r\n"},
      {"lone cr ends become crlf", "A=1\rB=2\r", "A", "x", "A=x\r\nB=2\r\n"},
      {"mixed ends, last line unended", "A=1\r\nB=2\nC=3\rD=4", "D", "5",
       "A=1\r\nB=2\r\nC=3\r\nD=5\r\n"},
      {"duplicate: first replaced, second kept", "GAMELIST=a\r\nX=1\r\nGAMELIST=b\r\n",
       "GameList", "c", "GameList=c\r\nX=1\r\nGAMELIST=b\r\n"},
      {"duplicate: first removed by an empty value", "K=a\r\nk=b\r\n", "K", "", "k=b\r\n"},
      {"missing key appended", "A=1\r\n", "NEW", "v", "A=1\r\nNEW=v\r\n"},
      {"missing key with an empty value appended", "A=1\r\n", "NEW", "", "A=1\r\nNEW=\r\n"},
      {"present key with an empty value removed", "A=1\r\nB=2\r\nC=3\r\n", "b", "",
       "A=1\r\nC=3\r\n"},
      {"comments, blank and plain lines kept", "// c=1\r\n\r\nplain\r\nK=1\r\n", "K", "2",
       "// c=1\r\n\r\nplain\r\nK=2\r\n"},
      {"a blank before the key never matches", " K=1\r\n", "K", "2", " K=1\r\nK=2\r\n"},
      {"a line without = is not the key", "K\r\n", "K", "2", "K\r\nK=2\r\n"},
      {"value with = and blanks written as given", "", "CMD", "a=b c ", "CMD=a=b c \r\n"},
      {"missing file created", kMissing, "K", "v", "K=v\r\n"},
      {"missing file, empty value", kMissing, "K", "", "K=\r\n"},
      {"8-bit bytes kept", "T=caf\xe9\r\n", "U", "\xff", "T=caf\xe9\r\nU=\xff\r\n"},
  };
  for (const auto& c : cases) {
    ScratchFolder dir("kv_set");
    const std::string path = dir / "Screen.LIST.CFG";
    if (c.before != kMissing) WriteBytes(path, c.before);
    SetKeyInFile(path, c.key, c.value);
    EXPECT_EQ(ReadBytes(path), c.after) << c.name;
  }
}

TEST(KeyValueFile, GetKeyReadsTheFirstMatchUntrimmed) {
  const std::string file =
      "// ROMDIR=comment\r\nromdir=C:\\roms \r\nROMDIR=second\nEMPTY=\rEQ=a=b\r\n K=blank\r\n";
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"ROMDIR", "C:\\roms "}, {"RomDir", "C:\\roms "}, {"EMPTY", ""},  {"EQ", "a=b"},
      {"K", ""},               {"MISSING", ""},         {"// ROMDIR", "comment"},
  };
  ScratchFolder dir("kv_get");
  WriteBytes(dir / "a.cfg", file);
  for (const auto& c : cases) EXPECT_EQ(GetKeyFromFile(dir / "a.cfg", c.key), c.value) << c.key;
  EXPECT_EQ(GetKeyFromFile(dir / "none.cfg", "ROMDIR"), "");
  // Names on disk are found in any case.
  EXPECT_EQ(GetKeyFromFile(dir / "A.CFG", "EQ"), "a=b");
}

TEST(KeyValueFile, MainFormPairFailsOnAMissingFileAndWritesNothing) {
  ScratchFolder dir("kv_strict");
  const std::string path = dir / "gone.cfg";
  EXPECT_THROW(ReadConfigValue(path, "ICON"), FileError);
  try {
    WriteConfigValue(path, "ICON", "3");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + path + "\".", 0), 0u) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  WriteBytes(path, "icon=1\r\n");
  WriteConfigValue(path, "ICON", "3");
  EXPECT_EQ(ReadBytes(path), "ICON=3\r\n");
  EXPECT_EQ(ReadConfigValue(path, "Icon"), "3");
}

TEST(KeyValueFile, UnwritableFileRaisesTheFileSystemsMessage) {
  ScratchFolder dir("kv_unwritable");
  EXPECT_THROW(SetKeyInFile(dir / "no_such_folder/x.cfg", "K", "v"), FileError);
}

TEST(KeyValueFile, SelectionScreenTestTrimsButKeepsCase) {
  struct Case {
    const char* bytes;
    bool selection;
  } cases[] = {
      {"IsSelectionScreen=YES\r\n", true}, {"ISSELECTIONSCREEN= YES \r\n", true},
      {"IsSelectionScreen=yes\r\n", false}, {"IsSelectionScreen=NO\r\n", false},
      {"OTHER=YES\r\n", false},
  };
  ScratchFolder dir("kv_selection");
  for (const auto& c : cases) {
    WriteBytes(dir / "s.cfg", c.bytes);
    EXPECT_EQ(IsSelectionScreenFile(dir / "s.cfg"), c.selection) << c.bytes;
  }
  EXPECT_THROW(IsSelectionScreenFile(dir / "missing.cfg"), FileError);
}

TEST(KeyValueFile, ExtensionLinesAreTheLinesWhoseKeyIsExt) {
  ScratchFolder dir("kv_ext");
  WriteBytes(dir / "t.emutpl",
             "EXT=zip\r\nUSESMARTTEXT=YES\r\next=7z\r\nENABLEMISSINGMARQUEETEXT=NO\r\nEXT=\r\n");
  EXPECT_EQ(GetExtLines(dir / "t.emutpl"), (std::vector<std::string>{"EXT=zip", "EXT="}));
  EXPECT_TRUE(GetExtLines(dir / "missing.emutpl").empty());
}

// A screen or global file that is there but cannot be read is never taken as empty: every
// read raises the file's name and the reason, and no write replaces it with defaults. A
// folder in the file's place fails for root too; a file without read rights fails for
// other users only.
class UnreadableKeyFile : public ::testing::TestWithParam<const char*> {};

TEST_P(UnreadableKeyFile, StopsEveryReadAndWritesNothing) {
  ScratchFolder dir("kv_unreadable");
  const std::string file = dir / "Mame.LIST.CFG";
  const std::string kind = GetParam();
  const std::string bytes = "ROMDIR=/roms\r\nMAMEEXE=/usr/games/mame\r\nCOMMANDLINE=[ROMNAME]\r\n";
  if (kind == "folder") {
    std::filesystem::create_directories(file);
    WriteBytes(file + "/inside", bytes);
  } else {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read rights; the folder case covers root";
    WriteBytes(file, bytes);
    std::filesystem::permissions(file, std::filesystem::perms::none);
  }
  const struct {
    const char* what;
    std::function<void()> call;
  } operations[] = {
      {"GetKeyFromFile", [&] { GetKeyFromFile(file, "ROMDIR"); }},
      {"GetExtLines", [&] { GetExtLines(file); }},
      {"SetKeyInFile", [&] { SetKeyInFile(file, "ROMDIR", "x"); }},
      {"SetKeysInFile", [&] { SetKeysInFile(file, {{"RUNGAMEATSTART", "YES"}}); }},
      {"WriteConfigValue", [&] { WriteConfigValue(file, "ROMDIR", "x"); }},
      {"PrepareKeyList", [&] { PrepareKeyList(file); }},
  };
  for (const auto& op : operations) {
    try {
      op.call();
      ADD_FAILURE() << op.what << " did not fail";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("Cannot open file \"" + file + "\". "), std::string::npos) << e.what();
    }
  }
  if (kind == "folder") {
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReadBytes(file + "/inside"), bytes);
  } else {
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadBytes(file), bytes);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  // A missing file is still no lines, and created by a write.
  EXPECT_EQ(GetKeyFromFile(dir / "New.LIST.CFG", "ROMDIR"), "");
  EXPECT_FALSE(KeyFileExists(dir / "New.LIST.CFG"));
  EXPECT_TRUE(KeyFileExists(file));
}

// A screen file kept in a shared folder and linked into the project: a key set through the
// link lands in the shared file, and the link stays a link.
TEST(KeyValueFile, AKeySetThroughALinkedFileChangesItsTarget) {
  ScratchFolder dir("kv_link");
  WriteBytes(dir / "shared/Mame.LIST.CFG", "ROMDIR=/roms\r\nMAMEEXE=/usr/games/mame\r\n");
  std::filesystem::create_directories(dir / "project");
  std::filesystem::create_symlink("../shared/Mame.LIST.CFG", dir / "project/Mame.LIST.CFG");
  SetKeyInFile(dir / "project/Mame.LIST.CFG", "ROMDIR", "/srv/roms");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "project/Mame.LIST.CFG"));
  EXPECT_EQ(ReadBytes(dir / "shared/Mame.LIST.CFG"), "ROMDIR=/srv/roms\r\nMAMEEXE=/usr/games/mame\r\n");
  EXPECT_EQ(studio_test::NamesIn(dir / "shared"), (std::vector<std::string>{"Mame.LIST.CFG"}));
}

INSTANTIATE_TEST_SUITE_P(KeyValueFile, UnreadableKeyFile, ::testing::Values("folder", "no read right"),
                         [](const auto& info) { return std::string(info.param[0] == 'f' ? "FolderInItsPlace" : "NoReadRight"); });

}  // namespace
