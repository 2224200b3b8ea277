#include "common/win_text.h"

#include <gtest/gtest.h>

#include <string>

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

// A run lower-cased in place runs eight ASCII bytes at a time: every byte value, at every
// place of a word and in the tail, beside words that are all ASCII and words that are not.
TEST(WinText, LowersARunAsEachByteAlone) {
  for (int value = 0; value < 256; ++value) {
    for (size_t at = 0; at < 19; ++at) {
      std::string text = "Pac-Man@[Z`z{AQ]";
      text += "abc";
      text[at] = static_cast<char>(value);
      std::string expected = text;
      for (char& c : expected) c = ombrix::LowerChar1252(c);
      ombrix::LowerInPlace1252(text.data(), text.size());
      EXPECT_EQ(text, expected) << "byte " << value << " at " << at;
    }
  }
}
