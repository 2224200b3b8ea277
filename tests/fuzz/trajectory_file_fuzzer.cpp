// Fuzz target: trajectory files read into a layout item, then stepped and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/text_lines.h"
#include "frontend/config/trajectory_file.h"

namespace {

// Writes the fuzz input to a file in a folder of its own, reads it into a layout item as main and
// as exit trajectory, then steps and reads the item at positions inside and outside the list. The
// target aborts when parallel lists differ in length, an angle leaves 0 to 359 or an empty
// trajectory stays switched on. The path is made once and reused, each input overwriting the file.
const std::string& FilePath() {
  static const std::string path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ombrix-traj-fuzz-XXXXXX").string();
    std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    // The exit handler must not capture, so the folder name is kept in a static. It is constructed
    // before the handler is registered and is therefore still alive when the handler runs.
    static std::string removed;
    removed = made;
    if (made != ".") std::atexit([] { std::filesystem::remove_all(removed); });
    return made + "/fuzz.traj";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : ombrix::SplitTextLines(bytes)) ParseTrajectoryLine(line);
  if (!ombrix::WriteFileAtomically(FilePath(), bytes)) return 0;

  LayoutItem item;
  item.width = 64;
  item.height = 48;
  // The input's length picks the flag, so both settings are reached without using up a byte.
  item.trajectoryignoreresize = size % 2 ? -1 : 0;
  // Switched on beforehand, so the check below can see that reading a file without points turns it
  // off.
  item.usetrajectory = -1;
  item.usetrajectoryexititem = -1;
  ReadItemTrajectory(item, TrajectoryKind::Main, FilePath());
  ReadItemTrajectory(item, TrajectoryKind::ExitItem, FilePath());
  if (item.trajectoryPoints.size() != item.trajectoryOrientations.size() ||
      item.exitItemPoints.size() != item.exitItemAngles.size()) {
    std::abort();
  }
  if (item.trajectoryPoints.empty() && item.usetrajectory != 0) std::abort();
  for (int32_t angle : item.trajectoryAngles) {
    if (angle < 0 || angle > 359) std::abort();
  }
  for (int step = 0; step < 8; ++step) {
    const int32_t cursor = item.StepTrajectory(step % 2);
    item.TrajectoryPosition();
    // Positions beyond both ends are wanted: cursor 0 gives 0, 5 and -7.
    for (int32_t at : {cursor, cursor + 5, cursor * 3 - 7}) {
      item.TrajectoryPointAt(at);
      item.TrajectorySizeAt(at);
      item.TrajectoryAngleAt(at);
      item.TrajectoryOrientationAt(at);
      item.ExitItemPointAt(at);
    }
    item.StepExitItemTrajectory(1);
  }
  return 0;
}
