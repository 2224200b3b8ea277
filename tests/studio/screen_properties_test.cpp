// The screen properties of selection and list screens, emulator templates and the CloseEmul
// set-up: the screen file's bytes after OK, the templates folder as the studio ships it.
#include "studio/model/screen_properties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Compares whole screen files after Save, so key order, key spelling and CRLF endings are fixed by
// the expected strings. Setup binds a properties object to a screen and fills in defaults;
// LoadFromFile or ChooseTemplate may then change its fields, and Save writes them out. In an
// existing file, single-valued keys are rewritten where they stand and missing ones are added at
// the end. A template that uses the wrapper makes Save also copy files into the emulator's folder
// and report through the prompts, which the tests record.
constexpr const char* kCloseEmulMessage =
    "The emulator template you choosed, uses Closemul.exe , Ombrix has modified config file for "
    "you.";

// A studio folder with its templates, and a project folder.
struct Installation {
  explicit Installation(const char* name) : dir(name) {
    // This template sets several options to the opposite of what "_[Others]_" gives, such as
    // PASSONLYROMNAME=YES, so a switch between the two shows which fields are reset. Its two EXT
    // lines test a key that may occur more than once.
    WriteBytes(Templates() + "/MAME.emutpl",
               "COMMANDLINE=-rompath [ROMDIR]\r\nROMEXTENSION=zip\r\nQuoteParams=YES\r\n"
               "USEROMEXTENSION=NO\r\nPASSONLYROMNAME=YES\r\nUseTransFile=NO\r\n"
               "ESCAPEKILLPROCESS=YES\r\nMULTIEXTENSION=YES\r\nEXT=zip\r\nEXT=chd\r\n"
               "USESMARTTEXT=YES\r\n");
    WriteBytes(Templates() + "/MAME32.emutpl", "COMMANDLINE=-window\r\n");
    WriteBytes(Templates() + "/zinc.emutpl", "COMMANDLINE=--use-config-file\r\n");
    // A file without the ".emutpl" ending, which must not turn up in the list of templates.
    WriteBytes(Templates() + "/readme.txt", "");
    std::filesystem::create_directories(Project());
  }
  std::string Studio() const { return dir / "studio"; }
  std::string Templates() const { return Studio() + "/Projects/EmulatorTemplates"; }
  std::string Project() const { return dir / "Projects/Arcade"; }
  ScreenRef Screen(const char* file, const char* name) const {
    return {file, name, Project(), Studio()};
  }
  // Initialised before the constructor body, which already calls Templates() and Project().
  ScratchFolder dir;
};

TEST(SelectionScreenProperties, OkWritesTheSelectionKeysInOrder) {
  Installation inst("selection_ok");
  SelectionScreenProperties props;
  props.Setup(inst.Screen("Menu.SELECTOR.CFG", "Menu"));
  EXPECT_EQ(props.layout, inst.Studio() + "/Projects/Layouts/default_selection/");
  // Saved without a load: the screen file does not exist yet, so every value comes from Setup or
  // the field defaults.
  props.Save();
  const std::string p = inst.Project();
  // With no orientation chosen the index is 0, written as 1, because the file counts from 1.
  // ROMDIR is the project folder and ROMEXTENSION is CFG, so the entries of a selection screen are
  // screen files.
  EXPECT_EQ(ReadBytes(p + "/Menu.SELECTOR.CFG"),
            "GLOBAL=YES\r\nGLOBALFILE=" + p + "/OmbrixGlobal.cfg\r\nCONFIGNAME=Menu\r\n"
            "TEMPLATEDIR=" + inst.Studio() + "/Projects/Layouts/default_selection/\r\n"
            "ROMDIR=" + p + "\r\nSNAPDIR=" + p + "/images\r\nSNAPVIDEODIR=" + p + "/images\r\n"
            "METADATADIR=" + p + "\r\nGAMELIST=" + p + "/Menu.SELECTOR.CFG.CONFLIST\r\n"
            "UseGameList=YES\r\nROMEXTENSION=CFG\r\nSNAPEXTENSION=PNG\r\nSORTED=NO\r\n"
            "SORTED2=YES\r\nAVGAIDX=-1\r\nIsSelectionScreen=YES\r\n"
            "DICTIONNARY=" + p + "/configdisplaynames.txt\r\nLAYOUTORIENTATION=1\r\n");
}

TEST(SelectionScreenProperties, LoadTakesLayoutAndOrientation) {
  Installation inst("selection_load");
  const std::string file = inst.Project() + "/Menu.SELECTOR.CFG";
  struct Case {
    const char* orientation;
    int index;
  };
  // The stored number is one more than the index: "3" gives 2 and "1" gives 0. "9" lies outside
  // the list and selects nothing, -1. An empty value leaves the earlier choice of 1 alone.
  for (const Case c : {Case{"3", 2}, Case{"1", 0}, Case{"9", -1}, Case{"", 1}}) {
    WriteBytes(file, std::string("TEMPLATEDIR=C:\\Layouts\\Neon\\\r\nLAYOUTORIENTATION=") +
                         c.orientation + "\r\n");
    SelectionScreenProperties props;
    props.orientation = 1;  // the choice left by the previous use
    props.Setup(inst.Screen("Menu.SELECTOR.CFG", "Menu"));
    props.LoadFromFile();
    // The folder is kept as stored, backslashes included, and is not converted to the local form.
    EXPECT_EQ(props.layout, "C:\\Layouts\\Neon\\");
    EXPECT_EQ(props.orientation, c.index) << c.orientation;
  }
  WriteBytes(file, "LAYOUTORIENTATION=up\r\n");
  SelectionScreenProperties props;
  props.Setup(inst.Screen("Menu.SELECTOR.CFG", "Menu"));
  // Text that is not a number throws, unlike an empty value or a number out of range, so callers
  // must be ready for ConversionError.
  EXPECT_THROW(props.LoadFromFile(), ConversionError);
}

TEST(SimpleScreenProperties, OpenWritesNothingAndOkKeepsTheScreensOwnLines) {
  Installation inst("simple_ok");
  const std::string p = inst.Project();
  const std::string file = p + "/Mame.LIST.CFG";
  // The lines are chosen to show each kind of change: CONFIGNAME and SORTED hold values that Save
  // replaces, the two EXT lines are split by another key, and several options are missing.
  const std::string original =
      "CONFIGNAME=Old\r\nROMDIR=/roms/\r\nSNAPDIR=/snap/\r\nTEMPLATEDIR=/layouts/neon/\r\n"
      "ROMEXTENSION=zip\r\nSNAPEXTENSION=png\r\nMAMEEXE=/usr/games/mame\r\n"
      "COMMANDLINE=-skip_gameinfo\r\nEXT=zip\r\nUSESMARTTEXT=YES\r\nEXT=7z\r\nEMUTYPE=MAME\r\n"
      "SORTED=YES\r\nUseGameList=YES\r\nUseEnhanceList=YES\r\nQuoteParams=NO\r\n"
      "LAYOUTORIENTATION=2\r\n";
  WriteBytes(file, original);
  SimpleScreenProperties props;
  props.Setup(inst.Screen("Mame.LIST.CFG", "Mame"));
  props.LoadFromFile();
  EXPECT_EQ(ReadBytes(file), original);  // opening writes nothing
  // "_[Others]_" comes first though it has no file, and "readme.txt" is left out.
  EXPECT_EQ(props.templates,
            (std::vector<std::string>{"_[Others]_", "MAME", "MAME32", "zinc"}));
  EXPECT_EQ(props.templateName, "MAME");  // the first name in list order holding "MAME"
  EXPECT_EQ(props.emulator, "/usr/games/mame");
  EXPECT_EQ(props.orientation, 1);
  // Both EXT lines are collected in file order, even though USESMARTTEXT stands between them.
  EXPECT_EQ(props.extLines, (std::vector<std::string>{"EXT=zip", "EXT=7z"}));
  RecordingPrompts prompts;
  props.Save(prompts);
  // CONFIGNAME becomes Mame and SORTED becomes NO in their old places. The EXT lines cannot be
  // rewritten that way, as the key repeats: they are taken out and added again at the very end,
  // and they are kept even though MULTIEXTENSION is written as NO. USESMARTTEXT passes through
  // unchanged.
  EXPECT_EQ(ReadBytes(file),
            "CONFIGNAME=Mame\r\nROMDIR=/roms/\r\nSNAPDIR=/snap/\r\nTEMPLATEDIR=/layouts/neon/\r\n"
            "ROMEXTENSION=zip\r\nSNAPEXTENSION=png\r\nMAMEEXE=/usr/games/mame\r\n"
            "COMMANDLINE=-skip_gameinfo\r\nUSESMARTTEXT=YES\r\nEMUTYPE=MAME\r\nSORTED=NO\r\n"
            "UseGameList=YES\r\nUseEnhanceList=YES\r\nQuoteParams=NO\r\nLAYOUTORIENTATION=2\r\n"
            "GLOBAL=YES\r\nGLOBALFILE=" + p + "/OmbrixGlobal.cfg\r\nMETADATADIR=" + p + "\r\n"
            "GAMELIST=" + p + "/Mame.LIST.CFG.MULTILIST\r\nSORTED2=YES\r\nAVGAIDX=-1\r\n"
            // Options the file lacked: as the front end takes them.
            "USEROMEXTENSION=NO\r\nPASSONLYROMNAME=NO\r\nUseTransFile=NO\r\nTRANSFILE=ZINC.EMU\r\n"
            "ESCAPEKILLPROCESS=NO\r\nMULTIEXTENSION=NO\r\nEXT=zip\r\nEXT=7z\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(SimpleScreenProperties, ADeletedTemplateSelectsNoneAndOkRemovesEmutype) {
  Installation inst("simple_deleted");
  const std::string file = inst.Project() + "/Neo.LIST.CFG";
  // None of the templates is called NeoRaine, and "maybe" is neither YES nor NO.
  WriteBytes(file, "EMUTYPE=NeoRaine\r\nUseGameList=maybe\r\n");
  SimpleScreenProperties props;
  props.Setup(inst.Screen("Neo.LIST.CFG", "Neo"));
  props.LoadFromFile();
  EXPECT_EQ(props.templateName, "");
  RecordingPrompts prompts;
  props.Save(prompts);
  const std::string out = ReadBytes(file);
  EXPECT_EQ(out.find("EMUTYPE"), std::string::npos) << out;
  // Searching backwards from position 0 tests whether the text starts with this line. It is first
  // because the EMUTYPE line above it has been removed.
  EXPECT_EQ(out.rfind("UseGameList=NO\r\n", 0), 0u) << out;  // not "YES": rewritten in place
}

TEST(SimpleScreenProperties, ChoosingATemplateAndThenOthers) {
  Installation inst("simple_template");
  SimpleScreenProperties props;
  props.Setup(inst.Screen("Mame.LIST.CFG", "Mame"));
  // LoadFromFile also fills the list, but this screen has no file to load, so the templates are
  // listed by hand.
  props.ListTemplates();
  // Set beforehand so that the check after the choice can tell whether the template overwrote it.
  props.options.useEnhanceList = "YES";
  props.ChooseTemplate("MAME");
  EXPECT_EQ(props.commandLine, "-rompath [ROMDIR]");
  EXPECT_EQ(props.romExtension, "zip");
  EXPECT_EQ(props.options.passOnlyRomName, "YES");
  EXPECT_EQ(props.options.multiExtension, "YES");
  EXPECT_EQ(props.options.useEnhanceList, "YES");  // not part of a template
  EXPECT_EQ(props.extLines, (std::vector<std::string>{"EXT=zip", "EXT=chd"}));
  props.ChooseTemplate("_[Others]_");
  EXPECT_EQ(props.commandLine, "");
  EXPECT_EQ(props.romExtension, "ZIP");
  EXPECT_EQ(props.options.quoteParams, "YES");
  // The MAME template had set this to NO, so YES shows that "_[Others]_" resets the option and
  // does not merely leave it.
  EXPECT_EQ(props.options.useRomExtension, "YES");
  EXPECT_EQ(props.options.passOnlyRomName, "NO");
  EXPECT_EQ(props.options.escapeKillProcess, "NO");
  // Not everything is reset: MULTIEXTENSION and the EXT lines are still those of the MAME template
  // chosen before.
  EXPECT_EQ(props.options.multiExtension, "YES");
  EXPECT_EQ(props.extLines, (std::vector<std::string>{"EXT=zip", "EXT=chd"}));
  EXPECT_FALSE(props.UsesCloseEmul());
}

TEST(SimpleScreenProperties, NewJukeboxScreens) {
  Installation inst("simple_jukebox");
  const std::string p = inst.Project();
  struct Case {
    const char* file;
    const char* extension;
    const char* kindKey;
  };
  for (const Case c : {Case{"Music.JUKE.LIST.CFG", "MP3", "JukeBox"},
                       Case{"Clips.JukeVid.LIST.CFG", "AVI", "Video"}}) {
    // Takes the text before the first dot, so "Music.JUKE.LIST.CFG" gives "Music".
    const std::string name = std::string(c.file).substr(0, std::string(c.file).find('.'));
    SimpleScreenProperties props;
    props.Setup(inst.Screen(c.file, name.c_str()));
    // Setup picks the extension from the file name alone: ".JUKE." gives MP3 and ".JukeVid." gives
    // AVI.
    EXPECT_EQ(props.romExtension, c.extension);
    props.romDir = "/music/";
    RecordingPrompts prompts;
    props.Save(prompts);
    // The media folders name the project's images folder; the options are the front end's
    // for a file without them.
    const std::string images = p + "/images";
    // These seven keys stand together in the file in this order, all with the same folder; SNAPDIR
    // comes just before them in the expected text.
    std::string media;
    for (const char* key : {"MARQUEEDIR", "SNAPVIDEODIR", "CUSTOMDIR1", "CUSTOMDIR2", "PICTURELISTDIR",
                            "CUSTOM1VIDEODIR", "CUSTOM2VIDEODIR"})
      media += std::string(key) + "=" + images + "\r\n";
    // The kind of jukebox decides a single extra key, JukeBox=YES or Video=YES, which follows the
    // empty EMUTYPE line.
    EXPECT_EQ(ReadBytes(p + "/" + c.file),
              "GLOBAL=YES\r\nGLOBALFILE=" + p + "/OmbrixGlobal.cfg\r\nCONFIGNAME=" + name +
                  "\r\nTEMPLATEDIR=" + inst.Studio() + "/Projects/Layouts/default_list/\r\n"
                  "ROMDIR=/music/\r\nSNAPDIR=" + images + "\r\n" + media + "METADATADIR=" + p +
                  "\r\nGAMELIST=" + p + "/" + c.file + ".GAMELIST\r\nUseGameList=NO\r\nROMEXTENSION=" +
                  c.extension +
                  "\r\nSNAPEXTENSION=PNG\r\nSORTED=NO\r\nSORTED2=YES\r\nAVGAIDX=-1\r\nMAMEEXE=\r\n"
                  "COMMANDLINE=\r\nQuoteParams=YES\r\nUSEROMEXTENSION=NO\r\nPASSONLYROMNAME=NO\r\n"
                  "UseTransFile=NO\r\nTRANSFILE=ZINC.EMU\r\nLAYOUTORIENTATION=1\r\nESCAPEKILLPROCESS=NO\r\n"
                  "EMUTYPE=\r\n" + c.kindKey + "=YES\r\nMULTIEXTENSION=NO\r\n")
        << c.file;
  }
}

// A CloseEmul template beside its ".ini" and the wrapper; an emulator folder with its own
// older "closemul.ini".
struct CloseEmulFixture : Installation {
  // The Installation base is complete before this body runs, so its folders and templates are
  // already in place and the wrapper's files are added beside them.
  explicit CloseEmulFixture(const char* name) : Installation(name) {
    WriteBytes(Templates() + "/MAME_Closemul.emutpl", "COMMANDLINE=[ROMNAME]\r\n");
    // The settings file shares the template's base name. It holds the placeholder once, twice in a
    // row and in lower case, to show how the replacement treats each.
    WriteBytes(Templates() + "/MAME_Closemul.ini",
               "[Settings]\r\nRomFolder=$ROMFOLDER$\r\nAgain=$ROMFOLDER$$ROMFOLDER$\r\n"
               "Other=$romfolder$\r\n");
    WriteBytes(Templates() + "/closemul.exe", "wrapper");
    WriteBytes(Emulator() + "/mame.exe", "");
    WriteBytes(Emulator() + "/closemul.ini", "first\r\n");
  }
  std::string Emulator() const { return dir / "emu"; }
  std::string ScreenFile() const { return Project() + "/Mame.LIST.CFG"; }
  // Runs the whole path from choosing the template to Save. The emulator and the ROM folder are
  // set after the choice and before Save, which needs both: the first gives the folder that
  // receives the wrapper, the second the text that replaces the placeholder.
  void SaveWithTemplate(RecordingPrompts& prompts) const {
    SimpleScreenProperties props;
    props.Setup(Screen("Mame.LIST.CFG", "Mame"));
    props.ListTemplates();
    props.ChooseTemplate("MAME_Closemul");
    EXPECT_TRUE(props.UsesCloseEmul());
    props.emulator = Emulator() + "/mame.exe";
    props.romDir = "/roms/";
    props.Save(prompts);
  }
  // Reads back what Save stored, which is the wrapper after a successful set-up and the emulator
  // itself after a failed one.
  std::string MameExe() const { return GetKeyFromFile(ScreenFile(), "MAMEEXE"); }
};

TEST(CloseEmulSetUp, WritesTheWrapperSettingsOnceBackedUpAndNamesTheWrapper) {
  CloseEmulFixture f("closemul_ok");
  RecordingPrompts prompts;
  f.SaveWithTemplate(prompts);
  // Each "$ROMFOLDER$" becomes "/roms/" as plain text, so two in a row give "/roms//roms/" with
  // the double slash left in. The lower-case form does not match and stays.
  EXPECT_EQ(ReadBytes(f.Emulator() + "/closemul.ini"),
            "[Settings]\r\nRomFolder=/roms/\r\nAgain=/roms//roms/\r\nOther=$romfolder$\r\n");
  EXPECT_EQ(ReadBytes(f.Emulator() + "/closemul.ini.backup"), "first\r\n");
  EXPECT_EQ(ReadBytes(f.Emulator() + "/closemul.exe"), "wrapper");
  // The screen now starts the wrapper in place of "mame.exe"; the wrapper sits in the same folder.
  EXPECT_EQ(f.MameExe(), f.Emulator() + "/closemul.exe");
  // Checked before the second save, because the recorder keeps earlier messages and would then
  // hold more than one.
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{kCloseEmulMessage}));
  // The backup keeps the first version.
  f.SaveWithTemplate(prompts);
  // By the second save "closemul.ini" holds the generated settings. Backing it up again would
  // replace "first" with them and lose the user's own file.
  EXPECT_EQ(ReadBytes(f.Emulator() + "/closemul.ini.backup"), "first\r\n");
}

TEST(CloseEmulSetUp, AMissingFileIsReportedAndTheEmulatorStays) {
  struct Case {
    const char* missing;
  };
  for (const Case c : {Case{"MAME_Closemul.ini"}, Case{"closemul.exe"}}) {
    // The fixture is built anew for each case, so only one of the two files is missing at a time.
    CloseEmulFixture f(c.missing);
    std::filesystem::remove(f.Templates() + "/" + c.missing);
    RecordingPrompts prompts;
    f.SaveWithTemplate(prompts);
    // The failure message names the full path of the missing file and is the only one: the message
    // about the modified config file must not appear as well.
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"CloseEmul set-up failed: " +
                                                          f.Templates() + "/" + c.missing}));
    // The screen file is still saved after the failed set-up, with MAMEEXE naming the emulator the
    // user chose, so the screen does not point at a wrapper that was not set up.
    EXPECT_EQ(f.MameExe(), f.Emulator() + "/mame.exe") << c.missing;
  }
}

}  // namespace
