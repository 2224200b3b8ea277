#include "platform/fs/fs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = ombrix::fs;
namespace stdfs = std::filesystem;

class FsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stdfs::temp_directory_path() / ("ombrix_fs_test_" + std::to_string(::getpid()));
    stdfs::create_directories(root_ / "Ombrix" / "layouts" / "default");
    Touch(root_ / "Ombrix" / "layouts" / "default" / "Layout.cfg");
  }
  void TearDown() override {
    unsetenv("OMBRIX_DRIVE_C");
    stdfs::remove_all(root_);
  }
  static void Touch(const stdfs::path& p, const std::string& text = "x") {
    std::ofstream(p) << text;
  }
  stdfs::path root_;
};

TEST_F(FsTest, DriveLetterAndCaseInsensitiveComponents) {
  setenv("OMBRIX_DRIVE_C", root_.c_str(), 1);
  const std::string asked = "C:\\Ombrix\\LAYOUTS\\Default\\layout.cfg";
  EXPECT_EQ(fs::ResolvePath(asked), (root_ / "Ombrix/layouts/default/Layout.cfg").string());
  EXPECT_TRUE(fs::FileExists(asked));
  EXPECT_TRUE(fs::IsFileReadable("C:/ombrix/layouts/DEFAULT/LAYOUT.CFG"));
  EXPECT_FALSE(fs::FileExists("C:\\Ombrix\\LAYOUTS\\missing.cfg"));
  EXPECT_FALSE(fs::FileExists(""));
  EXPECT_FALSE(fs::FileExists("C:\\Ombrix\\LAYOUTS"));  // a folder is not a file
  // The part that does not exist is kept as given.
  EXPECT_EQ(fs::ResolvePath("C:\\OMBRIX\\New\\File.txt"), (root_ / "Ombrix/New/File.txt").string());
  EXPECT_EQ(fs::ResolvePath("C:\\Ombrix\\Layouts\\"), (root_ / "Ombrix/layouts/").string());
}

// A picture whose name holds a capital accented letter in UTF-8 is found by the name in
// either lower case a layout may hold: UTF-8's, and Windows-1252's of the same bytes.
TEST_F(FsTest, AUtf8NameIsFoundUnderEitherLowerCase) {
  const stdfs::path folder = root_ / "Ombrix" / "layouts" / "default";
  Touch(folder / "Fond_\xC3\x89" "cran.png");
  for (const char* asked : {"fond_\xC3\xA9" "cran.png", "FOND_\xC3\x89" "CRAN.PNG", "fond_\xE3\x89" "cran.png"}) {
    EXPECT_EQ(fs::ResolvePath((folder / asked).string()), (folder / "Fond_\xC3\x89" "cran.png").string()) << asked;
    EXPECT_TRUE(fs::FileExists((folder / asked).string())) << asked;
  }
  EXPECT_FALSE(fs::FileExists((folder / "fond_\xC3\xA8" "cran.png").string()));
}

TEST_F(FsTest, RelativePathsResolveAgainstTheCurrentFolder) {
  const auto before = stdfs::current_path();
  ASSERT_TRUE(fs::SetCurrentFolder(root_.string()));
  EXPECT_EQ(fs::ResolvePath("OMBRIX\\Layouts\\default\\LAYOUT.cfg"), "Ombrix/layouts/default/Layout.cfg");
  EXPECT_TRUE(fs::FileExists(".\\ombrix\\layouts\\default\\layout.cfg"));
  stdfs::current_path(before);
}

TEST_F(FsTest, FolderSearchInNtfsOrder) {
  const auto dir = root_ / "videos";
  stdfs::create_directories(dir);
  for (const char* name : {"b.avi", "A.AVI", "_x.avi", "c.Avi", "Z.avi", "a2.avi", "note.txt", "noext"}) {
    Touch(dir / name);
  }
  std::vector<std::string> names;
  for (const auto& f : fs::FindFiles((dir / "*.AVI").string())) names.push_back(f.name);
  // Upper-cased order: "A.AVI" < "A2.AVI" < "B.AVI" < "C.AVI" < "Z.AVI" < "_X.AVI".
  EXPECT_EQ(names, (std::vector<std::string>{"A.AVI", "a2.avi", "b.avi", "c.Avi", "Z.avi", "_x.avi"}));
  EXPECT_EQ(fs::FindFiles((dir / "*.*").string()).size(), 8u);
  EXPECT_EQ(fs::FindFiles((dir / "noext.*").string()).size(), 1u);
  EXPECT_EQ(fs::FindFiles((dir / "?.avi").string()).size(), 4u);
  EXPECT_TRUE(fs::FindFiles((root_ / "nothere" / "*.avi").string()).empty());
}

// A wildcard's literal parts match without regard to case under either folding, as names do:
// ASCII, Windows-1252 names and patterns, and UTF-8 ones, whose "?" stands for one character.
TEST(Wildcards, LiteralPartsMatchWithoutCaseUnderEitherFolding) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.AVI", "intro.avi", true},
      {"*.avi", "INTRO.AVI", true},
      {"*.avi", "intro.avs", false},
      {"noext.*", "NOEXT", true},
      {"\xC9t\xE9*", "\xE9T\xC9.avi", true},                          // Windows-1252
      {"*\xE9t\xE9.avi", "\xC9T\xC9.avi", true},
      {"\xE9t\xE9*", "ete.avi", false},
      {"\xC3\xA9t\xC3\xA9*.avi", "\xC3\x89T\xC3\x89 2.AVI", true},   // UTF-8, a lower-case pattern
      {"*\xC3\x89T\xC3\x89*", "\xC3\xA9t\xC3\xA9.avi", true},          // and a capital one
      {"*\xD0\x96*", "\xD0\xB6\xD0\xB6.avi", true},
      {"\xE2\x84\xAA*.avi", "kart.avi", true},                        // the Kelvin sign is a "k"
      {"?t?.avi", "\xC3\x89t\xC3\xA9.avi", true},                    // "?" is one character
      {"*?\xC3\xA9.avi", "\xC3\x89\xC3\x89.avi", true},
      {"\xC3\xA9t\xC3\xA9*", "\xC3\xA8t\xC3\xA9.avi", false},        // another letter
      {"\xC3\xA9t\xC3\xA9*", "\xC9t\xE9.avi", false},                 // the same letters in Windows-1252
      {"\xC3\xA9*", "\xC3\x89\xFF.avi", false},                       // not UTF-8, no Windows-1252 pair
  };
  for (const Case& c : cases)
    EXPECT_EQ(fs::MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST_F(FsTest, AFolderSearchFindsUtf8NamesByEitherCase) {
  const auto dir = root_ / "videos";
  stdfs::create_directories(dir);
  for (const char* name : {"\xC3\x89t\xC3\xA9.avi", "\xC3\xA9T\xC3\xA9 2.avi", "Ete.avi"}) Touch(dir / name);
  const auto found = [&](const char* pattern) {
    std::vector<std::string> names;
    for (const auto& f : fs::FindFiles((dir / pattern).string())) names.push_back(f.name);
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> both{"\xC3\x89t\xC3\xA9.avi", "\xC3\xA9T\xC3\xA9 2.avi"};
  EXPECT_EQ(found("\xC3\xA9t\xC3\xA9*.AVI"), both);
  EXPECT_EQ(found("\xC3\x89T\xC3\x89*.avi"), both);
}

TEST_F(FsTest, RenameNeverReplacesAnExistingName) {
  const stdfs::path folder = root_ / "modules";
  stdfs::create_directories(folder);
  Touch(folder / "Sports.pnp", "sports");
  Touch(folder / "Taken.pnp", "new");
  Touch(folder / "TAKEN.PNX", "old");
  EXPECT_TRUE(fs::RenameNoReplace((folder / "Sports.pnp").string(), (folder / "Sports.pnx").string()));
  EXPECT_TRUE(stdfs::exists(folder / "Sports.pnx"));
  EXPECT_FALSE(stdfs::exists(folder / "Sports.pnp"));
  // The target exists under another case: nothing moves.
  errno = 0;
  EXPECT_FALSE(fs::RenameNoReplace((folder / "Taken.pnp").string(), (folder / "Taken.pnx").string()));
  EXPECT_EQ(errno, EEXIST);
  std::ifstream old(folder / "TAKEN.PNX");
  std::string text;
  old >> text;
  EXPECT_EQ(text, "old");
  EXPECT_TRUE(stdfs::exists(folder / "Taken.pnp"));
  EXPECT_FALSE(fs::RenameNoReplace((folder / "gone.pnp").string(), (folder / "gone.pnx").string()));
  EXPECT_EQ(errno, ENOENT);
}
