// The trajectory recorder's modes, points and files.
#include "editor/model/trajectory_recorder.h"

#include "editor/model/trajectory_tool.h"

namespace ombrix::editor {

// Records clicked points in two parallel forms, trajectory lines and a brace text of bare numbers,
// and writes both on saving. StartEdition resets them, Press extends both, StopEdition changes the
// menu state while still accepting presses, and EndMode stops the recording of points. The
// recording flag stays set after EndMode, so saving remains possible then.
TrajectoryRecorder::MenuState TrajectoryRecorder::MenuFor(Mode mode) {
  switch (mode) {
    case Mode::Recording: return {false, true, false, false, false, true};
    case Mode::Stopped: return {false, false, true, true, false, true};
    case Mode::Normal: break;
  }
  return {true, false, false, false, true, false};
}

void TrajectoryRecorder::StartEdition() {
  recording_ = true;
  mode_ = Mode::Recording;
  recordedLines_.assign(1, std::string(kRecordedHeader));
  initializerLines_.clear();
  initializerText_ = "{";
}

bool TrajectoryRecorder::Press(int32_t x, int32_t y, bool leftButton) {
  if (!recording_ || mode_ == Mode::Normal || !leftButton) return false;
  const std::string point = std::to_string(x) + ',' + std::to_string(y);
  // A press at 12,34 adds the line "12,34,0,0,-1;" here and "12,34," to the brace text.
  recordedLines_.push_back(point + ",0,0,-1;");
  initializerText_ += point + ',';
  return true;
}

void TrajectoryRecorder::StopEdition() {
  if (mode_ == Mode::Recording) mode_ = Mode::Stopped;
}

void TrajectoryRecorder::SaveTrajectory(std::string_view path) {
  if (!recording_) return;
  // The companion is committed only once both files are written, so a retried save does
  // not close the braces twice.
  const std::string companion =
      initializerText_ + "}{" + std::to_string(recordedLines_.size()) + "}";
  // The number in the companion's second braces counts the header line too, so two points give
  // "{3}".
  WriteTrajectoryFile(path, recordedLines_);
  WriteTrajectoryFile(std::string(path) + ".c", {companion});
  initializerText_ += "}";
  initializerLines_.assign(1, companion);
}

void TrajectoryRecorder::EndMode() { mode_ = Mode::Normal; }

}  // namespace ombrix::editor
