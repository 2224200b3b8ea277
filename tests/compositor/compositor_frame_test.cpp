// Frames drawn by DrawFrame on the headless back surface with the virtual clock: blink
// phases, scroll positions, trajectory positions (also across the clock wrap), contextual
// trajectories, mirror codes, reflections, the older syntax's layers, the preview capture,
// the list ends and the empty list.
#include "tests/compositor/compositor_test_support.h"

#include <unistd.h>

#include <filesystem>

#include "frontend/app/program_start.h"
#include "frontend/display/text_list_view.h"

namespace {

using namespace compositor_test;

class Frames : public CompositorTest {
 protected:
  void SetUp() override {
    CompositorTest::SetUp();
    // A clock of at least 100000 ms makes a step tick that was never set lie far in the past, so
    // scrolls and trajectories take their first step on the first frame.
    if (Now() < 100000) ombrix::win::AdvanceClock(100000);
    // The last input counts as just made, since a move is over half a second after it.
    LastInputTick = Now();
  }
  // This is the live list. Assigning to it copies the items, so state that drawing changes must be
  // read from List()[0] and not from the test's own item.
  static std::vector<LayoutItem>& List() { return FrontEndConfig.LayoutDrawList; }
};

// Runs of equal values of f() over frames `step` ms apart for `ms`.
template <typename F>
std::vector<std::pair<bool, uint32_t>> RunsOver(uint32_t ms, uint32_t step, F f) {
  std::vector<std::pair<bool, uint32_t>> runs;
  // Each frame is drawn, sampled and only then followed by the clock step, so a sample stands for
  // the `step` ms after it. A value seen on 32 frames of 16 ms counts as 512 ms.
  for (uint32_t t = 0; t < ms; t += step) {
    DrawFrame();
    const bool v = f();
    if (runs.empty() || runs.back().first != v) {
      runs.push_back({v, step});
    } else {
      runs.back().second += step;
    }
    ombrix::win::AdvanceClock(step);
  }
  return runs;
}

TEST_F(Frames, BlinkingZoneShowsAndHidesForItsLengths) {
  LoadZoneSprite(ZoneSprites[0], WriteFlat("red.png", 40, 40, kRed), 10, 10, 40, 40);
  LayoutItem item = Item(kKindCustom0, 10, 10, 40, 40);
  item.blink = -1;
  item.visibleblink = 500;
  item.hiddenblink = 250;
  List() = {item};
  const auto runs = RunsOver(4000, 16, [] { return Pixel(20, 20) == kRed; });
  ASSERT_GE(runs.size(), 8u);
  EXPECT_TRUE(runs[0].first);
  // The last run is left out because the end of the sampling cuts it short.
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    const uint32_t want = runs[i].first ? 500 : 250;
    EXPECT_GE(runs[i].second, want) << i;
    // A change shows only on a frame, so lengths come out rounded up to frames: 500 ms is seen as
    // 512 or a little more. The two frames of slack allow for that.
    EXPECT_LE(runs[i].second, want + 32) << i;
  }
}

TEST_F(Frames, ScrollingZoneShiftsUpAndRightOncePerDelay) {
  // Black picture with one white pixel at (5, 5).
  LoadZoneSprite(ZoneSprites[1],
                 WritePicture("dot.png", 40, 40, [](int x, int y) { return x == 5 && y == 5 ? kWhite : kBlack; }),
                 100, 100, 40, 40);
  // Kind 8 is the zone drawn from ZoneSprites[1].
  LayoutItem item = Item(8, 100, 100, 40, 40);
  item.scroll = 4;  // "Up/Right"
  item.speed = 2;
  item.scrolldelay = 100;
  List() = {item};
  // Gives the dot's place within the zone, or (-1, -1) if no white pixel is found.
  auto whiteAt = [] {
    for (int y = 100; y < 140; ++y)
      for (int x = 100; x < 140; ++x)
        if (Pixel(x, y) == kWhite) return std::pair{x - 100, y - 100};
    return std::pair{-1, -1};
  };
  // The first frame steps at once; then one step per frame more than 100 ms later (7 x 16).
  std::vector<std::pair<int, int>> seen;
  for (int k = 0; k < 15; ++k) {
    Frame();
    seen.push_back(whiteAt());
  }
  // One step of speed 2 takes the dot from (5, 5) to (7, 3). Frame 6 is at 96 ms, still within the
  // delay; frame 7 at 112 ms takes the next step to (9, 1). At frame 14 y would be -1, which wraps
  // in the 40 rows to 39.
  EXPECT_EQ(seen[0], (std::pair{7, 3}));
  EXPECT_EQ(seen[6], (std::pair{7, 3}));
  EXPECT_EQ(seen[7], (std::pair{9, 1}));
  EXPECT_EQ(seen[13], (std::pair{9, 1}));
  EXPECT_EQ(seen[14], (std::pair{11, 39}));  // wrapped round to the bottom
}

// A trajectory of 8 points (20 i, 50) of 20 x 20.
void SetTrajectory(LayoutItem& item, int32_t orientation) {
  // Switches of an item are on at -1 and off at 0. The four lists below run in parallel, so each
  // point needs an entry in every one of them.
  item.usetrajectory = -1;
  item.trajectoryreplication = 0;
  for (int i = 0; i < 8; ++i) {
    item.trajectoryPoints.push_back({20 * i, 50});
    item.trajectorySizes.push_back({20, 20});
    item.trajectoryAngles.push_back(0);
    item.trajectoryOrientations.push_back(orientation);
  }
}

int GreenLeftEdge() {
  // Row 60 crosses the 20 pixel high picture at every point, since they all have y 50.
  for (int x = 0; x < 320; ++x)
    if (Pixel(x, 60) == kGreen) return x;
  return -1;
}

TEST_F(Frames, TrajectoryPositionsAtGivenTimesAlsoAcrossTheClockWrap) {
  LoadZoneSprite(ZoneSprites[5], WriteFlat("green.png", 20, 20, kGreen), 0, 0, 20, 20);
  for (const bool nearWrap : {false, true}) {
    SCOPED_TRACE(nearWrap ? "across the wrap" : "plain");
    // Near the wrap: the steps at frames 7 and 14 fall after the clock went round.
    if (nearWrap) ombrix::win::AdvanceClock(0xFFFFFFFFu - Now() - 150);
    // A new item for each pass starts again at the first point with no step tick set.
    LayoutItem item = Item(kKindImage1, 0, 0, 20, 20);
    SetTrajectory(item, -1);
    item.trajectorydelay = 100;
    item.trajectoryxtoadd = 5;
    List() = {item};
    std::vector<int> edges;
    for (int k = 0; k < 22; ++k) {
      Frame();
      edges.push_back(GreenLeftEdge());
    }
    // Cursor 1 at once, then one point per 112 ms; the x offset is added to the main point.
    EXPECT_EQ(edges[0], 25);
    // Point 1 has x 20, and the offset of 5 makes it 25. Each further point adds 20, which gives
    // 45, 65 and 85 at frames 7, 14 and 21.
    EXPECT_EQ(edges[6], 25);
    EXPECT_EQ(edges[7], 45);
    EXPECT_EQ(edges[14], 65);
    EXPECT_EQ(edges[21], 85);
  }
}

TEST_F(Frames, StillPictureWithMirrorCodeKeepsItsOrientation) {
  // Left half red, right half blue; every trajectory point mirrors it.
  LoadZoneSprite(ZoneSprites[5], WritePicture("halves.png", 20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; }),
                 0, 0, 20, 20);
  LayoutItem item = Item(kKindImage1, 0, 0, 20, 20);
  SetTrajectory(item, 1);
  item.trajectorydelay = 100000;  // stays on its first point, (0, 50)
  // Without this tick the first frame would step to the next point at once, however long the
  // delay.
  item.trajectoryLastStep = Now();
  List() = {item};
  // The code is applied on every frame, so it has to set the mirror state. If it toggled the
  // state, the colours would change sides from one frame to the next.
  for (int k = 0; k < 6; ++k) {
    Frame();
    EXPECT_EQ(Pixel(2, 60), kBlue) << "frame " << k;
    EXPECT_EQ(Pixel(17, 60), kRed) << "frame " << k;
  }
  // Code 0 turns it back, and it stays so.
  for (int32_t& code : List()[0].trajectoryOrientations) code = 0;
  for (int k = 0; k < 3; ++k) {
    Frame();
    EXPECT_EQ(Pixel(2, 60), kRed) << "frame " << k;
  }
}

TEST_F(Frames, OrientationCodesSetTheFlagsAndOthersKeepThem) {
  Sprite sprite;
  struct Case {
    int32_t code;
    bool mirror, flip;
  } cases[] = {{1, true, false}, {7, true, false}, {3, true, true}, {2, false, true}, {0, false, false}, {-1, false, false}};
  // One sprite goes through all cases, so each starts with the flags of the case before. 7 and -1
  // are not orientation codes: 7 keeps the mirror set by 1, and -1 keeps the cleared flags left by
  // 0.
  for (const Case& c : cases) {
    SetSpriteOrientation(c.code, sprite);
    EXPECT_EQ(sprite.MirrorLeftRight, c.mirror) << c.code;
    EXPECT_EQ(sprite.FlipUpDown, c.flip) << c.code;
  }
}

TEST_F(Frames, ReflectionShowsOnlyWhatWasDrawnBeforeIt) {
  LoadZoneSprite(ZoneSprites[0], WriteFlat("red.png", 40, 40, kRed), 0, 0, 40, 40);
  LoadZoneSprite(ZoneSprites[1], WriteFlat("blue.png", 20, 20, kBlue), 20, 0, 20, 20);
  LoadZoneSprite(ZoneSprites[12], WriteFlat("grey.png", 60, 40, 0x7BEF), 100, 0, 60, 40);
  LayoutItem reflection = Item(kKindReflection1, 100, 0, 60, 40);
  reflection.srcwidth = 60;
  reflection.srcheight = 40;
  // List order is drawing order. The reflection copies the 60 x 40 area at the top left to x 100
  // while only the red zone is there. Pixel 130 shows x 30, which is red although blue covers it
  // later, and pixel 150 shows x 50, beyond the red.
  List() = {Item(kKindCustom0, 0, 0, 40, 40), reflection, Item(8, 20, 0, 20, 20)};
  Frame();
  EXPECT_EQ(Pixel(30, 10), kBlue);    // the zone after the reflection is drawn
  EXPECT_EQ(Pixel(130, 10), kRed);    // but the reflection shows what was there before it
  EXPECT_EQ(Pixel(150, 10), kBlack);  // and black where nothing was drawn yet
}

TEST_F(Frames, ContextualTrajectoriesFollowTheMove) {
  LoadZoneSprite(ZoneSprites[1], WriteFlat("green.png", 10, 10, kGreen), 200, 200, 10, 10);
  LayoutItem item = Item(8, 200, 200, 10, 10);
  item.usetrajectoryenteritem = item.usetrajectoryexititem = -1;
  // Enter points have x 0 to 20, exit points 100 to 120, and the zone itself is at 200, so a
  // position alone tells which trajectory is playing and how far it has come.
  for (int i = 0; i < 3; ++i) {
    item.enterItemPoints.push_back({10 * i, 0});
    item.exitItemPoints.push_back({100 + 10 * i, 0});
  }
  item.enterItemSizes = item.exitItemSizes = {{10, 10}, {10, 10}, {10, 10}};
  item.enterItemAngles = item.exitItemAngles = {0, 0, 0};
  List() = {item};
  Sprite& s = ZoneSprites[1];
  auto at = [&] { return std::pair{s.PosX, s.PosY}; };
  // Key held: the enter trajectory plays over and over.
  ItemTransition = 1;
  // The cursor moves on before the zone is drawn, so the first frame shows point 1, not point 0.
  // Point 2 is the last, which ends the run, and the next frame starts over at point 1.
  Frame();
  EXPECT_EQ(at(), (std::pair{10, 0}));
  EXPECT_EQ(Pixel(12, 2), kGreen);
  Frame();
  EXPECT_EQ(at(), (std::pair{20, 0}));
  EXPECT_EQ(List()[0].enterItemRunning, 0);
  Frame();
  EXPECT_EQ(at(), (std::pair{10, 0}));
  // Key released while the enter trajectory runs: it finishes first.
  ItemTransition = 3;
  Frame();
  EXPECT_EQ(at(), (std::pair{20, 0}));
  Frame();
  EXPECT_EQ(at(), (std::pair{110, 0}));
  Frame();
  EXPECT_EQ(at(), (std::pair{120, 0}));
  // The exit trajectory's last point ends the move. The zone is still drawn at that point and
  // returns to its own place one frame later.
  EXPECT_EQ(ItemTransition, -1);
  Frame();
  EXPECT_EQ(at(), (std::pair{200, 200}));
  EXPECT_EQ(Pixel(202, 202), kGreen);
  // A move whose trajectory is switched off draws the zone at its place.
  List()[0].usetrajectoryenteritem = 0;
  ItemTransition = 1;
  Frame();
  EXPECT_EQ(at(), (std::pair{200, 200}));
}

TEST_F(Frames, OldSyntaxZonesOutsideLayersZeroToNineAreNeverDrawn) {
  auto& c = FrontEndConfig;
  c.LayoutLoaded = 0;
  LoadZoneSprite(ZoneSprites[0], WriteFlat("red.png", 40, 40, kRed), 10, 10, 40, 40);
  c.CUSTOM0_VISIBLE = "YES";
  c.CUSTOM0_ALPHA = 255;
  c.LAYOUT_FOREGROUND = "NO";
  for (const auto& [layer, drawn] : {std::pair{10, false}, {-1, false}, {0, true}, {9, true}, {3, true}}) {
    c.CUSTOM0_LAYER = layer;
    // Changed settings have to be taken over by this call before the next frame is drawn.
    SnapshotRuntimeSettings();
    Frame();
    EXPECT_EQ(Pixel(20, 20) == kRed, drawn) << "layer " << layer;
  }
}

TEST_F(Frames, OldSyntaxBackgroundInTheForegroundCoversTheZones) {
  auto& c = FrontEndConfig;
  c.LayoutLoaded = 0;
  LoadZoneSprite(ZoneSprites[0], WriteFlat("red.png", 40, 40, kRed), 10, 10, 40, 40);
  LoadZoneSprite(LayoutSprite, WriteFlat("bg.png", kWidth, kHeight, kBlue), 0, 0, kWidth, kHeight);
  c.CUSTOM0_VISIBLE = c.BACKGROUND_VISIBLE = "YES";
  c.CUSTOM0_ALPHA = 255;
  c.CUSTOM0_LAYER = 3;
  c.LAYOUT_LAYER = 9;
  // The background's layer 9 is above the zone's 3 in both cases, so the foreground setting alone
  // decides what covers (20, 20). The point (200, 200) lies outside the zone and shows the
  // background either way.
  for (const auto& [foreground, colour] : {std::pair{"YES", kBlue}, {"NO", kRed}}) {
    c.LAYOUT_FOREGROUND = foreground;
    SnapshotRuntimeSettings();
    Frame();
    EXPECT_EQ(Pixel(20, 20), colour) << foreground;
    EXPECT_EQ(Pixel(200, 200), kBlue) << foreground;
  }
  // This sprite is a global and would otherwise still hold the picture in later tests.
  LayoutSprite.Release();
}

TEST_F(Frames, PreviewCaptureIsTakenOnceAfterThreeSeconds) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("ombrix_preview_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path capture = folder / "preview.bmp";
  PreviewMode = 1;
  PreviewCaptured = 0;
  PreviewLayoutPath = (folder / "tmplayout.cfg").string();
  // The three seconds are counted from this tick.
  ActivationTick = Now();
  List().clear();
  uint32_t capturedAt = 0;
  bool written = false;
  for (int k = 0; k < 60; ++k) {
    Frame(100);
    DisplayEngine.PresentFrame();  // the capture is of the screen, as the last frame left it
    if (PreviewCaptured && capturedAt == 0) {
      // Frame has already moved the clock on by 100 ms after drawing, so that is taken off to get
      // the time of the drawing.
      capturedAt = Now() - 100 - ActivationTick;
      written = std::filesystem::exists(capture);
      std::filesystem::remove(capture);  // a second capture would write it again
    }
  }
  PreviewMode = 0;
  PreviewLayoutPath.clear();
  // The frame at exactly 3000 ms does not capture yet; more than three seconds must have passed,
  // which the frame at 3100 ms is the first to meet.
  EXPECT_EQ(capturedAt, 3100u);
  EXPECT_TRUE(written) << "preview.bmp next to the previewed layout";
  EXPECT_FALSE(std::filesystem::exists(capture));
  std::filesystem::remove_all(folder);
}

TEST_F(Frames, ListEndsSetTheMoveDirectionAndAnEmptyListReadsNoName) {
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  // The error count runs on across tests, so only its change over the frame means anything.
  const uint32_t errors = StringArray::BoundsErrors();
  // Empty list ("NO ROMS FOUND!" screens): the direction of a move stays.
  ListMoveDirection = 1;
  LastInputTick = Now();
  Frame();
  EXPECT_EQ(ListMoveDirection, 1);
  EXPECT_EQ(StringArray::BoundsErrors(), errors);
  // The last row turns a move into 3 and the first row into 4, while a row between them leaves it
  // alone. A list of one game is at both ends, and there the first row's 4 wins.
  struct Case {
    std::vector<std::string> games;
    int32_t row;
    int32_t want;
  } cases[] = {{{"alpha", "beta", "gamma"}, 2, 3}, {{"alpha", "beta", "gamma"}, 0, 4},
               {{"alpha", "beta", "gamma"}, 1, 1}, {{"solo"}, 0, 4}};
  for (const Case& c : cases) {
    GameListStore.GameNames.Clear();
    list.Items.RemoveAll();
    for (const std::string& g : c.games) {
      // The names and the list rows are filled together, so that one index means the same game in
      // both.
      GameListStore.GameNames.Add(g);
      list.AddItem(g + ".png", g);
    }
    list.FirstShown = 0;
    list.SelectedRow = c.row;
    // The frame overwrites the direction, so it is set again for each case.
    ListMoveDirection = 1;
    LastInputTick = Now();
    Frame();
    EXPECT_EQ(ListMoveDirection, c.want) << c.games.size() << " row " << c.row;
  }
  // Half a second after the last input the move is over.
  ombrix::win::AdvanceClock(600);
  // Row 0 would give 4 during a move. Getting 5 shows that the elapsed time outranks the list end.
  list.SelectedRow = 0;
  Frame();
  EXPECT_EQ(ListMoveDirection, 5);
  list.Items.RemoveAll();
  GameListStore.GameNames.Clear();
}

TEST_F(Frames, DisplayEventOneShowsOnlyAfterAForwardMove) {
  LoadZoneSprite(ZoneSprites[0], WriteFlat("red.png", 40, 40, kRed), 10, 10, 40, 40);
  LayoutItem item = Item(kKindCustom0, 10, 10, 40, 40);
  item.displayevent = 1;
  List() = {item};
  ListMoveDirection = 1;
  LastInputTick = Now();
  std::vector<bool> shown;
  for (int k = 0; k < 6; ++k) {
    Frame(150);
    shown.push_back(Pixel(20, 20) == kRed);
  }
  // The frames are drawn at 0, 150, 300, 450, 600 and 750 ms. At 600 the half second is already
  // over, but the zone still shows and goes one frame later.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(Frames, FreePlayCreditsAndVideosClosedWithoutRefreshWhenNoneOpen) {
  auto& c = FrontEndConfig;
  c.CREDITS = "YES";
  c.FREEPLAY = "YES";
  CreditCount = 3;
  List().clear();
  Frame();
  // With free play on, a frame sets the count to 10, whatever it was.
  EXPECT_EQ(CreditCount, 10);

  SnapshotZone.VideoOpen = false;
  SnapshotZone.VideoRefresh = false;
  LayoutVideoPlaying = 0;
  LayoutVideoRefresh = 0;
  CloseLayoutVideos();
  EXPECT_FALSE(SnapshotZone.VideoRefresh);
  EXPECT_EQ(LayoutVideoRefresh, 0);
  SnapshotZone.VideoOpen = true;
  LayoutVideoPlaying = 1;
  CloseLayoutVideos();
  EXPECT_TRUE(SnapshotZone.VideoRefresh);
  // Closing only asks for a refresh here; the open flag keeps its value.
  EXPECT_TRUE(SnapshotZone.VideoOpen);
  EXPECT_EQ(LayoutVideoRefresh, 1);
  // The next frame restarts the layout video; without "Layout.avi" it stays off.
  Frame();
  EXPECT_EQ(LayoutVideoPlaying, 0);
  EXPECT_EQ(LayoutVideoRefresh, 0);
  // These flags are global, so they are put back for the tests that follow.
  SnapshotZone.VideoOpen = SnapshotZone.VideoRefresh = false;
}

TEST_F(Frames, ScrollTextAfterAMoveTakesTheInfoFileOrItsFallbacks) {
  {
    // The inner block closes the stream, so the file is complete before ScrollTextFor reads it.
    std::ofstream info(dir_ / "pacrat.info", std::ios::binary);
    info << "YEAR=1982\r\nMAKER=Nobody\r\n";
  }
  { std::ofstream(dir_ / "tiny.info", std::ios::binary) << "// only a comment\r\n"; }
  // The picture's name with the ending .info names the file. Its KEY=VALUE lines become "
  // KEY:VALUE" in a row. A file with nothing but a comment gives the title, and a missing file
  // gives the default text unless that is as short as "ab", when the title is used again.
  struct Case {
    const char* name;
    const char* defaultText;
    std::string want;
  } cases[] = {{"pacrat.png", "Powered", " YEAR:1982 MAKER:Nobody"},
               {"tiny.png", "Powered", "Title"},
               {"nofile.png", "Powered", "Powered"},
               {"nofile.png", "ab", "Title"}};
  for (const Case& c : cases) EXPECT_EQ(ScrollTextFor(c.name, "Title", c.defaultText), c.want) << c.name;
}

TEST_F(Frames, MediaZoneIsNotDrawnWhileBrowsingFast) {
  WriteFlat("game.png", 40, 40, kRed);
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  list.AddItem("game.png", "Game");
  list.FirstShown = list.SelectedRow = 0;
  List() = {Item(kKindSnap, 10, 10, 40, 40)};
  // 0 stands for fast browsing. The picture is there and its row is selected, so this flag alone
  // keeps the zone black.
  BrowseEffectsEnabled = 0;
  Frame();
  EXPECT_EQ(Pixel(20, 20), kBlack);
  BrowseEffectsEnabled = 1;
  Frame();
  EXPECT_EQ(Pixel(20, 20), kRed);
  list.Items.RemoveAll();
}

TEST_F(Frames, BlinkingSnapshotWithAContextualTrajectoryStaysAtItsPlace) {
  WriteFlat("game.png", 40, 40, kRed);
  TextListView& list = MainTextList();
  list.Items.RemoveAll();
  list.AddItem("game.png", "Game");
  list.FirstShown = list.SelectedRow = 0;
  LayoutItem item = Item(kKindSnap, 10, 10, 40, 40);
  item.blink = -1;
  item.visibleblink = 100;
  item.hiddenblink = 100;
  item.usetrajectoryenteritem = -1;
  item.enterItemPoints = {{200, 0}, {210, 0}};
  item.enterItemSizes = {{40, 40}, {40, 40}};
  item.enterItemAngles = {0, 0};
  List() = {item};
  // Thirty frames cover 480 ms, more than two blink cycles of 200 ms, so a hidden phase would turn
  // up. The enter points at x 200 and 210 would take the picture off the tested pixel.
  for (int k = 0; k < 30; ++k) {
    Frame();
    EXPECT_EQ(Pixel(20, 20), kRed) << "frame " << k;
  }
  list.Items.RemoveAll();
}

}  // namespace
