// File-name helpers, recursive file lists, folder copies, layout import and the descrambler.
#include "studio/model/file_utilities.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/layout_scramble.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Only the last extension goes, so "Arcade.LIST.CFG" keeps ".LIST". The last component includes
// its separator, either slash counts as one, and a name without any gives an empty string.
TEST(FileUtilities, NameHelpers) {
  struct Case {
    const char* in;
    const char* stripped;
    const char* last;
  } cases[] = {
      {"pacman.zip", "pacman", ""},
      {"Arcade.LIST.CFG", "Arcade.LIST", ""},
      {"noext", "noext", ""},
      {"C:\\x\\Layout1", "C:\\x\\Layout1", "\\Layout1"},
      {"/home/me/skins/Neon", "/home/me/skins/Neon", "/Neon"},
      {"D:/mixed\\Neon.v2", "D:/mixed\\Neon", "\\Neon.v2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripLastExtension(c.in), c.stripped) << c.in;
    EXPECT_EQ(LastPathComponent(c.in), c.last) << c.in;
  }
  EXPECT_EQ(ImagesSubfolderName(), "\\images");
}

TEST(FileUtilities, FindFilesRecursiveListsOwnFilesFirstRelativeToTheRoot) {
  ScratchFolder dir("find");
  // "A.ZIP" must match the lower-case pattern. The file ".f.zip" is listed, while the folder
  // ".hidden" is not entered.
  for (const char* f : {"roms/b.zip", "roms/A.ZIP", "roms/notes.txt", "roms/sub/c.zip",
                        "roms/sub/deeper/d.zip", "roms/.hidden/e.zip", "roms/.f.zip",
                        "roms/Another/g.zip"})
    WriteBytes(dir / f, "x");
  std::vector<std::string> out;
  FindFilesRecursive(dir / "roms", "*.zip", dir / "roms", out, true);
  // Within a folder the order ignores case, and its files come before its subfolders: "b.zip"
  // precedes "Another/g.zip".
  EXPECT_EQ(out, (std::vector<std::string>{".f.zip", "A.ZIP", "b.zip", "Another/g.zip",
                                           "sub/c.zip", "sub/deeper/d.zip"}));
  // Results are appended, so callers must empty the list themselves if they want only the new
  // names. The slash at the end of both paths must not change the names found.
  out.assign({"kept"});
  FindFilesRecursive(dir / "roms/", "*.zip", dir / "roms/", out, false);
  EXPECT_EQ(out, (std::vector<std::string>{"kept", ".f.zip", "A.ZIP", "b.zip"}));
  out.clear();
  // Names are relative to the third argument, not to the folder searched, hence "roms/sub/c.zip".
  FindFilesRecursive(dir / "roms/sub", "*.zip", dir.Path(), out, false);
  EXPECT_EQ(out, (std::vector<std::string>{"roms/sub/c.zip"}));
}

TEST(FileUtilities, ImportLayoutTwiceGivesTheNameThenTheNameWithATickCount) {
  ScratchFolder dir("import");
  WriteBytes(dir / "skins/Neon/layout.cfg", "L");
  WriteBytes(dir / "skins/Neon/snap/a.png", "P");
  std::filesystem::create_directories(dir / "studio/Projects/Layouts");
  RecordingPrompts prompts;
  // The source ends in a slash here and not in the second import, yet "Neon" must be taken as the
  // name both times.
  const std::string first = ImportLayout(dir / "studio", dir / "skins/Neon/", prompts);
  // Named as the layouts folder is spelt on disk.
  EXPECT_EQ(first, dir / "studio/Projects/Layouts/Neon");
  EXPECT_EQ(ReadBytes(dir / "studio/Projects/Layouts/Neon/snap/a.png"), "P");
  const std::string second = ImportLayout(dir / "studio", dir / "skins/Neon", prompts);
  // Searching backwards from position 0 tests for a prefix. The number after it differs from run
  // to run, so the next check asks only for a digit, starting behind the first name so that digits
  // in the scratch path can't satisfy it.
  ASSERT_EQ(second.rfind(first + "_", 0), 0u) << second;
  EXPECT_NE(second.find_first_of("0123456789", first.size()), std::string::npos);
  EXPECT_EQ(ReadBytes(dir / ("studio/Projects/Layouts/" +
                             std::filesystem::path(second).filename().string() + "/layout.cfg")),
            "L");
  EXPECT_EQ(prompts.messages,
            (std::vector<std::string>{"Layout has been imported in OmbrixStudio in :" + first,
                                      "Layout has been imported in OmbrixStudio in :" + second}));
}

TEST(FileUtilities, CopyAsksBeforeReplacingAndStopsOnCancel) {
  using enum OverwriteAnswer;
  struct Case {
    const char* name;
    std::deque<OverwriteAnswer> answers;
    // The largest size_t is a step no copy here reaches, so it stands for no cancelling.
    size_t cancelAt;
    bool result;
    const char* a;  // target contents afterwards
    const char* b;
    const char* c;  // "" when not copied
  } cases[] = {
      {"no keeps the old file", {No, No}, size_t(-1), true, "old a", "old b", "new c"},
      {"yes replaces one", {Yes, No}, size_t(-1), true, "new a", "old b", "new c"},
      {"yes to all replaces the rest unasked", {YesToAll}, size_t(-1), true, "new a", "new b",
       "new c"},
      {"cancel stops the copy", {Cancel}, size_t(-1), false, "old a", "old b", ""},
      {"cancel in the progress stops it", {}, 0, false, "old a", "old b", ""},
  };
  for (const auto& c : cases) {
    ScratchFolder dir("copy");
    WriteBytes(dir / "from/a.txt", "new a");
    WriteBytes(dir / "from/b.txt", "new b");
    WriteBytes(dir / "from/sub/c.txt", "new c");
    WriteBytes(dir / "to/a.txt", "old a");
    WriteBytes(dir / "to/b.txt", "old b");
    RecordingPrompts prompts;
    prompts.overwriteAnswers = c.answers;
    prompts.cancelCopyAt = c.cancelAt;
    EXPECT_EQ(CopyFolderContents(dir / "from/", dir / "to", prompts), c.result) << c.name;
    EXPECT_EQ(ReadBytes(dir / "to/a.txt"), c.a) << c.name;
    EXPECT_EQ(ReadBytes(dir / "to/b.txt"), c.b) << c.name;
    EXPECT_EQ(ReadBytes(dir / "to/sub/c.txt"), c.c) << c.name;
    // Cancelling makes the result false but is not an error, so no error may be shown.
    EXPECT_TRUE(prompts.errors.empty()) << c.name;
  }
}

TEST(FileUtilities, CopyIntoAFolderThatCannotBeMadeReportsIt) {
  ScratchFolder dir("copy_fail");
  WriteBytes(dir / "from/a.txt", "a");
  // A file stands where a parent folder would be needed, so "blocker/to" can't be created,
  // whatever rights the test runs with.
  WriteBytes(dir / "blocker", "a file, not a folder");
  RecordingPrompts prompts;
  EXPECT_FALSE(CopyFolderContents(dir / "from/", dir / "blocker/to", prompts));
  ASSERT_EQ(prompts.errors.size(), 1u);
  // Only the start of the message is compared; the text after it is left open.
  EXPECT_EQ(prompts.errors[0].rfind("Cannot create folder \"" + (dir / "blocker/to") + "\".", 0), 0u);
}

TEST(FileUtilities, DeCrypteUndoesTheLayoutScrambling) {
  // The last two bytes lie outside printable ASCII and must come back unchanged as well.
  const std::string plain = "snap_left=120 \x7f\xe9";
  for (int rule : {1, 2}) {
    // The values 255 and 256 lie on both sides of the one-byte limit, where a line number that is
    // narrowed differently on the two sides would show.
    for (int index : {1, 4, 5, 255, 256, 3900}) {
      const uint8_t shift = ombrix::LayoutShift(static_cast<ombrix::LayoutScrambleRule>(rule),
                                                static_cast<uint32_t>(index));
      std::string stored = plain;
      ombrix::ScrambleLine(stored, shift);
      // A shift of 0 is valid and leaves the line as it is. With any other shift the stored text
      // must differ, or the check below would pass without anything being undone.
      EXPECT_EQ(stored != plain, shift != 0);
      EXPECT_EQ(DeCrypte(stored, index, rule), plain) << rule << " " << index;
    }
  }
  // Any rule number other than 2 is the older rule.
  std::string stored = plain;
  ombrix::ScrambleLine(stored, ombrix::LayoutShiftA(7));
  EXPECT_EQ(DeCrypte(stored, 7, 0), plain);
}

}  // namespace
