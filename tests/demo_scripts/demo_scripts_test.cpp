// The demo's Arcade main script and its two plug-ins, run by the real front end, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/picture.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::FindInOrder;
using e2e::ReadFile;
using e2e::WriteFile;

// An installation with the demo's Arcade layout, games and plug-ins, and a screen of its own
// ("Scripts.LIST.CFG") whose plug-in list names `plugins` in slot order.
std::string MakeScriptInstallation(const std::string& name,
                                   const std::vector<std::string>& plugins) {
  const std::string home = e2e::MakeInstallation(name);
  const fs::path demo = fs::path(OMBRIX_SOURCE_DIR) / "demo";
  const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  for (const char* part : {"Layouts/Arcade", "roms", "metadata", "plugins"})
    fs::copy(demo / part, fs::path(home) / part, copy);
  for (const auto& entry : fs::directory_iterator(fs::path(home) / "plugins"))
    if (entry.path().extension() != ".ombplug") fs::remove(entry.path());
  fs::copy_file(demo / "Ombrixfe.key", fs::path(home) / "Ombrixfe.key",
                fs::copy_options::overwrite_existing);
  WriteFile(home, "config.ombrix", "CONFIGNAME=Scripts.LIST.CFG\r\n");
  WriteFile(home, "Scripts.LIST.CFG",
            "ROMDIR=roms\r\nROMEXTENSION=zip\r\nSNAPDIR=Layouts\\Arcade\\snap\r\n"
            "SNAPEXTENSION=png\r\nMARQUEEDIR=Layouts\\Arcade\\marquees\r\n"
            "TEMPLATEDIR=Layouts\\Arcade\r\nMETADATADIR=metadata\r\nRESOLUTIONX=640\r\n"
            "RESOLUTIONY=480\r\nMUSICENABLED=NO\r\nSOUNDENABLED=NO\r\nSCREENSAVER=NO\r\n"
            "CREDITS=YES\r\n");
  std::string list;
  for (const auto& p : plugins) list += p + "\r\n";
  WriteFile(home + "/plugins", "Scripts.LIST.CFG.plugin.load", list);
  return home;
}

struct ScriptRun {
  e2e::RunResult result;
  std::string debug, messages, frames;
};

ScriptRun RunWithInput(const std::string& home, const std::string& input) {
  WriteFile(home, "input.txt", input);
  fs::create_directories(home + "/frames");
  ScriptRun run;
  run.frames = home + "/frames";
  run.result = e2e::RunOmbrix(home, "",
                              {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                               {"OMBRIX_FRAME_DUMP", run.frames},
                               {"OMBRIX_DEBUG_LOG", home + "/debug.log"},
                               {"OMBRIX_MESSAGE_LOG", home + "/messages.log"}});
  run.debug = ReadFile(home + "/debug.log");
  run.messages = ReadFile(home + "/messages.log");
  return run;
}

std::optional<ombrix::video::RgbImage> LoadFrame(const std::string& path) {
  const std::string bytes = ReadFile(path);
  return ombrix::video::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

struct Rgb {
  int r, g, b;
};
Rgb PixelAt(const ombrix::video::RgbImage& image, int x, int y) {
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
  return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

// Pixels in the rectangle [left, right) x [top, bottom) that `match` accepts.
template <typename Match>
int CountPixels(const ombrix::video::RgbImage& image, int left, int top, int right, int bottom,
                Match match) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += match(PixelAt(image, x, y)) ? 1 : 0;
  return n;
}

bool IsRed(Rgb p) { return p.r > 200 && p.g < 80 && p.b < 80; }
bool IsGreen(Rgb p) { return p.g > 200 && p.r < 80 && p.b < 80; }
bool IsWhite(Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; }

const char* kTwoKeysThenEscape =
    "500 snap first\n600 key 40\n1200 snap second\n1300 key 27\n8000 quit\n";

TEST(DemoScripts, ClockAndKeyLoggerDrawAndEventsRunInOrder) {
  const std::string home =
      MakeScriptInstallation("demo_plugins", {"Clock.ombplug", "KeyLogger.ombplug"});
  const ScriptRun run = RunWithInput(home, kTwoKeysThenEscape);
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.exitCode, 0u);
  EXPECT_EQ(run.messages, "");

  // Start-up, the key Down (logged, then the selection moves), Escape, then the exit.
  EXPECT_EQ(
      FindInOrder(run.debug, {"#PLUGIN:_LoadConfig", "Clock: loaded for Clock.ombplug",
                              "Arcade: 3 games", "#PLUGIN:_Init", "Arcade: first frame",
                              "#PLUGIN:_KeyPressed", "KeyLogger: key 40", "#PLUGIN:_ChangeListItem",
                              "KeyLogger: selection ", "#PLUGIN:_KeyPressed", "KeyLogger: key 27",
                              "#PLUGIN:_Exit", "Clock: ", " frames drawn", "KeyLogger: 2 keys"}),
      -1)
      << run.debug;
  // The main script's first frame comes once, the plug-ins' events once each.
  EXPECT_EQ(run.debug.find("Arcade: first frame"), run.debug.rfind("Arcade: first frame"));

  const auto first = LoadFrame(run.frames + "/first.png");
  const auto second = LoadFrame(run.frames + "/second.png");
  ASSERT_TRUE(first && second);
  for (const auto* frame : {&*first, &*second}) {
    ASSERT_EQ(frame->width, 640);
    ASSERT_EQ(frame->height, 480);
    // The clock's box (white inside a black outline) with its red time in the top right.
    EXPECT_TRUE(IsWhite(PixelAt(*frame, 563, 15)));
    EXPECT_TRUE(IsWhite(PixelAt(*frame, 628, 37)));
    const Rgb outline = PixelAt(*frame, 560, 12);
    EXPECT_LT(outline.r + outline.g + outline.b, 60);
    EXPECT_GT(CountPixels(*frame, 570, 16, 620, 36, IsRed), 40);
  }
  // The key logger's line appears only once a key came.
  EXPECT_EQ(CountPixels(*first, 8, 460, 200, 468, IsWhite), 0);
  EXPECT_GT(CountPixels(*second, 8, 460, 200, 468, IsWhite), 10);
}

// A plug-in between the clock and the key logger, with a faulty key event.
TEST(DemoScripts, FailingPluginTextShowsTheDialogAndEndsTheProgram) {
  struct Case {
    const char* name;
    const char* section;    // the faulty event
    const char* body;       // its body
    const char* errorText;  // in the dialog's error text
    const char* line;       // the failing line, repeated at the dialog's end
  };
  const Case cases[] = {
      {"syntax", "PluginKeyPressed",
       "LogToConsole \"Broken: before\"\r\nIf GetKeyCode() = 40\r\nEnd If",
       "\r\nSrc: VBScript compilation error\r\n", "If GetKeyCode() = 40"},
      {"runtime", "PluginKeyPressed", "LogToConsole \"Broken: before\"\r\nNoSuchProcedure 1, 2",
       "\r\nSrc: VBScript runtime error\r\n", "NoSuchProcedure 1, 2"},
      // At start-up, before the first frame: the program ends before the key comes.
      {"loadconfig", "PluginLoadConfig", "LogToConsole \"Broken: before\"\r\nx = (1 +",
       "\r\nSrc: VBScript compilation error\r\n", "x = (1 +"},
  };
  for (const Case& c : cases) {
    const std::string home =
        MakeScriptInstallation(std::string("demo_broken_") + c.name,
                               {"Clock.ombplug", "Broken.ombplug", "KeyLogger.ombplug"});
    WriteFile(
        home + "/plugins", "Broken.ombplug",
        std::string("OmbrixEvent ") + c.section + "\r\n" + c.body + "\r\nend OmbrixEvent\r\n");
    const bool atKey = std::string(c.section) == "PluginKeyPressed";
    const ScriptRun run =
        RunWithInput(home, "300 snap before\n600 key 40\n3000 snap after\n8000 quit\n");
    ASSERT_TRUE(run.result.ended) << c.name;
    EXPECT_EQ(run.result.exitCode, 0u) << c.name;
    // One dialog: its caption, the error, the text with the failing line marked, the line.
    ASSERT_EQ(run.messages.rfind("Plug'in script Error: Script Error :\r\n", 0), 0u)
        << c.name << run.messages;
    EXPECT_EQ(run.messages.find("Plug'in script Error"), run.messages.rfind("Plug'in script Error"))
        << c.name;
    EXPECT_NE(run.messages.find(c.errorText), std::string::npos) << c.name;
    EXPECT_NE(run.messages.find("Scode:"), std::string::npos) << c.name;
    EXPECT_NE(run.messages.find("The Last Scipt executed with error is :\r\n"), std::string::npos)
        << c.name;
    EXPECT_NE(run.messages.find(std::string(">>> ") + c.line + " <<<"), std::string::npos)
        << c.name << run.messages;
    const std::string tail = std::string("Line where error occured is :\r\n") + c.line + "\n";
    EXPECT_EQ(run.messages.substr(run.messages.size() - std::min(tail.size(), run.messages.size())),
              tail)
        << c.name;
    // The clock before it ran its load; the key logger after it does not run for that key, and the
    // program ends right away.
    EXPECT_EQ(run.debug.find("#PLUGIN:_KeyPressed") != std::string::npos, atKey) << c.name;
    EXPECT_NE(run.debug.find("Clock: loaded for"), std::string::npos) << c.name;
    EXPECT_EQ(run.debug.find("KeyLogger: key"), std::string::npos) << c.name;
    EXPECT_EQ(fs::exists(run.frames + "/before.png"), atKey) << c.name;
    EXPECT_FALSE(fs::exists(run.frames + "/after.png")) << c.name;
    // A syntax error runs nothing of the text; a run-time error stops at the failing line.
    EXPECT_EQ(run.debug.find("Broken: before") != std::string::npos,
              std::string(c.name) == "runtime")
        << c.name;
  }
}

// A method's own error (here an uncreated sprite) is a message box; the text goes on, the
// other plug-ins still get the event and the program keeps running.
TEST(DemoScripts, MethodErrorInOnePluginDoesNotStopTheOthers) {
  const std::string home = MakeScriptInstallation(
      "demo_method_error", {"Clock.ombplug", "Sprites.ombplug", "KeyLogger.ombplug"});
  WriteFile(home + "/plugins", "Sprites.ombplug",
            "OmbrixEvent PluginKeyPressed\r\nSpriteDraw 3, 10, 10, 255\r\n"
            "LogToConsole \"Sprites: after\"\r\nend OmbrixEvent\r\n");
  const ScriptRun run = RunWithInput(home, kTwoKeysThenEscape);
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.exitCode, 0u);
  EXPECT_EQ(run.messages,
            "Ombrix: Sprite #3 not initialized!\nOmbrix: Sprite #3 not initialized!\n");
  EXPECT_EQ(FindInOrder(run.debug, {"#PLUGIN:_KeyPressed", "Sprites: after", "KeyLogger: key 40",
                                    "#PLUGIN:_KeyPressed", "Sprites: after", "KeyLogger: key 27",
                                    "#PLUGIN:_Exit", "KeyLogger: 2 keys"}),
            -1)
      << run.debug;
  EXPECT_TRUE(fs::exists(run.frames + "/second.png"));
}

// A plug-in that builds its line with the runtime library's date, name, percent and colour
// functions draws it every frame and logs it once.
TEST(DemoScripts, PluginTextFromRuntimeFunctionsIsDrawn) {
  const std::string home = MakeScriptInstallation("demo_calendar", {"Calendar.ombplug"});
  WriteFile(home + "/plugins", "Calendar.ombplug",
            "OmbrixDef CommonFunctions\r\n"
            "Function CalendarText()\r\n"
            "  Dim d\r\n"
            "  d = DateSerial(2026, 12, 25)\r\n"
            "  CalendarText = WeekdayName(Weekday(d)) & \" \" & DatePart(\"d\", d) & \" \" & _\r\n"
            "    MonthName(Month(d)) & \" \" & MonthName(1, True) & \" week \" & DatePart(\"ww\", d) & _\r\n"
            "    \" \" & FormatPercent(0.256, 1)\r\n"
            "End Function\r\n"
            "end OmbrixDef\r\n"
            "OmbrixEvent PluginLoadConfig\r\n"
            "LogToConsole \"Calendar: \" & CalendarText()\r\n"
            "end OmbrixEvent\r\n"
            "OmbrixEvent PluginRender\r\n"
            "Dim c\r\n"
            "c = RGB(0, 255, 0)\r\n"
            "SetTextColor c And 255, (c \\ 256) And 255, (c \\ 65536) And 255\r\n"
            "DrawText 20, 240, CalendarText(), 8, 16\r\n"
            "end OmbrixEvent\r\n");
  const ScriptRun run = RunWithInput(home, "500 snap calendar\n600 key 27\n8000 quit\n");
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.exitCode, 0u);
  EXPECT_EQ(run.messages, "");
  EXPECT_NE(run.debug.find("Calendar: Friday 25 December Jan week 52 25.6%"), std::string::npos)
      << run.debug;
  const auto frame = LoadFrame(run.frames + "/calendar.png");
  ASSERT_TRUE(frame);
  // The green line, about 260 pixels wide from x = 20, and nothing green past its end.
  EXPECT_GT(CountPixels(*frame, 20, 240, 180, 256, IsGreen), 60);
  EXPECT_GT(CountPixels(*frame, 180, 240, 330, 256, IsGreen), 60);
  EXPECT_EQ(CountPixels(*frame, 360, 240, 640, 256, IsGreen), 0);
}

}  // namespace
