#include "common/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using ombrix::SplitTextLines;

TEST(TextLines, SplitsAsWindowsTextModeStopsAtCtrlZAndSkipsAByteOrderMark) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\rb\r\n", {"a\r\rb"}},  // a lone CR stays in the line
      {"a\r\n\x1a" "after", {"a"}},
      {"a\x1a", {"a"}},
      {"\r\n", {""}},
      {std::string("x\0y\xff\r\n", 6), {std::string("x\0y\xff", 4)}},
      // A UTF-8 byte order mark at the start is no part of the first line; elsewhere it stays.
      {"\xEF\xBB\xBFKEY=1\r\nB\r\n", {"KEY=1", "B"}},
      {"\xEF\xBB\xBF", {}},
      {"a\r\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
  }
}

TEST(TextLines, AtomicWriteReplacesWholeFile) {
  const auto dir = std::filesystem::temp_directory_path() / "ombrix_text_lines_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "out.txt").string();
  ASSERT_TRUE(ombrix::WriteFileAtomically(path, "old contents that are long"));
  ASSERT_TRUE(ombrix::WriteFileAtomically(path, ombrix::JoinTextLines({"a", "b"})));
  std::string bytes;
  ASSERT_TRUE(ombrix::ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "a\r\nb\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  EXPECT_FALSE(ombrix::WriteFileAtomically((dir / "missing" / "x").string(), "x"));
  std::filesystem::remove_all(dir);
}

// A screen file kept elsewhere and linked into the project: the link stays a link and its
// target gets the bytes, also through a chain of links with relative targets, and a link
// whose target is still missing creates that target.
TEST(TextLines, AtomicWriteGoesThroughSymbolicLinksToTheirTarget) {
  namespace stdfs = std::filesystem;
  const auto dir = stdfs::temp_directory_path() / "ombrix_text_lines_links";
  stdfs::remove_all(dir);
  stdfs::create_directories(dir / "shared");
  stdfs::create_directories(dir / "project");
  ASSERT_TRUE(ombrix::WriteFileAtomically((dir / "shared/Mame.LIST.CFG").string(), "ROMDIR=old\r\n"));
  stdfs::create_symlink("../shared/Mame.LIST.CFG", dir / "project/Mame.LIST.CFG");
  stdfs::create_symlink("Mame.LIST.CFG", dir / "project/Alias.LIST.CFG");
  stdfs::create_symlink(dir / "shared/New.cfg", dir / "project/New.cfg");

  for (const char* link : {"project/Mame.LIST.CFG", "project/Alias.LIST.CFG"}) {
    const std::string bytes = std::string("ROMDIR=") + link + "\r\n";
    ASSERT_TRUE(ombrix::WriteFileAtomically((dir / link).string(), bytes)) << link;
    EXPECT_TRUE(stdfs::is_symlink(dir / link)) << link;
    std::string read;
    ASSERT_TRUE(ombrix::ReadFileBytes((dir / "shared/Mame.LIST.CFG").string(), read));
    EXPECT_EQ(read, bytes);
  }
  EXPECT_TRUE(stdfs::is_symlink(dir / "project/Mame.LIST.CFG"));
  ASSERT_TRUE(ombrix::WriteFileAtomically((dir / "project/New.cfg").string(), "A=1\r\n"));
  EXPECT_TRUE(stdfs::is_symlink(dir / "project/New.cfg"));
  EXPECT_TRUE(stdfs::is_regular_file(stdfs::symlink_status(dir / "shared/New.cfg")));
  // No temporary file is left beside the links or the targets.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(dir / "shared"), {}), 2);
  EXPECT_EQ(std::distance(stdfs::directory_iterator(dir / "project"), {}), 3);
  stdfs::remove_all(dir);
}

TEST(TextLines, ToolsSplitAtCrLfLfAndLoneCr) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\xEF\xBB\xBFk=v\r\n", {"k=v"}},          // byte order mark skipped
      {"a\x1a" "b\r\n", {"a\x1a" "b"}},          // Ctrl-Z is a byte like any other
      {std::string("x\0\xff", 3), {std::string("x\0\xff", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(ombrix::SplitLinesAnyEnd(c.text), c.lines) << c.text;
}

// The count runs eight bytes at a time: line feeds at every place of a word and in the tail,
// beside bytes that differ from LF by one bit or by the top bit alone.
TEST(TextLines, CountsLineFeedsAtEveryPlace) {
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t at = 0; at < size; ++at) {
      std::string text(size, '\x8a');
      for (size_t i = 0; i < size; ++i) text[i] = "\x0b\x8a\x08\x1a"[i % 4];
      text[at] = '\n';
      if (at + 3 < size) text[at + 3] = '\n';
      const size_t expected = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
      EXPECT_EQ(ombrix::CountLineFeeds(text), expected) << "size " << size << " at " << at;
    }
  }
  EXPECT_EQ(ombrix::CountLineFeeds(std::string(20, '\n')), 20u);
}
