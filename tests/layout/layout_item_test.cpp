// Layout item defaults and copies, and the trajectory cursors.
#include <gtest/gtest.h>

#include "frontend/config/layout_item.h"

namespace {

// Checks a layout item as plain data and then as a set of looping paths. The first tests cover its
// starting values, what a reset leaves alone, copying and the lookup from object name to kind. The
// cursor tests then fill the parallel point, size, angle and orientation lists, move a cursor with
// a step call and read at that cursor or at a given index. Stepping and reading share the list
// length as their limit, so an index from outside the list still ends on a valid entry.
TEST(LayoutItem, FreshItemHasItsDefaults) {
  const LayoutItem item;
  EXPECT_EQ(item.index, -1);
  EXPECT_EQ(item.alpha, 255);
  EXPECT_EQ(item.visible, -1);
  EXPECT_EQ(item.layer, 0);
  EXPECT_EQ(item.textalign, "left");
  EXPECT_EQ(item.defaultext, "Powered by Ombrix Fe");
  EXPECT_EQ(item.trajectoryreplication, 1);
  EXPECT_EQ(item.frame_width, 5);
  EXPECT_EQ(item.frame_color, 16777215);
  EXPECT_EQ(item.sel_font_color, 65535);
  EXPECT_TRUE(item.trajectoryPoints.empty());
  EXPECT_TRUE(item.exitItem2Angles.empty());
}

// ResetDefaults restores only the fields that have a default. The first four fields set here have
// none and keep their values, and so does the point list, although the cursor that walks it goes
// back to 0.
TEST(LayoutItem, ResetKeepsUndefaultedFieldsAndLists) {
  LayoutItem item;
  item.selectionpos = 3;
  item.nbcharbyrow = 16;
  item.txtscrolldelay = 40;
  item.scrolldelay = 50;
  item.alpha = 10;
  item.index = 4;
  item.trajectoryCursor = 7;
  item.trajectoryPoints = {{1, 2}};
  item.ResetDefaults();
  EXPECT_EQ(item.selectionpos, 3);
  EXPECT_EQ(item.nbcharbyrow, 16);
  EXPECT_EQ(item.txtscrolldelay, 40);
  EXPECT_EQ(item.scrolldelay, 50);
  EXPECT_EQ(item.alpha, 255);
  EXPECT_EQ(item.index, -1);
  EXPECT_EQ(item.trajectoryCursor, 0);
  EXPECT_EQ(item.trajectoryPoints.size(), 1u);
}

TEST(LayoutItem, CopiesAreIndependent) {
  LayoutItem source;
  source.trajectoryPoints = {{1, 1}, {2, 2}, {3, 3}};
  source.trajectorySizes = {{0, 0}, {0, 0}, {0, 0}};
  source.trajectoryAngles = {0, 0, 0};
  {
    LayoutItem copy = source;
    // Stepping moves the cursor held in the copy, so the source cursor must still read 0 after the
    // block.
    copy.StepTrajectory(0);
    copy.trajectoryPoints[0] = {9, 9};
    copy.enterItemPoints.push_back({5, 5});
  }
  EXPECT_EQ(source.trajectoryCursor, 0);
  EXPECT_EQ(source.TrajectoryPointAt(0), (LayoutPoint{1, 1}));
  EXPECT_TRUE(source.enterItemPoints.empty());
}

TEST(LayoutItem, ObjectNamesMatchKinds) {
  EXPECT_EQ(FindLayoutKind("snap"), kKindSnap);
  EXPECT_EQ(FindLayoutKind("layout"), kKindLayout);
  // Numbered objects take consecutive kinds, so clickzone7 is the first click zone plus 6. The
  // match is case-sensitive, and an unknown name gives -1.
  EXPECT_EQ(FindLayoutKind("clickzone7"), kKindClickZone1 + 6);
  EXPECT_EQ(FindLayoutKind("scrolltext1"), kKindScrollText1);
  EXPECT_EQ(FindLayoutKind("reflection7"), 38);
  EXPECT_EQ(FindLayoutKind("clickzone8"), -1);
  EXPECT_EQ(FindLayoutKind("SNAP"), -1);
}

// Entry i gets point (10i, 100i), size (i+1, i+2), angle 30i and orientation i mod 4. An expected
// value therefore shows which index was read: angle 90 can only come from entry 3. With n at 0 the
// lists stay empty.
LayoutItem WithMainPoints(int n) {
  LayoutItem item;
  for (int i = 0; i < n; ++i) {
    item.trajectoryPoints.push_back({i * 10, i * 100});
    item.trajectorySizes.push_back({i + 1, i + 2});
    item.trajectoryAngles.push_back(i * 30);
    item.trajectoryOrientations.push_back(i % 4);
  }
  return item;
}

TEST(TrajectoryCursor, StepsWrapOrHold) {
  struct Case {
    int n;
    uint8_t hold;
    std::vector<int32_t> steps;
  };
  // With five points and hold 0, the cursor goes from 3 back to 0, so stepping does not rest on
  // index 4. With hold 1 it reaches 4 and stays there. A single point gives 0 in both modes.
  const Case cases[] = {
      {5, 0, {1, 2, 3, 0, 1}},
      {5, 1, {1, 2, 3, 4, 4, 4}},
      {1, 0, {0, 0, 0}},
      {1, 1, {0, 0, 0}},
      {0, 0, {0, 0}},  // no point: the cursor stays at 0 in both modes
      {0, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    // A new item for each case puts the cursor back at 0 before the first step.
    LayoutItem item = WithMainPoints(c.n);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(item.StepTrajectory(c.hold), c.steps[i])
          << "n=" << c.n << " hold=" << int(c.hold) << " step " << i;
    }
  }
}

TEST(TrajectoryCursor, FiveSteppersUseTheirOwnLists) {
  LayoutItem item;
  // Only the point lists are sized, since their length alone limits a step. The four lengths
  // differ, so a stepper that used another list would stop at the wrong index.
  item.enterItemPoints.resize(3);
  item.exitItemPoints.resize(4);
  item.enterItem2Points.resize(5);
  item.exitItem2Points.resize(6);
  // Ten steps are more than the longest list needs, so each held cursor ends at its size minus 1.
  for (int i = 0; i < 10; ++i) {
    item.StepEnterItemTrajectory(1);
    item.StepExitItemTrajectory(1);
    item.StepEnterItem2Trajectory(1);
    item.StepExitItem2Trajectory(1);
  }
  EXPECT_EQ(item.enterItemCursor, 2);
  EXPECT_EQ(item.exitItemCursor, 3);
  EXPECT_EQ(item.enterItem2Cursor, 4);
  EXPECT_EQ(item.exitItem2Cursor, 5);
  EXPECT_EQ(item.trajectoryCursor, 0);
}

TEST(TrajectoryCursor, StartIndexPastTheEndWrapsAtFirstStep) {
  LayoutItem item = WithMainPoints(5);
  item.trajectoryCursor = 7;
  EXPECT_EQ(item.StepTrajectory(0), 0);
  item.trajectoryCursor = 7;
  // Holding brings 7 down to the last index, 4, whereas wrapping sent it to 0.
  EXPECT_EQ(item.StepTrajectory(1), 4);
  item.trajectoryCursor = -3;  // brought back into the list
  EXPECT_EQ(item.StepTrajectory(0), 0);
}

TEST(TrajectoryCursor, ReadsAtIndexWrapOnceAndStayInside) {
  const LayoutItem item = WithMainPoints(5);
  EXPECT_EQ(item.TrajectoryPointAt(2), (LayoutPoint{20, 200}));
  EXPECT_EQ(item.TrajectoryPointAt(7), (LayoutPoint{20, 200}));
  EXPECT_EQ(item.TrajectoryPointAt(9), (LayoutPoint{40, 400}));
  EXPECT_EQ(item.TrajectorySizeAt(6), (LayoutPoint{2, 3}));
  EXPECT_EQ(item.TrajectoryAngleAt(8), 90);
  EXPECT_EQ(item.TrajectoryOrientationAt(8), 3);
  // Past 2n - 1 or negative: still a point of the list (modulo n).
  EXPECT_EQ(item.TrajectoryPointAt(10), (LayoutPoint{0, 0}));
  // Taking 5 away once from 13 leaves 8, which is still outside the list, so a full modulo is
  // needed to reach 3.
  EXPECT_EQ(item.TrajectoryPointAt(13), (LayoutPoint{30, 300}));
  EXPECT_EQ(item.TrajectoryPointAt(-1), (LayoutPoint{40, 400}));
  // The C++ remainder keeps the sign of the dividend: INT32_MIN % 5 is -3, and adding 5 gives
  // index 2.
  EXPECT_EQ(item.TrajectoryPointAt(INT32_MIN), item.TrajectoryPointAt(INT32_MIN % 5 + 5));
}

TEST(TrajectoryCursor, PositionAddsOffsetPointAtDoesNot) {
  LayoutItem item = WithMainPoints(5);
  item.trajectoryxtoadd = 100;
  item.trajectoryytoadd = -5;
  item.StepTrajectory(0);
  // The step moved the cursor to 1, so point (10, 100) plus the offset (100, -5) gives (110, 95).
  EXPECT_EQ(item.TrajectoryPosition(), (LayoutPoint{110, 95}));
  EXPECT_EQ(item.TrajectoryPointAt(1), (LayoutPoint{10, 100}));
  EXPECT_EQ(item.TrajectorySize(), (LayoutPoint{2, 3}));
  EXPECT_EQ(item.TrajectoryAngle(), 30);
  item.trajectoryCursor = 12;  // an unchecked start index: read inside the list
  // 12 mod 5 is 2, and entry 2 has angle 60.
  EXPECT_EQ(item.TrajectoryAngle(), 60);
}

TEST(TrajectoryCursor, EmptyTrajectoryReadsNeutralValues) {
  LayoutItem item;
  item.trajectoryxtoadd = 7;
  // The offset is added even when there is no point to add it to.
  EXPECT_EQ(item.TrajectoryPosition(), (LayoutPoint{7, 0}));
  EXPECT_EQ(item.TrajectorySize(), (LayoutPoint{0, 0}));
  EXPECT_EQ(item.TrajectoryOrientationAt(3), -1);
  EXPECT_EQ(item.EnterItemPointAt(0), (LayoutPoint{0, 0}));
  EXPECT_EQ(item.ExitItem2AngleAt(5), 0);
}

TEST(TrajectoryCursor, ContextualReadsUseTheirLists) {
  LayoutItem item;
  item.exitItemPoints = {{1, 2}, {3, 4}};
  item.exitItemSizes = {{5, 6}, {7, 8}};
  item.exitItemAngles = {10, 20};
  // Index 3 in a list of two wraps to 1, and index 2 in the size list wraps to 0.
  EXPECT_EQ(item.ExitItemPointAt(3), (LayoutPoint{3, 4}));
  EXPECT_EQ(item.ExitItemSizeAt(2), (LayoutPoint{5, 6}));
  EXPECT_EQ(item.ExitItemAngleAt(1), 20);
  EXPECT_EQ(item.EnterItemPointAt(1), (LayoutPoint{0, 0}));
}

}  // namespace
