// Helpers of the drawing tests that run the real front end.
#include "tests/compositor/drawing_e2e_support.h"

#include <filesystem>

#include "platform/video/picture.h"
#include "platform/win/process.h"
#include "tests/e2e/e2e_support.h"

namespace drawing_e2e {

namespace {

// Builds an installation on disk, starts the real front end on it and reads colours back from the
// PNG frames it leaves. A test fills a TestLayout, MakeScreen writes it with its ROM files, and
// RunScript returns a Frames whose Pixel and Count open the captured pictures by name. The
// installation must exist before RunScript, since everything passes between the two through files
// under the home folder.
ombrix::LayoutHeader Header(int32_t width, int32_t height) {
  ombrix::LayoutHeader header;
  header.resolutionX = width;
  header.resolutionY = height;
  header.loopMp3 = "NO";
  return header;
}

}  // namespace

TestLayout::TestLayout(int32_t width, int32_t height) : writer_(Header(width, height)) {
  // Hiding comes first, so that only the objects a test later passes to Zone are shown.
  for (const std::string_view object : ombrix::kLayoutObjectNames) writer_.AddProperty(object, "visible", 0);
}

std::string MakeScreen(const std::string& name, const TestLayout& layout, const std::string& screenKeys,
                       const std::vector<std::string>& games) {
  const std::string home = e2e::MakeInstallation(name);
  layout.Writer().WriteFile(home + "/Layouts/Default/Layout.cfg");
  std::filesystem::create_directories(home + "/roms");
  for (const std::string& game : games) e2e::WriteFile(home + "/roms", game + ".zip", "");
  // The new keys follow the screen file's existing text. ROMEXTENSION=zip matches the empty .zip
  // files made above, and screenKeys must bring its own line ends.
  e2e::WriteFile(home, "Demo.LIST.CFG", e2e::ReadFile(home + "/Demo.LIST.CFG") + "ROMEXTENSION=zip\r\n" + screenKeys);
  return home;
}

void WritePicture(const std::string& path, int w, int h, const std::function<uint16_t(int, int)>& paint) {
  // Widening w before the product makes the multiplication run in size_t.
  std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = paint(x, y);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The rows are packed without padding, so the row step, counted in pixels, is w.
  ombrix::video::SavePng(path, ombrix::video::ToRgb(w, h, pixels.data(), w));
}

void WriteSolidPicture(const std::string& path, int w, int h, uint16_t colour) {
  WritePicture(path, w, h, [colour](int, int) { return colour; });
}

bool MakeVideo(const std::string& path, const std::string& args) {
  ombrix::win::Process ffmpeg;
  // The path is quoted because it may hold spaces; args goes in as it is, so it can carry several
  // options.
  if (!ffmpeg.Start("ffmpeg -y -nostdin -loglevel error " + args + " \"" + path + "\"")) return false;
  ffmpeg.Wait();
  return ffmpeg.ExitCode() == 0;
}

std::optional<uint16_t> Frames::Pixel(const std::string& frame, int x, int y) const {
  const auto picture = ombrix::video::LoadPicture(frames + "/" + frame + ".png");
  // An absent value never equals a colour, so a missing frame cannot pass for a black pixel.
  if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return std::nullopt;
  return picture->At(x, y);
}

int Frames::Count(const std::string& frame, int x, int y, int w, int h, uint16_t colour) const {
  return Count(frame, x, y, w, h, [colour](uint16_t pixel) { return pixel == colour; });
}

int Frames::Count(const std::string& frame, int x, int y, int w, int h,
                  const std::function<bool(uint16_t)>& test) const {
  const auto picture = ombrix::video::LoadPicture(frames + "/" + frame + ".png");
  if (!picture) return 0;
  int n = 0;
  // The rectangle is clipped to the picture: parts beyond the right or bottom edge end the loops,
  // negative coordinates are skipped.
  for (int j = y; j < y + h && j < picture->height; ++j)
    for (int i = x; i < x + w && i < picture->width; ++i)
      if (i >= 0 && j >= 0 && test(picture->At(i, j))) ++n;
  return n;
}

// Red and blue have 5 bits (half is 16), green has 6 (half is 32). 0x7BEF splits into 15, 31, 15
// and is dark; 0x8410 gives 16, 32, 16 and is not.
bool IsDark(uint16_t pixel) { return (pixel >> 11) < 16 && ((pixel >> 5) & 0x3F) < 32 && (pixel & 0x1F) < 16; }

Frames RunScript(const std::string& home, const std::string& script, const char* maxSeconds,
              const std::map<std::string, std::string>& env) {
  e2e::WriteFile(home, "input.txt", script);
  Frames run;
  run.frames = home + "/frames";
  std::filesystem::create_directories(run.frames);
  std::map<std::string, std::string> all = {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                            {"OMBRIX_FRAME_DUMP", run.frames},
                                            {"OMBRIX_MAX_SECONDS", maxSeconds},
                                            {"OMBRIX_DEBUG_LOG", home + "/debug.log"}};
  // Copied last, so a test's own variable replaces a default of the same name.
  for (const auto& [k, v] : env) all[k] = v;
  const e2e::RunResult result = e2e::RunOmbrix(home, "", all);
  run.ended = result.ended;
  run.exitCode = result.exitCode;
  // Read only after the run has returned, when the log has been written.
  run.log = e2e::ReadFile(home + "/debug.log");
  return run;
}

}  // namespace drawing_e2e
