// Screen configuration files, exception files and the global overlay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/config/config_fields.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/reload_config_with_overlay.h"
#include "platform/fs/fs.h"
#include "platform/video/display.h"
#include "tests/config/config_test_util.h"

// Kept by the item loading in the program; the tests set them themselves.
uint8_t ItemConfigLoaded = 0;
// This and ItemConfigLoaded need external linkage to be shared with the reload code, so they stay
// outside the unnamed namespace below.
std::string SavedScreenFileName;

namespace {

using Extra = std::vector<std::pair<std::string, std::string>>;

// Turns a field of whatever type into text, so one table can check folders, numbers and flags
// alike. `name` must be a known field, because the lookup result is dereferenced directly.
std::string Field(const FrontEndConfigRecord& record, std::string_view name) {
  return ConfigValueText(record, *FindConfigField(name));
}

// A record reset to its defaults that has read `text` as its screen file.
FrontEndConfigRecord ReadScreen(const TempFolder& folder, std::string_view text,
                                const std::string& name = "screen.cfg") {
  // "x" is a stopgap name; the next line replaces it with the file just written, which is found
  // through the current folder.
  FrontEndConfigRecord record("x");
  record.FileName = folder.Write(name, text);
  // A soft check, so a failed read is reported and the record is still returned to the caller.
  EXPECT_EQ(record.ReadConfigFile(), 1);
  return record;
}

// Runs the record without a real display and sends its message boxes to a log inside the folder,
// where tests can compare the text. `folder` is a member, so it exists before SetUp uses its path
// and is removed after TearDown.
class ScreenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("OMBRIX_VIDEO", "headless", 1);
    setenv("OMBRIX_MESSAGE_LOG", (folder.root() / "messages.log").c_str(), 1);
  }
  // The log path must not outlast the folder it points into. OMBRIX_VIDEO stays set, since each
  // test here wants the same value.
  void TearDown() override { unsetenv("OMBRIX_MESSAGE_LOG"); }
  TempFolder folder;
};

}  // namespace

TEST_F(ScreenFileTest, LineSyntax) {
  struct Case {
    const char* line;
    const char* field;
    const char* value;
  };
  // Folder keys gain a backslash even when empty or already ending in one. Numbers are read from
  // the front: "20ms" gives 20, "x12" gives 0, and 99999999999 stops at 2147483647. Rows whose
  // line sets no screen field read back the default, which is how a comment, an overlay-only key
  // or a key code is shown to have had no effect.
  const Case cases[] = {
      {"romdir=D:\\Roms", "ROMDIR", "D:\\Roms\\"},
      {"ROMDIR=D:\\Roms\\", "ROMDIR", "D:\\Roms\\\\"},   // "\" appended in any case
      {"ROMDIR=", "ROMDIR", "\\"},
      {"MUSICENABLED=yes", "MUSICENABLED", "yes"},         // kept as written
      {"UseGameList=YES", "USEGAMELIST", "YES"},
      {"IsSelectionScreen=NO", "ISSELECTIONSCREEN", "NO"},
      {"COMMANDLINE=-rompath [ROMDIR]=x", "COMMANDLINE", "-rompath [ROMDIR]=x"},
      {"ROMEXTENSION= 7z ", "ROMEXTENSION", " 7z "},        // values are not trimmed
      {"SLOWDOWN=20ms", "SLOWDOWN", "20"},
      {"SLOWDOWN=", "SLOWDOWN", "0"},
      {"SLOWDOWN=-5", "SLOWDOWN", "-5"},
      {"SLOWDOWN=  +7", "SLOWDOWN", "7"},
      {"SLOWDOWN=x12", "SLOWDOWN", "0"},
      {"SLOWDOWN=99999999999", "SLOWDOWN", "2147483647"},
      {"MISSINGMARQUEETEXTCOLOR=255", "MISSINGMARQUEETEXTCOLOR", "255"},
      {"SMARTTEXTFONTCOLOR=-16777208", "SMARTTEXTFONTCOLOR", "0"},  // window text: black
      {"SMARTTEXTFONTCOLOR=-16777207", "SMARTTEXTFONTCOLOR", "-16777207"},
      {"PLUGINDIR=myplugins", "PLUGINDIR", "myplugins\\"},
      {"SCREENSAVERVIDEODIR=C:\\Videos", "SCREENSAVERVIDEODIR", "C:\\Videos"},  // text, not folder
      {"CREDITCOINCOUNTER1=3", "CREDITCOINCOUNTER1", "3"},
      {"TEMPLATEDIR=C:\\Layouts\\Default", "BaseTemplateDir", "C:\\Layouts\\Default\\"},
      {"// ROMDIR=x", "ROMDIR", "C:\\Mame\\ROMS\\"},       // a comment
      {"HIDEVERSION=YES", "HIDEVERSION", "NO"},            // an overlay-only key
      {"UP=87", "UP", "38"},                               // key codes are not screen keys
      {"\xe9tendu=1", "ROMDIR", "C:\\Mame\\ROMS\\"},
  };
  for (const Case& c : cases) {
    // The CR LF ending is part of the test: a carriage return left behind would show at the end of
    // the text values.
    FrontEndConfigRecord record = ReadScreen(folder, std::string(c.line) + "\r\n");
    EXPECT_EQ(Field(record, c.field), c.value) << c.line;
  }
}

TEST_F(ScreenFileTest, UnknownKeysAreKeptInOrder) {
  struct Case {
    const char* text;
    Extra extra;
  };
  // Only "//" at the very start of a line makes a comment; after a blank, or with "#", the line is
  // an unknown key. A blank before "=" belongs to the key, so "ROMDIR " is not ROMDIR. Keys are
  // upper-cased, values are not, and a repeated key keeps both entries.
  const Case cases[] = {
      {" // ROMDIR=x\n", {{" // ROMDIR", "x"}}},
      {"#ROMDIR=x\n", {{"#ROMDIR", "x"}}},
      {"ROMDIR =x\n", {{"ROMDIR ", "x"}}},
      {"no equals here\n", {{"NO EQUALS HERE", "no equals here"}}},
      {"\n", {{"", ""}}},
      {"=v\n", {{"", "v"}}},
      {"b=2\na=1\nb=3\n", {{"B", "2"}, {"A", "1"}, {"B", "3"}}},
      {"k\xe9y=\xe9\n", {{"K\xc9Y", "\xe9"}}},
      {"NAME=x\nICON=3\n", {{"NAME", "x"}, {"ICON", "3"}}},
  };
  for (const Case& c : cases) {
    FrontEndConfigRecord record = ReadScreen(folder, c.text);
    EXPECT_EQ(record.ExtraKeys.Pairs, c.extra) << c.text;
  }
}

TEST_F(ScreenFileTest, LaterLineWinsAndExtAppends) {
  // The two kinds of key are interleaved to show the difference: the second SNAPDIR replaces the
  // first, while the second EXT is added to the list.
  FrontEndConfigRecord record =
      ReadScreen(folder, "SNAPDIR=C:\\A\nEXT=zip\nSNAPDIR=C:\\B\nEXT=7z\n");
  EXPECT_EQ(record.SNAPDIR, "C:\\B\\");
  EXPECT_EQ(record.EXT, (std::vector<std::string>{"zip", "7z"}));
  // A second reading starts again from an empty EXT and ExtraKeys.
  folder.Write("screen.cfg", "EXT=iso\nFOO=1\n");
  // The same record is read again without a reset, so clearing the two lists has to be done by
  // ReadConfigFile itself; otherwise zip and 7z would still stand before iso.
  ASSERT_EQ(record.ReadConfigFile(), 1);
  EXPECT_EQ(record.EXT, (std::vector<std::string>{"iso"}));
  EXPECT_EQ(record.ExtraKeys.Pairs, (Extra{{"FOO", "1"}}));
}

TEST_F(ScreenFileTest, WindowsFileReadsLikeItsPlainTwin) {
  const std::string plain =
      "ROMDIR=C:\\Mame\\Roms\nUSEGAMELIST=YES\nEXT=zip\nSLOWDOWN=20\nFOO=bar\n"
      "CONFIGNAME=Arcade\nCOMMANDLINE=-a=b\n";
  const std::string windows =
      "RomDir=C:\\Mame\\Roms\r\nUseGameList=YES\r\next=zip\r\nSlowDown=20\r\nFOO=bar\r\n"
      "ConfigName=Arcade\r\ncommandLine=-a=b\r\n\x1a";
  // Here 0x1A comes in the middle of the last line. COMMANDLINE must end at "-a=b", and the text
  // after it must not turn up as a value or an unknown key.
  const std::string windowsNoFinalEnd =
      "RomDir=C:\\Mame\\Roms\r\nUseGameList=YES\r\next=zip\r\nSlowDown=20\r\nFOO=bar\r\n"
      "ConfigName=Arcade\r\ncommandLine=-a=b\x1agarbage=after ctrl-z\r\n";
  const FrontEndConfigRecord a = ReadScreen(folder, plain, "plain.cfg");
  for (const std::string& text : {windows, windowsNoFinalEnd}) {
    const FrontEndConfigRecord b = ReadScreen(folder, text, "Windows.LIST.CFG");
    // Compares the whole field table rather than a chosen few, so a field added later is covered
    // too. FileName is left out because the two records were read from files with different names.
    for (const ConfigField& field : AllConfigFields()) {
      if (field.name == "FileName") continue;
      EXPECT_EQ(ConfigValueText(a, field), ConfigValueText(b, field)) << field.name;
    }
    EXPECT_EQ(a.ExtraKeys.Pairs, b.ExtraKeys.Pairs);
  }
  EXPECT_EQ(a.ROMDIR, "C:\\Mame\\Roms\\");
  EXPECT_EQ(a.CONFIGNAME, "Arcade");
  // A file name asked for in another case, with backslashes, is found.
  FrontEndConfigRecord c("x");
  // The file on disk is Windows.LIST.CFG, so on a file system that tells case apart this works
  // only if the name is matched against the folder's entries.
  c.FileName = "WINDOWS.list.cfg";
  EXPECT_EQ(c.ReadConfigFile(), 1);
  EXPECT_EQ(c.ROMDIR, "C:\\Mame\\Roms\\");
}

TEST_F(ScreenFileTest, LoneCarriageReturnStaysInTheLine) {
  const FrontEndConfigRecord record = ReadScreen(folder, "STARTGAME=a\rb\r\r\n");
  // Of the two carriage returns at the end, only the one right before the line feed belongs to the
  // line end.
  EXPECT_EQ(record.STARTGAME, "a\rb\r");
}

TEST_F(ScreenFileTest, ExceptionFileLinesFollowTheUnknownKeys) {
  folder.Write("sub/Arcade.Exception",
               "PacMan=C:\\Tools\\run.bat pacman\r\n// comment\r\n\r\nlonely\r\nRomDir=x\r\n");
  const FrontEndConfigRecord record =
      ReadScreen(folder, "PACMAN=1\nEXCEPTIONFILE=sub\\arcade.exception\nOTHER=2\n");
  // The exception file is read after the whole screen file: OTHER comes before its entries
  // although it stands below the EXCEPTIONFILE line. Its comment line is dropped and its empty
  // line kept as an empty pair.
  EXPECT_EQ(record.ExtraKeys.Pairs,
            (Extra{{"PACMAN", "1"}, {"OTHER", "2"}, {"PACMAN", "C:\\Tools\\run.bat pacman"},
                   {"", ""}, {"LONELY", "lonely"}, {"ROMDIR", "x"}}));
  // Lookup returns the first match, so a key in the screen file hides the same key in the
  // exception file.
  EXPECT_EQ(record.LookupExtraKey("pacman"), "1");
  EXPECT_EQ(record.ROMDIR, "C:\\Mame\\ROMS\\");  // exception lines fill no field

  // Without a PACMAN line in the screen, the same lookup reaches the exception entry.
  const FrontEndConfigRecord only = ReadScreen(folder, "EXCEPTIONFILE=sub\\Arcade.Exception\n");
  EXPECT_EQ(only.LookupExtraKey("PacMan"), "C:\\Tools\\run.bat pacman");
}

TEST_F(ScreenFileTest, ExceptionFileSkippedWhenShortOrMissing) {
  // The file does exist, so the empty result below comes from the length of its name, two
  // characters, and not from a failed open.
  folder.Write("ab", "A=1\n");
  EXPECT_TRUE(ReadScreen(folder, "EXCEPTIONFILE=ab\n").ExtraKeys.empty());
  EXPECT_TRUE(ReadScreen(folder, "EXCEPTIONFILE=missing.Exception\n").ExtraKeys.empty());
  // Unlike a missing screen file, a missing exception file is passed over without a message.
  EXPECT_EQ(folder.Read("messages.log"), "");
}

TEST_F(ScreenFileTest, ExceptionFileOfTheEarlierScreenAfterThePartialReset) {
  folder.Write("a.Exception", "GAME=cmd\n");
  folder.Write("b.cfg", "ROMDIR=x\n");
  FrontEndConfigRecord record = ReadScreen(folder, "EXCEPTIONFILE=a.Exception\n");
  // ResetWithName keeps EXCEPTIONFILE, so b.cfg, which names none, still picks up a.Exception.
  // ResetDefaults does clear it, and the same read then finds nothing.
  record.ResetWithName("b.cfg");
  ASSERT_EQ(record.ReadConfigFile(), 1);
  EXPECT_EQ(record.LookupExtraKey("game"), "cmd");
  record.ResetDefaults();
  ASSERT_EQ(record.ReadConfigFile(), 1);
  EXPECT_EQ(record.LookupExtraKey("game"), "NOT_FOUND");
}

TEST_F(ScreenFileTest, KeptFieldsKeepTheEarlierScreensValues) {
  FrontEndConfigRecord record = ReadScreen(
      folder, "TEMPLATEDIR=L\nRELATIVEROMDIR=R\nSCREENSAVEREXTENSION=png\nCUSTOM1COMMAND=c\n"
              "CONFIGNAME=First\nROMDIR=D\n");
  // ResetDefaults leaves a group of fields alone, so a screen that does not set them inherits
  // those of the screen before. ROMDIR is the contrast: it is set in the first file as well, yet
  // returns to its default.
  record.ResetDefaults();
  record.FileName = folder.Write("second.cfg", "SNAPDIR=S\n");
  ASSERT_EQ(record.ReadConfigFile(), 1);
  // One backslash, not two: it was added when the first file was read, and a kept value is not
  // processed again.
  EXPECT_EQ(record.TEMPLATEDIR, "L\\");
  EXPECT_EQ(record.BaseTemplateDir, "L\\");
  EXPECT_EQ(record.RELATIVEROMDIR, "R\\");
  EXPECT_EQ(record.SCREENSAVEREXTENSION, "png");
  EXPECT_EQ(record.CUSTOM1COMMAND, "c");
  EXPECT_EQ(record.CONFIGNAME, "First");
  EXPECT_EQ(record.ROMDIR, "C:\\Mame\\ROMS\\");
}

TEST_F(ScreenFileTest, MissingScreenFileShowsThePointerAndTheMessage) {
  // The front end hides the pointer at start; the box comes with it shown.
  ombrix::video::GetDisplay().ShowCursor(false);
  FrontEndConfigRecord record("x");
  record.FileName = "Games\\Missing.cfg";
  // Old contents are put in both lists to show that they are emptied even though the file then
  // cannot be opened.
  record.EXT = {"zip"};
  record.ExtraKeys.Add("A", "B");
  EXPECT_EQ(record.ReadConfigFile(), 0);
  EXPECT_TRUE(record.EXT.empty());
  EXPECT_TRUE(record.ExtraKeys.empty());
  EXPECT_EQ(record.ROMDIR, "C:\\Mame\\ROMS\\");
  // The message gives the full path with "/" separators, although the name was set with a
  // backslash.
  EXPECT_EQ(folder.Read("messages.log"),
            "Error: " + ombrix::fs::GetCurrentFolder() +
                "/Games/Missing.cfg does not exist. \r\n Use OmbrixManager.exe.\n");
  EXPECT_TRUE(ombrix::video::GetDisplay().CursorShown());
  // A folder is not a readable screen file either.
  folder.Write("Games/inside.txt", "");
  record.FileName = "games";
  EXPECT_EQ(record.ReadConfigFile(), 0);
}

TEST_F(ScreenFileTest, OverlayReadsOverTheScreen) {
  FrontEndConfigRecord record = ReadScreen(
      folder, "ROMDIR=C:\\Roms\nTEMPLATEDIR=C:\\L\nSCREENSAVERDELAY=30\nSLOWDOWN=5\nZZZ=screen\n"
              "EXT=zip\n");
  // The overlay mixes keys it may set, such as SCREENSAVERDELAY and PLUGINDIR, with keys that
  // belong to the screen, such as ROMDIR, EXT and SLOWDOWN. The latter must not change the fields.
  folder.Write("OmbrixGlobal.cfg",
               "ROMDIR=C:\\Other\nTEMPLATEDIR=C:\\Other\nSCREENSAVERDELAY=60000\n"
               "HIDEVERSION=YES\nPLUGINDIR=P\nSCREENSAVERDIR=S\nSCREENSAVERMUSIC=YES\n"
               "EXT=7z\nZZZ=overlay\nSLOWDOWN=9\n");
  // Must follow the screen read, since it adds to what the record holds instead of starting again:
  // EXT and the unknown keys of the screen survive it.
  ASSERT_EQ(record.ReadGlobalConfigFile("ombrixglobal.CFG"), 1);
  EXPECT_EQ(record.ROMDIR, "C:\\Roms\\");
  EXPECT_EQ(record.TEMPLATEDIR, "C:\\L\\");
  EXPECT_EQ(record.BaseTemplateDir, "C:\\L\\");
  EXPECT_EQ(record.SCREENSAVERDELAY, 60000);
  EXPECT_EQ(record.SLOWDOWN, 5);
  EXPECT_EQ(record.HIDEVERSION, "YES");
  EXPECT_EQ(record.PLUGINDIR, "P\\");
  EXPECT_EQ(record.SCREENSAVERDIR, "S\\");
  // The studio's Global Settings writes the slide-show box there: the overlay takes it.
  EXPECT_EQ(record.SCREENSAVERMUSIC, "YES");
  EXPECT_EQ(record.EXT, (std::vector<std::string>{"zip"}));
  // Refused screen keys are kept as unknown ones behind the screen's own, with the raw text:
  // "C:\Other" has no added backslash because it never passed through a folder field.
  EXPECT_EQ(record.ExtraKeys.Pairs,
            (Extra{{"ZZZ", "screen"}, {"ROMDIR", "C:\\Other"}, {"TEMPLATEDIR", "C:\\Other"},
                   {"EXT", "7z"}, {"ZZZ", "overlay"}, {"SLOWDOWN", "9"}}));
  // The screen's entry comes first in the list, so it wins over the overlay's ZZZ.
  EXPECT_EQ(record.LookupExtraKey("zzz"), "screen");
}

TEST_F(ScreenFileTest, ScreenSaverMusicOfTheOverlayAndOfTheScreen) {
  struct Case {
    const char* screen;
    const char* overlay;
    const char* music;
  };
  // The three rows cover an overlay that lacks the key, one that overrides the screen in lower
  // case, and one that sets it twice.
  const Case cases[] = {
      {"SCREENSAVERMUSIC=YES\n", "SCREENSAVER=YES\n", "YES"},  // the screen's, where the overlay has none
      {"SCREENSAVERMUSIC=YES\n", "screensavermusic=NO\n", "NO"},
      {"", "SCREENSAVERMUSIC=NO\nSCREENSAVERMUSIC=YES\nZZZ=1\n", "YES"},  // the last line counts
  };
  for (const Case& c : cases) {
    FrontEndConfigRecord record = ReadScreen(folder, c.screen);
    folder.Write("OmbrixGlobal.cfg", c.overlay);
    ASSERT_EQ(record.ReadGlobalConfigFile("OmbrixGlobal.cfg"), 1);
    EXPECT_EQ(record.SCREENSAVERMUSIC, c.music) << c.overlay;
    // A key the overlay accepts must fill the field and not be listed as unknown as well.
    for (const auto& [key, value] : record.ExtraKeys.Pairs) EXPECT_NE(key, "SCREENSAVERMUSIC");
  }
}

TEST_F(ScreenFileTest, MissingOverlayShowsThePointerAndTheMessageAndChangesNothing) {
  FrontEndConfigRecord record = ReadScreen(folder, "SCREENSAVERDELAY=30\n");
  // Hidden first, because the final check would otherwise pass without ReadGlobalConfigFile doing
  // anything.
  ombrix::video::GetDisplay().ShowCursor(false);
  // Makes the test folder stand for drive C, so "C:\Nowhere\Global.cfg" becomes a path below it
  // and the expected message can be built from the root.
  setenv("OMBRIX_DRIVE_C", folder.root().c_str(), 1);
  EXPECT_EQ(record.ReadGlobalConfigFile("C:\\Nowhere\\Global.cfg"), 0);
  // The environment belongs to the process, so the mapping is removed before other tests use a C:
  // path.
  unsetenv("OMBRIX_DRIVE_C");
  EXPECT_EQ(record.SCREENSAVERDELAY, 30);
  EXPECT_EQ(folder.Read("messages.log"),
            "Error: " + folder.root().string() + "/Nowhere/Global.cfg does not exist. \r\n Use OmbrixManager.exe.\n");
  EXPECT_TRUE(ombrix::video::GetDisplay().CursorShown());
}

// The message names the file the front end opened: native, a relative name from the current
// folder, an absolute one alone (never behind the current folder).
TEST_F(ScreenFileTest, MissingFileMessageNamesTheFileAsOpened) {
  // Only the folders Projects and B are wanted from this; Menu.cfg itself must stay missing. Their
  // case can then be taken from disk, while the missing file name is shown as it was typed.
  folder.Write("Projects/B/Other.cfg", "");
  const std::string here = ombrix::fs::GetCurrentFolder();
  struct Case {
    std::string configured;
    std::string shown;
  };
  // Besides case, the rows cover doubled and mixed separators, which shrink to one "/", and a
  // leading backslash, which makes the name absolute so that `here` is not put before it.
  const Case cases[] = {
      {"Missing.LIST.CFG", here + "/Missing.LIST.CFG"},
      {"projects\\b\\Menu.cfg", here + "/Projects/B/Menu.cfg"},  // the folders' case on disk
      {here + "/Projects/B/Menu.SELECTOR.CFG", here + "/Projects/B/Menu.SELECTOR.CFG"},
      {here + "/Projects//B/\\Menu.cfg", here + "/Projects/B/Menu.cfg"},
      {"\\Nowhere\\Menu.cfg", "/Nowhere/Menu.cfg"},
  };
  for (const Case& c : cases) {
    // Both readers must report the same path, so each name goes through the screen reader and the
    // overlay reader.
    for (const bool overlay : {false, true}) {
      // Emptied before each read so that the log holds this one message and can be compared whole.
      folder.Write("messages.log", "");
      FrontEndConfigRecord record("x");
      record.FileName = c.configured;
      EXPECT_EQ(overlay ? record.ReadGlobalConfigFile(c.configured) : record.ReadConfigFile(), 0);
      EXPECT_EQ(folder.Read("messages.log"),
                "Error: " + c.shown + " does not exist. \r\n Use OmbrixManager.exe.\n")
          << c.configured << (overlay ? " (overlay)" : "");
    }
  }
}

TEST_F(ScreenFileTest, ReloadConfigWithOverlay) {
  folder.Write("Screen.cfg", "ROMDIR=C:\\Screen\nGLOBAL=NO\nGLOBALFILE=g.cfg\nUNKNOWN=1\n");
  folder.Write("g.cfg", "SCREENSAVERDELAY=77\n");
  folder.Write("Item.cfg", "ROMDIR=C:\\Item\n");
  FrontEndConfig.ResetDefaults();
  FrontEndConfig.FileName = "Item.cfg";
  ASSERT_EQ(FrontEndConfig.ReadConfigFile(), 1);
  // A change made in memory marks the record: it survives when nothing is reloaded and disappears
  // when the defaults are restored.
  FrontEndConfig.PASSWORD = "CHANGED";

  // With the flag at zero the call must do nothing, although a valid screen name is waiting in
  // SavedScreenFileName.
  ItemConfigLoaded = 0;
  SavedScreenFileName = "Screen.cfg";
  ReloadConfigWithOverlay();
  EXPECT_EQ(FrontEndConfig.ROMDIR, "C:\\Item\\");  // untouched
  EXPECT_EQ(FrontEndConfig.PASSWORD, "CHANGED");

  ItemConfigLoaded = 1;
  // Resets the record, reads the saved screen and then the overlay named by its GLOBALFILE. The
  // flag is cleared as well, so a further call would again do nothing.
  ReloadConfigWithOverlay();
  EXPECT_EQ(ItemConfigLoaded, 0);
  EXPECT_EQ(FrontEndConfig.FileName, "Screen.cfg");
  EXPECT_EQ(FrontEndConfig.ROMDIR, "C:\\Screen\\");
  EXPECT_EQ(FrontEndConfig.PASSWORD, "KTBWQM");
  EXPECT_EQ(FrontEndConfig.SCREENSAVERDELAY, 77);  // GLOBAL is not consulted here
  EXPECT_EQ(FrontEndConfig.LookupExtraKey("UNKNOWN"), "1");
  // FrontEndConfig outlives this test while Screen.cfg goes with the folder, so the file name and
  // then the fields are put back for whatever runs next.
  FrontEndConfig.ResetWithName("Ombrix.cfg");
  FrontEndConfig.ResetDefaults();
}

TEST_F(ScreenFileTest, BadInputNeverCrashes) {
  std::string binary;
  // 131 is odd, so all 256 byte values occur, each 16 times over the 4096 bytes.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) & 0xff));
  // A folder value of 4 MiB, then a line of 1 MiB made of "=" alone, whose key is empty and which
  // has no line end.
  const std::string huge = "ROMDIR=" + std::string(4 << 20, 'x') + "\n" + std::string(1 << 20, '=');
  const std::string cases[] = {
      "",
      "\x1a",
      "ROMDIR",
      "=",
      "ROMDIR=C:\\trunc",  // no line end
      std::string("SLOWDOWN=1\0ROMDIR=x\n", 21),
      "\r\r\r\n\n\r",
      binary,
      huge,
  };
  for (const std::string& text : cases) {
    FrontEndConfigRecord record = ReadScreen(folder, text);
    folder.Write("g.cfg", text);
    // Reading succeeds whenever the file can be opened, even if it is empty or holds no usable
    // line. The same bytes serve as overlay to put its reader through them too.
    EXPECT_EQ(record.ReadGlobalConfigFile("g.cfg"), 1);
  }
  FrontEndConfigRecord record = ReadScreen(folder, huge);
  // 4194304 characters of value plus the backslash added to a folder: long values are not cut.
  EXPECT_EQ(record.ROMDIR.size(), (4u << 20) + 1);
  EXPECT_EQ(ReadScreen(folder, "ROMDIR=C:\\trunc").ROMDIR, "C:\\trunc\\");
  // The zero byte does not end the line, but the number stops there: "1" is read and the rest of
  // the value ignored.
  EXPECT_EQ(ReadScreen(folder, std::string("SLOWDOWN=1\0ROMDIR=x\n", 21)).SLOWDOWN, 1);
}
