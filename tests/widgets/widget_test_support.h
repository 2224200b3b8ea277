// Shared fixtures of the list widget tests: a headless display engine, made-up pictures in a
// temporary folder, the captured frame and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/display/display_engine.h"
#include "platform/video/display.h"
#include "platform/video/picture.h"
#include "platform/win/process.h"

namespace widget_test {

namespace video = ombrix::video;

inline const bool kHeadless = [] {
  setenv("OMBRIX_VIDEO", "headless", 1);
  setenv("OMBRIX_AUDIO", "none", 1);
  return true;
}();

inline constexpr uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
inline constexpr uint16_t kBlack = 0, kWhite = 0xFFFF;
inline constexpr uint16_t kGreen = Rgb(0, 63, 0), kBlue = Rgb(0, 0, 31), kRed = Rgb(31, 0, 0);
inline constexpr uint16_t kGrey = Rgb(8, 16, 8), kKey = Rgb(31, 0, 31);
inline int RedOf(uint16_t p) { return p >> 11; }
inline int GreenOf(uint16_t p) { return (p >> 5) & 0x3F; }
inline int BlueOf(uint16_t p) { return p & 0x1F; }

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("widgets_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    StartEngine(320, 240);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void StartEngine(int width, int height) {
    engine_.UseFlipChain = false;
    engine_.SetPresentSize(width, height);
    ASSERT_TRUE(engine_.InitDirectDraw(width, height, 16, 0x0C));
    engine_.ClearBackSurface(0);
  }

  // The folder of this test's files, with a trailing "/" as the configured folders have.
  std::string Folder() const { return dir_.string() + "/"; }

  // A w x h PNG of pixels f(x, y); its path.
  template <typename F>
  std::string WritePicture(const std::string& name, int w, int h, F f) {
    std::vector<uint16_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = f(x, y);
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(video::SavePng(path, video::ToRgb(w, h, px.data(), w)));
    return path;
  }
  std::string WriteSolid(const std::string& name, int w, int h, uint16_t colour) {
    return WritePicture(name, w, h, [&](int, int) { return colour; });
  }
  // A frame picture: a `border`-pixel band of `colour` around a colour-keyed (kKey) inside.
  std::string WriteFrame(const std::string& name, int w, int h, int border, uint16_t colour) {
    return WritePicture(name, w, h, [&](int x, int y) {
      return (x < border || y < border || x >= w - border || y >= h - border) ? colour : kKey;
    });
  }

  // Runs ffmpeg to make a file in the test folder; its path.
  std::string MakeMedia(const std::string& name, const std::string& args) {
    const std::string path = (dir_ / name).string();
    ombrix::win::Process ffmpeg;
    const std::string line = "ffmpeg -y -nostdin -loglevel error " + args + " \"" + path + "\"";
    EXPECT_TRUE(ffmpeg.Start(line)) << line;
    ffmpeg.Wait();
    EXPECT_EQ(ffmpeg.ExitCode(), 0u) << line;
    return path;
  }

  // Presents the back surface and returns the frame that reached the (headless) screen; with
  // WIDGETS_FRAME_DIR set it is also written there as NAME.png.
  const video::Frame& Capture(const std::string& name) {
    engine_.PresentFrame();
    if (const char* folder = std::getenv("WIDGETS_FRAME_DIR"))
      video::GetDisplay().SaveLastPresentedFrame(std::string(folder) + "/" + name + ".png");
    return video::GetDisplay().LastPresentedFrame();
  }

  // Pixels of the frame inside (left, top, right, bottom) for which test(p) holds.
  template <typename Test>
  static int Count(const video::Frame& frame, int left, int top, int right, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (test(frame.At(x, y))) ++n;
    return n;
  }
  static int CountColour(const video::Frame& frame, int left, int top, int right, int bottom, uint16_t colour) {
    return Count(frame, left, top, right, bottom, [&](uint16_t p) { return p == colour; });
  }

  std::filesystem::path dir_;
  DisplayEngineType engine_;
};

}  // namespace widget_test
