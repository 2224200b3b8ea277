// What the trajectory tool computes: straight lines, offsets and scalings, rotation angles,
// size changes, synchronisation and merging of trajectory lines, and reading and writing
// trajectory files.
//
// A trajectory is a list of text lines. A line holding "//" anywhere is a comment, carried
// over unchanged by every operation; any other line is a point "x,y,w,h,a" whose first four
// fields must be whole numbers. An operation clears its result list first and appends to
// it as it goes; a point that does not convert throws EditorError (the conversion error)
// and the lines already added stay.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::editor {

using TrajectoryLines = std::vector<std::string>;

// The filler point of the synchronisation, outside the screen.
inline constexpr std::string_view kFillerPoint = "-1000,-1000,0,0,0";

// The file the easing generator writes, in the current folder.
inline constexpr std::string_view kEasingFileName = "temptrajfile.tmp";

bool IsTrajectoryComment(std::string_view line);

// The four leading fields of a point line and the text after its fourth comma (empty when
// the line has fewer than four commas). Throws EditorError for a field that is not a whole
// number (a missing field is the empty text).
struct TrajectoryPoint {
  int32_t x = 0, y = 0, w = 0, h = 0;
  std::string rest;
};
TrajectoryPoint ParsePointLine(std::string_view line);

// "x,y,w,h," and `fifth`.
std::string PointLine(int64_t x, int64_t y, int64_t w, int64_t h, std::string_view fifth);

// The straight line from the start to the end point: a step of 0 becomes 1 (in `stepX` and
// `stepY` too, for their fields); each coordinate moves toward its end by the size of its
// step and stops at its end; the end point comes once more at the end. Every line has
// the size `w` x `h` and the fifth field -1.
TrajectoryLines StraightLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                             int32_t& stepX, int32_t& stepY, int32_t w, int32_t h);

// The eased movement: the easing generator writes kEasingFileName in the current folder
// (kinds 0 to 11 per axis, one point per 20 ms of `durationMs`); when that file then exists,
// `memo` takes its lines, otherwise it keeps its own. The file is left in place.
void GenerateEasedTrajectory(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                             int32_t kindX, int32_t kindY, int32_t durationMs, TrajectoryLines& memo);

// "Apply ->" of the parallax page.
struct OffsetOptions {
  int32_t addX = 0, addY = 0, addW = 0, addH = 0;
  bool addWToX = false;       // "Add W to X"
  bool addHToY = false;       // "Add H to Y"
  bool yIsYPlusH = false;     // "Y=Y+H"
  bool negativeToZero = false;  // "Value <0  => 0"
};
void OffsetTrajectory(const TrajectoryLines& source, const OffsetOptions& options,
                      TrajectoryLines& result);

// "Apply Factor >": x and w times `factorX`, y and h times `factorY`, rounded half to even.
void ScaleTrajectory(const TrajectoryLines& source, double factorX, double factorY,
                     bool negativeToZero, TrajectoryLines& result);

// "Rotation at each step >": the angle starts at 0 (clockwise) or 360 and moves by
// `increment` after each point, reduced by the remainder of a division by 360 (sign kept).
void RotateEachStep(const TrajectoryLines& source, int32_t increment, bool clockwise,
                    TrajectoryLines& result);

// "Rotation from start to end >": the angle runs from `startAngle` to `finalAngle` over the
// point lines (step = difference / (points - 1), 0 with fewer than two points); each point
// takes the angle rounded half to even, reduced as above.
void RotateStartToEnd(const TrajectoryLines& source, int32_t startAngle, int32_t finalAngle,
                      TrajectoryLines& result);

// "Zoom >>": the size runs from the start to the end size over the point lines in
// single-precision steps (difference / (points - 1), 0 with fewer than two points), rounded
// half to even; with `keepCenter`, x and y move back by half the size. The text after the
// fourth comma is kept as it stands and must be a whole number, optionally followed by ";"
// and an orientation code ended by "*" (otherwise the conversion error).
void ZoomTrajectory(const TrajectoryLines& source, int32_t startW, int32_t startH, int32_t endW,
                    int32_t endH, bool keepCenter, TrajectoryLines& result);

// "Generate >>": k + 1 filler points (none for a negative k), then every line of `toSync`.
TrajectoryLines SynchroniseTrajectory(const TrajectoryLines& toSync, int32_t referenceStep);

// Reads a trajectory file into lines (CR LF, LF or CR ends a line). Throws EditorError with
// the system's text when it cannot be read.
TrajectoryLines ReadTrajectoryFile(std::string_view path);

// Writes the lines, each followed by CR LF, replacing the file whole. Throws EditorError
// with the system's text when it cannot be written.
void WriteTrajectoryFile(std::string_view path, const TrajectoryLines& lines);

}  // namespace ombrix::editor
