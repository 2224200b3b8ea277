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

// The lower case of a text as the tools read it: UTF-8 text as UTF-8, staying valid UTF-8;
// anything else byte by byte as Windows-1252.
TEST(WinText, LowerCaseOfTextIsUtf8ForUtf8AndWindows1252Otherwise) {
  struct Case {
    const char* name;
    std::string text, lower;
    bool utf8;
  };
  const Case cases[] = {
      {"ascii", "Caf\x45 ETE", "caf\x65 ete", false},
      {"windows_1252", "Caf\xC9 \xC9t\xC9 \x8A", "caf\xE9 \xE9t\xE9 \x9A", false},
      {"utf8_accents", "Caf\xC3\xA9 \xC3\x89t\xC3\xA9", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9", true},
      // Greek, Cyrillic, a three-byte letter (the Kelvin sign, a "k" of one byte in lower
      // case) and a four-byte one (Deseret); the euro sign has no case.
      {"utf8_scripts", "\xCE\xA9\xD0\x96\xE2\x84\xAA\xF0\x90\x90\x80\xE2\x82\xAC",
       "\xCF\x89\xD0\xB6k\xF0\x90\x90\xA8\xE2\x82\xAC", true},
      // A lone continuation byte, a truncated sequence, an overlong form: Windows-1252.
      {"invalid_utf8", "\xC3\x89\x89 A", "\xE3\x89\x89 a", false},
      {"truncated", "\xC3", "\xE3", false},
      {"overlong", "\xC0\x81" "A", "\xE0\x81" "a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ombrix::IsUtf8Text(c.text), c.utf8);
    EXPECT_EQ(ombrix::ToLowerText(c.text), c.lower);
    if (c.utf8) {
      EXPECT_TRUE(ombrix::IsUtf8Text(c.lower));
    }
  }
}

// Names match without regard to case under either folding, so a name saved by the editor
// before UTF-8 lower case ("\xE3\x89", Windows-1252's lower case of the bytes of a UTF-8 capital
// E acute) and one saved after it ("\xC3\xA9", the small e acute) both find the capital
// ("\xC3\x89"); other letters never match.
TEST(WinText, NamesMatchWithoutCaseUnderEitherFolding) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Layout.CFG", "layout.cfg", true},
      {"layout.cfg", "layout.cf", false},
      {"Fond_\xC3\x89" "cran.png", "fond_\xC3\xA9" "cran.png", true},   // UTF-8 lower case
      {"Fond_\xC3\x89" "cran.png", "fond_\xE3\x89" "cran.png", true},   // Windows-1252 lower case
      {"Fond_\xC9" "cran.png", "fond_\xE9" "cran.png", true},             // a Windows-1252 name
      {"\xD0\x96\xD0\x96", "\xD0\xB6\xD0\xB6", true},
      {"\xE2\x84\xAA.png", "k.png", true},                         // a name one byte shorter
      {"fond_\xC3\xA9" "cran.png", "fond_\xC3\xA8" "cran.png", false},  // another letter
      {"fond_\xC3\xA9" "cran.png", "fond_ecran.png", false},
      {"\xC3\xA9\xFF", "\xC3\x89\xFF", false},  // not UTF-8, and no Windows-1252 pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ombrix::EqualsNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(ombrix::EqualsNoCase(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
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

// Windows-1252 as UTF-8: Latin-1 letters, the 0x80..0x9F block's own characters and its five
// unused bytes; every result is valid UTF-8 text.
TEST(WinText, Windows1252TextBecomesUtf8) {
  struct Case {
    std::string text, utf8;
  };
  const Case cases[] = {
      {"Arial", "Arial"},
      {"Caf\xE9 Sans", "Caf\xC3\xA9 Sans"},
      {"\xC9t\xE9\xFF", "\xC3\x89t\xC3\xA9\xC3\xBF"},
      {"\x80\x8C\x9F", "\xE2\x82\xAC\xC5\x92\xC5\xB8"},
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},
      {"\xA0\xBF", "\xC2\xA0\xC2\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ombrix::Utf8From1252(c.text), c.utf8) << c.text;
    if (c.text != c.utf8) {
      EXPECT_TRUE(ombrix::IsUtf8Text(ombrix::Utf8From1252(c.text)));
    }
  }
}
