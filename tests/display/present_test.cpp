// The display engine on the headless display: set-up, each present variant checked pixel by
// pixel in the captured frame, the capture to PNG, release and restore, the bounded start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frontend/display/display_engine.h"
#include "platform/video/display.h"
#include "platform/video/picture.h"
#include "platform/win/clock.h"
#include "tests/display/test_environment.h"

namespace video = ombrix::video;

namespace {

// Runs the display engine against the headless display and judges it by the last presented frame.
// The usual path is to set the flags and the present size, call InitDirectDraw, fill BackSurface
// with PaintBack, call PresentFrame and compare frame pixels with Painted, which repeats the same
// formula. GetDisplay gives one display shared by the tests, so its frame count, window settings
// and forced mode-set failures outlast a single engine. Other tests take surfaces away and bring
// them back, and the last one checks only the arithmetic of fitting a frame to a screen.
constexpr uint32_t kExclusive = 0x15, kNormal = 0x0C;

// Fills the back surface with a picture whose every pixel differs: (x, y) -> y * 256 + x.
void PaintBack(DisplayEngineType& engine) {
  // Needs a successful InitDirectDraw, as BackSurface is dereferenced unchecked. The values are
  // unique up to 256 columns; on the 320-wide window surface (256, 0) and (0, 1) both hold 256.
  video::Surface& back = *engine.BackSurface;
  for (int y = 0; y < back.Height(); ++y)
    for (int x = 0; x < back.Width(); ++x) back.Row(y)[x] = static_cast<uint16_t>(y * 256 + x);
}

// Must keep the same formula and the same 16-bit cast as PaintBack, or correct frames would fail.
uint16_t Painted(int x, int y) { return static_cast<uint16_t>(y * 256 + x); }

// Hands out the display's own frame by reference, so tests ask again after a present.
const video::Frame& LastFrame() { return video::GetDisplay().LastPresentedFrame(); }

// One row of the table: the flags and the size go into the engine, and source says what the frame
// must then show.
struct Variant {
  const char* name;
  bool upsideDown, mirror;
  int presentW, presentH;  // display 160 x 120
  // Which back-surface pixel the frame shows at (x, y).
  std::pair<int, int> (*source)(int x, int y);
};

// For the plain half turn, frame pixel (0, 0) must show back pixel (159, 119). Both flags together
// must give the same picture as the mirror alone, not a turn and a mirror added up. In the
// stretched rows each back pixel covers a 2 x 2 block, so frame (159, 119) shows back (79, 59).
const Variant kVariants[] = {
    {"plain", false, false, 160, 120, [](int x, int y) { return std::pair{x, y}; }},
    {"mirrored", false, true, 160, 120, [](int x, int y) { return std::pair{159 - x, y}; }},
    {"half turn", true, false, 160, 120, [](int x, int y) { return std::pair{159 - x, 119 - y}; }},
    {"half turn with mirror is the mirror", true, true, 160, 120,
     [](int x, int y) { return std::pair{159 - x, y}; }},
    {"stretched", false, false, 80, 60, [](int x, int y) { return std::pair{x / 2, y / 2}; }},
    {"stretched mirrored", false, true, 80, 60, [](int x, int y) { return std::pair{79 - x / 2, y / 2}; }},
    {"stretched half turn", true, false, 80, 60,
     [](int x, int y) { return std::pair{79 - x / 2, 59 - y / 2}; }},
};

}  // namespace

TEST(DisplayEngine, EachPresentVariantShowsTheBackSurfaceAsThePartSays) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    // A new engine for each row keeps flags and surfaces of the previous row out of this one.
    DisplayEngineType engine;
    // Selects presenting by blit, the path on which the turn and mirror flags count; the exclusive
    // test below shows them ignored when flipping.
    engine.UseFlipChain = false;
    engine.UpsideDown = v.upsideDown;
    engine.MirrorScreen = v.mirror;
    // Has to come before InitDirectDraw, which creates the back surface in this size.
    engine.SetPresentSize(v.presentW, v.presentH);
    ASSERT_TRUE(engine.InitDirectDraw(160, 120, 16, kNormal));
    ASSERT_EQ(engine.BackSurface->Width(), v.presentW);
    PaintBack(engine);
    // The display has counted the presents of earlier tests too, so only the difference means
    // something. It also proves that the frame checked below is a new one and not a leftover.
    const uint64_t before = video::GetDisplay().PresentedFrameCount();
    engine.PresentFrame();
    ASSERT_EQ(video::GetDisplay().PresentedFrameCount(), before + 1);
    const video::Frame& frame = LastFrame();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) {
        auto [sx, sy] = v.source(x, y);
        // The counter rises only on a mismatch, and the first four are printed. A wrong variant
        // could otherwise print up to 19200 lines.
        if (frame.At(x, y) != Painted(sx, sy) && ++wrong < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " shows " << frame.At(x, y);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(DisplayEngine, ExclusiveModeAlwaysFlipsWhateverTheFlagsSay) {
  DisplayEngineType engine;
  engine.UseFlipChain = true;
  engine.UpsideDown = true;
  engine.MirrorScreen = true;
  ASSERT_TRUE(engine.InitDirectDraw(64, 48, 16, kExclusive));
  EXPECT_EQ(engine.BackSurface->Width(), 64);  // the flip chain's back buffer: display size
  PaintBack(engine);
  engine.PresentFrame();
  // A mirrored frame would show 62 here instead of 1.
  EXPECT_EQ(LastFrame().At(1, 0), Painted(1, 0));  // not mirrored
  // The opposite corner, 47 * 256 + 63 = 12095, rules out the half turn as well.
  EXPECT_EQ(LastFrame().At(63, 47), Painted(63, 47));
  // The back buffer now holds the previous front picture (black).
  EXPECT_EQ(engine.BackSurface->PixelAt(10, 10), 0);
}

TEST(DisplayEngine, WindowModeBlitsIntoTheClientAreaWithoutChangingTheMode) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  engine.Windowed = true;
  engine.WindowWidth = 640;  // the headless display keeps the first window's settings
  engine.WindowHeight = 480;
  ASSERT_TRUE(engine.CreateMainWindow(0, nullptr));
  engine.SetPresentSize(320, 240);
  // The 800 x 600 asked for here sets neither the mode nor the back surface size: the surface
  // takes the present size and the frame takes the client area.
  ASSERT_TRUE(engine.InitDirectDraw(800, 600, 16, kNormal));
  EXPECT_EQ(engine.BackSurface->Width(), 320);
  EXPECT_EQ(engine.DirectDraw7->ModeWidth(), 0);  // no display mode was set
  PaintBack(engine);
  engine.PresentFrame();
  // The client size is read back instead of assumed to be 640 x 480, because an earlier test may
  // have created the window first.
  const video::Rect client = video::GetDisplay().ClientRect();
  ASSERT_EQ(LastFrame().width, client.Width());
  ASSERT_EQ(LastFrame().height, client.Height());
  const int w = client.Width(), h = client.Height();
  EXPECT_EQ(LastFrame().At(w - 1, h - 1), Painted(319 * 1, 239));
  // Nearest-neighbour scaling with integer division: in a 640 x 480 client the centre (320, 240)
  // shows back pixel (160, 120).
  EXPECT_EQ(LastFrame().At(w / 2, h / 2), Painted(w / 2 * 320 / w, h / 2 * 240 / h));
}

TEST(DisplayEngine, PresentSizeLeftAtMinusOneBecomesTheDisplaySize) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  // -1 means that no size was chosen; InitDirectDraw replaces it with the display size.
  EXPECT_EQ(engine.PresentWidth, -1);
  ASSERT_TRUE(engine.InitDirectDraw(200, 100, 16, kNormal));
  EXPECT_EQ(engine.PresentWidth, 200);
  EXPECT_EQ(engine.BackSurface->Width(), 200);
  EXPECT_EQ(engine.BackSurface->Height(), 100);
  EXPECT_TRUE(engine.SurfacesReady);
  // The back surface's clipper bounds drawing to the present size.
  ASSERT_NE(engine.BackSurface->GetClipper(), nullptr);
  EXPECT_EQ(engine.BackSurface->GetClipper()->ClipList().at(0), (video::Rect{0, 0, 200, 100}));
}

TEST(DisplayEngine, ClearFillsTheWholeBackSurfaceAndRestoresALostOne) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  ASSERT_TRUE(engine.InitDirectDraw(32, 16, 16, kNormal));
  // A lost surface refuses work, so the clear can succeed only by restoring the surface first.
  engine.BackSurface->MarkLost();
  EXPECT_EQ(engine.ClearBackSurface(0x1234), video::DD_OK);
  EXPECT_EQ(engine.BackSurface->IsLost(), video::DD_OK);
  EXPECT_EQ(engine.BackSurface->PixelAt(0, 0), 0x1234);
  // The last pixel of 32 x 16, so the fill reached the far corner.
  EXPECT_EQ(engine.BackSurface->PixelAt(31, 15), 0x1234);
}

TEST(DisplayEngine, PresentOfAnotherSurfaceAndReleaseForgetsTheBackSurface) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  ASSERT_TRUE(engine.InitDirectDraw(40, 30, 16, kNormal));
  video::Surface turned(30, 40);
  turned.Fill(0x00FF);
  engine.SetPresentSurface(&turned, 30, 40);
  engine.PresentFrame();
  EXPECT_EQ(LastFrame().At(39, 29), 0x00FF);  // stretched from 30 x 40 onto 40 x 30
  // The engine holds a plain pointer, and turned is destroyed before engine because it was
  // declared later. Pointing the source back to the back surface leaves no address of a dead
  // surface behind.
  engine.SetPresentSurface(engine.BackSurface, 40, 30);
  // Kept across the release to show that only the surfaces go, while the DirectDraw object stays
  // the same one.
  video::DirectDraw* object = engine.DirectDraw7;
  engine.ReleaseSurfaces();
  EXPECT_FALSE(engine.SurfacesReady);
  EXPECT_EQ(engine.BackSurface, nullptr);
  EXPECT_EQ(engine.PresentSource, nullptr);
  engine.PresentFrame();  // nothing to show: no crash
  ASSERT_TRUE(engine.InitDirectDraw(40, 30, 16, kNormal));
  EXPECT_EQ(engine.DirectDraw7, object);  // sprites' pointers stay valid
}

TEST(DisplayEngine, ReleaseFlipSurfacesThenRestoreMakesNewSurfaces) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  ASSERT_TRUE(engine.InitDirectDraw(40, 30, 16, kNormal));
  engine.ReleaseFlipSurfaces();
  EXPECT_EQ(engine.PrimarySurface, nullptr);
  // Unlike ReleaseSurfaces, this release leaves SurfacesReady true, so the flag alone does not
  // prove that PrimarySurface exists.
  EXPECT_TRUE(engine.SurfacesReady);
  engine.RestoreSurfaces();
  ASSERT_NE(engine.BackSurface, nullptr);
  ASSERT_NE(engine.PrimarySurface, nullptr);
  EXPECT_NE(engine.BackSurface->GetClipper(), nullptr);
  engine.ClearBackSurface(0x0F0F);
  engine.PresentFrame();
  EXPECT_EQ(LastFrame().At(5, 5), 0x0F0F);
}

TEST(DisplayEngine, TheLastFrameIsSavedAsAPngOfTheSamePixels) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  ASSERT_TRUE(engine.InitDirectDraw(50, 20, 16, kNormal));
  PaintBack(engine);
  engine.PresentFrame();
  const std::string path = std::string(OMBRIX_TEST_BINARY_DIR) + "/display_last_frame.png";
  ASSERT_TRUE(video::GetDisplay().SaveLastPresentedFrame(path));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses round the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto picture = video::DecodePicture(bytes.data(), bytes.size());
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 50);
  // Compares 16-bit values, so the way to PNG and back must not lose a bit of any colour.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(picture->At(x, y), Painted(x, y)) << x << "," << y;
  EXPECT_FALSE(video::GetDisplay().SaveLastPresentedFrame("/nonexistent-folder/x.png"));
  std::filesystem::remove(path);
}

TEST(DisplayEngine, DisplayStartIsRetriedABoundedNumberOfTimesWithAPause) {
  {
    DisplayEngineType engine;
    engine.UseFlipChain = false;
    // The next three mode sets fail and the fourth works, which makes three pauses.
    video::GetDisplay().FailDisplayModeSetsForTest(3);
    const uint32_t start = ombrix::win::GetTickCount();
    EXPECT_TRUE(engine.InitDirectDrawRetrying(64, 48, 16, kNormal));
    // An exact match is possible because the test environment selects the virtual clock.
    EXPECT_EQ(ombrix::win::GetTickCount() - start, 3 * DisplayEngineType::kDisplayStartPauseMs);
  }
  {
    DisplayEngineType engine;
    engine.UseFlipChain = false;
    // More failures than the engine has attempts, so it must give up and report instead of looping
    // on.
    video::GetDisplay().FailDisplayModeSetsForTest(1000);
    EXPECT_FALSE(engine.InitDirectDrawRetrying(64, 48, 16, kNormal));
    EXPECT_FALSE(engine.SurfacesReady);
    EXPECT_NE(ReadFileText(MessageLogPath()).find("The display could not be started"), std::string::npos);
    // The display outlives this test; failures left over would hit the mode sets of later tests.
    video::GetDisplay().FailDisplayModeSetsForTest(0);
  }
}

TEST(DisplayEngine, InitFailsWhenTheModeIsRefusedAndWorksOnTheNextAttempt) {
  DisplayEngineType engine;
  engine.UseFlipChain = false;
  video::GetDisplay().FailDisplayModeSetsForTest(1);
  // InitDirectDraw makes a single attempt; only the retrying variant tries again by itself.
  EXPECT_FALSE(engine.InitDirectDraw(64, 48, 16, kNormal));
  EXPECT_FALSE(engine.SurfacesReady);
  EXPECT_TRUE(engine.InitDirectDraw(64, 48, 16, kNormal));
  // Exclusive without full screen is refused by the cooperative level.
  DisplayEngineType other;
  EXPECT_FALSE(other.InitDirectDraw(64, 48, 16, 0x10));
}

TEST(Display, FullScreenFrameKeepsItsAspectRatioCentred) {
  struct Case {
    int frameW, frameH, screenW, screenH;
    // Holds edges, not sizes. 640 x 480 on 1280 x 1024 scales by 2 to 1280 x 960, and half of the
    // 64 spare rows gives top 32 and bottom 992. A frame of 0 x 0 has no ratio and gets the whole
    // screen.
    video::Rect expected;
  } cases[] = {
      {640, 480, 1280, 1024, {0, 32, 1280, 992}},   // 4:3 on 5:4: bars above and below
      {640, 480, 1920, 1080, {240, 0, 1680, 1080}}, // 4:3 on 16:9: bars left and right
      {640, 360, 1024, 768, {0, 96, 1024, 672}},
      {320, 240, 1024, 768, {0, 0, 1024, 768}},     // the same shape fills the screen
      {0, 0, 800, 600, {0, 0, 800, 600}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(video::FitFrameToScreen(c.frameW, c.frameH, c.screenW, c.screenH), c.expected)
        << c.frameW << "x" << c.frameH << " on " << c.screenW << "x" << c.screenH;
}
