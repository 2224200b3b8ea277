// The trajectory tool's operations: straight lines, offsets, factors, the two rotations,
// the size change, synchronisation, the easing generator and the files they read and
// write; the lines the recorder writes go through each of them.
#include "editor/model/trajectory_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/editor_error.h"
#include "platform/devices/penner_easing.h"
#include "platform/fs/fs.h"
#include "tests/editor/editor_test_support.h"

namespace ombrix::editor {
namespace {

using editor_test::ScratchFolder;
using Lines = TrajectoryLines;

// Feeds small hand-built line lists to the trajectory operations and compares whole output lines,
// then does the same for the easing generator and the file reader and writer. A point line is x,
// y, width and height, then a fifth field that may carry a tail after the angle. Comment lines
// pass through in place and take no share of a rotation or a size change. Expected values are
// exact text, so they also fix how each operation rounds and what it writes in the fields it does
// not compute.
const std::string kComment = "//x,y,width,height,layersX";

// The angle (fifth field) of each point line.
std::vector<std::string> Fifths(const Lines& lines) {
  std::vector<std::string> fifths;
  for (const std::string& line : lines) {
    // Comment lines are left out, so the n-th entry belongs to the n-th point whatever stands
    // between the points.
    if (!IsTrajectoryComment(line)) fifths.push_back(ParsePointLine(line).rest);
  }
  return fifths;
}

// Each axis moves by its own step and is held at its end value once reached, so the last line is
// the end point even when the step does not divide the distance: from 10 to 0 by 3 gives 10, 7, 4,
// 1, 0. The start is written before any step is taken, which is why equal end points still give
// two lines.
TEST(TrajectoryTool, StraightLinesStepTowardTheEndAndStopThere) {
  struct Case {
    int32_t sx, sy, ex, ey, stepX, stepY;
    Lines points;  // x,y of each line
    // The step as the function leaves it: 0 comes back as 1, while -2 comes back as -2 although it
    // moves by 2 toward the end.
    int32_t usedX, usedY;
  };
  const Case cases[] = {
      {0, 0, 10, 4, 5, 2, {"0,0", "5,2", "10,4"}, 5, 2},
      {0, 0, 0, 0, 5, 5, {"0,0", "0,0"}, 5, 5},
      {10, 10, 0, 20, 3, 3, {"10,10", "7,13", "4,16", "1,19", "0,20"}, 3, 3},
      // A step of 0 becomes 1 in its field too; a negative step counts by its size.
      {0, 0, 2, -3, 0, -2, {"0,0", "1,-2", "2,-3"}, 1, -2},
  };
  for (const Case& c : cases) {
    // Copies, because StraightLine writes the corrected steps back through these arguments and the
    // case table is const.
    int32_t stepX = c.stepX, stepY = c.stepY;
    const Lines lines = StraightLine(c.sx, c.sy, c.ex, c.ey, stepX, stepY, 30, 40);
    Lines expected;
    // 30 and 40 are the size passed in; every generated point gets the angle -1.
    for (const std::string& p : c.points) expected.push_back(p + ",30,40,-1");
    EXPECT_EQ(lines, expected) << c.sx << "," << c.sy << " to " << c.ex << "," << c.ey;
    EXPECT_EQ(stepX, c.usedX);
    EXPECT_EQ(stepY, c.usedY);
  }
}

// Plain offsets are added field by field. In the W to X form the width and the offset are both
// added, 100 + 80 + 1 = 181, and likewise 300 + 60 + 2 = 362 for Y. The Y=Y+H form ignores the
// four offsets and works from the halved height: 60 gives 30 and Y becomes 230. The old angle is
// lost in all forms, 45 as well as 3 becoming -1.
TEST(TrajectoryTool, OffsetsAddValuesAndTheYPlusHForm) {
  struct Case {
    const char* name;
    // Filled by position in the table: the X, Y, width and height offsets, then the flags for W to
    // X with H to Y, Y=Y+H and negatives to 0. Reordering the members of OffsetOptions would
    // change the cases without a compile error.
    OffsetOptions options;
    std::string line, expected;
  };
  const Case cases[] = {
      {"values added", {5, -5, 10, -10}, "100,300,80,60,45", "105,295,90,50,-1"},
      {"W to X and H to Y", {1, 2, 0, 0, true, true}, "100,300,80,60,0", "181,362,80,60,-1"},
      // W 160 is not above 160 but above 150: X goes back by 20, Y is H + 200.
      {"Y=Y+H", {7, 7, 7, 7, false, false, true}, "100,300,80,60,-1", "80,230,160,30,-1"},
      {"Y=Y+H, wide", {0, 0, 0, 0, false, false, true}, "100,300,150,61,-1", "80,250,200,30,-1"},
      {"Y=Y+H, halves toward zero", {0, 0, 0, 0, false, false, true}, "10,0,20,-7,-1", "10,197,40,-3,-1"},
      {"negatives to 0", {-200, 0, -100, 0, false, false, false, true}, "100,-5,80,60,3", "0,0,0,60,-1"},
  };
  for (const Case& c : cases) {
    Lines result;
    // The comment line goes in front of the point to show that it is copied and not offset.
    OffsetTrajectory({kComment, c.line}, c.options, result);
    EXPECT_EQ(result, (Lines{kComment, c.expected})) << c.name;
  }
}

TEST(TrajectoryTool, FactorsReadEitherSeparatorAndRoundHalvesToEven) {
  EXPECT_DOUBLE_EQ(StrToFloat("0,75"), 0.75);
  EXPECT_DOUBLE_EQ(StrToFloat("1.333333"), 1.333333);
  EXPECT_DOUBLE_EQ(StrToFloat(" -2 "), -2.0);
  // The whole text has to convert. A parser that stops at the first character it cannot use would
  // accept "1,5.5" as 1.5 and "1e" as 1.
  for (const char* bad : {"", "abc", "1,5.5", "1,5,5", "+-1", "inf", "1e"}) {
    EXPECT_THROW(StrToFloat(bad), EditorError) << bad;
  }
  Lines result;
  // 5 x 0.5 = 2.5 gives 2, 7 x 0.5 = 3.5 gives 4, -3 x 0.5 = -1.5 gives -2.
  ScaleTrajectory({"5,7,-3,100,9"}, 0.5, 0.5, false, result);
  EXPECT_EQ(result, (Lines{"2,4,-2,50,-1"}));
  // With the flag set, the width that came out as -2 becomes 0. The same vector is passed again,
  // so the comparison also shows that earlier contents are replaced and not added to.
  ScaleTrajectory({"5,7,-3,100,9"}, 0.5, 0.5, true, result);
  EXPECT_EQ(result, (Lines{"2,4,0,50,-1"}));
  // 480 x 1.333333 = 639.99984 still gives 640, and 100 x 1.333333 gives 133.
  ScaleTrajectory({"640,480,100,100,-1"}, StrToFloat("0,75"), StrToFloat("1,333333"), false, result);
  EXPECT_EQ(result, (Lines{"480,640,75,133,-1"}));
}

// Clockwise starts at 0 and adds, the other direction starts at 360 and subtracts. Later angles
// are remainders of 360 with the sign kept: 360 - 400 = -40, then -440 gives -80. The first 360 is
// written unreduced.
TEST(TrajectoryTool, RotationAtEachStepKeepsTheRemaindersSign) {
  // The comment sits between the first two points, so an operation that counted it would skip one
  // increment.
  const Lines four = {"0,0,1,1,-1", kComment, "1,1,1,1,-1", "2,2,1,1,-1", "3,3,1,1,-1"};
  struct Case {
    int32_t increment;
    bool clockwise;
    std::vector<std::string> angles;
  };
  const Case cases[] = {
      {90, false, {"360", "270", "180", "90"}},
      {200, true, {"0", "200", "40", "240"}},
      {400, false, {"360", "-40", "-80", "-120"}},
  };
  for (const Case& c : cases) {
    Lines result;
    RotateEachStep(four, c.increment, c.clockwise, result);
    EXPECT_EQ(Fifths(result), c.angles) << c.increment;
    EXPECT_EQ(result[1], kComment);
  }
}

// The step is the angle difference over the number of points less one: (300 - 30) / 3 = 90. Were
// the comment line counted in the first case, the step would be 180 / 3 = 60 and the last angle
// 120. Rounding halves to even gives 0, 0.5, 1 as 0, 0, 1 but 1, 1.5, 2 as 1, 2, 2. A single point
// has no interval to divide by and simply takes the start angle.
TEST(TrajectoryTool, RotationFromStartToEndReachesTheFinalAngleOverPointLines) {
  struct Case {
    const char* name;
    Lines source;
    int32_t start, final;
    std::vector<std::string> angles;
  };
  const Case cases[] = {
      {"with a comment line", {kComment, "0,0,5,5,-1", "1,0,5,5,-1", "2,0,5,5,-1"}, 0, 180, {"0", "90", "180"}},
      {"without one", {"0,0,5,5,-1", "1,0,5,5,-1", "2,0,5,5,-1", "3,0,5,5,-1"}, 30, 300, {"30", "120", "210", "300"}},
      {"half down to even", {"0,0,5,5,-1", "1,0,5,5,-1", "2,0,5,5,-1"}, 0, 1, {"0", "0", "1"}},
      {"half up to even", {"0,0,5,5,-1", "1,0,5,5,-1", "2,0,5,5,-1"}, 1, 2, {"1", "2", "2"}},
      {"reduced, sign kept", {"0,0,5,5,-1", "1,0,5,5,-1"}, -359, 720, {"-359", "0"}},
      {"one point: no step", {kComment, "0,0,5,5,-1"}, 45, 90, {"45"}},
      {"no point", {kComment}, 45, 90, {}},
  };
  for (const Case& c : cases) {
    Lines result;
    RotateStartToEnd(c.source, c.start, c.final, result);
    EXPECT_EQ(Fifths(result), c.angles) << c.name;
  }
}

// Sizes in the source lines are replaced, not scaled. With three points there are two steps, so
// the width goes 100, 150, 200 and the height 50, 30, 10. Unlike the rotations, this operation
// keeps the fifth field and its tail.
TEST(TrajectoryTool, ZoomRunsFromTheStartToTheEndSizeOverPointLines) {
  struct Case {
    const char* name;
    Lines source;
    int32_t startW, startH, endW, endH;
    // When set, the source point is taken as the centre and half the new size is subtracted from
    // it: the last point of that case is 10 - 7.5 = 2.5, which rounds to the even 2. Otherwise X
    // and Y are unchanged.
    bool keepCenter;
    Lines expected;
  };
  const Case cases[] = {
      {"no comment line", {"10,10,0,0,-1", "20,20,0,0,-1", "30,30,0,0,-1"}, 100, 50, 200, 10, false,
       {"10,10,100,50,-1", "20,20,150,30,-1", "30,30,200,10,-1"}},
      {"a comment line first",
       {kComment, "10,10,0,0,-1", "20,20,0,0,-1", "30,30,0,0,-1", "40,40,0,0,-1"}, 0, 0, 30, 3, false,
       {kComment, "10,10,0,0,-1", "20,20,10,1,-1", "30,30,20,2,-1", "40,40,30,3,-1"}},
      // The recorder's lines and the orientation tail of the files are kept as they stand.
      {"recorded lines", {kComment, "10,20,0,0,-1;", "30,40,0,0,-1;", "50,60,0,0,0;2*"}, 40, 40, 80, 20, false,
       {kComment, "10,20,40,40,-1;", "30,40,60,30,-1;", "50,60,80,20,0;2*"}},
      // 5 / 2 = 2.5 goes to the even 2; the sizes 5 and 15 give 10 - 2.5 = 7.5 -> 8.
      {"keep center", {"10,10,0,0,-1", "10,10,0,0,-1", "10,10,0,0,-1"}, 5, 5, 15, 15, true,
       {"8,8,5,5,-1", "5,5,10,10,-1", "2,2,15,15,-1"}},
      {"one point", {"1,2,3,4,5"}, 7, 8, 70, 80, false, {"1,2,7,8,5"}},
  };
  for (const Case& c : cases) {
    Lines result;
    ZoomTrajectory(c.source, c.startW, c.startH, c.endW, c.endH, c.keepCenter, result);
    EXPECT_EQ(result, c.expected) << c.name;
  }
}

TEST(TrajectoryTool, SingleFloatStepsOfAZoomStillEndOnTheEndSize) {
  // 301 points make 300 steps of 983 / 300 and 996 / 300. The width step has no exact binary form,
  // so its error must stay small enough for the last line to round to 1000.
  Lines source(301, "0,0,0,0,-1");
  Lines result;
  ZoomTrajectory(source, 17, 3, 1000, 999, false, result);
  EXPECT_EQ(result.front(), "0,0,17,3,-1");
  EXPECT_EQ(result.back(), "0,0,1000,999,-1");
}

// The bad line is always the second of three. An operation must throw there and leave the one
// converted line in the result, neither dropping it nor going on to the third.
TEST(TrajectoryTool, PointsThatDoNotConvertStopTheOperationAndKeepWhatWasAdded) {
  struct Case {
    const char* name;
    std::string bad;
    // The first four fields are good and only the tail is wrong. The zoom checks the tail it
    // keeps, while the rotation overwrites it and so accepts the line.
    bool zoomOnly;
  };
  const Case cases[] = {
      {"empty line", "", false},
      {"three commas", "1,2,3,4", false},
      {"not a number", "1,x,3,4,5", false},
      {"zoom: tail not a number", "1,2,3,4,abc", true},
      {"zoom: code without its star", "1,2,3,4,-1;2", true},
      {"zoom: empty tail", "1,2,3,4,", true},
  };
  for (const Case& c : cases) {
    const Lines source = {"1,1,1,1,1", c.bad, "2,2,2,2,2"};
    Lines result;
    EXPECT_THROW(ZoomTrajectory(source, 1, 1, 2, 2, false, result), EditorError) << c.name;
    EXPECT_EQ(result.size(), 1u) << c.name;
    if (c.zoomOnly) {
      // The result still holds the zoom's one line, so a count of 3 and not 4 shows that the
      // rotation empties it first.
      RotateEachStep(source, 1, true, result);
      EXPECT_EQ(result.size(), 3u) << c.name;
      continue;
    }
    // The unary plus turns each lambda into a plain function pointer. Without it the four closures
    // have different types and the braced list has no common element type.
    for (auto operation : {+[](const Lines& s, Lines& r) { RotateEachStep(s, 1, true, r); },
                           +[](const Lines& s, Lines& r) { RotateStartToEnd(s, 0, 10, r); },
                           +[](const Lines& s, Lines& r) { ScaleTrajectory(s, 1, 1, false, r); },
                           +[](const Lines& s, Lines& r) { OffsetTrajectory(s, {}, r); }}) {
      result.clear();
      EXPECT_THROW(operation(source, result), EditorError) << c.name;
      EXPECT_EQ(result.size(), 1u) << c.name;
    }
  }
}

// A count of n puts n + 1 filler points in front, ahead of the comment line too: 2 gives three, 0
// gives one, and -1 leaves the lines as they are.
TEST(TrajectoryTool, SynchronisationPutsFillerPointsBeforeTheTrajectory) {
  const Lines toSync = {kComment, "5,5,0,0,-1;"};
  EXPECT_EQ(SynchroniseTrajectory(toSync, 2),
            (Lines{"-1000,-1000,0,0,0", "-1000,-1000,0,0,0", "-1000,-1000,0,0,0", kComment, "5,5,0,0,-1;"}));
  EXPECT_EQ(SynchroniseTrajectory(toSync, 0).size(), 3u);
  EXPECT_EQ(SynchroniseTrajectory(toSync, -1), toSync);
}

TEST(TrajectoryEasing, EveryKindStartsAndEndsOnItsEndPoints) {
  ScratchFolder folder("easing");
  for (int32_t kind = 0; kind < devices::kEasingKindCount; ++kind) {
    const std::string file = folder.File("k" + std::to_string(kind) + ".traj");
    // X uses one kind and Y the mirrored one, so each kind drives both axes during the loop. The
    // 11 fits twelve kinds; with more, the second index would turn negative.
    ASSERT_EQ(devices::GeneratePenner(-50, 300, 590, 20, kind, 11 - kind, 1000, file.c_str()), 0);
    const Lines lines = ReadTrajectoryFile(file);
    ASSERT_EQ(lines.size(), 51u) << kind;  // one point per 20 ms of 1,000 ms
    EXPECT_EQ(lines.front(), "-50,300,0,0,-1") << kind;
    EXPECT_EQ(lines.back(), "590,20,0,0,-1") << kind;
    // Checked on the raw bytes, since the reader drops line ends: 14 characters of text plus the
    // two of the line end make 16.
    EXPECT_EQ(editor_test::ReadFile(file).substr(0, 16), "-50,300,0,0,-1\r\n");
  }
  // A duration under 40 ms still gives the two end points.
  const std::string shortFile = folder.File("short.traj");
  devices::GeneratePenner(1, 2, 3, 4, 9, 10, 0, shortFile.c_str());
  EXPECT_EQ(ReadTrajectoryFile(shortFile), (Lines{"1,2,0,0,-1", "3,4,0,0,-1"}));
}

TEST(TrajectoryEasing, KindsFollowTheirEquations) {
  // The in-out forms a quarter of the way, worked out from each equation by hand.
  const double quarter[devices::kEasingKindCount] = {
      0.25, 0.25, 0.125, 0.0625, 0.03125, 0.015625,
      0.1464466094,  // (1 - cos(pi / 4)) / 2
      0.015625,      // 2^(10 x (0.5 - 1)) / 2
      0.0669872981,  // (1 - sqrt(1 - 0.5^2)) / 2
      0.0119694444,  // -2^-5 sin((5 - 11.125) 2 pi / 4.5) / 2
      -0.0996818438, // 0.5^2 ((s + 1) 0.5 - s) / 2 with s = 1.70158 x 1.525
      0.1171875,     // (1 - bounce-out(0.5)) / 2
  };
  for (int32_t kind = 0; kind < devices::kEasingKindCount; ++kind) {
    // Each form is symmetric about its middle, so the value at 0.75 follows from the one at 0.25:
    // kind 3 gives 4 x 0.25^3 = 0.0625 and therefore 0.9375. The table is indexed by kind and must
    // keep that order.
    EXPECT_NEAR(devices::EasedProgress(kind, 0.25), quarter[kind], 1e-6) << kind;
    EXPECT_NEAR(devices::EasedProgress(kind, 0.75), 1 - quarter[kind], 1e-6) << kind;
    EXPECT_NEAR(devices::EasedProgress(kind, 0.5), 0.5, 1e-9) << kind;
  }
}

TEST(TrajectoryEasing, TheGeneratorFileInTheCurrentFolderFillsTheMemo) {
  ScratchFolder folder("easing memo");
  const std::string previous = fs::GetCurrentFolder();
  // The generator's temporary file has a fixed name and lands in the current folder, so the test
  // moves there first and moves back before checking.
  ASSERT_TRUE(fs::SetCurrentFolder(folder.path()));
  Lines memo = {"earlier"};
  // 40 ms in steps of 20 ms gives three points, and kind 2 is exactly halfway at the middle one.
  // The line "earlier" must be gone afterwards.
  GenerateEasedTrajectory(0, 0, 100, 0, 2, 0, 40, memo);
  fs::SetCurrentFolder(previous);
  EXPECT_EQ(memo, (Lines{"0,0,0,0,-1", "50,0,0,0,-1", "100,0,0,0,-1"}));
  EXPECT_EQ(folder.Read("temptrajfile.tmp"), "0,0,0,0,-1\r\n50,0,0,0,-1\r\n100,0,0,0,-1\r\n");
}

TEST(TrajectoryFiles, ReadAndWriteWholeLines) {
  ScratchFolder folder("traj files");
  const std::string path = folder.File("a.traj");
  WriteTrajectoryFile(path, {kComment, "1,2,0,0,-1;"});
  EXPECT_EQ(folder.Read("a.traj"), kComment + "\r\n1,2,0,0,-1;\r\n");
  // A line may end in LF, in CR alone or with the end of the file; the writer above ends every
  // line, the last included, with CR LF.
  folder.Write("b.traj", "1,1,1,1,1\n2,2,2,2,2\r3,3,3,3,3");
  EXPECT_EQ(ReadTrajectoryFile(folder.File("b.traj")), (Lines{"1,1,1,1,1", "2,2,2,2,2", "3,3,3,3,3"}));
  EXPECT_THROW(ReadTrajectoryFile(folder.File("missing.traj")), EditorError);
  EXPECT_THROW(WriteTrajectoryFile(folder.File("no/such/folder.traj"), {}), EditorError);
}

}  // namespace
}  // namespace ombrix::editor
