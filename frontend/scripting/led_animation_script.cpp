// LED animation scripts: loading, and playing them on the LED worker thread.
#include "frontend/scripting/led_animation_script.h"

#include <array>
#include <string_view>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/led_modes.h"
#include "frontend/scripting/led_worker.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"

std::vector<std::string> LedAnimationLines;

namespace {

using ombrix::devices::ProfileValues;

// What one play keeps from line to line: the fade step delay and the profile state (one
// state for all boards).
struct PlayState {
  uint32_t fadeDelay = 0;
  ProfileValues profile{};
};

// A wait or delay field: milliseconds, a negative number waiting nothing.
uint32_t Milliseconds(std::string_view text) {
  const int32_t ms = ombrix::WinAtoi(text);
  return ms > 0 ? static_cast<uint32_t>(ms) : 0;
}

// The fields of a board line: the board (between ":" and the first ","), then `count`
// values, value k after the k-th comma; the last one is at most 3 characters.
struct BoardLine {
  uint8_t device = 0;
  std::array<uint8_t, 32> values{};
};

BoardLine CutBoardLine(std::string_view line, std::string_view args, int count) {
  BoardLine cut;
  cut.device = ombrix::devices::LedWizDevice(ombrix::WinAtoi(args));
  size_t comma = std::string_view::npos;
  for (int k = 0; k < count; ++k) {
    comma = line.find(',', comma == std::string_view::npos ? 0 : comma + 1);
    if (comma == std::string_view::npos) break;
    std::string_view field = line.substr(comma + 1);
    if (k == count - 1) field = field.substr(0, 3);
    cut.values[k] = static_cast<uint8_t>(ombrix::WinAtoi(field));
  }
  return cut;
}

// Plays one line; false when a stop cut it short.
bool PlayLine(std::string_view line, PlayState& state) {
  const size_t colon = line.find(':');
  const std::string_view command = line.substr(0, colon);
  const std::string_view args = colon == std::string_view::npos ? std::string_view{} : line.substr(colon + 1);
  if (command == "WAIT") return LedWait(Milliseconds(args));
  if (command == "FDEL") {
    state.fadeDelay = Milliseconds(args);
  } else if (command == "SBA") {
    const BoardLine cut = CutBoardLine(line, args, 5);
    ombrix::devices::SBA(cut.device, cut.values[0], cut.values[1], cut.values[2], cut.values[3],
                         cut.values[4]);
  } else if (command == "PBA") {
    const BoardLine cut = CutBoardLine(line, args, 32);
    ombrix::devices::PBA(cut.device, cut.values);
    state.profile = cut.values;
  } else if (command == "FAD") {
    const BoardLine cut = CutBoardLine(line, args, 32);
    for (int step = 0; step < 53; ++step) {
      for (int i = 0; i < 32; ++i) {
        if (state.profile[i] < cut.values[i]) ++state.profile[i];
        else if (state.profile[i] > cut.values[i]) --state.profile[i];
      }
      ombrix::devices::PBA(cut.device, state.profile);
      if (!LedWait(state.fadeDelay)) return false;
    }
    ombrix::devices::PBA(cut.device, cut.values);
    state.profile = cut.values;
  }
  return !LedStopRequested();
}

// The worker's body; LedThreadBusy is claimed.
void PlayAnimation() {
  // A copy: the lines stay untouched while the claim holds, and the worker never reads the
  // global while the program ends.
  const std::vector<std::string> lines = LedAnimationLines;
  PlayState state;
  bool stopped = false;
  do {
    for (const std::string& line : lines) {
      if (!PlayLine(line, state)) {
        stopped = true;
        break;
      }
    }
    // An empty script has nothing to repeat.
  } while (!stopped && AttractMode && !lines.empty());
  LedThreadBusy = 0;
  if (stopped) return;
  if (GameRunning) ApplyLedBoardModeAlt();
  else ApplyLedBoardMode();
}

}  // namespace

void LoadLedAnimation(const std::string& path) {
  if (FrontEndConfig.LEDWIZENABLED != "YES" || LedThreadBusy) return;
  if (!ombrix::fs::FileExists(path)) return;
  std::string text;
  if (!ombrix::ReadFileBytes(ombrix::fs::ResolvePath(path), text)) return;
  std::vector<std::string> lines;
  ombrix::ForEachTextLine(text, [&](std::string_view line) {
    if (!line.starts_with("//")) lines.emplace_back(line);
  });
  // The claim keeps a second loader (the watchdog's coin) off the lines until the worker ends.
  if (!ClaimLedThread()) return;
  LedAnimationLines = std::move(lines);
  StartLedWorker(PlayAnimation);
}

void LedAnimationThread() {
  if (!ClaimLedThread()) return;
  PlayAnimation();
}
