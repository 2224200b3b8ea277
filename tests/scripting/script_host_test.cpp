// The script host: preprocessing of main scripts and plug-ins, engines, events and errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/list_state.h"
#include "frontend/scripting/plugin_events.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/script/host_object.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes that run at the same time from sharing files;
// `name` separates the files within one process.
std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() /
          ("ombrix_scripting_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

// Runs during static initialization, so the four environment variables are set before a test body
// starts. Returning the path from the same lambda ties Log() to the very file named in
// OMBRIX_DEBUG_LOG.
const std::string kDebugLog = [] {
  const std::string path = TempPath("debug.log");
  ::setenv("OMBRIX_DEBUG_LOG", path.c_str(), 1);
  ::setenv("OMBRIX_MESSAGE_LOG", TempPath("messages.log").c_str(), 1);
  ::setenv("OMBRIX_VIDEO", "headless", 1);
  ::setenv("OMBRIX_CLOCK", "virtual", 1);
  return path;
}();

// A file that does not exist reads as an empty string, because the stream fails to open and
// nothing is copied. Messages() depends on this, since SetUp deletes the message log.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ScriptHostTest : public ::testing::Test {
 protected:
  // The script host keeps its state in globals, so each test must put back what an earlier one may
  // have changed. The main engine is created last, once the old texts are gone.
  void SetUp() override {
    // The debug log is not deleted between tests. Remembering its length here lets Log() return
    // just the part written since this test began.
    logStart_ = ReadAll(kDebugLog).size();
    fs::remove(TempPath("messages.log"));
    ListEmpty = 0;
    ScriptErrorQuitPosted = 0;
    PluginCount = 0;
    // High enough for the ordinary scripts here; the test of runaway scripts lowers it so that its
    // endless loop ends quickly.
    ScriptStepBudget = 200'000'000;
    for (int i = 0; i < kPluginSlotCount; ++i) {
      ReleasePluginScriptEngine(i);
      // Must be cleared by hand: preprocessing a new script leaves a section it does not mention
      // as it was, so texts would leak from one test into the next.
      PluginSlots[i].Texts = PluginScriptTexts{};
      PluginSlots[i].FileName.clear();
      PluginSlots[i].Object.IntVars.fill(0);
    }
    MainScriptPreparedTexts = MainScriptPrepared{};
    MainScriptSections = MainScriptSectionTexts{};
    CreateMainScriptEngine();
  }
  std::string Log() const { return ReadAll(kDebugLog).substr(logStart_); }
  size_t logStart_ = 0;
  static std::string Messages() { return ReadAll(TempPath("messages.log")); }
  // Loads `text` into slot `slot` and gives it an engine.
  static void LoadPlugin(int slot, const std::string& text) {
    // Fills the slot's section texts first, then creates the engine that will run them.
    // PluginCount is only ever raised here, so slots may be loaded in any order and it ends as the
    // highest slot plus one.
    PreprocessPluginScript(text, slot);
    CreatePluginScriptEngine(slot);
    if (PluginCount <= slot) PluginCount = slot + 1;
  }
};

// The line breaks around `body` stay in the extracted section, which is why expected texts begin
// and end with "\r\n".
std::string Section(const std::string& header, const std::string& body,
                    const char* end = "end OmbrixEvent") {
  return header + "\r\n" + body + "\r\n" + end + "\r\n";
}

TEST(PreprocessTest, SwitchesSectionsAndRewriting) {
  const std::string script =
      "' FRAMESCRIPT=YES; INPUTSCRIPT=YES;\r\n" +
      Section("OmbrixDef GlobalVariables", "integer G_Score;\r\nstring G_Name;\r\nfloat G_F;",
              "end OmbrixDef") +
      Section("OmbrixDef CommonFunctions", "Sub Common\r\nEnd Sub", "end OmbrixDef") +
      Section("OmbrixEvent OnFrameDisplay",
              "G_Score=G_Score+1\r\nIf G_Score =3 Then G_Name=\"x\"\r\nG_F=G_F") +
      "OmbrixEvent OnLayerDisplay\r\nno end";
  PreprocessScript(script);
  EXPECT_EQ(FrontEndConfig.FRAMESCRIPT, "YES");
  EXPECT_EQ(FrontEndConfig.INPUTSCRIPT, "YES");
  EXPECT_EQ(FrontEndConfig.CONTROLSCRIPT, "NO");
  EXPECT_EQ(FrontEndConfig.LAYERSCRIPT, "NO");
  // The common functions come first, then the event's own body. Indexes count per type, so
  // G_Score, G_Name and G_F are all number 0 of their kind. A name directly followed by "="
  // becomes a Store call and other uses become a Get call: "G_Score=G_Score+1" turns into
  // "StoreIntVar 0,GetIntVar(0)+1", while "G_Score =3" in the condition stays a read.
  EXPECT_EQ(MainScriptSections.OnFrameDisplay,
            "\r\nSub Common\r\nEnd Sub\r\n\r\n\r\nStoreIntVar 0,GetIntVar(0)+1\r\nIf GetIntVar(0) "
            "=3 Then "
            "StoreStringVar 0,\"x\"\r\nStoreFloatVar 0,GetFloatVar(0)\r\n");
  // A section without its end marker is not dropped: its text becomes a script that carries the
  // error message, so the problem surfaces when the event runs.
  EXPECT_EQ(
      MainScriptSections.OnLayerDisplay,
      "showMessage \"Ombrix Script Error :end OmbrixEvent not found for OnLayerDisplay\r\n\"");
  EXPECT_TRUE(MainScriptSections.OnInputTest.empty());
}

TEST(PreprocessTest, PrefixNamesRewriteTheLongerName) {
  GlobalDeclarations d;
  // G_A gets index 0 and G_AB index 1. The expected text shows index 0 with the "B" left over, so
  // the result depends on the order in which names are replaced.
  ASSERT_TRUE(ReadGlobalDeclarations("integer G_A; integer G_AB;", d));
  std::string text = "G_AB=1";
  RewriteGlobalVariables(text, d);
  EXPECT_EQ(text, "GetIntVar(0)B=1");
}

TEST(PreprocessTest, DeclarationErrorsStopBeforeTheEvents) {
  std::string many;
  // Declares G_V0 to G_V255, which is enough to reach the limit on integer variables.
  for (int i = 0; i < 256; ++i) many += "integer G_V" + std::to_string(i) + ";\r\n";
  const struct {
    std::string body;
    std::string message;
  } cases[] = {
      {"integer G_X", "Missing ';' at the end of a global variable declaration"},
      {"' integers count;", "Invalid declaration for count. 'G_' prefix missing."},
      {"integer  Score;", "Invalid declaration for Score. 'G_' prefix missing."},
      {many, "Max integer global variable definition reached."},
  };
  for (const auto& c : cases) {
    // Without this, a message from an earlier case could satisfy the search below.
    fs::remove(TempPath("messages.log"));
    // A marker value: if it survives, preprocessing stopped at the bad declaration and did not
    // reach the event sections.
    MainScriptSections.OnInitConfig = "old";
    PreprocessScript(Section("OmbrixDef GlobalVariables", c.body, "end OmbrixDef") +
                     Section("OmbrixEvent OnInitConfig", "x=1"));
    EXPECT_NE(ReadAll(TempPath("messages.log")).find(c.message), std::string::npos)
        << c.body.substr(0, 20);
    EXPECT_EQ(MainScriptSections.OnInitConfig, "old");
  }
}

TEST_F(ScriptHostTest, MainScriptRunsInTheObjectContextAndKeepsDefinitions) {
  ASSERT_TRUE(MainScriptEngineReady);
  // Twice is defined in one run and called in the next, so the engine has to keep definitions
  // between runs. The bare StoreIntVar and the one written through ScriptObject reach the same
  // object: 21 is stored in 3, and 42 in 4.
  RunMainScript("Function Twice(n)\r\nTwice = n * 2\r\nEnd Function\r\nStoreIntVar 3, 21");
  RunMainScript("ScriptObject.StoreIntVar 4, Twice(GetIntVar(3))");
  EXPECT_EQ(MainScriptObject.IntVars[4], 42);
  // Nothing runs while the list is empty.
  ListEmpty = 1;
  RunMainScript("StoreIntVar 4, 0");
  EXPECT_EQ(MainScriptObject.IntVars[4], 42);
  ListEmpty = 0;
  // An index out of range reads -1; the main object's own front-end variables are read.
  MainScriptObject.IntVars[5] = 99;
  MainScriptObject.NBITEM = 7;
  MainScriptObject.ROM = "pacman";
  // Index 256 is out of range and gives -1, NBITEM gives 7 * 10, and the six letters of "pacman"
  // give 600, so the sum is 669.
  RunMainScript(
      "StoreIntVar 5, GetIntVar(256) + GetOmbrixVariableInt(\"NBITEM\") * 10 + "
      "Len(GetOmbrixVariable(\"ROM\")) * 100");
  EXPECT_EQ(MainScriptObject.IntVars[5], -1 + 70 + 600);
  // SetUp does not reset these two fields, so the test does it itself to keep later tests
  // independent.
  MainScriptObject.NBITEM = -1;
  MainScriptObject.ROM.clear();
}

TEST_F(ScriptHostTest, MainScriptErrorBeforeTheDisplayOnlyShowsTheMessageBox) {
  ListEmpty = 0;
  RunMainScript("StoreIntVar 1,\r\nx = 1 +");
  EXPECT_EQ(ScriptErrorQuitPosted, 0);
  const std::string m = Messages();
  EXPECT_NE(m.find("Src: "), std::string::npos);
  EXPECT_NE(m.find("Line:1 "), std::string::npos);
  EXPECT_NE(m.find("Error:"), std::string::npos);
  EXPECT_NE(m.find("Scode:800a"), std::string::npos);
  // This is the dialog's title, so its absence shows that only the message box appeared.
  EXPECT_EQ(m.find("Plug'in script Error"), std::string::npos);
  // The differing case is deliberate: the item name is matched without regard to case, and an
  // unknown name gives null.
  EXPECT_EQ(MainScriptSite.GetItemInfo("scriptOBJECT"), &MainScriptObject);
  EXPECT_EQ(MainScriptSite.GetItemInfo("Other"), nullptr);
}

TEST_F(ScriptHostTest, ErrorDialogMarksTheFailingLine) {
  CScriptDlg dlg;
  dlg.ScriptText = "a = 1\r\nb = (\r\nc = 3\r\n";
  dlg.ErrorLine = 1;
  dlg.ErrorText = "Syntax error";
  EXPECT_EQ(dlg.FailingLineText(), "b = (");
  EXPECT_EQ(dlg.FailingLineStart(), 7);
  EXPECT_NE(dlg.Compose().find(">>> b = ( <<<"), std::string::npos);
  dlg.ErrorLine = 9;
  EXPECT_EQ(dlg.FailingLineStart(), -1);
}

TEST_F(ScriptHostTest, PluginSectionsAndMissingEndMarkers) {
  const std::string text = Section("OmbrixDef GlobalVariables", "integer G_N;", "end OmbrixDef") +
                           Section("OmbrixEvent PluginBackToOmbrix", "G_N=7") +
                           "OmbrixEvent PluginExit\r\nx=1\r\n" +
                           "OmbrixEvent PluginScreenSaverStart\r\n";
  PreprocessPluginScript(text, 2);
  const auto& t = PluginSlots[2].Texts;
  EXPECT_EQ(t.Section(PluginSection::BackToOmbrix), "\r\n\r\nStoreIntVar 0,7\r\n");
  // The missing end of PluginExit swallows the rest; ScreenSaverStart is found inside it.
  EXPECT_EQ(t.Section(PluginSection::Exit),
            "showMessage \"Ombrix Script Error :end OmbrixEvent not found for PluginExit\r\n\"");
  EXPECT_EQ(t.Section(PluginSection::ScreenSaverStart), "");
  EXPECT_EQ(t.HasRender, 0);
  // The header alone sets HasRender, even with no end marker. This second script has no
  // BackToOmbrix section, and the text from the first one must still be there.
  PreprocessPluginScript("OmbrixEvent PluginRender\r\n", 2);
  EXPECT_EQ(t.HasRender, 1);
  EXPECT_EQ(t.Section(PluginSection::BackToOmbrix), "\r\n\r\nStoreIntVar 0,7\r\n");
}

TEST_F(ScriptHostTest, ScanTakesAtMost32PluginsFromTheListOrTheFolder) {
  const fs::path dir = TempPath("plugins");
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string list;
  for (int i = 0; i < 40; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "p%02d.ombplug", i);
    // Each plug-in stores its own number, so the variable later tells which file ended up in which
    // slot.
    WriteFile(dir / name,
              Section("OmbrixEvent PluginLoadConfig", "StoreIntVar 0, " + std::to_string(i)));
    // Both sources exceed the 32 slots, with 35 names in the list and 40 files in the folder, so
    // each path has to apply the limit.
    if (i < 35) list += std::string(name) + "\r\n";
  }
  WriteFile(dir / "MAME.LIST.CFG.plugin.load", list);
  WriteFile(dir / "Empty.cfg.plugin.load", "");
  FrontEndConfig.PLUGINDIR = dir.string() + "/";
  FrontEndConfig.PLUGINBROWSE = "NO";
  // The folder part before the backslash is dropped: the list is looked up in the plug-in folder
  // as the config's file name plus ".plugin.load".
  CurrentConfigName = "cfg\\MAME.LIST.CFG";
  ScanPlugins();
  EXPECT_EQ(PluginCount, 32);
  EXPECT_EQ(PluginSlots[31].FileName, "p31.ombplug");
  // With no list file the scan falls back to the folder, although PLUGINBROWSE is "NO". An empty
  // list file is different: it counts as a list and gives zero plug-ins.
  CurrentConfigName = "NoList.cfg";
  ScanPlugins();
  EXPECT_EQ(PluginCount, 32);
  CurrentConfigName = "Empty.cfg";
  ScanPlugins();
  EXPECT_EQ(PluginCount, 0);
  // Browsing overrides the list: the config is still the one with the empty list, yet the folder
  // fills all 32 slots.
  FrontEndConfig.PLUGINBROWSE = "YES";
  ScanPlugins();
  ASSERT_EQ(PluginCount, 32);
  for (int i = 0; i < kPluginSlotCount; ++i) CreatePluginScriptEngine(i);
  FirePluginLoadConfig();
  EXPECT_EQ(PluginSlots[0].Object.IntVars[0], 0);
  EXPECT_EQ(PluginSlots[31].Object.IntVars[0], 31);
  EXPECT_EQ(PluginSlots[31].Object.PluginFileName, "p31.ombplug");
  fs::remove_all(dir);
}

TEST_F(ScriptHostTest, EventsLogInOrderAndTheKeyOverrideSwallowsTheKey) {
  LoadPlugin(0, Section("OmbrixEvent PluginKeyPressed", "StoreIntVar 1, GetKeyCode()") +
                    Section("OmbrixEvent PluginRender", "StoreIntVar 2, GetIntVar(2) + 1"));
  LoadPlugin(1, Section("OmbrixEvent PluginKeyPressed",
                        "If GetKeyCode() = 65 Then SetOverrideKeyPressed"));
  // The key code is set in each slot's object, where GetKeyCode reads it. Code 66 does not match
  // the test for 65 in slot 1, so the key is passed on; once slot 1 sees 65, its override makes
  // the call return true.
  PluginSlots[0].Object.LastKey = 66;
  PluginSlots[1].Object.LastKey = 66;
  EXPECT_FALSE(FirePluginKeyPressed());
  EXPECT_EQ(PluginSlots[0].Object.IntVars[1], 66);
  PluginSlots[1].Object.LastKey = 65;
  EXPECT_TRUE(FirePluginKeyPressed());
  FirePluginRender();
  FirePluginRender();
  EXPECT_EQ(PluginSlots[0].Object.IntVars[2], 2);
  FirePluginRunGame();
  FirePluginBackToOmbrix();
  FirePluginScreenSaverStart();
  FirePluginScreenSaverStop();
  FirePluginExit();
  const std::string log = Log();
  const char* order[] = {
      "#PLUGIN:_KeyPressed",   "#PLUGIN:_KeyPressed",       "#PLUGIN:_RunGame",
      "#PLUGIN:_BackToOmbrix", "#PLUGIN:_ScreenSaverStart", "#PLUGIN:_ScreenSaverStop",
      "#PLUGIN:_Exit"};
  size_t at = 0;
  // Each search starts just past the previous hit, so the entries must appear in this order and
  // the two _KeyPressed entries must be separate ones.
  for (const char* line : order) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line;
    ++at;
  }
  ListEmpty = 1;
  FirePluginRender();
  EXPECT_EQ(PluginSlots[0].Object.IntVars[2], 2);
}

TEST_F(ScriptHostTest, PluginErrorShowsTheDialogAndStopsTheEvent) {
  LoadPlugin(0, Section("OmbrixEvent PluginExit", "StoreIntVar 0, 1"));
  // With no end marker, this slot's text becomes the error script. Slot 0 runs before it and
  // stores 1; slot 2 comes after it and must stay at 0.
  LoadPlugin(1, "OmbrixEvent PluginExit\r\nx=1\r\n");
  LoadPlugin(2, Section("OmbrixEvent PluginExit", "StoreIntVar 0, 1"));
  FirePluginExit();
  EXPECT_EQ(PluginSlots[0].Object.IntVars[0], 1);
  EXPECT_EQ(PluginSlots[2].Object.IntVars[0], 0);
  EXPECT_EQ(ScriptErrorQuitPosted, 1);
  const std::string m = Messages();
  EXPECT_NE(m.find("Plug'in script Error"), std::string::npos);
  EXPECT_NE(m.find("not found for PluginExit"), std::string::npos);
  // Later texts do not run once the quit is posted.
  FirePluginExit();
  EXPECT_EQ(PluginSlots[2].Object.IntVars[0], 0);
}

TEST_F(ScriptHostTest, RunawayAndDeepScriptsAreBounded) {
  // The loop below has no exit, so running out of steps is what ends it.
  ScriptStepBudget = 100'000;
  LoadPlugin(0, Section("OmbrixEvent PluginRunGame", "Do\r\nLoop"));
  LoadPlugin(1, Section("OmbrixEvent PluginRunGame",
                        "Function F(n)\r\nF = F(n + 1)\r\nEnd Function\r\nx = F(0)"));
  FirePluginRunGame();
  EXPECT_EQ(ScriptErrorQuitPosted, 1);
  // A posted quit blocks later scripts, so it is cleared before the second round. Emptying slot
  // 0's text then lets the event get as far as the endless recursion in slot 1.
  ScriptErrorQuitPosted = 0;
  PluginCount = 2;
  PluginSlots[0].Texts.Sections[static_cast<int>(PluginSection::RunGame)].clear();
  FirePluginRunGame();
  EXPECT_EQ(ScriptErrorQuitPosted, 1);
  EXPECT_NE(PluginSlots[1].Site.ErrorText.find("Src:"), std::string::npos);
}

TEST_F(ScriptHostTest, AnEngineThatCannotBeMadeIsLeftOut) {
  // A factory that returns null stands for an engine that cannot be created. It is reset right
  // after the call, because the next test's SetUp needs a working one.
  SetScriptEngineFactory([]() -> std::unique_ptr<ombrix::script::Engine> { return nullptr; });
  CreatePluginScriptEngine(5);
  SetScriptEngineFactory(nullptr);
  EXPECT_EQ(PluginSlots[5].Loaded, 0);
  EXPECT_NE(Messages().find("Can not find scripting engine!"), std::string::npos);
  // Running a text in a slot without an engine does nothing, so the variable keeps the zero from
  // SetUp.
  RunPluginScript("StoreIntVar 0, 9", 5);
  EXPECT_EQ(PluginSlots[5].Object.IntVars[0], 0);
}

TEST_F(ScriptHostTest, MainScriptErrorWithTheDisplayUpShowsBoxThenDialogAndQuits) {
  DisplayEngine.SurfacesReady = true;
  CursorShown = 0;
  RunMainScript("a = 1\r\nb = (\r\n");
  // Switched back before the checks, because a failing ASSERT leaves the test at once and would
  // let the flag reach later tests.
  DisplayEngine.SurfacesReady = false;
  EXPECT_EQ(ScriptErrorQuitPosted, 1);
  EXPECT_EQ(CursorShown, 0);
  const std::string m = Messages();
  const size_t box = m.find("Src: ");
  const size_t dialog = m.find("Plug'in script Error");
  ASSERT_NE(box, std::string::npos);
  ASSERT_NE(dialog, std::string::npos);
  EXPECT_LT(box, dialog);
  // Searching from the dialog's position ties the marked line to the dialog rather than to the box
  // before it.
  EXPECT_NE(m.find(">>> b = ( <<<", dialog), std::string::npos);
}

TEST_F(ScriptHostTest, AnEngineReleasedByItsOwnTextFinishesSafely) {
  // The text replaces its own engine in the middle of a run and then goes on to a second
  // statement, so the released engine has to last until that run is over.
  LoadPlugin(0, Section("OmbrixEvent PluginLoadConfig", "T.Reload\r\nStoreIntVar 0, 5"));
  ombrix::script::HostObject reload;
  reload.Add({"Reload", {}, ombrix::script::ResultKind::None, [](const ombrix::script::HostArgs&) {
                ReleasePluginScriptEngine(0);
                CreatePluginScriptEngine(0);
                return ombrix::script::Variant();
              }});
  // T is added just to the engine that exists now; the one created inside Reload does not know it.
  PluginSlots[0].Site.Engine->AddNamedObject("T", &reload, false);
  FirePluginLoadConfig();
  EXPECT_EQ(PluginSlots[0].Loaded, 1);
  // The 5 is stored after the reload, which proves that the rest of the text still ran. The value
  // lives in the slot's object, not in the engine.
  EXPECT_EQ(PluginSlots[0].Object.IntVars[0], 5);
  EXPECT_EQ(ScriptErrorQuitPosted, 0);
}

}  // namespace
