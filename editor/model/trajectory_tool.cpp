// The trajectory tool's operations on trajectory lines.
#include "editor/model/trajectory_tool.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/text_lines.h"
#include "editor/model/canvas_geometry.h"
#include "editor/model/editor_error.h"
#include "platform/devices/penner_easing.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// The text between the n-th comma (0: the start) and the next one; empty when the line has
// fewer commas.
std::string_view Field(std::string_view line, int index, std::size_t& end) {
  // Walks past `index` commas, then cuts up to the next one. In "10,20,30", index 1 starts at 3,
  // sets `end` to 5 and returns "20".
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      end = std::string_view::npos;
      return {};
    }
    // This may equal the line's length after a trailing comma; substr accepts that position and
    // gives an empty field.
    start = comma + 1;
  }
  end = line.find(',', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Whole number, optionally followed by ";" and an orientation code ended by "*": the tail
// of a point line after its fourth comma as the trajectory files allow it.
void CheckZoomTail(std::string_view rest) {
  const std::size_t semicolon = rest.find(';');
  // A semicolon at position 0 means there is no number before it. With no semicolon at all, the
  // whole tail is taken as the number.
  bool valid = semicolon != 0;
  if (valid) {
    // The value is dropped; the call is made for the error it throws on text that is not a number.
    StrToInt(rest.substr(0, semicolon));
    if (semicolon != std::string_view::npos) {
      const std::string_view code = rest.substr(semicolon + 1);
      // The star must be last and the sole one, with at least one character before it. In "-1;90*"
      // the code is "90*" and 90 is converted; "-1;" with nothing after it is accepted as well.
      valid = code.empty() ||
              (code.size() >= 2 && code.back() == '*' && code.find('*') == code.size() - 1);
      if (valid && !code.empty()) StrToInt(code.substr(0, code.size() - 1));
    }
  }
  if (!valid) StrToInt(rest);  // the conversion error of the whole tail
}

// The steps of a running value spread over the point lines of `source`.
int PointCount(const TrajectoryLines& source) {
  int points = 0;
  for (const std::string& line : source) points += IsTrajectoryComment(line) ? 0 : 1;
  return points;
}

// The remainder keeps its sign, so -370 becomes -10, and it fits 32 bits whatever the 64-bit input
// was.
int32_t ReducedAngle(int64_t angle) { return static_cast<int32_t>(angle % 360); }

// Calls `point` for each point line of `source` and copies comment lines into `result`.
template <typename F>
void ForEachPoint(const TrajectoryLines& source, TrajectoryLines& result, F&& point) {
  // Clearing comes before the source is read, so `source` and `result` must be different lists.
  result.clear();
  for (const std::string& line : source) {
    if (IsTrajectoryComment(line)) {
      result.push_back(line);
      continue;
    }
    // A bad line throws here, before the callback runs, which is why earlier results remain.
    // Comment lines never reach the callback and so do not advance a running angle or size.
    point(ParsePointLine(line));
  }
}

}  // namespace

bool IsTrajectoryComment(std::string_view line) { return line.find("//") != std::string_view::npos; }

TrajectoryPoint ParsePointLine(std::string_view line) {
  TrajectoryPoint point;
  std::size_t end = 0;
  int32_t* fields[] = {&point.x, &point.y, &point.w, &point.h};
  for (int i = 0; i < 4; ++i) {
    const std::string_view text = Field(line, i, end);
    // The fourth field runs up to a fourth comma; without one it does not exist.
    *fields[i] = StrToInt(i == 3 && end == std::string_view::npos ? std::string_view() : text);
  }
  // Here `end` is the position of the fourth comma, since a missing one has already failed as an
  // empty fourth field. For "5,6,7,8,-1;90*" it is 7 and the rest is "-1;90*".
  point.rest = std::string(line.substr(end + 1));
  return point;
}

// The 64-bit parameters let callers pass sums of 32-bit fields without overflow.
std::string PointLine(int64_t x, int64_t y, int64_t w, int64_t h, std::string_view fifth) {
  std::string line = std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(w) + ',' +
                     std::to_string(h) + ',';
  line += fifth;
  return line;
}

TrajectoryLines StraightLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                             int32_t& stepX, int32_t& stepY, int32_t w, int32_t h) {
  // A step of zero would leave a coordinate short of its end and the loop below would not finish.
  if (stepX == 0) stepX = 1;
  if (stepY == 0) stepY = 1;
  const auto toward = [](int64_t value, int64_t end, int64_t step, bool increasing) {
    // The sign of the step is ignored, as the direction comes from the end points. Widening to 64
    // bits first keeps the absolute value of the smallest 32-bit number representable.
    step = std::llabs(step);
    return increasing ? std::min(value + step, end) : std::max(value - step, end);
  };
  const bool rightward = startX <= endX, downward = startY <= endY;
  TrajectoryLines lines;
  int64_t x = startX, y = startY;
  // The start is written even when it equals the end, which then gives two identical lines. From
  // 0,0 to 5,2 with steps of 2 the points are 0,0, then 2,2, then 4,2 and the final 5,2; y waits
  // at its end while x catches up.
  do {
    lines.push_back(PointLine(x, y, w, h, "-1"));
    x = toward(x, endX, stepX, rightward);
    y = toward(y, endY, stepY, downward);
  } while (x != endX || y != endY);
  lines.push_back(PointLine(endX, endY, w, h, "-1"));
  return lines;
}

void GenerateEasedTrajectory(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                             int32_t kindX, int32_t kindY, int32_t durationMs, TrajectoryLines& memo) {
  const std::string file(kEasingFileName);
  devices::GeneratePenner(startX, startY, endX, endY, kindX, kindY, durationMs, file.c_str());
  // The memo is assigned after the whole file has been read, so a read error thrown here leaves
  // its old lines in place.
  if (fs::FileExists(file)) memo = ReadTrajectoryFile(file);
}

void OffsetTrajectory(const TrajectoryLines& source, const OffsetOptions& o, TrajectoryLines& result) {
  ForEachPoint(source, result, [&](const TrajectoryPoint& p) {
    int64_t x = int64_t(p.x) + o.addX, y = int64_t(p.y) + o.addY;
    int64_t w = int64_t(p.w) + o.addW, h = int64_t(p.h) + o.addH;
    if (o.addWToX) x += p.w;
    if (o.addHToY) y += p.h;
    // This option replaces all four values, so the additions made above have no effect with it. A
    // point with w 90 and h 50 gets w 180 and h 25; y becomes 225 and then 245, and x moves back
    // by 20.
    if (o.yIsYPlusH) {
      w = std::min<int64_t>(2 * int64_t(p.w), 200);
      h = p.h / 2;
      x = p.x;
      y = h + 200;
      if (w > 160) y += 20;
      if (w > 150) x -= 20;
    }
    // Clamping comes last so that it also catches negatives produced by the options above.
    if (o.negativeToZero) {
      for (int64_t* v : {&x, &y, &w, &h}) *v = std::max<int64_t>(*v, 0);
    }
    result.push_back(PointLine(x, y, w, h, "-1"));
  });
}

void ScaleTrajectory(const TrajectoryLines& source, double factorX, double factorY,
                     bool negativeToZero, TrajectoryLines& result) {
  ForEachPoint(source, result, [&](const TrajectoryPoint& p) {
    // Halves go to the even neighbour: with a factor of 0.5, 5 becomes 2 and 7 becomes 4.
    int32_t values[] = {RoundHalfEven(p.x * factorX), RoundHalfEven(p.y * factorY),
                        RoundHalfEven(p.w * factorX), RoundHalfEven(p.h * factorY)};
    if (negativeToZero) {
      for (int32_t& v : values) v = std::max(v, 0);
    }
    result.push_back(PointLine(values[0], values[1], values[2], values[3], "-1"));
  });
}

void RotateEachStep(const TrajectoryLines& source, int32_t increment, bool clockwise,
                    TrajectoryLines& result) {
  // The first point shows this value unreduced. Counterclockwise by 90, the points get 360, 270,
  // 180, 90, 0 and then -90.
  int32_t angle = clockwise ? 0 : 360;
  ForEachPoint(source, result, [&](const TrajectoryPoint& p) {
    result.push_back(PointLine(p.x, p.y, p.w, p.h, std::to_string(angle)));
    angle = ReducedAngle(clockwise ? int64_t(angle) + increment : int64_t(angle) - increment);
  });
}

void RotateStartToEnd(const TrajectoryLines& source, int32_t startAngle, int32_t finalAngle,
                      TrajectoryLines& result) {
  const int points = PointCount(source);
  // Dividing by points - 1 gives the first point the start angle and the last one the final angle:
  // 0 to 90 over four points steps by 30. The test also avoids a division by zero for a single
  // point.
  const double step = points < 2 ? 0.0 : (double(finalAngle) - startAngle) / (points - 1);
  double angle = startAngle;
  ForEachPoint(source, result, [&](const TrajectoryPoint& p) {
    // Rounding and reduction apply to the written text, not to the running angle, so rounding
    // errors do not add up. A final angle of 360 is written as 0.
    result.push_back(PointLine(p.x, p.y, p.w, p.h, std::to_string(ReducedAngle(RoundHalfEven(angle)))));
    angle += step;
  });
}

void ZoomTrajectory(const TrajectoryLines& source, int32_t startW, int32_t startH, int32_t endW,
                    int32_t endH, bool keepCenter, TrajectoryLines& result) {
  const int points = PointCount(source);
  const float stepW = points < 2 ? 0.0f : float(int64_t(endW) - startW) / float(points - 1);
  const float stepH = points < 2 ? 0.0f : float(int64_t(endH) - startH) / float(points - 1);
  // Starts one step early because the callback adds the step before using the size. From 100 to
  // 200 over five points the step is 25, so width begins at 75 and the first point gets 100.
  float width = float(startW) - stepW, height = float(startH) - stepH;
  ForEachPoint(source, result, [&](const TrajectoryPoint& p) {
    // The tail is checked before this point's line is added, so a malformed tail leaves no partial
    // result for the point.
    CheckZoomTail(p.rest);
    width += stepW;
    height += stepH;
    const int32_t w = RoundHalfEven(width), h = RoundHalfEven(height);
    int64_t x = p.x, y = p.y;
    if (keepCenter) {
      // The point is treated as the centre and turned into a corner: x 100 with w 51 gives 74.5,
      // rounded to 74.
      x = RoundHalfEven(p.x - w / 2.0);
      y = RoundHalfEven(p.y - h / 2.0);
    }
    result.push_back(PointLine(x, y, w, h, p.rest));
  });
}

TrajectoryLines SynchroniseTrajectory(const TrajectoryLines& toSync, int32_t referenceStep) {
  TrajectoryLines lines;
  // The step counts from 0, so step 2 needs three fillers before the first real line. The
  // conversion comes before the addition, so the largest step does not overflow.
  if (referenceStep >= 0) lines.assign(std::size_t(referenceStep) + 1, std::string(kFillerPoint));
  lines.insert(lines.end(), toSync.begin(), toSync.end());
  return lines;
}

TrajectoryLines ReadTrajectoryFile(std::string_view path) {
  std::string bytes;
  // Cleared so that an older error is not reported for this file. An empty path makes no file call
  // and therefore falls back to ENOENT.
  errno = 0;
  if (path.empty() || !ReadFileBytes(fs::ResolvePath(path), bytes)) {
    throw EditorError(CannotOpenFileText(path, errno ? errno : ENOENT));
  }
  return SplitLinesAnyEnd(bytes);
}

void WriteTrajectoryFile(std::string_view path, const TrajectoryLines& lines) {
  // Same handling of errno as in reading, with EACCES as the fallback when no cause was recorded.
  errno = 0;
  if (path.empty() || !WriteFileAtomically(fs::ResolvePath(path), JoinTextLines(lines))) {
    throw EditorError(CannotCreateFileText(path, errno ? errno : EACCES));
  }
}

}  // namespace ombrix::editor
