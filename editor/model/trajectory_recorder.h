// The trajectory recorder: points clicked on the design canvas, in order, saved as a
// trajectory file and its companion of numbers in braces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::editor {

// The comment line that starts every recorded trajectory.
inline constexpr std::string_view kRecordedHeader = "//x,y,width,height,layersX";

class TrajectoryRecorder {
 public:
  enum class Mode { Normal, Recording, Stopped };

  // The Trajectory menu's entries and the overlay in one mode.
  struct MenuState {
    bool startEdition, stopEdition, saveTrajectory, cancel, tool, overlayShown;
  };
  static MenuState MenuFor(Mode mode);

  Mode CurrentMode() const { return mode_; }
  bool Recording() const { return recording_; }

  // "Start Edition": new empty lists holding the comment line; recording.
  void StartEdition();
  // A press on the overlay at canvas coordinates: while recording, a left press appends the
  // point "x,y,0,0,-1;". True when it was recorded.
  bool Press(int32_t x, int32_t y, bool leftButton);
  // "Stop Edition": the stopped mode; presses still record until the mode ends.
  void StopEdition();
  // "Save Trajectory" to a chosen file: writes the lines to `path` and the companion
  // "{x,y,...,}{LINES}" to `path` + ".c". Throws EditorError with the system's text when a
  // file cannot be written (the mode and the points stay as they were). Nothing happens
  // while not recording.
  void SaveTrajectory(std::string_view path);
  // "Cancel", and the end of "Save Trajectory" (a file written or not): the normal mode.
  void EndMode();

  const std::vector<std::string>& RecordedLines() const { return recordedLines_; }
  const std::string& InitializerText() const { return initializerText_; }
  const std::vector<std::string>& InitializerLines() const { return initializerLines_; }

 private:
  Mode mode_ = Mode::Normal;
  bool recording_ = false;
  std::vector<std::string> recordedLines_;
  std::string initializerText_;
  std::vector<std::string> initializerLines_;
};

}  // namespace ombrix::editor
