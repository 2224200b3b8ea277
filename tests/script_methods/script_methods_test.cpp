// Script texts run through the VBScript engine against "ScriptObject": each group of methods
// checked by its effect (values, lists, messages, drawn pixels, files, processes, LED calls).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"
#include "platform/media/audio.h"
#include "platform/script/conversions.h"
#include "platform/script/engine.h"
#include "platform/script/host_object.h"
#include "platform/video/picture.h"

namespace fs = std::filesystem;
using ombrix::script::Variant;

namespace {

// Set before any debug output or LED call is made.
const fs::path kDir = [] {
  // The process id in the folder name keeps two runs of this program at the same time from sharing
  // logs and test files.
  const fs::path dir = fs::temp_directory_path() / ("ombrix_script_methods_" + std::to_string(::getpid()));
  // The folder has to exist before a log is written to the paths set below. All of this runs while
  // the globals are initialised, so the settings are in the environment before main and before the
  // first test.
  fs::create_directories(dir);
  ::setenv("OMBRIX_VIDEO", "headless", 1);
  ::setenv("OMBRIX_AUDIO", "none", 1);
  ::setenv("OMBRIX_CLOCK", "virtual", 1);
  ::setenv("OMBRIX_LEDWIZ", "sim", 1);
  ::setenv("OMBRIX_LEDWIZ_LOG", (dir / "led.log").c_str(), 1);
  ::setenv("OMBRIX_MESSAGE_LOG", (dir / "messages.log").c_str(), 1);
  ::setenv("OMBRIX_DEBUG_LOG", (dir / "debug.log").c_str(), 1);
  return dir;
}();

// Removes the test folder when the program ends (also after a listing run).
struct TempFolderCleanup {
  // kCleanup is defined after kDir in the same file, so it is destroyed first and the path is
  // still valid here. Keep that order if either of them moves.
  ~TempFolderCleanup() {
    std::error_code ignored;
    // The overload with an error code does not report a failed removal by throwing, which inside a
    // destructor would end the program.
    fs::remove_all(kDir, ignored);
  }
} kCleanup;

// A file that cannot be opened gives an empty string, not an error, so a check that text is
// present fails normally when the log was never written.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at "\n" and drops one "\r" before it, so both line endings give the same result. A
// newline at the end of the file adds no empty last line, and a missing file gives no lines at
// all; the tests use that to show that no message was logged.
std::vector<std::string> LinesOf(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the caller's next step reads it. Binary mode keeps each "\r\n" as written.
  std::ofstream(path, std::ios::binary) << text;
}

// A width x height picture of one colour.
void WritePicture(const fs::path& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  ombrix::video::RgbImage image;
  image.width = w;
  image.height = h;
  for (int i = 0; i < w * h; ++i) image.rgb.insert(image.rgb.end(), {r, g, b});
  // ASSERT_TRUE leaves only this helper. The calling test is marked as failed but goes on unless
  // it checks for the failure itself.
  ASSERT_TRUE(ombrix::video::SaveBmp(path.string(), image));
}

// A wave file of `ms` milliseconds of silence (8 kHz, 16-bit mono PCM).
void WriteSilentWav(const std::string& path, int ms) {
  // 8000 samples a second are 8 a millisecond, and each takes 2 bytes: 2000 ms give 16000 samples
  // and 32000 bytes.
  const uint32_t samples = static_cast<uint32_t>(ms) * 8, bytes = samples * 2;
  std::string wav;
  // Both helpers write the lowest byte first, as RIFF files require, whatever the byte order of
  // the machine.
  auto put32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  auto put16 = [&wav](uint16_t v) { wav.push_back(static_cast<char>(v)); wav.push_back(static_cast<char>(v >> 8)); };
  wav += "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 for the format chunk with
  // its header, 8 for the header of the data chunk, then the samples.
  put32(36 + bytes);
  wav += "WAVEfmt ";
  // Length of the format chunk's body, which is the six fields from here to "data".
  put32(16);
  put16(1);      // PCM
  put16(1);      // mono
  put32(8000);   // samples a second
  put32(16000);  // bytes a second
  // Bytes in one sample frame (one channel of 2 bytes), then the bits in a sample. They must agree
  // with the byte rate above: 8000 x 2 = 16000.
  put16(2);
  put16(16);
  wav += "data";
  put32(bytes);
  // Zero is the middle level of signed 16-bit samples, hence silence.
  wav.append(bytes, '\0');
  WriteFile(path, wav);
}

// The row holds bare pointers. Text built on the spot and passed through c_str() stays valid only
// when the whole table is written inside the EvalTable call, since such temporaries live until the
// end of that statement.
struct EvalCase {
  const char* setup;       // statements run first
  const char* expression;  // evaluated after them
  const char* expected;
};

// Gives each test its own script object, configuration, title table and engine, wired together so
// that a script's "ScriptObject" calls reach object_. Tests act through Run and Eval, then check
// the C++ objects or the logs. GameListStore and the other globals outlive a test: SetUp resets
// GameListStore, and a test that changes another global has to deal with it itself.
class ScriptMethodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(kDir);
    object_ = std::make_unique<CScriptObject>();
    config_ = std::make_unique<FrontEndConfigRecord>("test.cfg");
    // The store is a global, so names left by an earlier test would show up here. Assigning to it
    // in place keeps the addresses of its lists, which are handed to the object below.
    GameListStore = GameListStoreRecord{};
    object_->SetLayout(config_.get());
    object_->SetTitleTable(&titles_);
    object_->SetGameNameList(&GameListStore.GameNames);
    object_->SetCustomList(&GameListStore.CustomNames);
    object_->SetCustomExtensionList(&GameListStore.CustomExtensions);
    object_->SetSimilarList(&GameListStore.SimilarGames);
    host_ = std::make_unique<ombrix::script::HostObject>("CScriptObject");
    // The methods have to be in host_ before a script runs, because names after "ScriptObject."
    // are looked up there.
    AddScriptObjectMethods(*object_, *host_);
    engine_ = std::make_unique<ombrix::script::Engine>();
    engine_->AddNamedObject("ScriptObject", host_.get(), false);
    // Messages() then returns only what this test caused. The checks on message counts rely on the
    // next message creating the file again.
    fs::remove(kDir / "messages.log");
  }

  // A compile or run-time error fails the test with the script's text, but the ASSERT returns only
  // from Run, so the statements after the call still execute.
  void Run(const std::string& text) {
    ASSERT_TRUE(engine_->Run(text)) << engine_->LastError().description << " in: " << text;
  }
  // The expression's value as CStr gives it.
  std::string Eval(const std::string& expression) {
    // The expression becomes the body of a function that is redefined on each call. Running this
    // text only defines Probe_, so a failure here means that the expression does not compile; its
    // run-time errors appear in the Call below. Both failures return a text in angle brackets,
    // which then shows up in the failed comparison.
    if (!engine_->Run("Function Probe_()\r\nProbe_ = CStr(" + expression + ")\r\nEnd Function"))
      return "<compile error>";
    Variant result;
    if (!engine_->Call("Probe_", {}, &result)) return "<error: " + engine_->LastError().description + ">";
    return ombrix::script::ToString(result);
  }
  std::vector<std::string> Messages() { return LinesOf(kDir / "messages.log"); }
  // Each row's statements, then its expression compared with the expected text.
  void EvalTable(const std::vector<EvalCase>& rows) {
    // Rows share one engine and one object, so a row sees the effects of those before it. An empty
    // setup therefore often reads what an earlier row stored, and reordering rows can break them.
    for (const EvalCase& row : rows) {
      SCOPED_TRACE(std::string(row.setup) + " | " + row.expression);
      Run(row.setup);
      EXPECT_EQ(Eval(row.expression), row.expected);
    }
  }

  // Members are destroyed in reverse order: engine_ goes before host_, whose raw pointer it was
  // given, and host_ goes before object_, on which its methods work.
  std::unique_ptr<CScriptObject> object_;
  std::unique_ptr<FrontEndConfigRecord> config_;
  KeyValueTable titles_;
  std::unique_ptr<ombrix::script::HostObject> host_;
  std::unique_ptr<ombrix::script::Engine> engine_;
};

}  // namespace

// Checks the table of names and numbers without running a script. A method added, removed or moved
// changes the count or the numbers after it, and both have to be updated here together.
TEST(ScriptMethodTable, HoldsTheMethodsInDispatchOrder) {
  fs::create_directories(kDir);
  ombrix::script::HostObject host("CScriptObject");
  auto object = std::make_unique<CScriptObject>();
  AddScriptObjectMethods(*object, host);
  // The count equals the number of the last method listed below, so numbering starts at 1 and not
  // at 0.
  EXPECT_EQ(host.MethodCount(), 145u);
  // Dispatch numbers; the second SpriteDisplay (53) is never reached by name.
  const std::vector<std::pair<const char*, int>> numbers = {
      {"SHOWMESSAGE", 1},        {"GAMELISTGETSELECTEDINDEX", 16}, {"SPRITEDISPLAY", 49},
      {"SPRITECOLLISION", 52},   {"SPRITEINZONE", 54},             {"SCROLLTEXTPLACERESIZE", 58},
      {"ZONETEXTPLACERESIZE", 68}, {"COCKTAILDISPLAY", 77},        {"FILEEXTRACT", 96},
      {"RUNPROCESS", 105},       {"SETOVERRIDEKEYPRESSED", 131},   {"LEDWIZ_INIT", 136},
      {"FIND_PARENTROMINCLUDINGEXCLUDE", 145}};
  // Names are given in upper case, the form in which the engine asks an object for its members.
  for (const auto& [name, number] : numbers) EXPECT_EQ(host.FindMember(name), number) << name;
}

TEST_F(ScriptMethodsTest, VariablesConfigurationAndLayoutValues) {
  // Two rows near the end of the table depend on this name: one reads it back, the other expects
  // the configuration name derived from it, in lower case and with the extension replaced.
  object_->PluginFileName = "Clock.Ombplug";
  // Variable slots end at 255: storing in 256 or -1 has no effect, and reading there gives -1 or
  // empty text. Property names ignore case and outer spaces. The directory is written as
  // "TemplateDir" and read under that name or "LayoutDir", while writing "LAYOUTDIR" or
  // "PLUGINDIR" changes nothing. ColorRGB packs 5 bits a channel with red on top: 1, 0, 0 gives 1
  // x 1024, and three times 31 gives 31744 + 992 + 31 = 32767.
  EvalTable({
      {"ScriptObject.StoreIntVar 5, 42", "ScriptObject.GetIntVar(5)", "42"},
      {"ScriptObject.StoreIntVar 256, 1", "ScriptObject.GetIntVar(256)", "-1"},
      {"ScriptObject.StoreStringVar 255, \"abc\"", "ScriptObject.GetStringVar(255)", "abc"},
      {"ScriptObject.StoreStringVar -1, \"x\"", "ScriptObject.GetStringVar(-1)", ""},
      {"ScriptObject.StoreFloatVar 3, 1.5", "ScriptObject.GetFloatVar(3)", "1.5"},
      {"", "ScriptObject.GetFloatVar(-1)", "-1"},
      {"ScriptObject.SetLayoutProperty \"snap_top\", 17", "ScriptObject.GetLayoutProperty(\"SNAP_TOP\")", "17"},
      {"", "ScriptObject.GetLayoutProperty(\"  sNaP_tOp \")", "17"},
      {"ScriptObject.SetLayoutProperty \"Listtxt_alignment\", 2",
       "ScriptObject.GetLayoutProperty(\"Listtxt_alignment\")", "2"},
      {"ScriptObject.SetLayoutProperty \"nothing\", 5", "ScriptObject.GetLayoutProperty(\"nothing\")", "-1"},
      {"ScriptObject.SetConfigProperty \"TemplateDir\", \"C:\\lay\\\"",
       "ScriptObject.GetConfigProperty(\"LayoutDir\")", "C:\\lay\\"},
      {"ScriptObject.SetConfigProperty \"PLUGINDIR\", \"x\"", "ScriptObject.GetConfigProperty(\" plugindir \")", "plugins\\"},
      {"ScriptObject.SetConfigProperty \"LAYOUTDIR\", \"y\"", "ScriptObject.GetConfigProperty(\"TEMPLATEDIR\")", "C:\\lay\\"},
      {"", "ScriptObject.GetConfigProperty(\"COMMANDLINE\")", ""},
      {"", "ScriptObject.GetConfigPropertyInt(\"layout_resolutionx\")", "640"},
      {"", "ScriptObject.GetConfigPropertyInt(\"ORIENTATION\")", "-1"},
      {"ScriptObject.SetConfigPropertyInt \"LayoutOrientation\", 2",
       "ScriptObject.GetConfigPropertyInt(\"LAYOUTORIENTATION\")", "2"},
      {"ScriptObject.RotateScreen 3", "ScriptObject.GetConfigPropertyInt(\"LAYOUTORIENTATION\")", "3"},
      {"ScriptObject.CocktailDisplay True", "ScriptObject.GetConfigPropertyInt(\"LAYOUTORIENTATION\")", "3"},
      {"", "ScriptObject.GetOmbrixVariable(\"ROM\")", ""},
      {"", "ScriptObject.GetOmbrixVariableInt(\"NBITEM\")", "-1"},
      {"", "ScriptObject.GetOmbrixVariableInt(\"OTHER\")", "-1"},
      {"", "ScriptObject.GetPluginFileName()", "Clock.Ombplug"},
      {"", "ScriptObject.GetPluginConfigFileName()", "clock.plugcfg"},
      {"", "ScriptObject.ColorRGB(31, 31, 31)", "32767"},
      {"", "ScriptObject.ColorRGB(1, 0, 0)", "1024"},
  });
  Run("ScriptObject.SetLayoutProperty \"LISTTXT_FONT_COLOR\", 255\r\n"
      "ScriptObject.SetLayoutPropertyText \"Snap_Visible\", \"NO\"\r\n"
      "ScriptObject.SetLayoutPropertyText \"snap_top\", \"NO\"\r\n"
      "ScriptObject.MoveSnap 30, 40\r\n"
      "ScriptObject.SetTextColor 1, 2, 259\r\n"
      "ScriptObject.SetTransparentColor 31, 63, 31\r\n"
      "ScriptObject.SetFont \"Arial\"\r\n"
      "ScriptObject.RegisterKeyCode 65601\r\n");
  EXPECT_EQ(config_->LISTTXT_FONT_COLOR, 255);
  EXPECT_EQ(config_->SNAP_VISIBLE, "NO");
  EXPECT_EQ(config_->SNAP_LEFT, 30);
  // MoveSnap runs after the text "NO" was given to snap_top, so this value shows the move and says
  // nothing about how that text was handled.
  EXPECT_EQ(config_->SNAP_TOP, 40);
  // Red is the low byte and blue the high one, and each part keeps only its low 8 bits: 259 - 256
  // = 3.
  EXPECT_EQ(object_->TextColor, 0x030201);
  // This colour is packed as 5, 6 and 5 bits, so 31, 63, 31 sets all 16. ColorRGB above uses 5
  // bits for green, so the two results are not interchangeable.
  EXPECT_EQ(object_->TransparentColor, 0xFFFF);
  EXPECT_EQ(object_->FontFace, "Arial");
  // Key codes are kept in 16 bits: 65601 - 65536 = 65.
  EXPECT_EQ(object_->RegisteredKeyCodes, std::vector<uint16_t>{65});
  // debug.log is not removed in SetUp and collects lines from the whole run, so it is searched and
  // not compared as a whole.
  EXPECT_NE(ReadAll(kDir / "debug.log").find("LayoutOrientation Set\r\n"), std::string::npos);
}

TEST_F(ScriptMethodsTest, GameListsCustomListsStringListsAndInput) {
  // The order fixes the indexes used below: pacman is 0, galaga 1 and mspacman 2.
  for (const char* name : {"pacman", "galaga", "mspacman"}) GameListStore.GameNames.Add(name);
  WriteFile(kDir / "titles.dico", "pacman \"Pac-Man\"\r\ngalaga \"Galaga\"\r\nmspacman \"Ms. Pac-Man\"\r\n");
  titles_.LoadByName((kDir / "titles.dico").string());
  GameListStore.SimilarGames.Add("puckman");
  object_->SetSelectedGame("galaga", 1);
  object_->SetActionKeyPressed("PLAYER1_START");
  object_->SetPointerPosition(12, -3);
  object_->SetPointerButton2(1);
  object_->LastKey = 0x41;
  config_->SNAPEXTENSION = "PNG";
  // Many rows join two results into one text: "22" is a size of 2 twice, and "-1-1" is two sizes
  // of -1 for lists 0 and 6, which lie outside the valid 1 to 5. Inserting at index 9 of a list
  // with two entries changes nothing, and FindInStringList respects case. Reading a list at -1 or
  // at its size gives empty text.
  EvalTable({
      {"", "ScriptObject.GameListGetSize()", "3"},
      {"", "ScriptObject.GameListGetGameNameAt(1)", "galaga"},
      {"", "ScriptObject.GameListGetGameNameAt(-1)", ""},
      {"", "ScriptObject.GameListGetGameNameAt(ScriptObject.GameListGetSize())", ""},
      {"", "ScriptObject.GameListGetSelectedGame() & ScriptObject.GameListGetSelectedIndex()", "galaga1"},
      {"", "ScriptObject.GameListGetTitleOf(\"mspacman\")", "Ms. Pac-Man"},
      {"", "ScriptObject.GameListGetTitleOf(\"zzz\")", "NOT_FOUND"},
      {"", "ScriptObject.GetSimilarListAt(0) & ScriptObject.GetSimilarListSize()", "puckman1"},
      {"", "ScriptObject.GetSimilarListAt(1)", ""},
      {"ScriptObject.InsertCustomListAt 0, \"pacman\", \"zip\"",
       "ScriptObject.GetCustomListAt(0) & \"/\" & ScriptObject.GetCustomExtensionListAt(0)", "pacman/zip"},
      {"ScriptObject.AddToCustomList \"galaga\", \"7z\"",
       "ScriptObject.GetGameListAt(1) & \"/\" & ScriptObject.GetFavoryExtensionListAt(1)", "/7z"},
      {"", "ScriptObject.GetGameListSize() & ScriptObject.GetFavoryListSize()", "22"},
      {"", "ScriptObject.GetCustomListAt(2) & ScriptObject.GetGameExtensionListAt(-1)", ""},
      {"ScriptObject.AddToStringList 1, \"ABC\"", "ScriptObject.FindInStringList(1, \"abc\")", "-1"},
      {"", "ScriptObject.FindInStringList(1, \"ABC\")", "0"},
      {"", "ScriptObject.GetStringListSize(0) & ScriptObject.GetStringListSize(6)", "-1-1"},
      {"ScriptObject.InsertStringListAt 1, 0, \"first\"",
       "ScriptObject.GetStringListValueAt(1, 0) & ScriptObject.GetStringListSize(1)", "first2"},
      {"ScriptObject.InsertStringListAt 1, 9, \"beyond\"", "ScriptObject.GetStringListSize(1)", "2"},
      {"ScriptObject.AddToStringList 5, \"five\"", "ScriptObject.GetStringListValueAt(5, 0)", "five"},
      {"ScriptObject.AddToStringList 6, \"six\"", "ScriptObject.GetStringListValueAt(6, 0)", ""},
      {"ScriptObject.ClearStringList 1", "ScriptObject.GetStringListSize(1)", "0"},
      {"", "ScriptObject.GetActionKeyPressed()", "PLAYER1_START"},
      {"", "ScriptObject.PointerGetX() & \",\" & ScriptObject.PointerGetY()", "12,-3"},
      {"", "ScriptObject.PointerIsButton2Pressed()", "True"},
      {"ScriptObject.StartThread", "ScriptObject.PointerIsButton1Pressed()", "False"},
      {"", "ScriptObject.GetKeyCode()", "65"},
  });
  // InsertCustomListAt stores the name with the SNAPEXTENSION set above, and GetCustomListAt
  // returned it without: "pacman.PNG" in the store, "pacman" in the script. AddToCustomList stores
  // the bare name, as the next line shows.
  EXPECT_EQ(GameListStore.CustomNames.Get(0), "pacman.PNG");
  EXPECT_EQ(GameListStore.CustomNames.Get(1), "galaga");
  object_->SetPointerButton2(0);
  EXPECT_EQ(Eval("ScriptObject.PointerIsButton2Pressed()"), "False");
  Run("ScriptObject.ClearCustomList\r\nScriptObject.AddToCustomList \"dkong\", \"zip\"");
  EXPECT_EQ(Eval("ScriptObject.GetCustomListSize()"), "1");
  // Comparing the whole list shows that ClearCustomList emptied the extensions along with the
  // names; otherwise the earlier "zip" and "7z" would still be in front.
  EXPECT_EQ(GameListStore.CustomExtensions.Items(), std::vector<std::string>{"zip"});

  // A filter fills the filtered list only; the switch then shows it.
  Run("ScriptObject.FilterList \"PAC\", 1");
  EXPECT_EQ(GameListStore.GameNames.Count(), 3);
  // With 1 the name has to start with the text, so mspacman is left out; with 0, as below, the
  // text may stand anywhere in it. Case is ignored, since "PAC" finds pacman.
  EXPECT_EQ(GameListStore.FilteredNames.Items(), std::vector<std::string>{"pacman"});
  Run("ScriptObject.FilterList \"pac\", 0");
  // The second filter replaces the first result instead of adding to it, and works on the full
  // list, not on the names filtered before.
  EXPECT_EQ(GameListStore.FilteredNames.Items(), (std::vector<std::string>{"pacman", "mspacman"}));
  Run("ScriptObject.Switch_To_FilteredList");
  EXPECT_EQ(GameListStore.GameNames.Items(), (std::vector<std::string>{"pacman", "mspacman"}));
}

TEST_F(ScriptMethodsTest, ActionsMoveTheShownListAndParentsFillTheSimilarList) {
  WriteFile(kDir / "clones.txt", "pacmanf \"puckman\"\r\npuckman \"puckman\"\r\n");
  CloneMap.LoadByName((kDir / "clones.txt").string());
  // These globals choose which list the actions move. With the picture list off and the text list
  // on, the position can be read from MainTextList().
  PictureListActive = 0;
  TextListActive = 1;
  GameListStore.GameNames.Assign({"puckman", "pacmanf", "galaga", "dkong"});
  // The shown list is built from GameNames, so this has to come after the assignment and before
  // the first action.
  ASSERT_EQ(BuildDisplayNames(), 4);
  TextListView& list = MainTextList();
  // An action may move the selected row or scroll the window. The sum of both is the index in the
  // whole list and changes by one in either case.
  auto position = [&] { return list.FirstShown + list.GetSelectedRow(); };
  // The list view is a global that SetUp does not reset, so the test compares with the position it
  // finds and does not assume 0.
  const int32_t start = position();
  Run("ScriptObject.ActionGameListNext\r\nScriptObject.ActionGameListNext");
  EXPECT_EQ(position(), start + 2);
  Run("ScriptObject.ActionGameListPrevious");
  EXPECT_EQ(position(), start + 1);

  // The operands are evaluated from left to right: the first call fills the similar list, and then
  // its size is read. The list holds 2 names because the parent is counted along with its clone.
  EXPECT_EQ(Eval("ScriptObject.Find_ParentRom(\"pacmanf\") & ScriptObject.GetSimilarListSize()"), "puckman2");
  // The names arrive in upper case and in the order of the clone file, although the function
  // itself returns the parent in lower case.
  EXPECT_EQ(GameListStore.SimilarGames.Items(), (std::vector<std::string>{"PACMANF", "PUCKMAN"}));
  // A game with no line in the clone file is its own parent.
  EXPECT_EQ(Eval("ScriptObject.Find_ParentRomIncludingExclude(\"galaga\")"), "galaga");
  // CloneMap is a global that SetUp leaves alone, so the test undoes its own load before it ends.
  CloneMap.LoadByName("");
}

TEST_F(ScriptMethodsTest, WrongNumbersShowTheirMessageAndTheScriptGoesOn) {
  // The numbers sit just outside the ranges: scroll texts and trajectories end at 19 and zone
  // texts at 99, while sprites and zones refuse 255 and -1. Zone actions share the sprite text for
  // a bad number, and zone texts share that of scroll texts. SpriteCollision(7, 255) complains
  // about sprite 7 alone, so the first operand is reported first and ends the call.
  const struct {
    const char* statement;
    const char* message;
  } rows[] = {
      {"ScriptObject.SpriteDraw 255, 0, 0, 255", "Invalid Sprite Number!"},
      {"ScriptObject.SpriteCreate -1, \"x.bmp\"", "Invalid Sprite Number!"},
      {"ScriptObject.SpriteDraw 3, 10, 10, 255", "Sprite #3 not initialized!"},
      {"ScriptObject.SpriteMask 4, \"m.bmp\"", "Sprite #4 not initialized!"},
      {"r = ScriptObject.SpriteCollision(7, 255)", "Sprite #7 not initialized!"},
      {"ScriptObject.ZoneActionDefine 255, 0, 0, 1, 1", "Invalid Sprite Number!"},
      {"r = ScriptObject.ZoneActionTestPoint(9, 1, 1)", "ZoneAction #9 not initialized!"},
      {"ScriptObject.ZoneActionDraw 300", "Invalid Sprite Number!"},
      {"ScriptObject.ScrollTextCreate 20, \"f.bmp\", 8, 8, 10, 100, 8", "Invalid nScrollNumber Number!"},
      {"ScriptObject.ZoneTextCreate 100, \"f.bmp\", 8, 8, 10, 100, 8", "Invalid nScrollNumber Number!"},
      {"ScriptObject.ZoneTextSetText -1, \"t\"", "Invalid nScrollNumber Number!"},
      {"ScriptObject.ScrollTextScroll 20, 1", "Invalid nScrollNumber Number!"},
      {"r = ScriptObject.TrajectoryNext(20)", "Invalid TrajectoryNumber Number!"},
      {"r = ScriptObject.TrajectoryLoad(-1, \"t.traj\")", "Invalid TrajectoryNumber Number!"},
      {"r = ScriptObject.TrajectoryGetX(20)", "Invalid TrajectoryNumber Number!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.statement);
    // With the log removed for each row, a count of 1 means that this statement gave one message
    // and no more.
    fs::remove(kDir / "messages.log");
    // The final StoreIntVar is in the same script, so reading 7 afterwards proves that execution
    // went past the bad call. The variable r serves the rows that assign a result.
    Run(std::string("Dim r\r\n") + row.statement + "\r\nScriptObject.StoreIntVar 0, 7");
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The log puts other text before ": ", so only the end of the line is compared.
    EXPECT_TRUE(messages[0].ends_with(std::string(": ") + row.message)) << messages[0];
    EXPECT_EQ(Eval("ScriptObject.GetIntVar(0)"), "7");
    // Without this reset the next row would find the 7 of this one and pass even if its script had
    // stopped early.
    Run("ScriptObject.StoreIntVar 0, 0");
  }
  // The neutral results.
  EXPECT_EQ(Eval("ScriptObject.TrajectoryNext(20)"), "-1");
  // The result depends on the method: the coordinate getters and TrajectoryLoad give 0,
  // TrajectoryNext gives -1 and the zone test gives False. A script that tests for failure has to
  // know which one applies.
  EXPECT_EQ(Eval("ScriptObject.TrajectoryGetY(-1)"), "0");
  EXPECT_EQ(Eval("ScriptObject.TrajectoryLoad(20, \"x\")"), "0");
  EXPECT_EQ(Eval("ScriptObject.ZoneActionTestPoint(-1, 0, 0)"), "False");
  // A sprite whose picture is missing still counts as initialised: SpriteInZone below complains
  // about zone 7 only.
  Run("ScriptObject.SpriteCreate 0, \"missing.bmp\"");
  fs::remove(kDir / "messages.log");
  EXPECT_EQ(Eval("ScriptObject.SpriteInZone(0, 7)"), "False");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].ends_with("ZoneAction #7 not initialized!"));
}

// Adds a display without a visible window to the fixture, so that a script's drawing can be read
// back pixel by pixel from the back surface.
class ScriptDrawTest : public ScriptMethodsTest {
 protected:
  void SetUp() override {
    // Comes first because it creates object_ and config_, which the lines below use.
    ScriptMethodsTest::SetUp();
    display_ = std::make_unique<DisplayEngineType>();
    display_->UseFlipChain = false;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test draws on a
    // display that did not start.
    ASSERT_TRUE(display_->InitDirectDraw(640, 480, 16, 0x0C));
    object_->SetDisplayEngine(display_.get());
    // The layout is as large as the display, so the coordinates in the scripts are compared with
    // surface pixels without scaling.
    config_->LayoutWidth = 640;
    config_->LayoutHeight = 480;
    WritePicture(kDir / "red.bmp", 20, 10, 255, 0, 0);
    WritePicture(kDir / "wide.bmp", 200, 100, 0, 255, 0);
    // None of the drawing tests paints this value, so a pixel that still holds it was not touched.
    display_->BackSurface->Fill(0x1234);
  }
  uint16_t Pixel(int x, int y) { return display_->BackSurface->PixelAt(x, y); }
  std::string Path(const char* name) { return (kDir / name).string(); }

  std::unique_ptr<DisplayEngineType> display_;
};

TEST_F(ScriptDrawTest, SpritesZonesAndPicturesLandOnTheBackSurface) {
  Run("ScriptObject.SpriteCreate 0, \"" + Path("red.bmp") + "\"\r\n"
      "ScriptObject.SpriteDraw 0, 100, 50, 255\r\n"
      "ScriptObject.SpriteDrawResize 0, 200, 100, 40, 20, 255\r\n"
      "ScriptObject.ZoneActionDefine 1, 10, 10, 20, 20\r\n"
      "ScriptObject.ZoneActionDraw 1\r\n"
      "ScriptObject.ImageDrawResize \"" + Path("wide.bmp") + "\", 300, 300, 100, 100, 255, True\r\n"
      "ScriptObject.ImageDrawResize \"" + Path("missing.bmp") + "\", 0, 0, 100, 100, 255, False\r\n");
  // 16-bit pixels with 5 bits of red, 6 of green and 5 of blue: full red is 31 << 11 = 0xF800 and
  // full green 63 << 5 = 0x07E0.
  const uint16_t red = 0xF800, green = 0x07E0, back = 0x1234;
  // Right and bottom edges are exclusive: the 20 x 10 sprite at 100, 50 covers x 100 to 119 and y
  // 50 to 59. The 200 x 100 picture fitted into 100 x 100 becomes 100 x 50 and is centred, (100 -
  // 50) / 2 = 25 lines down, hence y 325 to 374. The zone has a black border one pixel wide around
  // white.
  const struct {
    int x, y;
    uint16_t colour;
  } pixels[] = {
      {100, 50, red},   {119, 59, red},   {120, 59, back},  {99, 50, back},   // SpriteDraw
      {200, 100, red},  {239, 119, red},  {240, 119, back},                   // resized 40 x 20
      {10, 10, 0},      {19, 19, 0},      {15, 15, 0xFFFF}, {20, 20, back},   // zone rectangle
      {300, 325, green}, {399, 374, green}, {350, 324, back}, {350, 375, back},  // kept ratio
      {0, 0, back},
  };
  for (const auto& p : pixels) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  // The missing picture was skipped without a message, unlike a wrong sprite number.
  EXPECT_TRUE(Messages().empty());

  EXPECT_EQ(Eval("ScriptObject.ZoneActionTestPoint(1, 10, 10)"), "True");
  // The hit test leaves out the right and bottom edges, just as the drawn rectangle does.
  EXPECT_EQ(Eval("ScriptObject.ZoneActionTestPoint(1, 20, 20)"), "False");
  Run("ScriptObject.SpritePlaceResize 0, 100, 50, 20, 10\r\n"
      "ScriptObject.ZoneActionDefine 2, 110, 55, 130, 70\r\n"
      "ScriptObject.ZoneActionDefine 3, 400, 400, 410, 410\r\n");
  // The sprite now spans 100 to 120 by 50 to 60, so it overlaps zone 2 in a 10 x 5 area; zone 3 is
  // far away. The test uses the placed rectangle, and nothing has to be drawn for it.
  EXPECT_EQ(Eval("ScriptObject.SpriteInZone(0, 2)"), "True");
  EXPECT_EQ(Eval("ScriptObject.SpriteInZone(0, 3)"), "False");

  Run("ScriptObject.ClearScreen");
  // This point lies inside the sprite and was red before. Reading 0 proves the clear, so the red
  // read next can come only from SpriteDisplay, which draws at the place given by
  // SpritePlaceResize.
  EXPECT_EQ(Pixel(110, 55), 0);
  Run("ScriptObject.SpriteDisplay 0, 255");
  EXPECT_EQ(Pixel(110, 55), red);
}

TEST_F(ScriptDrawTest, TextIsDrawnOnlyWhileTheDisplayIsUp) {
  Run("ScriptObject.SetTextColor 255, 255, 255\r\n"
      "ScriptObject.DrawText 10, 400, \"HELLO\", 10, 24\r\n"
      "ScriptObject.DrawTextInRect 300, 400, 100, 40, \"WORLD\", 10, 24\r\n"
      "ScriptObject.LogToScreen 10, 10, \"LOG\"\r\n");
  // Counts the pixels that differ from the fill value, with right and bottom exclusive. Only the
  // presence of text is checked, so the test does not depend on the shapes of a font.
  auto changed = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += Pixel(x, y) != 0x1234;
    return n;
  };
  EXPECT_GT(changed(10, 400, 80, 424), 0);
  EXPECT_GT(changed(300, 400, 400, 440), 0);
  EXPECT_EQ(changed(400, 400, 640, 480), 0);  // clipped to its rectangle
  EXPECT_GT(changed(10, 10, 40, 18), 0);

  // The same calls with the display down (its surfaces not ready, as while a game runs):
  // the back surface keeps every pixel, and a display that was never started is no fault.
  display_->BackSurface->Fill(0x1234);
  // Only the flag changes; the surface stays in memory and can still be compared afterwards.
  display_->SurfacesReady = false;
  Run("ScriptObject.DrawText 10, 400, \"HELLO\", 10, 24\r\n"
      "ScriptObject.DrawTextInRect 300, 400, 100, 40, \"WORLD\", 10, 24\r\n"
      "ScriptObject.LogToScreen 10, 10, \"LOG\"\r\n");
  display_->SurfacesReady = true;
  EXPECT_EQ(changed(0, 0, 640, 480), 0);
  DisplayEngineType notUp;
  object_->SetDisplayEngine(&notUp);
  Run("ScriptObject.DrawText 10, 10, \"x\", 8, 8\r\nScriptObject.DrawTextInRect 0, 0, 9, 9, \"x\", 8, 8");
  // The log was last removed in SetUp, so this covers the whole test: the skipped calls logged no
  // message either.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ScriptMethodsTest, TrajectoriesStepThroughTheLoadedPoints) {
  std::string file = "// recorded\r\n";
  // Point i is (10 x i, i), so a value read back tells which line it came from. The comment line
  // above is not counted, as the load below returns 9.
  for (int i = 0; i < 9; ++i) file += std::to_string(i * 10) + "," + std::to_string(i) + ",0,0,-1;\r\n";
  WriteFile(kDir / "walk.traj", file);
  // Three lines that test the parser: one with spaces around its numbers, one with a single number
  // and one that is empty.
  WriteFile(kDir / "odd.traj", "  -5, 7,1,1,0\r\n42\r\n\r\n");
  const std::string walk = (kDir / "walk.traj").string(), odd = (kDir / "odd.traj").string();
  // Each of the three odd lines becomes a point. A line without a comma gives its number to both X
  // and Y, and an empty line gives 0. Loading overwrites only as many points as the file has, so
  // index 3 still holds 30 from the first file. The current index also survives a load: it stays 1
  // until TrajectoryReset or TrajectoryNext changes it.
  EvalTable({
      {"", ("ScriptObject.TrajectoryLoad(0, \"" + (kDir / "nothing.traj").string() + "\")").c_str(), "0"},
      {"", ("ScriptObject.TrajectoryLoad(0, \"" + walk + "\")").c_str(), "9"},
      {"ScriptObject.TrajectoryReset 0", "ScriptObject.TrajectoryGetX(0) & \",\" & ScriptObject.TrajectoryGetY(0)", "0,0"},
      {"", "ScriptObject.TrajectoryNext(0) & \":\" & ScriptObject.TrajectoryGetX(0)", "1:10"},
      {"", "ScriptObject.TrajectoryGetIndex(0)", "1"},
      {"", "ScriptObject.TrajectoryGetXAt(0, 8) & \",\" & ScriptObject.TrajectoryGetYAt(0, 8)", "80,8"},
      {"", "ScriptObject.TrajectoryGetXAt(0, 9) & ScriptObject.TrajectoryGetXAt(0, -1) & ScriptObject.TrajectoryGetXAt(25, 0)", "000"},
      {"", ("ScriptObject.TrajectoryLoad(0, \"" + odd + "\")").c_str(), "3"},
      {"", "ScriptObject.TrajectoryGetXAt(0, 0) & \",\" & ScriptObject.TrajectoryGetYAt(0, 0)", "-5,7"},
      {"", "ScriptObject.TrajectoryGetXAt(0, 1) & \",\" & ScriptObject.TrajectoryGetYAt(0, 1)", "42,42"},
      {"", "ScriptObject.TrajectoryGetXAt(0, 2) & \",\" & ScriptObject.TrajectoryGetXAt(0, 3)", "0,30"},
      {"", "ScriptObject.TrajectoryGetIndex(0)", "1"},
  });
  // The index wraps by a fixed limit and not by the number of loaded points, which is 3 here:
  // 32765 goes to 32766 and then to 0. A script has to compare with the count from TrajectoryLoad
  // to stop at the end.
  object_->TrajectoryCursors[0] = 32765;
  EXPECT_EQ(Eval("ScriptObject.TrajectoryNext(0)"), "32766");
  EXPECT_EQ(Eval("ScriptObject.TrajectoryNext(0)"), "0");
}

TEST_F(ScriptMethodsTest, FileExtractTakesTheBlockBetweenMarkers) {
  WriteFile(kDir / "info.txt", "intro\r\n[GAME]\r\npac\r\nman\r\n[END]\r\nrest\r\n");
  // An end marker stands before the start marker here, to show that the end is searched for only
  // after the start was found.
  WriteFile(kDir / "early.txt", "[end]\r\n[game] one\r\ntwo\r\n[end]\r\nthree\r\n");
  const std::string info = (kDir / "info.txt").string(), early = (kDir / "early.txt").string();
  // Markers are found without regard to case, and the block comes back in upper case with its line
  // breaks removed. It includes the start line and stops before the end line. An empty start takes
  // the text from the top, and an end that is not found takes the rest of the file, but an empty
  // end gives nothing. When one line matches both markers the block is empty.
  const struct {
    std::string file, start, end, expected;
  } rows[] = {
      {info, "[game]", "[end]", "[GAME]PACMAN"},
      {early, "[GAME]", "[END]", "[GAME] ONETWO"},
      {info, "[game]", "nothing", "[GAME]PACMAN[END]REST"},
      {info, "", "[end]", "INTRO[GAME]PACMAN"},
      {info, "[game]", "", ""},
      {info, "pac", "pac", ""},
      {(kDir / "missing.txt").string(), "", "x", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file + " " + row.start + " " + row.end);
    EXPECT_EQ(Eval("ScriptObject.FileExtract(\"" + row.file + "\", \"" + row.start + "\", \"" + row.end + "\")"),
              row.expected);
  }
}

TEST_F(ScriptMethodsTest, ProcessesStartWithoutAShell) {
  const fs::path fake = kDir / "fake_emu.sh";
  // printf repeats its format for each argument, so the file shows where every argument ends, even
  // one with a space in it.
  WriteFile(fake, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + (kDir / "args.txt").string() + "\"\n");
  ::chmod(fake.c_str(), 0755);
  fs::remove(kDir / "args.txt");
  // The doubled quotes are VBScript's way to put a quote into a string, so the command line holds
  // "two words" in quotes, followed directly by a semicolon.
  EXPECT_EQ(Eval("ScriptObject.RunProcess(\"" + fake.string() + " one \"\"two words\"\"; touch " +
                 (kDir / "pwned").string() + "\", True, True)"),
            "True");
  // The command is split at spaces outside quotes. The semicolon touches the quoted part and stays
  // in that argument, and touch and its path are plain arguments. Reading the file at once works
  // only because this call does not return before the program has ended.
  EXPECT_EQ(ReadAll(kDir / "args.txt"), "one|two words;|touch|" + (kDir / "pwned").string() + "|");
  // A shell would have treated the semicolon as the end of a command and created this file.
  EXPECT_FALSE(fs::exists(kDir / "pwned"));
  // A program that cannot be found is reported as False and raises no script error, as is an empty
  // command line.
  EXPECT_EQ(Eval("ScriptObject.RunProcess(\"no_such_program_ombrix_test\", False, True)"), "False");
  EXPECT_EQ(Eval("ScriptObject.RunProcess(\"\", False, False)"), "False");
}

TEST_F(ScriptMethodsTest, SystemServicesAndLedWizCalls) {
  fs::remove(kDir / "led.log");
  Run("ScriptObject.LEDWIZ_ClearStates\r\nScriptObject.LEDWIZ_ClearProfiles\r\n"
      "ScriptObject.LEDWIZ_SetState 1, 5, True\r\nScriptObject.LEDWIZ_SetState 1, 5, False\r\n"
      "ScriptObject.LEDWIZ_SetIntensity 16, 3, 48\r\nScriptObject.LEDWIZ_Send\r\n"
      "Dim ok\r\nok = ScriptObject.LEDWIZ_Init(2)\r\n");
  // Device numbers from the script are shifted by 239: 1 becomes 240, 16 becomes 255 and Init(2)
  // gives 241. The last argument of LEDWIZ_SetState chooses between SB and SBOFF.
  const std::vector<std::string> expected = {"SBCLEAR", "PBCLEAR", "SB 240 5", "SBOFF 240 5",
                                             "PB 255 3 48", "APPLY", "Init 241"};
  // Collects the known calls in the order of the log. Lines that match none are ignored, and a
  // call repeated directly after itself is kept once, so the comparison checks order and presence,
  // not the exact number of lines.
  std::vector<std::string> calls;
  for (const std::string& line : LinesOf(kDir / "led.log"))
    for (const std::string& call : expected)
      if (line.find(call) != std::string::npos && (calls.empty() || calls.back() != call)) calls.push_back(call);
  EXPECT_EQ(calls, expected);

  Run("ScriptObject.LogToConsole \"\"\r\nScriptObject.LogToConsole \"hello script\"\r\n"
      "ScriptObject.ShowMessage \"Hi there\"");
  // The "\r\n" in front has to come from an earlier line, so the match also shows that the text
  // starts on a line of its own.
  EXPECT_NE(ReadAll(kDir / "debug.log").find("\r\nhello script\r\n"), std::string::npos);
  // LogToConsole wrote to the debug log alone; the single message is the one from ShowMessage.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].ends_with("Hi there"));

  DisplayEngineType display;
  object_->SetDisplayEngine(&display);
  for (int i = 0; i < 20; ++i) {
    // An error text from Eval is not a number, so stoi throws and the test fails instead of
    // comparing a wrong value.
    const int value = std::stoi(Eval("ScriptObject.GetRandomNumber(1, 7)"));
    EXPECT_GE(value, 1);
    // The upper bound is exclusive: 1, 7 gives 1 to 6. Equal bounds return that value, as the next
    // check shows.
    EXPECT_LE(value, 6);
  }
  EXPECT_EQ(Eval("ScriptObject.GetRandomNumber(5, 5)"), "5");
  // VarType 3 is a Long, so scripts get the count as a signed 32-bit integer.
  EXPECT_EQ(Eval("VarType(ScriptObject.GetMilliSecondCount())"), "3");
  Run("ScriptObject.SetOverrideKeyPressed");

  // Sounds and music: a wave file is played as a cue and as the music, which plays until
  // Stop_MP3; files that do not exist play nothing.
  const std::string wav = (kDir / "two_seconds.wav").string();
  WriteSilentWav(wav, 2000);
  ombrix::media::AudioDevice& audio = ombrix::media::GetAudioDevice();
  // A global shared with the other tests, set back to 0 at the end.
  SoundsEnabled = 1;
  ASSERT_TRUE(DisplayEngine.CreateMainWindow(0));  // the music plays in the main window's name
  Run("ScriptObject.PlaySound \"" + wav + "\"\r\nScriptObject.PlaySound \"none.wav\"");
  // "none.wav" was requested last, so a missing file leaves the previous cue in place.
  EXPECT_EQ(audio.LastCue(), wav);
  Run("ScriptObject.Play_MP3 \"none.mp3\"");
  // Is_MP3Playing answers 1 while music plays and -1 otherwise. Both count as true in a VBScript
  // condition, so a script has to compare the number.
  EXPECT_EQ(Eval("ScriptObject.Is_MP3Playing()"), "-1");
  Run("ScriptObject.Play_MP3 \"" + wav + "\"");
  EXPECT_EQ(Eval("ScriptObject.Is_MP3Playing()"), "1");
  Run("ScriptObject.Stop_MP3");
  EXPECT_EQ(Eval("ScriptObject.Is_MP3Playing()"), "-1");
  SoundsEnabled = 0;
}

TEST_F(ScriptDrawTest, BitmapFontTextsDrawTheirGlyphs) {
  // With every cell solid white, any letter draws as a full 8 x 8 block. The checks below
  // therefore test positions and do not depend on which cell a letter uses.
  WritePicture(kDir / "font.bmp", 80, 32, 255, 255, 255);  // 10 white 8 x 8 cells a row
  const std::string font = Path("font.bmp");
  Run("ScriptObject.ZoneTextCreate 99, \"" + font + "\", 8, 8, 10, 40, 8\r\n"
      "ScriptObject.ZoneTextSetText 99, \"AB\"\r\n"
      "ScriptObject.ZoneTextDraw 99, 100, 200, 255\r\n"
      "ScriptObject.ScrollTextCreate 19, \"" + font + "\", 8, 8, 10, 40, 8\r\n"
      "ScriptObject.ScrollTextSetBackGroundColor 19, 31\r\n"
      "ScriptObject.ScrollTextScroll 19, 8\r\n"
      "ScriptObject.ScrollTextPlace 19, 0, 300\r\n"
      "ScriptObject.ScrollTextDisplay 19, 255\r\n");
  // 99 and 19 are the highest valid numbers, one below those refused in the test of wrong numbers,
  // and they are accepted without a message.
  EXPECT_TRUE(Messages().empty());
  // "AB" in white on the default background 255; then the rest of the 40-pixel surface.
  EXPECT_EQ(Pixel(100, 200), 0xFFFF);
  // Two letters of 8 pixels cover x 100 to 115, so 115, 207 is the last pixel of the "B". From 116
  // the background shows up to 139, and 140 lies outside the 40-pixel surface.
  EXPECT_EQ(Pixel(115, 207), 0xFFFF);
  EXPECT_EQ(Pixel(116, 200), 255);
  EXPECT_EQ(Pixel(140, 200), 0x1234);
  // The built-in text enters from the right edge: its first letter after one 8-pixel step.
  EXPECT_EQ(Pixel(31, 300), 31);
  // The surface is 40 pixels wide and the text has moved 8 to the left, so the first letter covers
  // x 32 to 39. The pixel before it still has the background colour 31 set by the script.
  EXPECT_EQ(Pixel(32, 300), 0xFFFF);
  EXPECT_EQ(Pixel(39, 307), 0xFFFF);
  // The script never gave this scroll text a text of its own, so this is the default it holds
  // after ScrollTextCreate.
  EXPECT_EQ(object_->ScrollTexts[19].Text, "POWERED BY OMBRIX FE THE ULTIMATE FRONT END.....");
}
