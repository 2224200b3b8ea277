// The compositor's per-item rules without drawing: display events, blink phases over time
// (and across the 32-bit wrap of the clock), scroll codes, step timing, aspect fitting.
#include <gtest/gtest.h>

#include "frontend/display/frame_drawing.h"
#include "frontend/display/layout_compositor.h"

namespace {

TEST(DisplayEvent, TableOfEventsAndDirections) {
  // Rows: display event; columns: ListMoveDirection 1..5.
  struct Case {
    int32_t event;
    bool shown[5];
  } cases[] = {
      {0, {true, true, true, true, true}},     {1, {true, false, false, false, false}},
      {2, {false, true, false, false, false}}, {3, {false, false, true, false, false}},
      {4, {false, false, false, true, false}}, {5, {false, false, true, true, true}},
      {6, {true, true, false, true, true}},    {7, {true, true, true, false, true}},
      {8, {false, false, false, false, false}}, {-1, {false, false, false, false, false}},
  };
  for (const Case& c : cases)
    for (int d = 1; d <= 5; ++d)
      EXPECT_EQ(DisplayEventShows(c.event, d), c.shown[d - 1]) << c.event << " dir " << d;
}

// Frames every 16 ms from `start` for `ms`: the lengths of the shown and hidden runs.
std::vector<std::pair<bool, uint32_t>> BlinkRuns(LayoutItem& item, uint32_t start, uint32_t ms) {
  std::vector<std::pair<bool, uint32_t>> runs;
  for (uint32_t t = 0; t <= ms; t += 16) {
    const bool shown = StepBlink(item, true, start + t);
    if (runs.empty() || runs.back().first != shown) {
      runs.push_back({shown, 16});
    } else {
      runs.back().second += 16;
    }
  }
  return runs;
}

TEST(Blink, AlternatesVisibleAndHiddenLengthsAlsoAcrossTheClockWrap) {
  // Started just before the 32-bit wrap: the phases go on through it.
  for (uint32_t start : {100000u, 0xFFFFF000u}) {
    LayoutItem item;
    item.visibleblink = 500;
    item.hiddenblink = 250;
    const auto runs = BlinkRuns(item, start, 6000);
    ASSERT_GE(runs.size(), 10u) << start;
    EXPECT_TRUE(runs[0].first);
    // Inner runs (the last one is cut by the end of the run).
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
      const uint32_t want = runs[i].first ? 500 : 250;
      EXPECT_GE(runs[i].second, want) << start << " run " << i;
      EXPECT_LE(runs[i].second, want + 32) << start << " run " << i;
    }
  }
}

TEST(Blink, AVisibleLengthOver101HiddenLengthsNeverHides) {
  LayoutItem item;
  item.visibleblink = 3000;
  item.hiddenblink = 10;
  for (const auto& run : BlinkRuns(item, 50000, 10000)) EXPECT_TRUE(run.first);
}

TEST(Blink, TheDisplayEventStillDecidesInTheVisiblePhase) {
  LayoutItem item;
  item.visibleblink = 500;
  item.hiddenblink = 250;
  EXPECT_FALSE(StepBlink(item, false, 1000));  // a phase starts with the event's result
  EXPECT_FALSE(StepBlink(item, true, 1016));   // and keeps it for the phase
}

TEST(TickDue, DifferencesHoldAcrossTheWrap) {
  struct Case {
    uint32_t now, stamp;
    int32_t delay;
    bool due;
  } cases[] = {
      {1000, 900, 50, true},         {1000, 960, 50, false},
      {0x10, 0xFFFFFFF0u, 16, true}, {0x05, 0xFFFFFFF0u, 40, false},
      {0x20, 0xFFFFFF00u, 16, true},  // the clock went round since the stamp
      {500, 0, 100, true},           {500, 499, -1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(TickDue(c.now, c.stamp, c.delay), c.due) << c.now;
}

TEST(Scroll, CodesGiveTheDirectionTable) {
  struct Case {
    int32_t scroll;
    std::vector<int32_t> shifts;
  } cases[] = {{0, {3}},    {1, {2}},    {2, {1}},    {3, {0}}, {4, {3, 0}},
               {5, {2, 0}}, {6, {3, 1}}, {7, {2, 1}}, {8, {}},  {-1, {}}};
  for (const Case& c : cases) {
    int32_t shifts[2] = {9, 9};
    const int n = ScrollShifts(c.scroll, shifts);
    EXPECT_EQ(std::vector<int32_t>(shifts, shifts + n), c.shifts) << c.scroll;
  }
}

TEST(MainTrajectory, StepsOncePerDelayAndHoldsInOnePass) {
  LayoutItem item;
  item.usetrajectory = -1;
  item.trajectoryPoints.assign(4, {});
  item.trajectorySizes.assign(4, {});
  item.trajectoryAngles.assign(4, 0);
  item.trajectorydelay = 40;
  std::vector<int32_t> cursors;
  for (uint32_t t = 1000; t < 1000 + 16 * 20; t += 16) cursors.push_back(StepMainTrajectory(item, t));
  // Steps at 1000, 1048, 1096, ... (each more than 40 ms after the last).
  EXPECT_EQ(cursors, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1}));
  item.trajectoryonepass = -1;
  item.trajectoryCursor = 0;
  item.trajectoryLastStep = 0;
  for (int i = 0; i < 6; ++i) StepMainTrajectory(item, 5000 + 100 * i);
  EXPECT_EQ(item.trajectoryCursor, 3);
}

TEST(FitToAspectRatio, LargestRectangleOfTheRatioInTheBox) {
  struct Case {
    float sw, sh, w, h, ratio, ww, wh;
  } cases[] = {{400, 300, 200, 200, -1, 200, 150},
               {300, 400, 200, 200, -1, 150, 200},
               {1, 1, 100, 100, 2, 100, 50},
               {640, 480, 1600, 900, -1, 1200, 900}};
  for (const Case& c : cases) {
    float w = c.w, h = c.h;
    FitToAspectRatio(c.sw, c.sh, w, h, c.ratio);
    EXPECT_FLOAT_EQ(w, c.ww) << c.sw << "x" << c.sh;
    EXPECT_FLOAT_EQ(h, c.wh) << c.sw << "x" << c.sh;
  }
}

TEST(FindImageEncoder, KnowsBmpAndPng) {
  int32_t id = -7;
  EXPECT_GE(FindImageEncoder(L"image/bmp", id), 0);
  EXPECT_GE(id, 0);
  EXPECT_GE(FindImageEncoder(L"image/png", id), 0);
  id = -7;
  EXPECT_EQ(FindImageEncoder(L"image/gif", id), -1);
  EXPECT_EQ(id, -7);
}

}  // namespace
