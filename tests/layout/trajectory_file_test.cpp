// Trajectory files read into the lists of a layout item.
#include <gtest/gtest.h>

#include "frontend/config/trajectory_file.h"
#include "tests/layout/layout_test_files.h"

namespace {

using layout_test::TempFolder;

// Follows a trajectory from a line of text to the lists of a layout item. Angles and single lines
// are parsed first, then whole files are read into the lists chosen by the trajectory kind, with
// sizes taken from the file or from the item. A read replaces what the lists held and leaves the
// cursor where it was. A file that yields no point clears the lists and switches that trajectory
// off.
TEST(TrajectoryLine, AnglesAreNormalised) {
  // An angle of -1 gives 0, not 359, while other negatives wrap upwards: -1000 + 1080 = 80.
  // INT32_MIN leaves a remainder of -128, and adding 360 gives 232.
  const struct {
    int32_t in, out;
  } cases[] = {{-1, 0}, {450, 90}, {-90, 270}, {360, 0}, {0, 0}, {359, 359}, {-720, 0},
               {-1000, 80}, {INT32_MIN, 232}};
  for (const auto& c : cases) EXPECT_EQ(NormaliseTrajectoryAngle(c.in), c.out) << c.in;
}

TEST(TrajectoryLine, FieldsAndOrientation) {
  // The orientation is the number between the semicolon and a star after it: ";2*" gives 2, ";*"
  // gives 0, and a missing or earlier star gives -1. Blanks around a number are skipped, a field
  // that is not a number or is absent counts as 0, and text after the star is ignored.
  const struct {
    const char* line;
    TrajectoryLine expected;
  } cases[] = {
      {"10,20,30,40,50;2*", {10, 20, 30, 40, 50, 2}},
      {"10,20,30,40,50;", {10, 20, 30, 40, 50, -1}},
      {"10,20,30,40,50", {10, 20, 30, 40, 50, -1}},
      {"10,20,0,0,-1;", {10, 20, 0, 0, 0, -1}},
      {"-1000,-1000,0,0,0", {-1000, -1000, 0, 0, 0, -1}},
      {" 7, -8 ,x,4,450;3*rest", {7, -8, 0, 4, 90, 3}},
      {"1,2,3,4,5;*", {1, 2, 3, 4, 5, 0}},
      {"1,2,3,4,5*;", {1, 2, 3, 4, 5, -1}},
      {"", {0, 0, 0, 0, 0, -1}},
      {"1,2", {1, 2, 0, 0, 0, -1}},
  };
  for (const auto& c : cases) {
    const TrajectoryLine got = ParseTrajectoryLine(c.line);
    EXPECT_EQ(got.x, c.expected.x) << c.line;
    EXPECT_EQ(got.y, c.expected.y) << c.line;
    EXPECT_EQ(got.w, c.expected.w) << c.line;
    EXPECT_EQ(got.h, c.expected.h) << c.line;
    EXPECT_EQ(got.angle, c.expected.angle) << c.line;
    EXPECT_EQ(got.orientation, c.expected.orientation) << c.line;
  }
}

TEST(TrajectoryFile, MainKeepsOrientationsContextualDoNot) {
  TempFolder folder;
  // The first line is a comment and gives no point, but the blank line in the middle gives a point
  // of zeros with orientation -1. The line break at the end adds nothing.
  const std::string path = folder.Write(
      "a.traj", "//x,y,width,height,layersX\r\n1,2,3,4,5;2*\r\n\r\n6,7,8,9,-90;\r\n");
  LayoutItem item;
  // With this flag at 0 the sizes come from the file.
  item.trajectoryignoreresize = 0;
  item.usetrajectory = -1;
  ReadItemTrajectory(item, TrajectoryKind::Main, path);
  EXPECT_EQ(item.trajectoryPoints,
            (std::vector<LayoutPoint>{{1, 2}, {0, 0}, {6, 7}}));
  EXPECT_EQ(item.trajectorySizes, (std::vector<LayoutPoint>{{3, 4}, {0, 0}, {8, 9}}));
  EXPECT_EQ(item.trajectoryAngles, (std::vector<int32_t>{5, 0, 270}));
  EXPECT_EQ(item.trajectoryOrientations, (std::vector<int32_t>{2, -1, -1}));
  EXPECT_EQ(item.usetrajectory, -1);

  item.usetrajectoryenteritem = -1;
  ReadItemTrajectory(item, TrajectoryKind::EnterItem, path);
  EXPECT_EQ(item.enterItemPoints.size(), 3u);
  EXPECT_EQ(item.enterItemAngles, (std::vector<int32_t>{5, 0, 270}));
  // The second read went to the enter-item lists, so the main orientations must still be those of
  // the first read.
  EXPECT_EQ(item.trajectoryOrientations.size(), 3u);  // untouched
}

TEST(TrajectoryFile, IgnoreResizeTakesTheItemSizeAtReadTime) {
  TempFolder folder;
  const std::string path = folder.Write("a.traj", "1,2,0,0,-1;\r\n3,4,50,60,0\r\n\r\n");
  LayoutItem item;
  item.width = 120;
  item.height = 90;
  // With the flag set, the item's 120 by 90 replaces the size on all three lines, even the
  // explicit 50 by 60 and the blank line.
  item.trajectoryignoreresizeexititem2 = -1;
  ReadItemTrajectory(item, TrajectoryKind::ExitItem2, path);
  // Changing the width after the read must not alter sizes that are already stored.
  item.width = 1;
  EXPECT_EQ(item.exitItem2Sizes,
            (std::vector<LayoutPoint>{{120, 90}, {120, 90}, {120, 90}}));
  EXPECT_EQ(item.exitItem2Points[2], (LayoutPoint{0, 0}));
}

TEST(TrajectoryFile, RereadingReplacesAndLeavesCursorsAlone) {
  TempFolder folder;
  const std::string path = folder.Write("a.traj", "1,1,1,1,1\n2,2,2,2,2\n");
  LayoutItem item;
  item.usetrajectory = -1;
  item.trajectoryCursor = 1;
  item.trajectorystartindex = 1;
  ReadItemTrajectory(item, TrajectoryKind::Main, path);
  // Appending would give four points here; replacing keeps two.
  ReadItemTrajectory(item, TrajectoryKind::Main, path);
  EXPECT_EQ(item.trajectoryPoints.size(), 2u);
  EXPECT_EQ(item.trajectoryOrientations.size(), 2u);
  EXPECT_EQ(item.trajectoryCursor, 1);
}

TEST(TrajectoryFile, UnreadableOrPointlessFileTurnsTheTrajectoryOff) {
  TempFolder folder;
  const struct {
    const char* name;
    const char* bytes;  // nullptr: no file
  } cases[] = {{"missing.traj", nullptr},
               {"empty.traj", ""},
               {"comments.traj", "//x,y,width,height,layersX\r\n// more\r\n"}};
  for (const auto& c : cases) {
    // File only builds the path, so the first case names a file that does not exist.
    const std::string path = c.bytes ? folder.Write(c.name, c.bytes) : folder.File(c.name);
    LayoutItem item;
    item.usetrajectoryexititem = -1;
    // Filling the lists beforehand shows that a failed read empties them and does not keep an old
    // path.
    item.exitItemPoints = {{1, 1}};
    item.exitItemSizes = {{1, 1}};
    item.exitItemAngles = {1};
    ReadItemTrajectory(item, TrajectoryKind::ExitItem, path);
    EXPECT_EQ(item.usetrajectoryexititem, 0) << c.name;
    EXPECT_TRUE(item.exitItemPoints.empty()) << c.name;
    EXPECT_TRUE(item.exitItemAngles.empty()) << c.name;
    EXPECT_EQ(item.StepExitItemTrajectory(1), 0) << c.name;
    EXPECT_EQ(item.ExitItemPointAt(0), (LayoutPoint{0, 0})) << c.name;
  }
}

TEST(TrajectoryFile, RecordReadersGuardTheKind) {
  TempFolder folder;
  const std::string path = folder.Write("a.traj", "1,2,3,4,5\n");
  auto config = std::make_unique<FrontEndConfigRecord>("Ombrix.cfg");
  // Valid kinds end at 38, so 39 and -1 must return without touching an item. The last call uses
  // kind 38 and fills its exitItem2 lists.
  ReadTrajectory(*config, 39, path);
  ReadItemTrajectory1(*config, -1, path);
  ReadItemTrajectory4(*config, 38, path);
  EXPECT_EQ(config->LayoutItems[38].exitItem2Points.size(), 1u);
}

}  // namespace
