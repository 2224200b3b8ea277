// Shared fixtures of the sprite tests: a temporary folder of made-up pictures and a back surface.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/display/sprite.h"
#include "platform/video/picture.h"
#include "platform/video/surface.h"

namespace sprite_test {

inline uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }

// Headless video and a debug log of this process, set before anything runs.
inline const std::string& DebugLogPath() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / ("sprites_debug_" + std::to_string(getpid()) + ".log")).string();
    setenv("OMBRIX_VIDEO", "headless", 1);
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

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DebugLogPath();
    dir_ = std::filesystem::temp_directory_path() /
           ("sprites_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (!std::getenv("SPRITES_KEEP_FILES")) std::filesystem::remove_all(dir_);
  }

  // Writes a w x h PNG whose pixels come from f(x, y) and returns its path.
  template <typename F>
  std::string WritePicture(const std::string& name, int w, int h, F f) {
    std::vector<uint16_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = f(x, y);
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(ombrix::video::SavePng(path, ombrix::video::ToRgb(w, h, px.data(), w)));
    return path;
  }

  // A back surface with a clipper over all of it.
  static std::unique_ptr<DDSurface> MakeBack(int w, int h, uint16_t fill = 0) {
    auto back = std::make_unique<DDSurface>(w, h);
    auto clipper = std::make_shared<ombrix::video::Clipper>();
    clipper->SetClipList({DDRect{0, 0, w, h}});
    back->SetClipper(clipper);
    back->Fill(fill);
    return back;
  }

  std::filesystem::path dir_;
};

}  // namespace sprite_test
