// The configuration record: defaults, the two resets and the field table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frontend/config/config_fields.h"
#include "frontend/config/front_end_config.h"

namespace {

// Every field that a reset assigns, with its default as text.
std::map<std::string, std::string> ExpectedDefaults() {
  // Values are kept as text so that strings and numbers can be compared in one loop through Value.
  // Both reset tests use this map, and a field that gains a reset must be added here or
  // ResetDefaultsGivesEveryDefault fails.
  std::map<std::string, std::string> expected = {
      {"ROMDIR", "C:\\Mame\\ROMS\\"},
      {"ROMEXTENSION", "ZIP"},
      {"SNAPEXTENSION", "PNG"},
      {"SNAPDIR", "C:\\Mame\\snap\\"},
      {"MARQUEEDIR", "C:\\OmbrixFE\\Marquees\\"},
      {"GAMELIST", "RomList.txt"},
      {"USERLIST", "FAVORITES"},
      {"EXCLUDELIST", "EXCLUDE.TXT"},
      {"TRANSFILE", "ZINC.EMU"},
      {"MAMEEXE", "C:\\MAME\\MAME.exe"},
      {"COMMANDLINE", ""},
      {"METADATADIR", "C:\\OmbrixFE\\MetaData\\"},
      {"CREDITSDIR", "C:\\Mame\\snap\\"},
      {"CUSTOMDIR1", "C:\\OmbrixFE\\Marquees\\"},
      {"CUSTOMDIR2", "C:\\OmbrixFE\\Marquees\\"},
      {"SNAPVIDEODIR", "C:\\Mame\\snap\\"},
      {"CUSTOM1VIDEODIR", ""},
      {"CUSTOM2VIDEODIR", ""},
      {"PICTURELISTDIR", ""},
      {"GAMEINFODIR", ""},
      {"SORTED", "YES"},
      {"SORTED2", "NO"},
      {"BROWSEMODE", "NO"},
      {"MOUSETYPE", "0"},
      {"MOUSESENSITIVITY", "10"},
      {"RESOLUTIONX", "640"},
      {"RESOLUTIONY", "480"},
      {"FONTRATIO", "4"},
      {"FONTHEIGHTDIVISOR", "1"},
      {"SHUTDOWN", "NO"},
      {"ORIENTATION", "1"},
      {"SCREENSAVER", "NO"},
      {"SCREENSAVERTYPE", "1"},
      {"SCREENSAVERDELAY", "180"},
      {"COINERDELAY", "1000"},
      {"SONGPERCREDITS", "3"},
      {"LAYOUTORIENTATION", "1"},
      {"SCREENSAVERDIR", "C:\\Mame\\snap\\"},
      {"SCREENSAVERMUSIC", "NO"},
      {"USEROMEXTENSION", "NO"},
      {"EXCLUSIFMODE", "NO"},
      {"FORCEEXCLUSIF", "NO"},
      {"WINDOWMODE", "NO"},
      {"WINDOWWIDTH", "640"},
      {"WINDOWHEIGHT", "480"},
      {"SOUNDENABLED", "NO"},
      {"MUSICENABLED", "YES"},
      {"SELECTCONFENABLED", "NO"},
      {"CREDITS", "NO"},
      {"MAMEALLOWSCONFIG", "YES"},
      {"MAMEALLOWSEXIT", "YES"},
      {"AUTORUN", "NO"},
      {"LOADINGSCREEN", "NONE"},
      {"HIDEEMULATORRUN", "YES"},
      {"COCKTAIL", "NO"},
      {"MISSINGMARQUEEFONT", "Arial"},
      {"ENABLEMISSINGMARQUEETEXT", "YES"},
      {"MISSINGMARQUEETEXTCOLOR", "16777215"},
      {"PASSWORD", "KTBWQM"},
      {"PASSWORDENABLED", "NO"},
      {"PASSWORDACCESSCONFIG", "NO"},
      {"CREDITSTEXTCOLOR", "16777215"},
      {"CREDITSFONT", "Arial"},
      {"LOADINGSCREENMAXDELAY", "40000"},
      {"GAMEDEMODELAY", "10000"},
      {"SCREENSAVERKEEPRATIO", "YES"},
      {"REPEATKEYDELAY", "100"},
      {"FREEPLAY", "NO"},
      {"ESCAPEKILLPROCESS", "NO"},
      {"KEEPRATIO", "NO"},
      {"MULTIEXTENSION", "NO"},
      {"TEXTALIGN", "LEFT"},
      {"GREETINGS", "YES"},
      {"RUNGAMEATSTART", "NO"},
      {"STARTGAME", ""},
      {"RANDOMSTART", "NO"},
      {"AUTOROTATE", "NO"},
      {"AUTOROTATEORIENTATION", "2"},
      {"LOADSLEEP", "500"},
      {"MIRRORSCREEN", "NO"},
      {"MARQUEELISTSPACE", "0"},
      {"USERELATIVEROMDIR", "NO"},
      {"VIDEOSOUND", "YES"},
      {"VIDEOEXTENSION", "AVI"},
      {"DYNALIST", "YES"},
      {"CHECKGAME", "YES"},
      {"SHOWMOUSECURSOR", "NO"},
      {"APPLYTRANSPARENCY", "YES"},
      {"PRERUNCOMMAND", ""},
      {"USEPRERUNCOMMAND", "NO"},
      {"HIDEPRERUNCOMMAND", "YES"},
      {"KILLPRERUNCOMMAND", "NO"},
      {"DISABLEDEFAULTRUN", "NO"},
      {"POSTRUNCOMMAND", ""},
      {"USEPOSTRUNCOMMAND", "NO"},
      {"HIDEPOSTRUNCOMMAND", "YES"},
      {"WAITFORENDPRECOMMAND", "NO"},
      {"WAITFORENDPOSTCOMMAND", "NO"},
      {"LOADCONFIGCOMMAND", ""},
      {"USELOADCONFIGCOMMAND", "NO"},
      {"HIDELOADCONFIGCOMMAND", "YES"},
      {"WAITFORENDLOADCONFIGCOMMAND", "NO"},
      {"TESTFOLDERTIME", "YES"},
      {"SLOWDOWN", "0"},
      {"LEDWIZMODESELECT", "1"},
      {"LEDWIZMODESCREENSAVER", "1"},
      {"LEDWIZMODEJEU", "1"},
      {"LEDWIZSCREENSAVERDELAYLOW", "100"},
      {"LEDWIZSCREENSAVERDELAYHIGH", "1000"},
      {"LEDWIZEVENT1", "NO"},
      {"LEDWIZEVENT2", "NO"},
      {"LEDWIZEVENT3", "NO"},
      {"LEDWIZEVENT4", "NO"},
      {"LEDWIZEVENT5", "NO"},
      {"LEDWIZEVENT1SCRIPT", ""},
      {"LEDWIZEVENT2SCRIPT", ""},
      {"LEDWIZEVENT3SCRIPT", ""},
      {"LEDWIZEVENT4SCRIPT", ""},
      {"LEDWIZEVENT5SCRIPT", ""},
      {"LEDWIZENABLED", "NO"},
      {"LEDWIZMODESCREENSAVERSCRIPT", ""},
      {"LEDWIZDIR", ""},
      {"GPWIZENABLED", "NO"},
      {"GPWIZFRONTENDMODE", "3"},
      {"STARTONFAVORITE", "NO"},
      {"DEVICELOG", "NO"},
      {"RUNLOG", "NO"},
      {"JOYANALOGMODE", "NO"},
      {"PLUGINDIR", "plugins\\"},
      {"PLUGINBROWSE", "NO"},
      {"USESMARTTEXT", "YES"},
      {"SMARTTEXTFONTSIZE", "0"},
      {"SMARTTEXTFONTOFFSET", "0"},
      {"SMARTTEXTFONTCOLOR", "16777215"},
      {"USESMARTTEXTCOLOR", "NO"},
      {"USESMARTTEXTFONTNAME", "NO"},
      {"SMARTTEXTFONTNAME", "Arial"},
      {"SMARTTEXTFONTOFFSETX", "0"},
      {"INTROAVIFILE", "Intro.avi"},
      {"USEINTROAVI", "NO"},
      {"INTROAVISOUND", "YES"},
      {"SCREENSAVERUSEVIDEO", "NO"},
      {"SCREENSAVERVIDEODIR", "YES"},
      {"SCREENSAVERUSEVIDEOSOUND", "YES"},
      {"SCREENSAVERVIDEOMODE", "0"},
      {"SCREENSAVERVIDEOMAX", "5"},
      {"SCREENSAVERVIDEOBORDER", "YES"},
      {"SCREENSAVERSNAP", "NO"},
      {"VIDEODELAY", "0"},
      {"FILTERDIALOGX", "-1"},
      {"FILTERDIALOGY", "-1"},
      {"DISPLAYICONES", "NO"},
      {"NOWRITE", "NO"},
      {"TURBOBROWSE", "NO"},
      {"GLOBAL", "NO"},
      {"GLOBALFILE", "OmbrixGlobal.cfg"},
      {"IGNOREJOYSTICK", "NO"},
      {"USEHQVIDEO", "NO"},
      {"HQVIDEOWIDTH", "640"},
      {"HQVIDEOHEIGHT", "480"},
      {"HQVIDEOSPEED", "50"},
      {"USEHQVIDEO1", "NO"},
      {"HQVIDEOWIDTH1", "640"},
      {"HQVIDEOHEIGHT1", "480"},
      {"HQVIDEOSPEED1", "50"},
      {"USEHQVIDEO2", "NO"},
      {"HQVIDEOWIDTH2", "640"},
      {"HQVIDEOHEIGHT2", "480"},
      {"HQVIDEOSPEED2", "50"},
      {"PLUGINRENDERFORSCREENSAVER", "NO"},
      {"EXCEPTIONFILE", ""},
      {"RUNCOMMANDLINEATSTART", "NO"},
      {"STARTUPCOMMANDLINE", ""},
      {"ScreenMusicPlaying", "NO"},
      {"GlobalMusicPlaying", "NO"},
      {"CONTROLEMUOUTPUT", "NO"},
      {"LOADINGSCREENDELAY", "0"},
      {"HIDEVERSION", "NO"},
      {"LayoutWidth", "640"},
      {"LayoutHeight", "480"},
      {"LOOPMP3", "YES"},
      {"SNAP_TOP", "34"},
      {"SNAP_LEFT", "351"},
      {"SNAP_HEIGHT", "135"},
      {"SNAP_WIDTH", "252"},
      {"SNAP_ALPHA", "255"},
      {"LIST_TOP", "37"},
      {"LIST_LEFT", "36"},
      {"LIST_HEIGHT", "214"},
      {"LIST_WIDTH", "279"},
      {"LIST_NBITEMS", "5"},
      {"LIST_ALPHA", "255"},
      {"LIST_SELECTION_ALPHA", "255"},
      {"INFO_TOP", "266"},
      {"INFO_LEFT", "42"},
      {"INFO_HEIGHT", "42"},
      {"INFO_WIDTH", "235"},
      {"INFO_FONT_SIZEX", "8"},
      {"INFO_FONT_SIZEY", "8"},
      {"INFO_FONTNAME", ""},
      {"INFO_FONT_COLOR", "16777215"},
      {"LAYOUT_FOREGROUND", "YES"},
      {"LISTTXT_TOP", "0"},
      {"LISTTXT_LEFT", "0"},
      {"LISTTXT_HEIGHT", "200"},
      {"LISTTXT_WIDTH", "200"},
      {"LISTTXT_NBITEMS", "5"},
      {"LISTTXT_ALPHA", "255"},
      {"LISTTXT_SELECTION_ALPHA", "255"},
      {"LISTTXT_FONTNAME", ""},
      {"LISTTXT_FONT_SIZEX", "8"},
      {"LISTTXT_FONT_SIZEY", "8"},
      {"LISTTXT_ALIGNMENT", "2"},
      {"LISTTXT_FONT_COLOR", "16777215"},
      {"TRANSPARENT_COLOR", "0"},
      {"BACKGROUND_MUSIC", "NO"},
      {"ISSELECTIONSCREEN", "NO"},
      {"JUKEBOX", "NO"},
      {"VIDEO", "NO"},
      {"USEGAMELIST", "NO"},
      {"USEENHANCELIST", "NO"},
      {"USEUSERLIST", "NO"},
      {"USETRANSFILE", "NO"},
      {"NOEMULATOR", "NO"},
      {"QUOTEPARAMS", "YES"},
      {"PASSONLYROMNAME", "NO"},
      {"PASSFULLPATH", "NO"},
      {"SWITCHTO32BIT", "NO"},
      {"KEEPROMNAMECASE", "NO"},
      {"DELAYBEFOREINSERT", "10000"},
      {"CLICKDELAY", "1000"},
      {"CREDITCOINCOUNTER1", "1"},
      {"CREDITCOINCOUNTER2", "1"},
      {"START2CREDITS", "0"},
      {"MANUALCREDITINJECTION", "0"},
      {"INACTIVITYTIME", "180000"},
      {"SelectorConfigName", "Ombrix.cfg"},
      {"FRAMESCRIPT", "NO"},
      {"CONTROLSCRIPT", "NO"},
      {"LAYERSCRIPT", "NO"},
      {"ScriptEngineStarted", "NO"},
      {"INPUTSCRIPT", "NO"},
      {"LayoutControlType", "1"},
      {"PAGEJUMP", "0"},
      {"PAGEJUMPLETTER", "NO"},
      {"SHOWFRAME", "NO"},
      {"DICTIONNARY", ""},
      {"PLAYER1_BT1", "17"},
      {"PLAYER1_BT2", "18"},
      {"PLAYER1_BT3", "32"},
      {"PLAYER2_BT1", "65"},
      {"PLAYER2_BT2", "83"},
      {"PLAYER2_BT3", "81"},
      {"ESCAPE", "27"},
      {"DOWN", "40"},
      {"UP", "38"},
      {"RIGHT", "39"},
      {"LEFT", "37"},
      {"PLAYER2_START", "50"},
      {"PLAYER1_START", "49"},
      {"F11", "122"},
      {"CUSTOM_KEY1", "118"},
      {"CUSTOM_KEY2", "119"},
      {"CUSTOM_KEY3", "120"},
      {"FILTER_KEY", "112"},
      {"RANDOMRUN_KEY", "117"},
  };
  // The flat-block families.
  for (const char* x : {"MARQUEE", "CUSTOM1", "CUSTOM2", "CUSTOM3", "CUSTOM4", "CUSTOM0"}) {
    const std::string p = x;
    // These six families share the same placement defaults, so their names are put together from
    // prefix and suffix: "CUSTOM1" gives CUSTOM1_TOP, CUSTOM1_LEFT and so on. The other placed
    // blocks, such as SNAP and LIST, have defaults of their own and are written out above.
    expected[p + "_TOP"] = "0";
    expected[p + "_LEFT"] = "0";
    expected[p + "_HEIGHT"] = "200";
    expected[p + "_WIDTH"] = "200";
    expected[p + "_ALPHA"] = "255";
  }
  // The order matters, because the loop below picks the visible ones by index. A name inserted
  // before BACKGROUND would shift that range.
  const char* eleven[] = {"LISTTXT", "INFO",    "LIST",    "SNAP",    "BACKGROUND", "MARQUEE",
                          "CUSTOM1", "CUSTOM2", "CUSTOM3", "CUSTOM4", "CUSTOM0"};
  for (int i = 0; i < 11; ++i) {
    const std::string p = eleven[i];
    // Indexes 1 to 4 are INFO, LIST, SNAP and BACKGROUND. So SNAP at 3 starts as YES, while
    // LISTTXT at 0 and MARQUEE at 5 start as NO.
    expected[p + "_VISIBLE"] = (i >= 1 && i <= 4) ? "YES" : "NO";
    expected[p + "_SCROLL"] = "-1";
    expected[p + "_SPEED"] = "0";
    expected[p + "_LAYER"] = "0";
  }
  // LAYOUT has a layer but no visible, scroll or speed entry here, so it stays out of the loop.
  expected["LAYOUT_LAYER"] = "0";
  return expected;
}

// Reads a field by name through the field table, so a comparison checks the table's entry and the
// record's member together. An unknown name gives a marker text that equals no default, which
// makes the failure message show the name instead of ending the run on a null pointer.
std::string Value(const FrontEndConfigRecord& record, std::string_view name) {
  const ConfigField* field = FindConfigField(name);
  return field ? ConfigValueText(record, *field) : "<no field " + std::string(name) + ">";
}

// Gives every field with a reset a value no default has.
void Scribble(FrontEndConfigRecord& record) {
  // This covers the whole table, fields without a reset included. The tests need that: a field
  // that still holds the scribbled value afterwards is known to have been left alone by the reset.
  for (const ConfigField& field : AllConfigFields()) {
    // An entry points to a text member or a number member of the record, and the pointer for the
    // other kind is null. Both are tested before use, since going through a null member pointer is
    // undefined.
    if (field.text) record.*field.text = "scribbled";
    // 123456 is no number in ExpectedDefaults, just as "scribbled" is no text there. A new default
    // must not equal either, or a reset could not be told from no reset.
    if (field.number) record.*field.number = 123456;
  }
  // These four are filled by hand because the tests check them apart from the named fields. One
  // entry in a container is enough to tell kept from emptied.
  record.EXT = {"x"};
  record.ExtraKeys.Add("K", "V");
  record.GameInfoLines = {"line"};
  record.LayoutLoaded = 1;
}

}  // namespace

// The check runs in both directions: each expected name must read back its default, and each table
// field marked with a reset must be in the expected map. Together they keep the table and the map
// in step, so a change to one needs the same change to the other.
TEST(ConfigRecord, ResetDefaultsGivesEveryDefault) {
  FrontEndConfigRecord record("Ombrix.cfg");
  // Without this step the record would still hold its constructor's defaults, and a reset that did
  // nothing would pass.
  Scribble(record);
  record.ResetDefaults();
  const auto expected = ExpectedDefaults();
  for (const auto& [name, value] : expected) EXPECT_EQ(Value(record, name), value) << name;
  // The full reset empties GameInfoLines and clears LayoutLoaded, unlike EXT and ExtraKeys, which
  // are checked at the end of this test.
  EXPECT_TRUE(record.GameInfoLines.empty());
  EXPECT_EQ(record.LayoutLoaded, 0);
  // No field is reset that the record's table does not list, and none is missing from it.
  for (const ConfigField& field : AllConfigFields())
    if (field.reset != ConfigReset::None) {
      // The name is turned into a std::string because that is the key type of the map.
      EXPECT_TRUE(expected.count(std::string(field.name))) << field.name;
    }
  // The fields that no reset assigns keep what they held.
  for (const char* kept : {"FileName", "TEMPLATEDIR", "BaseTemplateDir", "SCREENSAVEREXTENSION",
                           "RELATIVEROMDIR", "CUSTOM1COMMAND", "WAITFORENDCUSTOM3COMMAND",
                           "CONFIGNAME"})
    EXPECT_EQ(Value(record, kept), "scribbled") << kept;
  // Size 1 is the single entry that Scribble put in. ResetDefaults leaves both containers as they
  // were, so a caller who wants them empty has to clear them.
  EXPECT_EQ(record.EXT.size(), 1u);
  EXPECT_EQ(record.ExtraKeys.size(), 1u);
}

// Looks at a record straight from its constructor, with no reset called by the test. Members are
// read directly here and not through Value, so the check does not depend on the field table
// pointing at the right member.
TEST(ConfigRecord, FreshRecord) {
  FrontEndConfigRecord record("Ombrix.cfg");
  EXPECT_EQ(record.FileName, "Ombrix.cfg");
  // This is the fixed default from ExpectedDefaults, which here happens to be the same text as the
  // constructor's argument.
  EXPECT_EQ(record.SelectorConfigName, "Ombrix.cfg");
  EXPECT_EQ(record.PASSWORD, "KTBWQM");
  EXPECT_EQ(record.SCREENSAVERDIR, "C:\\Mame\\snap\\");
  EXPECT_EQ(record.SCREENSAVERVIDEODIR, "YES");
  EXPECT_EQ(record.FILTERDIALOGX, -1);
  // TEMPLATEDIR is one of the fields that ResetDefaults does not assign, so its starting value
  // comes from construction alone. The same goes for the two containers below.
  EXPECT_TRUE(record.TEMPLATEDIR.empty());
  EXPECT_TRUE(record.ExtraKeys.empty());
  EXPECT_TRUE(record.EXT.empty());
  EXPECT_EQ(record.UP, 38);
  EXPECT_EQ(record.RANDOMRUN_KEY, 117);
  // The layout items exist before a layout is read, whereas the draw list starts out empty. A new
  // layout item changes this count.
  EXPECT_EQ(record.LayoutItems.size(), 39u);
  EXPECT_TRUE(record.LayoutDrawList.empty());
  // The global instance is built the same way.
  EXPECT_EQ(FrontEndConfig.FileName, "Ombrix.cfg");
  // FrontEndConfig is shared by the whole process, so these two checks hold only while no earlier
  // test in the same run has changed these fields.
  EXPECT_EQ(FrontEndConfig.PASSWORD, "KTBWQM");
}

// ResetWithName is the partial reset: it sets the file name and returns most settings to their
// defaults, but leaves a fixed group that only ResetDefaults restores. The test splits
// ExpectedDefaults into those two groups and checks both, so moving a field from one reset to the
// other means editing the set below.
TEST(ConfigRecord, ResetWithNameKeepsTheFullResetFields) {
  FrontEndConfigRecord record("Ombrix.cfg");
  Scribble(record);
  record.ResetWithName("Other.cfg");
  // Scribble had overwritten FileName as well, so this value can only come from the reset's
  // argument.
  EXPECT_EQ(record.FileName, "Other.cfg");
  // The set is built by a lambda called on the spot, which lets it be const although it is filled
  // in steps: first the names listed one by one, then a run of neighbouring table entries.
  const std::set<std::string> keptByPartialReset = [] {
    std::set<std::string> kept = {"COMMANDLINE", "ORIENTATION", "LEDWIZSCREENSAVERDELAYLOW",
        "LEDWIZSCREENSAVERDELAYHIGH", "DISPLAYICONES", "NOWRITE", "TURBOBROWSE", "GLOBAL",
        "GLOBALFILE", "IGNOREJOYSTICK", "USEHQVIDEO", "HQVIDEOWIDTH", "HQVIDEOHEIGHT",
        "HQVIDEOSPEED", "USEHQVIDEO1", "HQVIDEOWIDTH1", "HQVIDEOHEIGHT1", "HQVIDEOSPEED1",
        "USEHQVIDEO2", "HQVIDEOWIDTH2", "HQVIDEOHEIGHT2", "HQVIDEOSPEED2",
        "PLUGINRENDERFORSCREENSAVER", "EXCEPTIONFILE", "CONTROLEMUOUTPUT", "LOADINGSCREENDELAY",
        "HIDEVERSION", "LayoutWidth", "LayoutHeight", "SWITCHTO32BIT", "KEEPROMNAMECASE",
        "DICTIONNARY", "PLAYER1_BT1", "PLAYER1_BT2", "PLAYER1_BT3", "PLAYER2_BT1",
        "PLAYER2_BT2", "PLAYER2_BT3", "ESCAPE", "DOWN", "UP", "RIGHT", "LEFT", "PLAYER2_START",
        "PLAYER1_START", "F11", "CUSTOM_KEY1", "CUSTOM_KEY2", "CUSTOM_KEY3", "FILTER_KEY",
        "RANDOMRUN_KEY"};
    // The older flat block from SNAP_TOP to TRANSPARENT_COLOR.
    bool inBlock = false;
    // This relies on the order of the field table. Whatever lies between SNAP_TOP and
    // TRANSPARENT_COLOR counts as kept, so a field added or moved into that stretch is expected to
    // survive the partial reset without being named here.
    for (const ConfigField& field : AllConfigFields()) {
      // The flag is set before the insert, which puts SNAP_TOP itself into the set.
      if (field.name == "SNAP_TOP") inBlock = true;
      if (inBlock) kept.insert(std::string(field.name));
      // The break comes after the insert, so TRANSPARENT_COLOR is still included and the fields
      // behind it are not.
      if (field.name == "TRANSPARENT_COLOR") break;
    }
    return kept;
  }();
  const auto expected = ExpectedDefaults();
  for (const auto& [name, value] : expected) {
    // Every field was scribbled with a value that is no default, so "not the default" means that
    // the reset did not touch it. PLAYER1_BT1, for example, must not read 17, while SNAPDIR must
    // be back at its default path.
    if (keptByPartialReset.count(name))
      EXPECT_NE(Value(record, name), value) << name << " should keep its value";
    else
      EXPECT_EQ(Value(record, name), value) << name;
  }
  // Still the value from Scribble. ResetDefaults sets this to 0, so the partial reset does not
  // mark a loaded layout as gone.
  EXPECT_EQ(record.LayoutLoaded, 1);
  // In ExpectedDefaults, LOOPMP3 stands just before SNAP_TOP and BACKGROUND_MUSIC just after
  // TRANSPARENT_COLOR. Both are reset, which pins down the two edges of the kept block.
  EXPECT_EQ(record.LOOPMP3, "YES");
  EXPECT_EQ(record.BACKGROUND_MUSIC, "NO");
  EXPECT_EQ(record.ROMDIR, "C:\\Mame\\ROMS\\");
  EXPECT_EQ(record.CREDITS, "NO");
}

// The readers value of a field is a set of bits, one for each kind of reader that accepts the key.
// A field may carry several bits and is then counted several times, so the four totals need not
// add up to the size of the table.
TEST(ConfigRecord, KeyTablesHaveTheReadersKeyCounts) {
  int screen = 0, overlay = 0, keys = 0, credit = 0;
  for (const ConfigField& field : AllConfigFields()) {
    // The comparison with 0 turns the masked bit into 0 or 1. Adding the masked value itself would
    // count a flag of value 4 as four fields.
    screen += (field.readers & kScreen) != 0;
    overlay += (field.readers & kOverlay) != 0;
    keys += (field.readers & kKeyBindings) != 0;
    credit += (field.readers & kCreditSettings) != 0;
    // Comparing addresses asks for more than an equal name: the lookup must return this very
    // entry. Two entries with the same name would fail here, since the lookup can return only one
    // of them.
    EXPECT_EQ(FindConfigField(field.name), &field);
  }
  // These totals are fixed on purpose: giving a key to a reader or taking one away must come with
  // a new number here. The 19 key bindings match the number of entries from PLAYER1_BT1 to
  // RANDOMRUN_KEY in ExpectedDefaults.
  EXPECT_EQ(screen, 210);
  EXPECT_EQ(overlay, 155);
  EXPECT_EQ(keys, 19);
  EXPECT_EQ(credit, 7);
  EXPECT_EQ(FindConfigField("romdir"), nullptr);  // names are exact
}

// The keys are stored in capitals here and only the question varies in case, so the test says
// nothing about keys stored in small letters.
TEST(ConfigRecord, LookupExtraKeyIgnoresCaseOfTheQuestion) {
  FrontEndConfigRecord record("Ombrix.cfg");
  record.ExtraKeys.Add("PACMAN", "1");
  // Adding the same key again does not replace the first value: the lookup below still answers
  // "1".
  record.ExtraKeys.Add("PACMAN", "2");
  EXPECT_EQ(record.LookupExtraKey("PacMan"), "1");
  // The question is not trimmed, so a trailing space makes it a different key. A miss is reported
  // as the text NOT_FOUND, which callers have to compare against.
  EXPECT_EQ(record.LookupExtraKey("pacman "), "NOT_FOUND");
  EXPECT_EQ(record.LookupExtraKey(""), "NOT_FOUND");
}
