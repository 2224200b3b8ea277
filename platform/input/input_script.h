// The timed input script of OMBRIX_INPUT_SCRIPT: one event a line, replayed into the input
// queue. Line kinds (T = milliseconds from the start of the message loop):
//   T key VK down | T key VK up | T key VK (down, then up at once)
//   T joy axis X|Y VALUE (0..65535)        T joy button N down|up (N = 1..32)
//   T mouse move DX DY                     T mouse button left|right down|up
//   T focus lost|gained    T hook VK    T snap NAME    T quit
// "#" starts a comment; blank lines are skipped.
#pragma once

#include "platform/input/input.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::input {

struct ScriptEvent {
  uint32_t time = 0;  // ms from the start of the message loop
  InputEvent event;   // MouseMove and MouseButton carry no position yet
};

struct ScriptError {
  int line = 0;  // 1-based
  std::string text;
};

// Parses a whole script. Lines that cannot be read are left out and reported in `errors`;
// the other lines still count. A time smaller than the one before it is raised to it, so
// events keep the order of the file.
std::vector<ScriptEvent> ParseInputScript(std::string_view text, std::vector<ScriptError>* errors);

}  // namespace ombrix::input
