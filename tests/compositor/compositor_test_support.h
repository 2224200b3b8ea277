// Fixture of the compositor tests: headless display, virtual clock, a folder of made-up
// pictures, the global engine set up at a small size, and a fresh draw list per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/app/app_actions.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/layout_compositor.h"
#include "frontend/lists/game_list_store.h"
#include "platform/video/picture.h"
#include "platform/win/clock.h"

namespace compositor_test {

inline uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
inline const uint16_t kRed = Rgb(31, 0, 0), kBlue = Rgb(0, 0, 31), kGreen = Rgb(0, 63, 0),
                      kWhite = 0xFFFF, kBlack = 0;

// Environment read before anything starts: headless video, virtual clock, a debug log.
inline const std::string& DebugLogPath() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() /
                     ("compositor_debug_" + std::to_string(getpid()) + ".log"))
                        .string();
    setenv("OMBRIX_VIDEO", "headless", 1);
    setenv("OMBRIX_CLOCK", "virtual", 1);
    setenv("OMBRIX_DEBUG_LOG", p.c_str(), 1);
    static char removeAtExit[512];
    std::snprintf(removeAtExit, sizeof removeAtExit, "%s", p.c_str());
    std::atexit([] { std::remove(removeAtExit); });
    return p;
  }();
  return path;
}

inline std::string ReadDebugLog() {
  std::ifstream in(DebugLogPath(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

inline uint32_t Now() { return ombrix::win::GetTickCount(); }

// A pixel of the back surface, as the frame drawn shows it.
inline uint16_t Pixel(int x, int y) { return DisplayEngine.BackSurface->PixelAt(x, y); }

class CompositorTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 240;

  void SetUp() override {
    DebugLogPath();
    dir_ = std::filesystem::temp_directory_path() /
           ("compositor_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    auto& d = DisplayEngine;
    if (!d.SurfacesReady) {
      d.UseFlipChain = false;
      d.SetPresentSize(kWidth, kHeight);
      ASSERT_TRUE(d.InitDirectDraw(kWidth, kHeight, 16, 0x0C));
    }
    FrontEndConfig = FrontEndConfigRecord("Ombrix.cfg");
    auto& c = FrontEndConfig;
    c.RESOLUTIONX = c.LayoutWidth = kWidth;
    c.RESOLUTIONY = c.LayoutHeight = kHeight;
    c.TEMPLATEDIR = Folder();
    c.SNAPDIR = Folder();
    c.MARQUEEDIR = Folder();
    c.GAMEINFODIR = Folder();
    c.SNAPEXTENSION = "png";
    c.LayoutLoaded = 1;
    c.CREDITS = "NO";
    GameListStore.GameNames.Clear();
    ListMoveDirection = 5;
    ItemTransition = -1;
    BrowseEffectsEnabled = 1;
    PictureListActive = 0;
    TextListActive = 0;
    FilterDialogOpen = 0;
    LastInputTick = Now();
  }

  void TearDown() override {
    for (Sprite& s : ZoneSprites) s.Release();
    SnapshotZone.Sprite.reset();
    SnapshotZone.PictureName.clear();
    if (!std::getenv("COMPOSITOR_KEEP_FILES")) std::filesystem::remove_all(dir_);
  }

  // The test folder as a Windows-style folder ending in "\".
  std::string Folder() const { return dir_.string() + "\\"; }

  // Writes a w x h PNG whose pixels come from f(x, y); returns its Windows-style path.
  template <typename F>
  std::string WritePicture(const std::string& name, int w, int h, F f) {
    std::vector<uint16_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = f(x, y);
    EXPECT_TRUE(ombrix::video::SavePng((dir_ / name).string(),
                                       ombrix::video::ToRgb(w, h, px.data(), w)));
    return Folder() + name;
  }
  std::string WriteFlat(const std::string& name, int w, int h, uint16_t colour) {
    return WritePicture(name, w, h, [colour](int, int) { return colour; });
  }

  // Loads a zone sprite as the list build does: picture, rectangle, resize surface, no key.
  static void LoadZoneSprite(Sprite& sprite, const std::string& path, int x, int y, int w, int h) {
    auto& d = DisplayEngine;
    sprite.Init(d.DirectDraw7, path, d.BackSurface, false, true);
    sprite.SetColorKey(0x1234, 0, false);
    sprite.SetRect(x, y, w, h);
    sprite.CreateResizedSurface(kWidth, kHeight);
  }

  // A draw-list entry of `kind` at (x, y, w, h), shown always.
  static LayoutItem Item(int kind, int x, int y, int w, int h) {
    LayoutItem item;
    item.index = kind;
    item.left = x;
    item.top = y;
    item.width = w;
    item.height = h;
    item.blink = 0;
    return item;
  }

  // One frame at the current tick, then the clock moves on by `step` ms.
  static void Frame(uint32_t step = 16) {
    DrawFrame();
    ombrix::win::AdvanceClock(step);
  }

  // Saves the back surface as PNG in the test folder (to look at with COMPOSITOR_KEEP_FILES).
  void SaveBack(const std::string& name) {
    const auto& back = *DisplayEngine.BackSurface;
    std::vector<uint16_t> px(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) px[static_cast<size_t>(y) * kWidth + x] = back.PixelAt(x, y);
    ombrix::video::SavePng((dir_ / name).string(), ombrix::video::ToRgb(kWidth, kHeight, px.data(), kWidth));
  }

  std::filesystem::path dir_;
};

}  // namespace compositor_test
