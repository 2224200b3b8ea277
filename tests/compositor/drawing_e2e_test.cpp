// The real front end, headless, drawing layouts made by the tests: what each zone shows in
// the captured frames, after screen switches and games as at the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <optional>

#include "platform/video/picture.h"
#include "tests/compositor/drawing_e2e_support.h"
#include "tests/e2e/e2e_support.h"

namespace {

using namespace drawing_e2e;
using e2e::ReadFile;
using e2e::WriteFile;

std::string WindowsPath(std::string path) {
  for (char& ch : path)
    if (ch == '/') ch = '\\';
  return path;
}

// A bitmap font of 16 x 16 cells, four to a row: the cells of row 0 red, of row 1 green,
// of the rows below blue.
void WriteRowFont(const std::string& path) {
  WritePicture(path, 64, 128, [](int, int y) { return y < 16 ? kRed : y < 32 ? kGreen : kBlue; });
}

// The layout of the list screen: the text list at the top left, a scroll text of "E"s
// (glyph 4: row 1 of its font) along the bottom, the snapshot and the marquee zones on the
// right. The layout is 640 x 480, shown at 320 x 240: a layout point (x, y) is at
// (x / 2, y / 2) of the frames.
TestLayout MediaAndTickerLayout() {
  TestLayout layout;
  layout.Zone("listtxt", 1, 0, 0, 300, 300);
  layout.Zone("scrolltext1", 1, 0, 400, 640, 16);
  layout.Set("scrolltext1", "imagefilename", std::string("font.png"));
  layout.Set("scrolltext1", "bitmapfontwitdth", 16);
  layout.Set("scrolltext1", "bitmapfontheight", 16);
  layout.Set("scrolltext1", "nbcharbyrow", 4);
  layout.Set("scrolltext1", "font_color", 0);
  layout.Set("scrolltext1", "text", std::string("EEEEEEEEEE"));
  layout.Set("scrolltext1", "defaultext", std::string("EEEEEEEEEE"));
  layout.Zone("snap", 1, 400, 0, 200, 150);
  layout.Set("snap", "imagefilename", std::string("missingSnapShot.png"));
  layout.Zone("marquee", 1, 400, 200, 200, 100);
  layout.Set("marquee", "imagefilename", std::string("MissingMarquee.png"));
  return layout;
}

// After a screen switch and after a game, the list screen is built again: the scroll text
// keeps every glyph of its font and the selected game's pictures show at once.
TEST(DrawingAfterRebuild, TickerAndSelectedGameMediaComeBack) {
  struct Case {
    const char* name;
    const char* keys;    // script lines that rebuild the screen
    std::string screen;  // extra keys of the screen file
  };
  const std::string emulator = WindowsPath(FAKE_EMULATOR_PATH);
  const Case cases[] = {
      // The configuration list (PLAYER2_BT1), its second screen, enter.
      {"switch", "500 key 65\n800 key 40\n1100 key 49\n", "SELECTCONFENABLED=YES\r\n"},
      {"game", "500 key 49\n", "MAMEEXE=" + emulator + "\r\nCOMMANDLINE=[ROMNAME]\r\n"},
  };
  for (const Case& c : cases) {
    // The pictures in folders of the layout folder, as a layout ships them.
    const std::string keys = "SNAPDIR=Layouts\\Default\\snap\r\nSNAPEXTENSION=png\r\n"
                             "MARQUEEDIR=Layouts\\Default\\marquee\r\n" + c.screen;
    const std::string home = MakeScreen(std::string("rebuild_") + c.name, MediaAndTickerLayout(), keys);
    WriteFile(home, "Other.cfg", ReadFile(home + "/Demo.LIST.CFG"));
    WriteRowFont(home + "/Layouts/Default/font.png");
    WriteSolidPicture(home + "/Layouts/Default/snap/alpha.png", 50, 50, kRed);
    WriteSolidPicture(home + "/Layouts/Default/marquee/alpha.png", 50, 50, kBlue);
    const Frames run = RunScript(home, std::string("300 snap before\n") + c.keys + "3000 snap after\n3200 quit\n");
    ASSERT_TRUE(run.ended) << c.name;
    for (const char* frame : {"before", "after"}) {
      // The first five glyphs of the ticker: 80 x 16 layout pixels of row 1's green.
      EXPECT_EQ(run.Count(frame, 0, 201, 40, 6, kGreen), 40 * 6) << c.name << " " << frame;
      EXPECT_EQ(run.Pixel(frame, 250, 37), kRed) << c.name << " " << frame << " snapshot";
      EXPECT_EQ(run.Pixel(frame, 250, 125), kBlue) << c.name << " " << frame << " marquee";
    }
  }
}

}  // namespace

// Zones drawn through the rotation or the gradual-mask blend, on a 640 x 480 layout shown at
// 320 x 240: every one shows its picture, the right half of the layout included.
TEST(DrawingRotatedAndMasked, EveryZoneShowsItsPicture) {
  TestLayout layout;
  layout.Zone("listtxt", 0, 0, 0, 10, 10);
  auto picture = [&layout](const char* zone, const char* file) {
    layout.Set(zone, "imagefilename", std::string(file));
  };
  auto mask = [&layout](const char* zone) {
    layout.Set(zone, "gradualmask", -1);
    layout.Set(zone, "useimagemask", -1);
    layout.Set(zone, "imagemaskfilename", std::string("mask.png"));
    layout.Set(zone, "alpha", 200);
  };
  // A picture zone turned by its angle.
  layout.Zone("custom3", 1, 40, 40, 100, 100);
  picture("custom3", "green.png");
  layout.Set("custom3", "angle", 20);
  // An image zone on a trajectory whose one point is turned by 30 degrees.
  layout.Zone("image1", 1, 0, 0, 100, 100);
  picture("image1", "blue.png");
  layout.Set("image1", "usetrajectory", -1);
  layout.Set("image1", "trajectoryreplication", 0);
  layout.Set("image1", "trajectoryFile", std::string("tilt.traj"));
  // An image zone blended through its gradual mask.
  layout.Zone("image2", 1, 360, 40, 100, 100);
  picture("image2", "red.png");
  mask("image2");
  // The same drawn by the contextual trajectory's set-up (no move: at its own place).
  layout.Zone("image3", 1, 480, 40, 100, 100);
  picture("image3", "white.png");
  mask("image3");
  layout.Set("image3", "usetrajectoryenteritem", -1);
  layout.Set("image3", "trajectoryfileenteritem", std::string("tilt.traj"));
  // The snapshot turned, on the right half.
  layout.Zone("snap", 1, 480, 200, 120, 80);
  layout.Set("snap", "angle", 20);

  const std::string home = MakeScreen("rotated", layout, "SNAPDIR=snap\r\nSNAPEXTENSION=png\r\n");
  const std::string folder = home + "/Layouts/Default/";
  WriteSolidPicture(folder + "green.png", 100, 100, kGreen);
  WriteSolidPicture(folder + "blue.png", 100, 100, kBlue);
  WriteSolidPicture(folder + "red.png", 100, 100, kRed);
  WriteSolidPicture(folder + "white.png", 100, 100, kWhite);
  WriteSolidPicture(folder + "mask.png", 100, 100, 0x8410);
  WriteFile(folder, "tilt.traj", "200,40,100,100,30\r\n");
  WriteSolidPicture(home + "/snap/alpha.png", 60, 40, kYellow);
  const Frames run = RunScript(home, "300 snap shown\n400 quit\n");
  ASSERT_TRUE(run.ended);

  struct Probe {
    const char* zone;
    int x, y;  // the zone's centre in the frame
    std::optional<uint16_t> colour;  // nothing: blended, anything but black
  };
  const Probe probes[] = {
      {"custom3", 45, 45, kGreen},  {"image1", 125, 45, kBlue},   {"image2", 205, 45, std::nullopt},
      {"image3", 265, 45, std::nullopt}, {"snap", 270, 120, kYellow},
  };
  for (const Probe& p : probes) {
    const std::optional<uint16_t> pixel = run.Pixel("shown", p.x, p.y);
    ASSERT_TRUE(pixel) << p.zone;
    if (p.colour)
      EXPECT_EQ(*pixel, *p.colour) << p.zone;
    else
      EXPECT_NE(*pixel, kBlack) << p.zone;
  }
}

// The older syntax's layout video fills the whole layout picture, whatever the resolution
// of the screen (320 x 240 here, the layout 640 x 480).
TEST(DrawingOlderSyntax, LayoutVideoCoversTheWholeLayout) {
  const std::string home = e2e::MakeInstallation("old_video");
  const std::string folder = home + "/Layouts/Default/";
  WriteFile(folder, "Layout.cfg", "LISTTXT_VISIBLE=NO\r\nLIST_VISIBLE=NO\r\n");
  WriteSolidPicture(folder + "Layout.png", 640, 480, kBlack);
  ASSERT_TRUE(MakeVideo(folder + "Layout.avi", "-f lavfi -i color=c=lime:s=64x48:r=25:d=2 -c:v mjpeg -q:v 2"));
  const Frames run = RunScript(home, "1000 snap shown\n1100 quit\n");
  ASSERT_TRUE(run.ended);
  // The four quarters of the frame show the video's green.
  for (const auto& [x, y] : {std::pair{80, 60}, {240, 60}, {80, 180}, {240, 180}}) {
    const std::optional<uint16_t> pixel = run.Pixel("shown", x, y);
    ASSERT_TRUE(pixel);
    EXPECT_GT((*pixel >> 5) & 0x3F, 50) << x << "," << y;  // green
    EXPECT_LT(*pixel >> 11, 8) << x << "," << y;          // little red
  }
}

// The loading screen and the greetings fill the layout (640 x 480) whatever the screen's
// resolution (320 x 240): the whole frame shows their picture.
TEST(DrawingFullScreens, LoadingAndGreetingsCoverTheLayout) {
  TestLayout layout;
  layout.Zone("listtxt", 0, 0, 0, 10, 10);
  const std::string emulator = WindowsPath(FAKE_EMULATOR_PATH);
  const std::string home =
      MakeScreen("full_screens", layout,
                 "MAMEEXE=" + emulator + "\r\nCOMMANDLINE=[ROMNAME]\r\nLOADINGSCREEN=loading.png\r\n"
                 "LOADINGSCREENDELAY=200\r\n");
  WriteSolidPicture(home + "/loading.png", 64, 48, kBlue);
  WriteSolidPicture(home + "/systemLayout/Greetings.jpg", 64, 48, kGreen);
  // The loading screen is the frame shown while the game runs (one second of real time);
  // the greetings are the last frame after Escape.
  const Frames game = RunScript(home, "300 key 49\n700 snap loading\n1500 quit\n", "3",
                                {{"FAKE_EMU_SLEEP_MS", "1000"}});
  const Frames exit = RunScript(home, "300 key 27\n", "3");
  ASSERT_TRUE(game.ended && exit.ended);
  for (const auto& [x, y] : {std::pair{80, 60}, {240, 60}, {80, 180}, {240, 180}}) {
    EXPECT_EQ(game.Pixel("loading", x, y), kBlue) << x << "," << y;
    EXPECT_EQ(exit.Pixel("last", x, y), kGreen) << x << "," << y;
  }
}

// The older syntax's text list in its three draw modes (ORIENTATION 1 rows, 2 columns from
// the right, 3 columns from the left): the titles show inside the list in each.
TEST(DrawingOlderSyntax, TextListShowsItsTitlesInEveryDrawMode) {
  for (int mode = 1; mode <= 3; ++mode) {
    const std::string home = e2e::MakeInstallation("old_list_" + std::to_string(mode));
    const std::string folder = home + "/Layouts/Default/";
    WriteFile(folder, "Layout.cfg",
              "LISTTXT_VISIBLE=YES\r\nLIST_VISIBLE=NO\r\nSNAP_VISIBLE=NO\r\nINFO_VISIBLE=NO\r\nLISTTXT_LEFT=100\r\nLISTTXT_TOP=100\r\n"
              "LISTTXT_WIDTH=300\r\nLISTTXT_HEIGHT=300\r\nLISTTXT_NBITEMS=3\r\nORIENTATION=" +
                  std::to_string(mode) + "\r\n");
    for (const char* picture : {"Layout.png", "ListBkGround.png", "ListSelection.png"})
      WriteSolidPicture(folder + picture, 64, 48, kBlack);
    std::filesystem::create_directories(home + "/roms");
    for (const char* game : {"alpha", "bravo", "charlie"}) WriteFile(home + "/roms", std::string(game) + ".zip", "");
    WriteFile(home, "Demo.LIST.CFG", ReadFile(home + "/Demo.LIST.CFG") + "ROMEXTENSION=zip\r\n");
    const Frames run = RunScript(home, "300 snap shown\n400 quit\n");
    ASSERT_TRUE(run.ended) << mode;
    // The list (100, 100, 300 x 300) is at (50, 50, 150 x 150) of the frame; the rest is black.
    const int inside = 150 * 150 - run.Count("shown", 50, 50, 150, 150, kBlack);
    const int outside = 320 * 240 - run.Count("shown", 0, 0, 320, 240, kBlack) - inside;
    EXPECT_GT(inside, 300) << "mode " << mode;
    EXPECT_EQ(outside, 0) << "mode " << mode;
  }
}

// The credits line on its black band at the foot of the layout, and the filter dialog's
// texts in a fresh device context's colours: the typed text black on white, the result line
// red on white. The layout's background is white, the dialog's picture blue.
TEST(DrawingBuiltInTexts, CreditsLineAndFilterDialogInTheirColours) {
  TestLayout layout;
  layout.Zone("layout", 0, 0, 0, 640, 480);
  layout.Set("layout", "imagefilename", std::string("white.png"));
  layout.Zone("listtxt", 1, 0, 0, 10, 10);
  const std::string home = MakeScreen("built_in_texts", layout, "CREDITS=YES\r\n");
  WriteSolidPicture(home + "/Layouts/Default/white.png", 64, 48, kWhite);
  WriteSolidPicture(home + "/systemlayout/filterdialog.png", 64, 48, kBlue);
  WriteSolidPicture(home + "/systemlayout/filterselection.png", 27, 27, kBlack);
  // FILTER_KEY opens the dialog; PLAYER1_BT1 types the cell under the cursor ("0") twice.
  const Frames run = RunScript(home, "300 snap credits\n500 key 112\n700 key 17\n900 key 17\n1100 snap filter\n1200 quit\n");
  ASSERT_TRUE(run.ended);
  // "Insert Coin", centred on the last 20 rows (frame rows 230 to 239): white on black.
  EXPECT_GT(run.Count("credits", 130, 230, 60, 10, kBlack), 50);
  EXPECT_GT(run.Count("credits", 130, 230, 60, 10, kWhite), 10);
  // The dialog at (316, 280) of the layout: "00" at (401, 404), the result at (401, 429).
  EXPECT_GT(run.Count("filter", 200, 202, 20, 6, IsDark), 5);
  EXPECT_GT(run.Count("filter", 200, 202, 20, 6, kWhite), 5);
  EXPECT_GT(run.Count("filter", 200, 215, 60, 6, kWhite), 20);
  EXPECT_GT(run.Count("filter", 200, 215, 60, 6, kRed), 5);
}

// Text files saved as UTF-8: the byte order mark is skipped (the start file, the screen file
// and the title list all read as without it) and UTF-8 titles show as the same titles
// written in Windows-1252.
TEST(DrawingText, Utf8FilesReadAndShowAsWindows1252Ones) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    std::string mark;     // at the start of each file
    std::string eAcute;   // "é" in the file's encoding
  };
  const Case cases[] = {{"utf8", bom, "\xC3\xA9"}, {"ansi", "", "\xE9"}};
  std::string listArea[2];
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    TestLayout layout;
    layout.Zone("listtxt", 0, 0, 0, 640, 200);
    layout.Set("listtxt", "nbitems", 2);
    layout.Set("listtxt", "font_sizey", 60);
    layout.Set("listtxt", "fontname", std::string("Arial"));
    layout.Set("listtxt", "font_color", 0xFFFFFF);
    layout.Set("listtxt", "listfreemode", 0);
    layout.Set("listtxt", "fixselection", 0);
    layout.Set("listtxt", "selectionfilename", std::string("none.png"));
    const std::string home = MakeScreen(std::string("text_") + c.name, layout, "", {"alpha", "bravo"});
    WriteSolidPicture(home + "/Layouts/Default/none.png", 8, 8, kBlack);
    WriteFile(home, "config.ombrix", c.mark + ReadFile(home + "/config.ombrix"));
    WriteFile(home, "Demo.LIST.CFG", c.mark + ReadFile(home + "/Demo.LIST.CFG"));
    WriteFile(home + "/MetaData", "FullList.txt",
              c.mark + "alpha \"Pok" + c.eAcute + "mon\"\r\nbravo \"Caf" + c.eAcute + "\"\r\n"
                       "charlie \"C\"\r\ndelta \"D\"\r\n");
    const std::string messages = home + "/messages.log";
    const Frames run = RunScript(home, "300 snap list\n400 quit\n", "5", {{"OMBRIX_MESSAGE_LOG", messages}});
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_EQ(ReadFile(messages), "") << c.name;
    listArea[i] = ReadFile(run.frames + "/list.png");
    // The two titles are drawn (white ink in the list's rows).
    EXPECT_GT(320 * 100 - run.Count("list", 0, 0, 320, 100, kBlack), 500) << c.name;
  }
  EXPECT_FALSE(listArea[0].empty());
  EXPECT_TRUE(listArea[0] == listArea[1]);
}

// Full screen on the real display backend (SDL, here its stand-in display of 1024 x 768
// that saves each frame it shows): a 16:9 screen keeps its shape between black bars.
TEST(DrawingFullScreen, KeepsTheAspectRatioBetweenBlackBars) {
  TestLayout layout(640, 360);
  layout.Zone("layout", 0, 0, 0, 640, 360);
  layout.Set("layout", "imagefilename", std::string("white.png"));
  layout.Zone("listtxt", 1, 0, 0, 10, 10);
  const std::string home = MakeScreen("full_screen", layout, "RESOLUTIONX=640\r\nRESOLUTIONY=360\r\nWINDOWMODE=NO\r\n");
  WriteSolidPicture(home + "/Layouts/Default/white.png", 64, 36, kWhite);
  const Frames run = RunScript(home, "100 quit\n", "3",
                               {{"OMBRIX_VIDEO", "sdl"}, {"SDL_VIDEODRIVER", "dummy"},
                                {"SDL_VIDEO_DUMMY_SAVE_FRAMES", "1"}});
  ASSERT_TRUE(run.ended);
  std::string last;
  for (const auto& entry : std::filesystem::directory_iterator(home))
    if (entry.path().extension() == ".bmp" && entry.path().string() > last) last = entry.path().string();
  ASSERT_FALSE(last.empty());
  const auto screen = ombrix::video::LoadPicture(last);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->width, 1024);
  ASSERT_EQ(screen->height, 768);
  // 640 x 360 scaled by 1.6: 1024 x 576, rows 96 to 671.
  EXPECT_EQ(screen->At(512, 50), kBlack);
  EXPECT_EQ(screen->At(512, 100), kWhite);
  EXPECT_EQ(screen->At(512, 667), kWhite);
  EXPECT_EQ(screen->At(512, 720), kBlack);
}

// "-O:3 -preview:PATH": the layout at PATH is shown (not the screen's own) on the preview
// screen "DONT_TOUCH.CFG", turned counter-clockwise.
TEST(FrontEndStart, PreviewOpensTheLayoutNamedOnTheCommandLine) {
  TestLayout preview;
  preview.Zone("layout", 0, 0, 0, 640, 480);
  preview.Set("layout", "imagefilename", std::string("corner.png"));
  preview.Zone("listtxt", 1, 0, 0, 10, 10);
  const std::string home = e2e::MakeInstallation("preview_ok");
  WriteFile(home, "DONT_TOUCH.CFG", ReadFile(home + "/Demo.LIST.CFG"));
  // The screen's own older layout is red all over.
  WriteSolidPicture(home + "/Layouts/Default/Layout.png", 64, 48, kRed);
  std::filesystem::create_directories(home + "/Layouts/tmp");
  preview.Writer().WriteFile(home + "/Layouts/tmp/tmplayout.cfg");
  // The previewed layout: black with a white block at its top left corner.
  WritePicture(home + "/Layouts/tmp/corner.png", 640, 480, [](int x, int y) { return x < 80 && y < 80 ? kWhite : kBlack; });
  const std::string messages = home + "/messages.log";
  WriteFile(home, "input.txt", "300 snap preview\n400 quit\n");
  const auto run = e2e::RunOmbrix(home, "-O:3 -preview:C:\\Layouts\\tmp\\tmplayout.cfg",
                                  {{"OMBRIX_DRIVE_C", home}, {"OMBRIX_MAX_SECONDS", "3"},
                                   {"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                   {"OMBRIX_FRAME_DUMP", home}, {"OMBRIX_MESSAGE_LOG", messages}});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(ReadFile(messages), "");
  const auto frame = ombrix::video::LoadPicture(home + "/preview.png");
  ASSERT_TRUE(frame);
  // Turned counter-clockwise, the top left corner is at the bottom left (the 480 x 640
  // picture shown over the 320 x 240 window); nothing of the red layout shows.
  const std::pair<int, int> corners[] = {{10, 230}, {10, 10}, {310, 10}, {310, 230}};
  for (const auto& [x, y] : corners)
    EXPECT_EQ(frame->At(x, y), x == 10 && y == 230 ? kWhite : kBlack) << x << "," << y;
  int red = 0;
  for (int y = 0; y < frame->height; ++y)
    for (int x = 0; x < frame->width; ++x) red += frame->At(x, y) == kRed;
  EXPECT_EQ(red, 0);
}
