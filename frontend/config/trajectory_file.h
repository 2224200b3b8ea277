// Trajectory files (".traj"): one point per line, read into the lists of a layout item.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/config/front_end_config.h"
#include "frontend/config/layout_item.h"

// The five trajectories of a layout item.
enum class TrajectoryKind : int { Main, EnterItem, ExitItem, EnterItem2, ExitItem2 };

// One point line: x,y,w,h,a[;o*]. Missing fields give 0; the angle is normalised to 0..359
// (-1 counts as 0); `orientation` is -1 unless a ";" after the angle is followed by a "*".
struct TrajectoryLine {
  int32_t x = 0, y = 0, w = 0, h = 0, angle = 0, orientation = -1;
};
TrajectoryLine ParseTrajectoryLine(std::string_view line);

// -1 becomes 0; then the angle is taken modulo 360 into 0..359.
int32_t NormaliseTrajectoryAngle(int32_t angle);

// Replaces the lists of one trajectory of `item` with the points of the file at `path`
// (a Windows-style path). "//" lines are comments; every other line, the empty one
// included, is a point. With the trajectory's ignore-resize flag set, every size becomes
// the item's width and height as they are now. Only the main trajectory keeps orientation
// codes. A file that cannot be read, or holds no point, sets the trajectory's use flag to 0
// so it is never played. Cursors, start index and delays are not touched.
void ReadItemTrajectory(LayoutItem& item, TrajectoryKind kind, std::string_view path);

// The use flag of one trajectory of `item` (usetrajectory, usetrajectoryenteritem...).
int32_t& TrajectoryUseFlag(LayoutItem& item, TrajectoryKind kind);

// ReadItemTrajectory on the item of `kind` (0 to 38; others are ignored) of the record:
// the main, enter-item, exit-item, second enter-item and second exit-item trajectories.
void ReadTrajectory(FrontEndConfigRecord& config, int kind, std::string_view path);
void ReadItemTrajectory1(FrontEndConfigRecord& config, int kind, std::string_view path);
void ReadItemTrajectory2(FrontEndConfigRecord& config, int kind, std::string_view path);
void ReadItemTrajectory3(FrontEndConfigRecord& config, int kind, std::string_view path);
void ReadItemTrajectory4(FrontEndConfigRecord& config, int kind, std::string_view path);

// The same readers on the global record.
inline void ReadTrajectory(int kind, std::string_view path) {
  ReadTrajectory(FrontEndConfig, kind, path);
}
inline void ReadItemTrajectory1(int kind, std::string_view path) {
  ReadItemTrajectory1(FrontEndConfig, kind, path);
}
inline void ReadItemTrajectory2(int kind, std::string_view path) {
  ReadItemTrajectory2(FrontEndConfig, kind, path);
}
inline void ReadItemTrajectory3(int kind, std::string_view path) {
  ReadItemTrajectory3(FrontEndConfig, kind, path);
}
inline void ReadItemTrajectory4(int kind, std::string_view path) {
  ReadItemTrajectory4(FrontEndConfig, kind, path);
}
