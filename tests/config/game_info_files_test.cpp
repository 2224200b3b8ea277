// Game information files and whole text files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/config/front_end_config.h"
#include "tests/config/config_test_util.h"

namespace {

using Lines = std::vector<std::string>;

// The framework builds a new fixture for each test, so no lines or files carry over. `folder` is
// declared before `record` and therefore is current before the record exists and outlives it.
class GameInfoTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FrontEndConfigRecord record{"Ombrix.cfg"};
};

// `$end` does not close a section: "After end." still belongs to pacman and mspacman, whose lines
// run on to the next `$INFO`. The `$bio` line itself is not part of the result.
const char kDat[] =
    "$info=pacman,mspacman,\r\n"
    "$bio\r\n"
    "Pac-Man eats dots.\r\n"
    "\r\n"
    "$end\r\n"
    "After end.\r\n"
    "$INFO=galaga\r\n"
    "Galaga shoots.\r\n";

}  // namespace

TEST_F(GameInfoTest, KeyValueFileSummary) {
  struct Case {
    std::string text;
    const char* summary;
  };
  // Each line adds a blank, the key, a colon and the value, split at the first "=". "Maker =
  // Namco=x" thus gives key "Maker " and value " Namco=x". A line without "=" serves as both key
  // and value, and a bare line end gives " :".
  const Case cases[] = {
      {"// comment\r\nYEAR=1981\r\nNOVALUE\r\n", " YEAR:1981 NOVALUE:NOVALUE"},
      {"YEAR=1981\nPLAYERS=2\n", " YEAR:1981 PLAYERS:2"},
      {"A=1\nA=2\n", " A:1 A:2"},
      {"Maker = Namco=x\n", " Maker : Namco=x"},
      {"", ""},
      {"// only\n", ""},
      {"\n", " :"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(record.ReadKeyValueFile(folder.Write("pacman.info", c.text)), c.summary) << c.text;
  EXPECT_EQ(record.ReadKeyValueFile("missing.info"), "");
}

TEST_F(GameInfoTest, SectionsByWholeGameName) {
  const std::string path = folder.Write("history.dat", kDat);
  struct Case {
    const char* game;
    Lines lines;
  };
  // A game that has no section still returns true, with one message line that ends in the
  // upper-cased name; false is left for a file that cannot be read.
  const Case cases[] = {
      {"pacman", {"Pac-Man eats dots.", "", "After end."}},
      {"MsPacMan", {"Pac-Man eats dots.", "", "After end."}},
      {"galaga", {"Galaga shoots."}},
      {"pac", {"No information found for this game :PAC"}},      // not a substring match
      {"man", {"No information found for this game :MAN"}},
      {"", {"No information found for this game :"}},           // an empty name takes none
      {"info", {"No information found for this game :INFO"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(record.ReadGameInfo(path, c.game));
    EXPECT_EQ(record.GameInfoLines, c.lines) << c.game;
  }
}

TEST_F(GameInfoTest, NamesAroundBlanksAndSeparators) {
  // Blanks around a listed name are dropped, but those inside it count, so "Super Mario (USA)" is
  // one name.
  const std::string path =
      folder.Write("a.dat", "$info= pacman , dkong\r\none\r\n$info=Super Mario (USA),\r\ntwo\r\n");
  EXPECT_TRUE(record.ReadGameInfo(path, "dkong"));
  EXPECT_EQ(record.GameInfoLines, Lines{"one"});
  EXPECT_TRUE(record.ReadGameInfo(path, "super mario (usa)"));
  EXPECT_EQ(record.GameInfoLines, Lines{"two"});
}

TEST_F(GameInfoTest, LongLinesAreCutIntoSixtyCharacterEntries) {
  // 60 characters stay one entry, 61 give 60 + 1, and 130 give 60 + 60 + 10. The differing letters
  // show that no entry runs across a line end.
  const std::string s60(60, 'a'), s61 = std::string(60, 'b') + "c",
                    s130 = std::string(120, 'd') + "0123456789";
  const std::string path =
      folder.Write("l.dat", "$info=g\n" + s60 + "\n" + s61 + "\n" + s130 + "\n");
  EXPECT_TRUE(record.ReadGameInfo(path, "G"));
  EXPECT_EQ(record.GameInfoLines,
            (Lines{s60, std::string(60, 'b'), "c", std::string(60, 'd'), std::string(60, 'd'),
                   "0123456789"}));
}

TEST_F(GameInfoTest, EmptySectionAndMissingFile) {
  // The section of g holds just `$bio` before the next `$info`, so it counts as having no
  // information.
  EXPECT_TRUE(record.ReadGameInfo(folder.Write("e.dat", "$info=g\n$bio\n$info=h\nx\n"), "g"));
  EXPECT_EQ(record.GameInfoLines, Lines{"No information found for this game :G"});
  EXPECT_FALSE(record.ReadGameInfo("missing.dat", "g"));
  // The message left by the call before must be gone: a failed read clears the lines too.
  EXPECT_TRUE(record.GameInfoLines.empty());
  // ResetDefaults empties the lines.
  record.GameInfoLines = {"x"};
  record.ResetDefaults();
  EXPECT_TRUE(record.GameInfoLines.empty());
}

TEST_F(GameInfoTest, TextFile) {
  struct Case {
    std::string text;
    const char* result;
  };
  // Line ends come out as CR LF whichever way they went in, and a last line without one gains it.
  // The byte 0x1A ends the text, so "y" is dropped while "x" still gets its line end.
  const Case cases[] = {
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\n\nb\n", "a\r\n\r\nb\r\n"},
      {"", ""},
      {"\n", "\r\n"},
      {"x\x1ay\n", "x\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(record.ReadTextFile(folder.Write("main.vbs", c.text)), c.result) << c.text;
  EXPECT_EQ(record.ReadTextFile("missing.vbs"), "");
}

TEST_F(GameInfoTest, BadInputNeverCrashes) {
  std::string binary;
  // 53 is odd, so any 256 values of `i` in a row produce each byte value once, including zero,
  // line ends and 0x1A.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 53 + 1) & 0xff));
  const std::string huge = "$info=g\n" + std::string(1 << 20, 'z');
  for (const std::string& text : {binary, huge, std::string("$INFO"), std::string("$info=,,,=\n$")}) {
    const std::string path = folder.Write("bad", text);
    record.ReadKeyValueFile(path);
    record.ReadGameInfo(path, "g");
    record.ReadGameInfo(path, "");
    record.ReadTextFile(path);
  }
  EXPECT_TRUE(record.ReadGameInfo(folder.Write("huge", huge), "g"));
  // Rounded up: 1048576 characters in entries of 60 make 17476 full ones and a shorter last one,
  // 17477 in all.
  EXPECT_EQ(record.GameInfoLines.size(), ((1u << 20) + 59) / 60);
}
