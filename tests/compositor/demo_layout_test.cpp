// The demo's "Arcade" layout: the committed files are the ones the code makes
// (COMPOSITOR_WRITE_DEMO=1 writes them into demo/Layouts/Arcade), and a user browsing it sees
// the list, the game's snapshot and marquee, the ticker and the ship change as they should.
#include "tests/compositor/compositor_test_support.h"

#include "frontend/config/layout_file.h"
#include "frontend/display/text_list_view.h"
#include "tests/compositor/demo_layout.h"

namespace {

using namespace compositor_test;
namespace fs = std::filesystem;

const fs::path kDemoFolder = fs::path(OMBRIX_SOURCE_DIR) / "demo" / "Layouts" / "Arcade";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DemoLayout : public CompositorTest {
 protected:
  static constexpr int kW = 640, kH = 480;

  void SetUp() override {
    CompositorTest::SetUp();
    auto& d = DisplayEngine;
    d.ReleaseSurfaces();
    d.SetPresentSize(kW, kH);
    ASSERT_TRUE(d.InitDirectDraw(kW, kH, 16, 0x0C));
  }
  void TearDown() override {
    auto& d = DisplayEngine;
    d.ReleaseSurfaces();
    d.SetPresentSize(kWidth, kHeight);
    d.InitDirectDraw(kWidth, kHeight, 16, 0x0C);
    CompositorTest::TearDown();
  }

  // A frame as the user sees it, kept in the build folder as NAME.png.
  void Snap(const std::string& name) {
    const auto& back = *DisplayEngine.BackSurface;
    const fs::path out = fs::path(OMBRIX_TEST_BINARY_DIR) / "compositor_frames";
    fs::create_directories(out);
    ombrix::video::SavePng((out / (name + ".png")).string(),
                           ombrix::video::ToRgb(kW, kH, back.Row(0), back.Pitch() / 2));
  }
};

TEST_F(DemoLayout, CommittedFilesAreTheOnesTheCodeMakes) {
  if (std::getenv("COMPOSITOR_WRITE_DEMO")) demo_layout::WriteDemoLayout(kDemoFolder.string());
  demo_layout::WriteDemoLayout(dir_.string());
  for (const char* name : {"Layout.cfg", "ship.traj"})
    EXPECT_EQ(ReadBytes(dir_ / name), ReadBytes(kDemoFolder / name)) << name;
  // Pictures with texts depend on the fonts installed, so only their sizes are compared.
  for (const char* name : {"background.png", "font.png", "selection.png", "reflection.png", "listbackground.png", "ship.png",
                           "MissingSnapShot.png", "MissingMarquee.png", "snap/astro_miner.png",
                           "snap/brick_bounce.png", "snap/cave_runner.png", "marquees/astro_miner.png",
                           "marquees/brick_bounce.png", "marquees/cave_runner.png"}) {
    const auto made = ombrix::video::LoadPicture((dir_ / name).string());
    const auto committed = ombrix::video::LoadPicture((kDemoFolder / name).string());
    ASSERT_TRUE(made && committed) << name;
    EXPECT_EQ(made->width, committed->width) << name;
    EXPECT_EQ(made->height, committed->height) << name;
  }
}

TEST_F(DemoLayout, BrowsingChangesWhatTheFrameShows) {
  auto& c = FrontEndConfig;
  c.RESOLUTIONX = kW;
  c.RESOLUTIONY = kH;
  const std::string folder = kDemoFolder.string() + "\\";
  c.TEMPLATEDIR = folder;
  c.SNAPDIR = folder + "snap\\";
  c.MARQUEEDIR = folder + "marquees\\";
  c.CREDITS = "YES";
  ASSERT_TRUE(ReadLayoutZones(c, folder + "Layout.cfg"));
  ASSERT_EQ(c.LayoutDrawList.size(), 11u);
  demo_layout::SetUpDemoListScreen();
  TextListView& list = MainTextList();

  // Rest on the first game: its snapshot and marquee, the list with its selection.
  for (int k = 0; k < 20; ++k) Frame();
  Snap("demo_first_game");
  const uint16_t snapFirst = Pixel(470, 160), marqueeFirst = Pixel(350, 340);
  EXPECT_EQ(ListMoveDirection, 4);             // the first game of the list
  // The ship flies along the title bar (its red hull: 240, 80, 60 in RGB565).
  auto shipX = [] {
    const uint16_t hull = (240 >> 3) << 11 | (80 >> 2) << 5 | (60 >> 3);
    for (int x = 0; x < kW; ++x)
      for (int y = 410; y < 440; ++y)
        if (Pixel(x, y) == hull) return x;
    return -1;
  };
  const int shipBefore = shipX();
  for (int k = 0; k < 10; ++k) Frame();
  EXPECT_GT(shipBefore, 0);
  EXPECT_GT(shipX(), shipBefore);

  // Move down one game, as the navigation does.
  list.SelectedRow = 1;
  ListMoveDirection = 1;
  ItemTransition = 3;
  LastInputTick = Now();
  for (int k = 0; k < 40; ++k) Frame();
  Snap("demo_second_game");
  EXPECT_NE(Pixel(470, 160), snapFirst);
  EXPECT_NE(Pixel(350, 340), marqueeFirst);
  EXPECT_EQ(ListMoveDirection, 5);

  // The last game.
  list.SelectedRow = 2;
  ListMoveDirection = 1;
  LastInputTick = Now();
  Frame();
  EXPECT_EQ(ListMoveDirection, 3);
  for (int k = 0; k < 200; ++k) Frame();
  Snap("demo_last_game");
  list.Items.RemoveAll();
  GameListStore.GameNames.Clear();
  LayoutSprite.Release();
  for (TextSprite& t : ScrollTextSprites) t.Release();
}

}  // namespace
