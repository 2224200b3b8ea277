// Quoted key/value tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/config/key_value_table.h"
#include "tests/config/config_test_util.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Walks the table by index rather than by key, so duplicate and empty keys, which Lookup would
// hide, show up in file order.
Pairs EntriesOf(const KeyValueTable& table) {
  Pairs pairs;
  for (size_t entry = 0; entry < table.size(); ++entry)
    pairs.emplace_back(table.KeyAt(entry), std::string(table.ValueAt(entry)));
  return pairs;
}

// Parses `text` in a new table each time. The file name is the same for all calls, so each call
// overwrites the file of the one before.
Pairs Load(const TempFolder& folder, std::string_view text) {
  KeyValueTable table;
  table.LoadByName(folder.Write("table.txt", text));
  EXPECT_EQ(table.FileName, "table.txt");
  return EntriesOf(table);
}

}  // namespace

TEST(KeyValueTable, FileTextToEntries) {
  TempFolder folder;
  struct Case {
    std::string text;
    Pairs entries;
  };
  // Keys are upper-cased, values kept as written. In the quoted form the value runs from the first
  // double quote to the next one, or to the line end if none follows; a line without quotes
  // becomes its own value. The choice of form counts raw lines, comments included, so "// no
  // quote" in fourth place switches the whole file. Files of fewer than four lines stay quoted,
  // which is why "clone parent" is split only when three lines precede it.
  const Case cases[] = {
      {"pacman   \"Pac-Man (Midway)\"\r\n", {{"PACMAN", "Pac-Man (Midway)"}}},
      {"  galaga\t\" Galaga \" trailing \"x\"\n", {{"GALAGA", " Galaga "}}},
      {"dkong \"Donkey Kong\n", {{"DKONG", "Donkey Kong"}}},
      {"// comment\n\nnoquote here\n", {{"", ""}, {"NOQUOTE HERE", "noquote here"}}},
      {"\"\"\n", {{"", ""}}},
      // The fourth line decides: without a double quote the file is read blank-separated.
      {"a \"1\"\nb \"2\"\nc \"3\"\n// no quote\npacman \"Pac-Man\"\n  mspacman   Ms. Pac  \nsolo\n",
       {{"A", "\"1\""}, {"B", "\"2\""}, {"C", "\"3\""}, {"PACMAN", "\"Pac-Man\""},
        {"", "mspacman   Ms. Pac"}, {"SOLO", "solo"}}},  // split at the first blank
      {"a \"1\"\nb \"2\"\nc \"3\"\nd \"4\"\ne\n", {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "e"}}},
      {"a \"1\"\n\n\n\n", {{"A", "\"1\""}, {"", ""}, {"", ""}, {"", ""}}},  // empty fourth line
      {"one\ntwo\nthree\n", {{"ONE", "one"}, {"TWO", "two"}, {"THREE", "three"}}},
      {"clone parent\r\n\x1a" "after eof\r\n", {{"CLONE PARENT", "clone parent"}}},
      {"1\n2\n3\nclone parent\r\n", {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"CLONE", "parent"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(folder, c.text), c.entries) << c.text;
}

TEST(KeyValueTable, EmptyFourthLineRereadsBlankSeparated) {
  TempFolder folder;
  // The switch also changes the lines already passed: a, b and c keep their quote marks as part of
  // the value, and "d e" after the empty line is split at its blank.
  EXPECT_EQ(Load(folder, "a \"1\"\nb \"2\"\nc \"3\"\n\nd e\n"),
            (Pairs{{"A", "\"1\""}, {"B", "\"2\""}, {"C", "\"3\""}, {"", ""}, {"D", "e"}}));
}

TEST(KeyValueTable, Lookup) {
  TempFolder folder;
  KeyValueTable table;
  // The duplicate PACMAN line checks that the first entry wins. The last key has bytes above 0x7F,
  // since case folding must cover 0xE9 and 0xC9 as well as ASCII letters.
  table.LoadByName(folder.Write("fulllist.txt", "pacman \"Pac-Man\"\nPACMAN \"Second\"\n\xe9t\xe9 \"Summer\"\n"));
  EXPECT_EQ(table.Lookup("pacman"), "Pac-Man");
  EXPECT_EQ(table.Lookup("PacMan"), "Pac-Man");
  EXPECT_EQ(table.Lookup("PACMAN"), "Pac-Man");
  // The name asked for is not trimmed, so a trailing blank makes it a different key.
  EXPECT_EQ(table.Lookup("pacman "), "NOT_FOUND");
  EXPECT_EQ(table.Lookup("\xc9t\xe9"), "Summer");
  EXPECT_EQ(table.Lookup(""), "NOT_FOUND");
  // Looked up in file order with a hint: the same values, a later entry of a key never.
  size_t hint = 0;
  // The order puts the hint to the test: the same key twice, a later one, a missing one, then back
  // to an earlier entry. `hint` is carried from call to call and may affect the speed, not the
  // answer.
  for (const char* key : {"pacman", "pacman", "\xc9t\xe9", "nope", "PACMAN", "\xe9t\xe9"}) {
    const auto value = table.Find(key, &hint);
    EXPECT_EQ(value ? std::string(*value) : "NOT_FOUND", table.Lookup(key)) << key;
  }
  // A reload replaces everything; a missing file leaves the table empty.
  table.LoadByName("missing.txt");
  EXPECT_TRUE(table.empty());
  // A good load comes first so that the empty table below can be put down to the failed read of
  // the folder.
  table.LoadByName(folder.Write("again.txt", "a \"1\"\n"));
  table.LoadByName(folder.root().string());  // a folder cannot be read
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Lookup("pacman"), "NOT_FOUND");
}

TEST(KeyValueTable, ReloadsFollowTheFileBytesAndTheForm) {
  TempFolder folder;
  KeyValueTable table;
  const std::string path = folder.Write("fulllist.txt", "a \"1\"\nb \"2\"\n");
  table.LoadByName(path);
  EXPECT_EQ(table.Lookup("b"), "2");
  // Same size, other bytes, written at once: the reload reads them.
  folder.Write("fulllist.txt", "a \"1\"\nb \"3\"\n");
  table.LoadByName(path);
  EXPECT_EQ(table.Lookup("b"), "3");
  // The same bytes read blank-separated give the other form's entries.
  table.LoadSpaced();
  // The value now includes its quote marks, because the blank-separated form gives them no
  // meaning. LoadSpaced and LoadQuoted take no name; they work on the file the table was last
  // given.
  EXPECT_EQ(table.Lookup("b"), "\"3\"");
  table.LoadQuoted();
  EXPECT_EQ(EntriesOf(table), (Pairs{{"A", "1"}, {"B", "3"}}));
}

TEST(KeyValueTable, ManyEntries) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 50000; ++i) text += "game" + std::to_string(i) + " \"Title " + std::to_string(i) + "\"\r\n";
  // TitleDictionary is shared by the whole program, so this test has to empty it again at the end.
  TitleDictionary.LoadByName(folder.Write("big.txt", text));
  EXPECT_EQ(TitleDictionary.size(), 50000u);
  // Steps of 997 sample 51 entries from the start to near the end without looking up all 50000.
  for (int i = 0; i < 50000; i += 997)
    EXPECT_EQ(TitleDictionary.Lookup("GAME" + std::to_string(i)), "Title " + std::to_string(i));
  // An empty name acts like an unreadable file and leaves no entries.
  TitleDictionary.LoadByName("");
  EXPECT_TRUE(TitleDictionary.empty());
}

TEST(KeyValueTable, ParsedMeanwhileReadsAsParsedAtOnce) {
  TempFolder folder;
  std::string text = "// titles\r\n";
  for (int i = 0; i < 20000; ++i) text += "game" + std::to_string(i) + " \"Title " + std::to_string(i) + "\"\r\n";
  const std::string path = folder.Write("big.txt", text);
  KeyValueTable atOnce;
  atOnce.LoadByName(path);
  KeyValueTable meanwhile;
  // The parse may go on after this call returns, so whatever reads the table next has to see the
  // finished result.
  meanwhile.LoadByNameMeanwhile(path);
  // Moved while its parse may still run: the parse is finished first.
  KeyValueTable moved(std::move(meanwhile));
  EXPECT_EQ(EntriesOf(moved), EntriesOf(atOnce));
  // This is the last line of the file, so it is found only if the parse ran to the end.
  EXPECT_EQ(moved.Lookup("Game19999"), "Title 19999");
  // A load after a load waits for its parse.
  moved.LoadByNameMeanwhile(folder.Write("small.txt", "a \"1\"\n"));
  moved.LoadByNameMeanwhile(path);
  EXPECT_EQ(moved.size(), atOnce.size());
  moved.LoadByNameMeanwhile("missing.txt");
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(moved.Lookup("game1"), "NOT_FOUND");
}

TEST(KeyValueTable, BadInputNeverCrashes) {
  TempFolder folder;
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 97 + 3) & 0xff));
  // The mixed texts aim at the scanner's limits: quotes with nothing between them, a megabyte line
  // of quotes, one of blanks, and zero bytes. The loop asks only that loading returns.
  for (const std::string& text : {binary, std::string("\"\"\"\"\n\"\n"), std::string(1 << 20, '"'),
                                  std::string(1 << 20, ' '), std::string("a\0\"b\0\"\n", 7)}) {
    Load(folder, text);
  }
  // The length 7 is passed because a plain C string would end at the first zero byte. Zero bytes
  // are ordinary characters here and stay in both key and value.
  EXPECT_EQ(Load(folder, std::string("a\0\"b\0\"\n", 7)),
            (Pairs{{std::string("A\0", 2), std::string("b\0", 2)}}));
}
