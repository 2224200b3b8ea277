// Reading of trajectory files into layout items.
#include "frontend/config/trajectory_file.h"

#include <string>
#include <vector>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"

namespace {

// The lists, ignore-resize flag and use flag of one trajectory.
struct TrajectoryLists {
  // The pointers lead into the LayoutItem itself, so writes through them change the item and they
  // must not outlive it. ignoreResize is a copy taken when the struct is built.
  std::vector<LayoutPoint>* points;
  std::vector<LayoutPoint>* sizes;
  std::vector<int32_t>* angles;
  std::vector<int32_t>* orientations;  // main trajectory only
  int32_t ignoreResize;
  int32_t* useFlag;
};

// The single place that ties a kind to its fields; the reader and TrajectoryUseFlag both go
// through it, so a new kind needs its case here.
TrajectoryLists ListsOf(LayoutItem& item, TrajectoryKind kind) {
  switch (kind) {
    case TrajectoryKind::Main:
      return {&item.trajectoryPoints, &item.trajectorySizes, &item.trajectoryAngles,
              &item.trajectoryOrientations, item.trajectoryignoreresize, &item.usetrajectory};
    case TrajectoryKind::EnterItem:
      return {&item.enterItemPoints, &item.enterItemSizes, &item.enterItemAngles, nullptr,
              item.trajectoryignoreresizeenteritem, &item.usetrajectoryenteritem};
    case TrajectoryKind::ExitItem:
      return {&item.exitItemPoints, &item.exitItemSizes, &item.exitItemAngles, nullptr,
              item.trajectoryignoreresizeexititem, &item.usetrajectoryexititem};
    case TrajectoryKind::EnterItem2:
      return {&item.enterItem2Points, &item.enterItem2Sizes, &item.enterItem2Angles, nullptr,
              item.trajectoryignoreresizeenteritem2, &item.usetrajectoryenteritem2};
    case TrajectoryKind::ExitItem2:
      // Leaves the switch for the return below it, so every path through the function returns a
      // value.
      break;
  }
  return {&item.exitItem2Points, &item.exitItem2Sizes, &item.exitItem2Angles, nullptr,
          item.trajectoryignoreresizeexititem2, &item.usetrajectoryexititem2};
}

template <typename T>
void Release(std::vector<T>* list) {
  // Swapping with an empty vector gives the old storage back, which clear() would not do. The null
  // test is for the orientation list, which only the main trajectory has.
  if (list) std::vector<T>().swap(*list);
}

}  // namespace

int32_t NormaliseTrajectoryAngle(int32_t angle) {
  // Must come before the modulo, which would turn -1 into 359.
  if (angle == -1) angle = 0;
  angle %= 360;
  // The C++ remainder keeps the sign of the dividend: -90 stays -90 and becomes 270 here, while
  // 725 is already 5.
  if (angle < 0) angle += 360;
  return angle;
}

TrajectoryLine ParseTrajectoryLine(std::string_view line) {
  TrajectoryLine point;
  // The order of this table is the order of the fields in the line.
  int32_t* fields[] = {&point.x, &point.y, &point.w, &point.h};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    *fields[i] = ombrix::WinAtoi(line.substr(start));
    const std::size_t comma = line.find(',', start);
    // "10,20" sets x to 10 and y to 20, then returns with w, h and angle at 0 and orientation at
    // -1.
    if (comma == std::string_view::npos) return point;  // fewer fields than the format has
    start = comma + 1;
  }
  // The angle text ends at the semicolon, or at the end of the line without one.
  // "10,20,30,40,-90;2*" gives angle 270 and orientation 2; without the star the angle is the same
  // and orientation stays -1.
  const std::size_t semicolon = line.find(';', start);
  point.angle = NormaliseTrajectoryAngle(
      ombrix::WinAtoi(line.substr(start, semicolon == std::string_view::npos
                                             ? std::string_view::npos
                                             : semicolon - start)));
  if (semicolon != std::string_view::npos) {
    const std::size_t star = line.find('*', semicolon + 1);
    if (star != std::string_view::npos) {
      point.orientation = ombrix::WinAtoi(line.substr(semicolon + 1, star - semicolon - 1));
    }
  }
  return point;
}

void ReadItemTrajectory(LayoutItem& item, TrajectoryKind kind, std::string_view path) {
  const TrajectoryLists lists = ListsOf(item, kind);
  // The old points go before the file is tested, so a failed read leaves empty lists and a use
  // flag of 0, not the previous trajectory.
  Release(lists.points);
  Release(lists.sizes);
  Release(lists.angles);
  Release(lists.orientations);

  std::vector<std::string> lines;
  if (!ombrix::fs::IsFileReadable(path) ||
      !ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines)) {
    *lists.useFlag = 0;
    return;
  }
  // The line count is an upper limit, since comment lines add no point.
  lists.points->reserve(lines.size());
  lists.sizes->reserve(lines.size());
  lists.angles->reserve(lines.size());
  if (lists.orientations) lists.orientations->reserve(lines.size());
  for (const std::string& line : lines) {
    // The slashes must be the first two characters; a line with a space before them is read as a
    // point.
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    TrajectoryLine point = ParseTrajectoryLine(line);
    // The sizes in the file are overridden, not left out, so the size list still has one entry per
    // point. They are copies: a later change of the item's width or height does not reach them.
    if (lists.ignoreResize != 0) {
      point.w = item.width;
      point.h = item.height;
    }
    // The lists grow together, so one index finds the position, size and angle of the same point,
    // and for the main trajectory its orientation.
    lists.points->push_back({point.x, point.y});
    lists.sizes->push_back({point.w, point.h});
    lists.angles->push_back(point.angle);
    if (lists.orientations) lists.orientations->push_back(point.orientation);
  }
  // A file without any point would leave a trajectory that every read falls outside of.
  if (lists.points->empty()) *lists.useFlag = 0;
}

int32_t& TrajectoryUseFlag(LayoutItem& item, TrajectoryKind kind) {
  // The temporary struct ends here, but its pointer leads into `item`, so the reference is good
  // for as long as the item is.
  return *ListsOf(item, kind).useFlag;
}

namespace {
void ReadForKind(FrontEndConfigRecord& config, int kind, TrajectoryKind trajectory,
                 std::string_view path) {
  // Tested before the array is indexed; an ignored kind leaves all lists and use flags untouched.
  if (kind < 0 || kind >= kLayoutItemCount) return;
  ReadItemTrajectory(config.LayoutItems[kind], trajectory, path);
}
}  // namespace

void ReadTrajectory(FrontEndConfigRecord& config, int kind, std::string_view path) {
  ReadForKind(config, kind, TrajectoryKind::Main, path);
}
void ReadItemTrajectory1(FrontEndConfigRecord& config, int kind, std::string_view path) {
  ReadForKind(config, kind, TrajectoryKind::EnterItem, path);
}
void ReadItemTrajectory2(FrontEndConfigRecord& config, int kind, std::string_view path) {
  ReadForKind(config, kind, TrajectoryKind::ExitItem, path);
}
void ReadItemTrajectory3(FrontEndConfigRecord& config, int kind, std::string_view path) {
  ReadForKind(config, kind, TrajectoryKind::EnterItem2, path);
}
void ReadItemTrajectory4(FrontEndConfigRecord& config, int kind, std::string_view path) {
  ReadForKind(config, kind, TrajectoryKind::ExitItem2, path);
}
