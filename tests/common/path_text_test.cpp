/*
 * Checks with tables of plain texts how a folder and a name are joined and which names count as
 * one path component.
 */
#include "common/path_text.h"

#include <gtest/gtest.h>

// A separator already at the end is not doubled, and an empty folder adds none.
TEST(PathText, JoinsWithTheFolderTextsOwnSeparator) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"C:\\Ombrix\\Projects", "Arcade", "C:\\Ombrix\\Projects\\Arcade"},
      {"C:\\Ombrix\\", "Projects", "C:\\Ombrix\\Projects"},
      {"/home/me/ombrix", "Projects", "/home/me/ombrix/Projects"},
      {"/home/me/ombrix/", "Projects", "/home/me/ombrix/Projects"},
      {"Projects", "Arcade", "Projects/Arcade"},        // no separator yet: native
      {"C:/mixed\\x", "y", "C:/mixed\\x\\y"},          // the last separator counts
      {"", "a.cfg", "a.cfg"},
  };
  for (const auto& c : cases) EXPECT_EQ(ombrix::JoinPathText(c.folder, c.name), c.joined);
}

// Dots are refused only when they are the whole name, so "a..b" passes and ".." does not.
TEST(PathText, OneComponentRefusesSeparatorsAndDotDot) {
  for (const char* good : {"Arcade", "My Project", "a..b", ".hidden", "x.LIST"})
    EXPECT_TRUE(ombrix::IsSinglePathComponent(good)) << good;
  for (const char* bad : {"", ".", "..", "a/b", "..\\up", "../up", "c:\\x"})
    EXPECT_FALSE(ombrix::IsSinglePathComponent(bad)) << bad;
}
