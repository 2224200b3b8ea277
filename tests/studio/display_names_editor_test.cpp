// The display-name editor: the dictionary's lines kept byte for byte, the grid made from the
// ROM files, the refresh, the title lookups, the cut and replace tools, the ".dat" import.
#include "studio/model/display_names_editor.h"

#include <gtest/gtest.h>

#include "studio/model/file_error.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::WriteBytes;
using Names = std::vector<std::string>;

// The ROMs and the screen file are in place before Setup, but the grid is filled only by Show. A
// test can therefore rewrite the screen or add ROMs in between, and several do. `keys` is appended
// raw to the screen, so each line in it needs its own line end.
struct NamesSetup : ListEditorFolders {
  explicit NamesSetup(const std::string& name, const std::string& keys = "") : ListEditorFolders(name) {
    AddRoms({"pacman.zip", "galaga.zip", "sub/bosco.zip"});
    WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + Roms() + "\r\nROMEXTENSION=zip\r\n" + keys);
    editor.Setup("Arcade.LIST.CFG", "Arcade", Project(), studio.Path());
  }
  std::string ScreenPath() const { return Screen("Arcade.LIST.CFG"); }
  Names Values() const {
    Names values;
    // A kept row carries its whole line in `key`, and the prefix sets it apart from an editable
    // row. Blanks at the end of a key stay visible, as in "galaga =galaga".
    for (const auto& row : editor.Rows()) values.push_back(row.kept ? "kept:" + row.key : row.key + "=" + row.value);
    return values;
  }
  DisplayNamesEditor editor;
  RecordingPrompts prompts;
  Gauge gauge;
};

// TypedText holds the text first in Windows-1252 and then in UTF-8. For ASCII the bytes are the
// same, so one string serves for both; other characters need the two forms written out.
TypedText Typed(const std::string& text) { return {text, text}; }

TEST(DisplayNamesEditor, DictionaryLinesComeBackByteForByte) {
  // A line is a row if it has a blank followed by a quote and ends in a further quote. It is split
  // at the first such blank: "equals" keeps the later quotes in its value, and "mspacman" keeps
  // all its padding but the last blank in its key. In the line "closing" the only quote can't
  // serve as both opening and closing one, so the line is kept.
  struct Case {
    const char* line;
    const char* key;  // nullptr: kept as it stands
    const char* value;
  } cases[] = {
      {"pacman \"Pac-Man (Midway)\"", "pacman", "Pac-Man (Midway)"},
      {"mspacman            \"Ms. Pac-Man\"", "mspacman           ", "Ms. Pac-Man"},
      {"equals \"a=b \"quoted\" c\"", "equals", "a=b \"quoted\" c"},
      {"key=x \"t\"", "key=x", "t"},
      {"utf8 \"Pok\xc3\xa9mon\"", "utf8", "Pok\xc3\xa9mon"},
      {" \"\"", "", ""},
      {"// a comment", nullptr, nullptr},
      {"Name:             Description:", nullptr, nullptr},
      {"trailing \"blank\" ", nullptr, nullptr},
      {"closing \"", nullptr, nullptr},
      {"noblank\"x\"", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  NamesSetup s("names_bytes");
  std::string file;
  for (const auto& c : cases) {
    const DisplayNameRow row = DictionaryRow(c.line);
    EXPECT_EQ(row.kept, c.key == nullptr) << c.line;
    if (c.key) {
      EXPECT_EQ(row.key, c.key) << c.line;
      EXPECT_EQ(row.value, c.value) << c.line;
    }
    EXPECT_EQ(DictionaryLine(row), c.line);
    file += std::string(c.line) + "\r\n";
  }
  const std::string dico = s.Project() + "/titles.dico";
  WriteBytes(dico, file);
  // This replaces the screen written by the setup, ROM folder included, so the rows can come only
  // from the dictionary.
  s.WriteScreen("Arcade.LIST.CFG", "DICTIONNARY=" + dico + "\r\n");
  s.editor.Show(s.prompts);
  // The edits below go by row number, so a wrong row count ends the test here.
  ASSERT_EQ(s.editor.Rows().size(), std::size(cases));
  s.editor.SetValue(0, "Pac-Man");
  s.editor.SetValue(6, "not a row");  // a kept line is not edited
  s.editor.Save();
  // From the first line end on, the file must equal what was written: only row 0 changed, and
  // comment, header and empty line survive.
  EXPECT_EQ(ReadBytes(dico), "pacman \"Pac-Man\"" + file.substr(file.find("\r\n")));
  // The screen already names its dictionary, so saving must not add the key again.
  EXPECT_EQ(ReadBytes(s.ScreenPath()), "DICTIONNARY=" + dico + "\r\n");
}

// ROM files give keys with a blank at the end, and writing adds the separating one. "pacman.zip"
// becomes the key "pacman " and the line has two blanks before its quote.
TEST(DisplayNamesEditor, WithoutDictionaryTheRomFilesGiveTheGridAndSaveWritesTheDico) {
  NamesSetup s("names_roms", "IsSelectionScreen=YES\r\n");
  s.editor.Show(s.prompts);
  EXPECT_FALSE(s.editor.RefreshOffered());
  EXPECT_EQ(s.Values(), (Names{"galaga =galaga", "pacman =pacman", "sub/bosco =sub/bosco"}));
  s.editor.Save();
  const std::string dico = s.ScreenPath() + ".DICO";
  EXPECT_EQ(ReadBytes(dico), "galaga  \"galaga\"\r\npacman  \"pacman\"\r\nsub/bosco  \"sub/bosco\"\r\n");
  // The first save also enters the new dictionary in the screen file, after the existing keys, so
  // that the next Show can find it.
  EXPECT_EQ(ReadBytes(s.ScreenPath()), "ROMDIR=" + s.Roms() + "\r\nROMEXTENSION=zip\r\nIsSelectionScreen=YES\r\n"
                                       "DICTIONNARY=" + dico + "\r\n");

  NamesSetup missing("names_nofolder");
  missing.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + missing.Roms() + "/gone\r\n");
  missing.editor.Show(missing.prompts);
  EXPECT_TRUE(missing.editor.Rows().empty());
  EXPECT_TRUE(missing.editor.RefreshOffered());
  EXPECT_EQ(missing.prompts.messages,
            (Names{"Rom Directory specified for your screen does not exist. Go to properties and change it"}));
}

TEST(DisplayNamesEditor, RefreshAppendsOnlyNewRoms) {
  NamesSetup s("names_refresh");
  // A dictionary made elsewhere, one blank before the quote, a name in another case.
  const std::string dico = s.Project() + "/Arcade.DICO";
  WriteBytes(dico, "PACMAN \"Pac-Man\"\r\n// kept\r\ngalaga  \"Galaga\"\r\n");
  // The old screen text is kept in front because Refresh still needs ROMDIR to find the files.
  s.WriteScreen("Arcade.LIST.CFG", ReadBytes(s.ScreenPath()) + "DICTIONNARY=" + dico + "\r\n");
  s.editor.Show(s.prompts);
  s.editor.Refresh(s.prompts);
  // "PACMAN" without a blank at its end still counts as pacman.zip, so names are compared without
  // case or padding. Only sub/bosco is new; it goes to the end, and the kept line holds its place.
  EXPECT_EQ(s.Values(), (Names{"PACMAN=Pac-Man", "kept:// kept", "galaga =Galaga", "sub/bosco =sub/bosco"}));
  EXPECT_EQ(s.prompts.messages, (Names{"1 new rom(s) added"}));
  s.editor.Save();
  s.prompts.messages.clear();
  s.editor.Refresh(s.prompts);
  EXPECT_TRUE(s.prompts.messages.empty());
  s.AddRoms({"dkong.zip"});
  s.editor.Refresh(s.prompts);
  // New ROMs are appended, not sorted in: "dkong " comes last although it would sort before
  // "galaga ".
  EXPECT_EQ(s.editor.Rows().back().key, "dkong ");
  EXPECT_EQ(s.prompts.messages, (Names{"1 new rom(s) added"}));
}

TEST(DisplayNamesEditor, TitlesFromTheFullListCutAndReplace) {
  NamesSetup s("names_titles");
  // Show has not run yet, so there are no rows to look up.
  s.editor.FindMatchingNames(s.prompts, s.gauge);
  EXPECT_EQ(s.prompts.messages, (Names{"No Game in List!"}));
  s.AddRoms({"DKONG.zip", "mappy.zip"});
  WriteBytes(s.studio / "metadata/fulllist.txt",
             "Name:             Description:\r\n"
             "galaga            \"Galaga (Namco rev. B) [bootleg]\"\r\n"
             "dkong             \"Donkey Kong (US set 1)\"\r\n"
             "pacman            \"Puck Man\"\r\n"
             "pacman            \"PAC-MAN [Midway]\"\r\n"
             "mappy             \"  \"\r\n"
             "utf8              \"Pok\xc3\xa9mon Pac [Caf\xc3\xa9]\"\r\n");
  s.editor.Show(s.prompts);
  s.editor.FindMatchingNames(s.prompts, s.gauge);
  // DKONG matches "dkong" without regard to case. Of the two pacman titles the later wins, the
  // blank title leaves mappy as it was, and sub/bosco has no entry.
  EXPECT_EQ(s.Values(), (Names{"DKONG =Donkey Kong (US set 1)", "galaga =Galaga (Namco rev. B) [bootleg]",
                               "mappy =mappy", "pacman =PAC-MAN [Midway]", "sub/bosco =sub/bosco"}));
  // The cut removes the typed text and all that follows it, but leaves the blank before it.
  s.editor.CutValuesAt(Typed("["), s.gauge);
  EXPECT_EQ(s.Values()[1], "galaga =Galaga (Namco rev. B) ");
  EXPECT_EQ(s.Values()[3], "pacman =PAC-MAN ");
  s.editor.ReplaceInValues(Typed("pac-man"), Typed("Pac-Man"));
  // Inserted text is not searched again, or "gg" would grow without end: "Galaga" becomes
  // "ggalagga". The empty search text in the next call changes nothing.
  s.editor.ReplaceInValues(Typed("G"), Typed("gg"));
  s.editor.ReplaceInValues(Typed(""), Typed("x"));
  EXPECT_EQ(s.Values(), (Names{"DKONG =Donkey Kongg (US set 1)", "galaga =ggalagga (Namco rev. B) ", "mappy =mappy",
                               "pacman =Pac-Man ", "sub/bosco =sub/bosco"}));

  // The titles read stay while the file is gone. A typed text is matched in the form of each
  // value: Windows-1252 (where case folds beyond ASCII) or UTF-8.
  std::filesystem::remove(s.studio / "metadata/fulllist.txt");
  s.AddRoms({"utf8.zip"});
  s.editor.Show(s.prompts);
  s.editor.FindMatchingNames(s.prompts, s.gauge);
  // Files of the ROM folder itself come before those of subfolders, so utf8 is row 4, ahead of
  // sub/bosco.
  ASSERT_EQ(s.Values()[4], "utf8 =Pok\xc3\xa9mon Pac [Caf\xc3\xa9]");
  s.editor.SetValue(2, "Caf\xe9 [x]");
  // The typed capital matches the small letter in the Windows-1252 value, giving "CafE [x]". The
  // UTF-8 value folds only ASCII and stays, so the cut in the next call still finds its letter
  // there and leaves "Pok".
  s.editor.ReplaceInValues({"\xc9", "\xc3\x89"}, {"E", "E"});  // "É" typed
  s.editor.CutValuesAt({"\xe9", "\xc3\xa9"}, s.gauge);         // "é" typed
  EXPECT_EQ(s.Values()[2], "mappy =CafE [x]");
  EXPECT_EQ(s.Values()[4], "utf8 =Pok");
}

TEST(DisplayNamesEditor, DatImportReplacesRowsByNameAndAppendsThem) {
  NamesSetup s("names_dat");
  s.editor.Show(s.prompts);
  const std::string dat = s.studio / "games.dat";
  // The data holds the awkward cases: a "name" inside a rom entry that must not replace the game's
  // name, a game without a description, which is skipped, blanks after a closing quote, and quotes
  // inside a title, which are dropped.
  WriteBytes(dat,
             "clrmamepro (\r\n)\r\n"
             "game (\r\n\tname pacman\r\n\tdescription \"Pac-Man (Midway)\"\r\n"
             "\trom ( name pacman.6e size 4096 crc c1e6ab10 )\r\n)\r\n"
             "game (\r\n\tname lonely\r\n)\r\n"
             "game (\r\n\tname GALAGA\r\n\tdescription \"Galaga\"  \r\n)\r\n"
             "game (\r\n\tname newgame\r\n\tdescription \"New \"Game\"\"\r\n)\r\n");
  s.editor.ImportDat(dat, s.prompts, s.gauge);
  EXPECT_EQ(s.prompts.messages.size(), 1u);
  // The old pacman and galaga rows are removed and the imported ones added at the end in file
  // order, with the name spelt as in the file and no blank after it.
  EXPECT_EQ(s.Values(), (Names{"sub/bosco =sub/bosco", "pacman=Pac-Man (Midway)", "GALAGA=Galaga", "newgame=New Game"}));
  EXPECT_THROW(s.editor.ImportDat(s.studio / "missing.dat", s.prompts, s.gauge), FileError);
}

}  // namespace
