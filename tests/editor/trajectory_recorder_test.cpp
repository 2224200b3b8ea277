// The trajectory recorder: its modes and menu entries, the points it records and the two
// files it saves.
#include "editor/model/trajectory_recorder.h"

#include <gtest/gtest.h>

#include "editor/model/editor_error.h"
#include "tests/editor/editor_test_support.h"

namespace ombrix::editor {
namespace {

using editor_test::ScratchFolder;
using Mode = TrajectoryRecorder::Mode;

TEST(TrajectoryRecorder, MenuEntriesFollowTheMode) {
  struct Case {
    Mode mode;
    TrajectoryRecorder::MenuState state;
  };
  const Case cases[] = {
      {Mode::Normal, {true, false, false, false, true, false}},
      {Mode::Recording, {false, true, false, false, false, true}},
      {Mode::Stopped, {false, false, true, true, false, true}},
  };
  for (const Case& c : cases) {
    const auto s = TrajectoryRecorder::MenuFor(c.mode);
    // Both states are laid out as arrays in the same order, so one comparison covers the whole row
    // and MenuState needs no comparison of its own.
    EXPECT_EQ((std::array{s.startEdition, s.stopEdition, s.saveTrajectory, s.cancel, s.tool, s.overlayShown}),
              (std::array{c.state.startEdition, c.state.stopEdition, c.state.saveTrajectory,
                          c.state.cancel, c.state.tool, c.state.overlayShown}))
        << int(c.mode);
  }
}

TEST(TrajectoryRecorder, SavesThePointsAndTheirCompanion) {
  struct Case {
    const char* name;
    // The presses are split around StopEdition because the stopped mode goes on recording left
    // clicks until EndMode.
    std::vector<std::array<int, 3>> before, after;  // x, y, left button; before / after Stop
    std::string traj, companion;
  };
  // The companion's last number is always the points plus one: 4 for three clicks, 1 for none.
  // With no click both files are still written, with the header line alone and an empty pair of
  // braces.
  const Case cases[] = {
      {"three clicks", {{10, 20, 1}, {30, 40, 1}, {50, 60, 1}}, {},
       "//x,y,width,height,layersX\r\n10,20,0,0,-1;\r\n30,40,0,0,-1;\r\n50,60,0,0,-1;\r\n",
       "{10,20,30,40,50,60,}{4}\r\n"},
      {"clicks after Stop count", {{1, 2, 1}}, {{3, 4, 1}},
       "//x,y,width,height,layersX\r\n1,2,0,0,-1;\r\n3,4,0,0,-1;\r\n", "{1,2,3,4,}{3}\r\n"},
      {"no click", {}, {}, "//x,y,width,height,layersX\r\n", "{}{1}\r\n"},
      {"a right click records nothing", {{5, 5, 0}, {7, -8, 1}}, {{9, 9, 0}},
       "//x,y,width,height,layersX\r\n7,-8,0,0,-1;\r\n", "{7,-8,}{2}\r\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder("recorder");
    TrajectoryRecorder recorder;
    // In the normal mode a press is refused and the caller is told so by the false result.
    EXPECT_FALSE(recorder.Press(1, 1, true));  // the overlay is hidden
    recorder.StartEdition();
    for (const auto& p : c.before) recorder.Press(p[0], p[1], p[2] != 0);
    recorder.StopEdition();
    EXPECT_EQ(recorder.CurrentMode(), Mode::Stopped);
    for (const auto& p : c.after) recorder.Press(p[0], p[1], p[2] != 0);
    recorder.SaveTrajectory(folder.File("path.traj"));
    // The recorder is taken back to the normal mode by this separate call, after which presses are
    // refused as they were before StartEdition.
    recorder.EndMode();
    EXPECT_EQ(folder.Read("path.traj"), c.traj) << c.name;
    EXPECT_EQ(folder.Read("path.traj.c"), c.companion) << c.name;
    EXPECT_EQ(recorder.CurrentMode(), Mode::Normal);
    EXPECT_FALSE(recorder.Press(1, 1, true)) << c.name;
  }
}

TEST(TrajectoryRecorder, AFailedSaveKeepsTheStoppedModeAndItsPoints) {
  ScratchFolder folder("recorder failure");
  TrajectoryRecorder recorder;
  recorder.StartEdition();
  recorder.Press(10, 20, true);
  recorder.StopEdition();
  // The folder does not exist, so the write fails. The exception must leave mode and points alone,
  // so that the user can choose another file without clicking the path again.
  EXPECT_THROW(recorder.SaveTrajectory(folder.File("missing/path.traj")), EditorError);
  EXPECT_EQ(recorder.CurrentMode(), Mode::Stopped);
  recorder.SaveTrajectory(folder.File("path.traj"));
  // The closing brace and count appear once, although this is the second attempt: the failed save
  // must not leave its ending in the text.
  EXPECT_EQ(folder.Read("path.traj.c"), "{10,20,}{2}\r\n");
  // The lines can still be read after a successful save; saving does not empty the lists.
  EXPECT_EQ(recorder.InitializerLines(), (std::vector<std::string>{"{10,20,}{2}"}));
}

TEST(TrajectoryRecorder, StartEditionBeginsNewLists) {
  TrajectoryRecorder recorder;
  recorder.StartEdition();
  recorder.Press(1, 1, true);
  recorder.EndMode();  // Cancel
  recorder.StartEdition();
  // The point 1,1 of the cancelled recording is gone, and only the header line is there before the
  // first click.
  EXPECT_EQ(recorder.RecordedLines(), (std::vector<std::string>{"//x,y,width,height,layersX"}));
  // The text is still open at this stage: it starts with the brace, and the closing part with the
  // count is not there yet.
  EXPECT_EQ(recorder.InitializerText(), "{");
}

}  // namespace
}  // namespace ombrix::editor
