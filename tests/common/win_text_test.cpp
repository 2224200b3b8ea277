#include "common/win_text.h"

#include <gtest/gtest.h>

TEST(WinText, AtoiAsTheRuntimeDoesIt) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},           {"12", 12},        {"  -7x", -7},     {"+3", 3},
      {"\t\r\n 42", 42}, {"abc", 0},        {"1 2", 1},        {"- 1", 0},
      {"2147483647", 2147483647},           {"2147483648", 2147483647},
      {"-2147483648", INT32_MIN},           {"-99999999999999", INT32_MIN},
      {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ombrix::WinAtoi(c.text), c.value) << c.text;
}

TEST(WinText, CaseOf1252Letters) {
  EXPECT_EQ(ombrix::ToUpper1252("abc\xe9\xff\x9a"), "ABC\xc9\x9f\x8a");
  EXPECT_EQ(ombrix::ToLower1252("ABC\xc9\xd7"), "abc\xe9\xd7");  // the multiplication sign stays
  EXPECT_EQ(ombrix::ToUpper1252("\xf7"), "\xf7");
  EXPECT_TRUE(ombrix::EqualsNoCase("Layout.CFG", "layout.cfg"));
  EXPECT_FALSE(ombrix::EqualsNoCase("layout.cfg", "layout.cf"));
}
