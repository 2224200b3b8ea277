// Fuzz target: layout files of both syntaxes, with trajectory files beside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/layout_scramble.h"
#include "common/text_lines.h"
#include "frontend/config/layout_file.h"

namespace {

// A folder of this process with two trajectory files the fuzzed layouts may name.
const std::string& Folder() {
  static const std::string folder = [] {
    setenv("OMBRIX_VIDEO", "headless", 1);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ombrix-layout-fuzz-XXXXXX").string();
    std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    static std::string removed;
    removed = made;
    if (made != ".") std::atexit([] { std::filesystem::remove_all(removed); });
    ombrix::WriteFileAtomically(made + "/a.traj", "1,2,3,4,5;2*\r\n\r\n-1,-1,0,0,-1;\r\n");
    ombrix::WriteFileAtomically(made + "/e.traj", "//x,y,width,height,layersX\r\n");
    return made;
  }();
  return folder;
}

// The first byte picks the form: 0 raw, 1 current syntax (rule B), 2 older scrambled (A).
std::string FileBytes(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int form = data[0] % 3;
  if (form == 0) return body;
  std::string out = form == 1 ? "ZKR=" + std::string(ombrix::kLayoutMarkerValue) : "ZKR=1";
  out += "\r\n";
  uint32_t n = 1;
  for (std::string line : ombrix::SplitTextLines(body)) {
    const bool comment = line.rfind("//", 0) == 0;
    ombrix::ScrambleLine(line, form == 1 ? ombrix::LayoutShiftB(n)
                                         : ombrix::LayoutShiftA(static_cast<uint8_t>(n)));
    out += line + "\r\n";
    if (!comment) ++n;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/Layout.cfg";
  if (!ombrix::WriteFileAtomically(path, FileBytes(data, size))) return 0;
  auto config = std::make_unique<FrontEndConfigRecord>("Ombrix.cfg");
  config->TEMPLATEDIR = Folder() + "/";
  ReadLayoutFile(*config, path);
  // Animate the draw list as the compositor would: steps and reads with replicas.
  for (LayoutItem& item : config->LayoutDrawList) {
    for (int frame = 0; frame < 4; ++frame) {
      const int32_t cursor = item.StepTrajectory(item.trajectoryonepass != 0);
      item.TrajectoryPosition();
      item.TrajectorySize();
      item.TrajectoryAngle();
      for (int32_t copy = 0; copy < 3; ++copy) {
        const int32_t at = cursor + copy * item.trajectoryreplicationindex;
        item.TrajectoryPointAt(at);
        item.TrajectoryOrientationAt(at);
      }
      item.EnterItemPointAt(item.StepEnterItemTrajectory(1));
      item.ExitItem2SizeAt(item.StepExitItem2Trajectory(0));
    }
  }
  return 0;
}
