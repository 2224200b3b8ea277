// The LayoutItem operations that step the five trajectory cursors and read the lists.
#include "frontend/display/trajectory_cursor.h"

#include "frontend/config/layout_item.h"

namespace {
// Given for an empty list by the point and size readers, so a missing size list reads as 0 x 0.
// The angle readers give 0 instead.
constexpr LayoutPoint kNoPoint{0, 0};
}  // namespace

// The cursor wraps by the number of points. With 5 points a cursor of 2 steps to 3; the next step
// reaches the last index, 4, and gives 4 with `hold` or 0 without it, so a looping cursor never
// rests on entry 4.
int32_t LayoutItem::StepTrajectory(uint8_t hold) {
  trajectoryCursor = StepTrajectoryCursor(trajectoryCursor, trajectoryPoints.size(), hold != 0);
  return trajectoryCursor;
}

// Only enterItemPoints sets the length of the run; the size and angle lists have no say in it.
int32_t LayoutItem::StepEnterItemTrajectory(uint8_t hold) {
  enterItemCursor = StepTrajectoryCursor(enterItemCursor, enterItemPoints.size(), hold != 0);
  return enterItemCursor;
}

int32_t LayoutItem::StepExitItemTrajectory(uint8_t hold) {
  exitItemCursor = StepTrajectoryCursor(exitItemCursor, exitItemPoints.size(), hold != 0);
  return exitItemCursor;
}

int32_t LayoutItem::StepEnterItem2Trajectory(uint8_t hold) {
  enterItem2Cursor = StepTrajectoryCursor(enterItem2Cursor, enterItem2Points.size(), hold != 0);
  return enterItem2Cursor;
}

int32_t LayoutItem::StepExitItem2Trajectory(uint8_t hold) {
  exitItem2Cursor = StepTrajectoryCursor(exitItem2Cursor, exitItem2Points.size(), hold != 0);
  return exitItem2Cursor;
}

// The offset is added to a copy, so the stored points stay as loaded: point (10, 20) with offset
// (5, -3) gives (15, 17). An empty list gives the offset alone.
LayoutPoint LayoutItem::TrajectoryPosition() const {
  LayoutPoint p = TrajectoryEntryAt(trajectoryPoints, trajectoryCursor, kNoPoint);
  p.x += trajectoryxtoadd;
  p.y += trajectoryytoadd;
  return p;
}

// The cursor counts points, but the index is folded by the size list's own length: cursor 5 over 3
// sizes reads entry 2.
LayoutPoint LayoutItem::TrajectorySize() const {
  return TrajectoryEntryAt(trajectorySizes, trajectoryCursor, kNoPoint);
}

int32_t LayoutItem::TrajectoryAngle() const {
  return TrajectoryEntryAt(trajectoryAngles, trajectoryCursor, 0);
}

// Without the offset that TrajectoryPosition adds. An index of -1 over 4 points reads entry 3.
LayoutPoint LayoutItem::TrajectoryPointAt(int32_t i) const {
  return TrajectoryEntryAt(trajectoryPoints, i, kNoPoint);
}
LayoutPoint LayoutItem::TrajectorySizeAt(int32_t i) const {
  return TrajectoryEntryAt(trajectorySizes, i, kNoPoint);
}
int32_t LayoutItem::TrajectoryAngleAt(int32_t i) const {
  return TrajectoryEntryAt(trajectoryAngles, i, 0);
}
// The fallback is -1, so an empty list can be told from a stored orientation of 0.
int32_t LayoutItem::TrajectoryOrientationAt(int32_t i) const {
  return TrajectoryEntryAt(trajectoryOrientations, i, -1);
}

// Reads at the caller's index and leaves enterItemCursor where it is.
LayoutPoint LayoutItem::EnterItemPointAt(int32_t i) const {
  return TrajectoryEntryAt(enterItemPoints, i, kNoPoint);
}
LayoutPoint LayoutItem::EnterItemSizeAt(int32_t i) const {
  return TrajectoryEntryAt(enterItemSizes, i, kNoPoint);
}
int32_t LayoutItem::EnterItemAngleAt(int32_t i) const {
  return TrajectoryEntryAt(enterItemAngles, i, 0);
}

LayoutPoint LayoutItem::ExitItemPointAt(int32_t i) const {
  return TrajectoryEntryAt(exitItemPoints, i, kNoPoint);
}
LayoutPoint LayoutItem::ExitItemSizeAt(int32_t i) const {
  return TrajectoryEntryAt(exitItemSizes, i, kNoPoint);
}
int32_t LayoutItem::ExitItemAngleAt(int32_t i) const {
  return TrajectoryEntryAt(exitItemAngles, i, 0);
}

LayoutPoint LayoutItem::EnterItem2PointAt(int32_t i) const {
  return TrajectoryEntryAt(enterItem2Points, i, kNoPoint);
}
LayoutPoint LayoutItem::EnterItem2SizeAt(int32_t i) const {
  return TrajectoryEntryAt(enterItem2Sizes, i, kNoPoint);
}
int32_t LayoutItem::EnterItem2AngleAt(int32_t i) const {
  return TrajectoryEntryAt(enterItem2Angles, i, 0);
}

LayoutPoint LayoutItem::ExitItem2PointAt(int32_t i) const {
  return TrajectoryEntryAt(exitItem2Points, i, kNoPoint);
}
LayoutPoint LayoutItem::ExitItem2SizeAt(int32_t i) const {
  return TrajectoryEntryAt(exitItem2Sizes, i, kNoPoint);
}
int32_t LayoutItem::ExitItem2AngleAt(int32_t i) const {
  return TrajectoryEntryAt(exitItem2Angles, i, 0);
}
