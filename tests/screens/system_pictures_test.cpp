// The installation's "systemlayout" pictures: what make_system_pictures draws and demo/ ships
// (sizes, see-through and opaque parts, a dark ground under the parental prompt at every
// common resolution), and the front end's own screens on a copy of the demo, headless: the
// please-wait box, the parental lock, the configuration selection, the filter dialog and the
// video-zone saver show those pictures, never the missing-picture placeholder.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/video/picture.h"
#include "platform/win/process.h"
#include "tests/media/media_files.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;
using ombrix::video::LoadPicture;
using ombrix::video::Picture;

const fs::path kDemoPictures = fs::path(OMBRIX_SOURCE_DIR) / "demo" / "systemlayout";

int Luminance(uint16_t p) {  // 0..255
  const int r = ((p >> 11) & 0x1F) * 255 / 31, g = ((p >> 5) & 0x3F) * 255 / 63, b = (p & 0x1F) * 255 / 31;
  return (299 * r + 587 * g + 114 * b) / 1000;
}

constexpr uint16_t kBlack = 0, kWhite = 0xFFFF, kMagenta = 0xF81F;

// A folder of the test's own, removed at the end.
fs::path TempFolder(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) /
                          ("ombrix_syspics_" + name + "_" + std::to_string(std::random_device{}()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The pictures as make_system_pictures draws them now, in a folder of their own.
const fs::path& FreshPictures() {
  static const fs::path folder = [] {
    const fs::path root = TempFolder("fresh");
    ombrix::win::Process tool;
    EXPECT_TRUE(tool.Start("\"" MAKE_SYSTEM_PICTURES "\" \"" + root.string() + "\""));
    tool.Wait();
    EXPECT_EQ(tool.ExitCode(), 0u);
    return root / "systemlayout";
  }();
  return folder;
}

struct Expected {
  const char* file;
  int width, height;
  // Points that must be see-through (RGB565 0) and a region that must hold none (x, y, w, h).
  std::vector<std::pair<int, int>> seeThrough;
  int opaqueX, opaqueY, opaqueW, opaqueH;
};

const Expected kPictures[] = {
    {"pleasewait.png", 200, 100, {{0, 0}, {199, 0}, {0, 99}, {199, 99}}, 10, 3, 180, 94},
    {"filterdialog.png", 324, 200, {}, 0, 0, 324, 200},
    {"filterselection.png", 27, 27, {{13, 13}, {5, 21}}, 0, 0, 27, 3},
    {"parentalcontrol.png", 640, 480, {}, 0, 0, 640, 480},
    {"selectconf.png", 640, 480, {{0, 0}, {639, 479}, {100, 240}}, 146, 74, 348, 300},
    {"ConfListBkGround.png", 320, 240, {}, 0, 0, 320, 240},
    {"ConfListSelection.png", 320, 24, {{160, 12}}, 0, 0, 320, 3},
    {"videozone.png", 320, 320, {}, 0, 0, 320, 320},
};

TEST(SystemPictures, ToolAndDemoHoldEachPictureAtItsSizeWithItsSeeThroughParts) {
  for (const fs::path& folder : {FreshPictures(), kDemoPictures}) {
    for (const Expected& e : kPictures) {
      const std::string where = (folder / e.file).string();
      const auto picture = LoadPicture(where);
      ASSERT_TRUE(picture) << where;
      EXPECT_EQ(picture->width, e.width) << where;
      EXPECT_EQ(picture->height, e.height) << where;
      for (const auto& [x, y] : e.seeThrough) EXPECT_EQ(picture->At(x, y), kBlack) << where << " " << x << "," << y;
      // Opaque under the key 0 and under the other keys layouts use (white, magenta).
      int keyed = 0;
      for (int y = e.opaqueY; y < e.opaqueY + e.opaqueH; ++y)
        for (int x = e.opaqueX; x < e.opaqueX + e.opaqueW; ++x) {
          const uint16_t p = picture->At(x, y);
          keyed += p == kBlack || p == kWhite || p == kMagenta;
        }
      EXPECT_EQ(keyed, 0) << where;
    }
    // Without it the exit password screen is the readable text screen.
    EXPECT_FALSE(fs::exists(folder / "askpassword.png")) << folder;
  }
}

// Light under the list's blue text (the configuration list's well and its row background).
TEST(SystemPictures, ListGroundIsLight) {
  for (const auto& [file, x, y, w, h] :
       {std::tuple{"selectconf.png", 160, 120, 320, 240}, std::tuple{"ConfListBkGround.png", 2, 2, 316, 236}}) {
    const auto picture = LoadPicture((kDemoPictures / file).string());
    ASSERT_TRUE(picture) << file;
    int dark = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) dark += Luminance(picture->At(i, j)) < 180;
    EXPECT_EQ(dark, 0) << file;
  }
}

// The prompt's two texts ("Enter Password " and six stars, 8 x 20 each character, from (50, 100)
// and (50, 120)) stay at their pixels while the picture is stretched to the screen.
TEST(SystemPictures, ParentalPromptHasADarkGroundAtEveryCommonResolution) {
  const auto picture = LoadPicture((kDemoPictures / "parentalcontrol.png").string());
  ASSERT_TRUE(picture);
  const int sizes[][2] = {{320, 240}, {640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}};
  for (const auto& [w, h] : sizes) {
    int light = 0;
    for (int y = 96; y < 144; ++y)
      for (int x = 46; x < 50 + 15 * 8 + 4; ++x)
        light += Luminance(picture->At(x * picture->width / w, y * picture->height / h)) >= 100;
    EXPECT_EQ(light, 0) << w << " x " << h;
  }
}

// ---- The screens of the front end on the demo ----

// A copy of demo/, without list positions, and without its "systemlayout" folder when asked.
std::string CopyDemo(const std::string& name, bool withPictures) {
  const fs::path root = TempFolder(name);
  fs::copy(fs::path(OMBRIX_SOURCE_DIR) / "demo", root, fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.path().extension() == ".mem") fs::remove(entry.path());
  if (!withPictures) fs::remove_all(root / "systemlayout");
  return fs::canonical(root).string();
}

void Append(const std::string& home, const std::string& file, const std::string& lines) {
  WriteFile(home, file, ReadFile(home + "/" + file) + "\r\n" + lines);
}

struct Box {
  int x, y, w, h;
};

// True when the frame shows the missing-picture placeholder (white, its path in red) in the
// box: our pictures hold no pure white.
bool ShowsPlaceholder(const Picture& frame, Box b) {
  int white = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) white += frame.At(x, y) == kWhite;
  return white * 20 > b.w * b.h;  // over 5 %
}

// Part of the box on a dark ground (the white text itself covers the rest).
double DarkShare(const Picture& frame, Box b) {
  int dark = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) dark += Luminance(frame.At(x, y)) < 100;
  return double(dark) / (b.w * b.h);
}

struct Scene {
  const char* name;
  std::function<void(const std::string& home)> prepare;
  const char* script;  // snaps "shown"
  Box picture;         // where the screen draws its picture in the 640 x 480 frame
  const char* file;    // that picture, and a point of it that shows unchanged in the frame
  int px, py, fx, fy;
};

// Keys of demo/Ombrixfe.key: 49 start (enters the first screen of the menu), 65 the second
// player's first button (configuration list), 112 F1 (filter), 27 Escape, 40 down.
const Scene kScenes[] = {
    // The parental lock's first pause shows the please-wait box that the switch presented.
    {"pleasewait", [](const std::string& home) { WriteFile(home, "Demo.LIST.CFG.access", "KTBWNM\r\n"); },
     "1900 key 49\n1950 snap shown\n2500 quit\n", {220, 190, 200, 100}, "pleasewait.png", 100, 1, 320, 191},
    {"parental", [](const std::string& home) { WriteFile(home, "Demo.LIST.CFG.access", "KTBWNM\r\n"); },
     "1900 key 49\n2800 snap shown\n3000 quit\n", {0, 0, 640, 480}, "parentalcontrol.png", 500, 300, 500, 300},
    {"selectconf", [](const std::string& home) { Append(home, "Demo.SELECTOR.CFG", "SELECTCONFENABLED=YES\r\n"); },
     "1900 key 65\n2400 snap shown\n2500 quit\n", {0, 0, 640, 480}, "selectconf.png", 320, 80, 320, 80},
    {"filter", [](const std::string&) {}, "1900 key 49\n3900 key 112\n4400 snap shown\n4500 quit\n",
     {316, 280, 324, 200}, "filterdialog.png", 2, 150, 318, 430},
    {"videozones",
     [](const std::string& home) {
       fs::create_directories(home + "/videos");
       fs::copy_file(media_test::SplitThenGreenVideo(), home + "/videos/a.avi");
       Append(home, "Demo.SELECTOR.CFG",
              "SCREENSAVER=YES\r\nSCREENSAVERDELAY=300\r\nSCREENSAVERUSEVIDEO=YES\r\nSCREENSAVERVIDEODIR=videos\r\n"
              "SCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOMODE=2\r\nSCREENSAVERVIDEOBORDER=YES\r\n");
     },
     // The grid's first tile is 128 x 160: its left border, half-way down.
     "1200 snap shown\n1300 key 40\n1600 quit\n", {0, 0, 640, 480}, "videozone.png", 3, 160, 1, 80},
};

std::optional<Picture> RunScene(const Scene& s, bool withPictures) {
  const std::string home = CopyDemo(s.name, withPictures);
  s.prepare(home);
  WriteFile(home, "input.txt", s.script);
  const std::string frames = home + "/frames";
  fs::create_directories(frames);
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"}, {"OMBRIX_FRAME_DUMP", frames},
                              {"OMBRIX_MAX_SECONDS", "8"}});
  EXPECT_TRUE(run.ended) << s.name;
  auto frame = LoadPicture(frames + "/shown.png");
  if (frame && (frame->width != 640 || frame->height != 480)) return std::nullopt;
  return frame;
}

TEST(SystemScreens, DemoScreensShowTheirPicturesAndNotThePlaceholder) {
  for (const Scene& s : kScenes) {
    const auto frame = RunScene(s, true);
    ASSERT_TRUE(frame) << s.name;
    EXPECT_FALSE(ShowsPlaceholder(*frame, s.picture)) << s.name;
    const auto picture = LoadPicture((kDemoPictures / s.file).string());
    ASSERT_TRUE(picture) << s.file;
    EXPECT_EQ(frame->At(s.fx, s.fy), picture->At(s.px, s.py)) << s.name;
    if (std::string(s.name) == "parental") {
      // The white prompt and its stars read on a dark ground.
      EXPECT_GT(DarkShare(*frame, {50, 100, 120, 20}), 0.6);
      EXPECT_GT(DarkShare(*frame, {50, 120, 48, 20}), 0.6);
    }
    // Without the folder the same frame holds the placeholder: the scene reached its screen.
    const auto bare = RunScene(s, false);
    ASSERT_TRUE(bare) << s.name;
    EXPECT_TRUE(ShowsPlaceholder(*bare, s.picture)) << s.name;
  }
}

// No "askpassword.png": the exit password screen is white text on black, the entry shown.
TEST(SystemScreens, ExitPasswordIsTheReadableTextScreen) {
  const Scene s{"exitpassword",
                [](const std::string& home) { Append(home, "Demo.LIST.CFG", "PASSWORDENABLED=YES\r\nPASSWORD=KTBWNM\r\n"); },
                "1900 key 49\n3900 key 27\n5400 snap shown\n5500 quit\n", {}, "", 0, 0, 0, 0};
  const auto frame = RunScene(s, true);
  ASSERT_TRUE(frame);
  int white = 0, other = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint16_t p = frame->At(x, y);
      const bool inTexts = x >= 50 && x < 250 && y >= 100 && y < 140;
      if (inTexts && p == kWhite) ++white;
      if (!inTexts && p != kBlack) ++other;
    }
  EXPECT_GT(white, 100);
  EXPECT_EQ(other, 0);
}

}  // namespace
