// Helpers of the drawing tests that run the real front end: a list screen on a layout made
// by the test, pictures of solid cells, and the pixels of the captured frames.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/layout_writer.h"

namespace drawing_e2e {

inline constexpr uint16_t kBlack = 0, kWhite = 0xFFFF, kRed = 0xF800, kGreen = 0x07E0,
                          kBlue = 0x001F, kYellow = 0xFFE0;

// A layout of `width` x `height` with every object hidden; `zone` shows one.
class TestLayout {
 public:
  TestLayout(int32_t width = 640, int32_t height = 480);
  // Shows `object` on `layer` at the rectangle.
  void Zone(const char* object, int layer, int x, int y, int w, int h) { writer_.AddZone(object, layer, x, y, w, h); }
  void Set(const char* object, const char* key, int32_t value) { writer_.AddProperty(object, key, value); }
  void Set(const char* object, const char* key, const std::string& value) {
    writer_.AddProperty(object, key, value);
  }
  const ombrix::LayoutWriter& Writer() const { return writer_; }

 private:
  ombrix::LayoutWriter writer_;
};

// An installation (see e2e::MakeInstallation: RESOLUTIONX 320 x 240, a window of that size)
// whose layout folder Layouts/Default holds `layout`, with `screenKeys` added to its screen
// file and the games of `games` in its ROM folder.
std::string MakeScreen(const std::string& name, const TestLayout& layout, const std::string& screenKeys = "",
                       const std::vector<std::string>& games = {"alpha", "bravo", "charlie"});

// A pixel whose three channels are all below half their range.
bool IsDark(uint16_t pixel);

// Writes a picture of w x h pixels, each pixel's colour given by `paint` (RGB565).
void WritePicture(const std::string& path, int w, int h, const std::function<uint16_t(int, int)>& paint);
void WriteSolidPicture(const std::string& path, int w, int h, uint16_t colour);

// Makes `path` with "ffmpeg -y -loglevel error ARGS PATH"; false when that fails.
bool MakeVideo(const std::string& path, const std::string& args);

// The frames of a run: each "snap NAME" of the script as NAME.png, the debug output.
struct Frames {
  bool ended = false;
  uint32_t exitCode = 0;
  std::string frames;
  std::string log;
  // The RGB565 pixel at (x, y) of frame NAME, or nothing when it is missing or smaller.
  std::optional<uint16_t> Pixel(const std::string& frame, int x, int y) const;
  // How many pixels of the rectangle of frame NAME have `colour`, or pass `test`.
  int Count(const std::string& frame, int x, int y, int w, int h, uint16_t colour) const;
  int Count(const std::string& frame, int x, int y, int w, int h, const std::function<bool(uint16_t)>& test) const;
};

// Runs the front end on `home` with the input script and the extra environment.
Frames RunScript(const std::string& home, const std::string& script, const char* maxSeconds = "10",
              const std::map<std::string, std::string>& env = {});

}  // namespace drawing_e2e
