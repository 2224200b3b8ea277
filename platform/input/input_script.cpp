// Parser of the timed input script.
#include "platform/input/input_script.h"

#include <charconv>
#include <sstream>

namespace ombrix::input {
namespace {

// Turns script text into a list of events in time order. Each line has its comment cut off and is
// split at blanks; the first word is read as the time and the second selects the event in
// ParseEvent. A bad line is reported and skipped without affecting the others. The only values
// carried from line to line are the line number and the latest time, which keeps the list sorted.
// The words are views into the text, so it must stay alive during parsing, but not afterwards.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number within the limits: "-5" can pass, "12x" and "+5" cannot. `value`
// is left alone on failure.
bool ToInt(std::string_view word, long long min, long long max, long long& value) {
  long long v = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || ptr != word.data() + word.size() || v < min || v > max) return false;
  value = v;
  return true;
}

bool UpDown(std::string_view word, bool& down) {
  if (word == "down") { down = true; return true; }
  if (word == "up") { down = false; return true; }
  return false;
}

// Reads the words after the time into one or two events; false when the line is not valid.
bool ParseEvent(const std::vector<std::string_view>& w, std::vector<InputEvent>& out,
                std::string& why) {
  // The caller has made sure that there are at least two words. Every return of false sets `why`,
  // which the caller relies on to notice the error.
  const std::string_view kind = w[1];
  long long n = 0;
  InputEvent e;
  if (kind == "key") {
    if (w.size() < 3 || w.size() > 4 || !ToInt(w[2], 1, 255, n)) { why = "key needs VK 1..255"; return false; }
    e.vk = static_cast<int>(n);
    // Without a state the key is tapped: "100 key 65" gives a KeyDown and a KeyUp, both at 100 ms.
    // The release is next in the list, so it is taken before the held key can start to repeat.
    if (w.size() == 3) {
      e.kind = EventKind::KeyDown;
      out.push_back(e);
      e.kind = EventKind::KeyUp;
      out.push_back(e);
      return true;
    }
    bool down = false;
    if (!UpDown(w[3], down)) { why = "key state must be down or up"; return false; }
    e.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
    out.push_back(e);
    return true;
  }
  if (kind == "joy") {
    if (w.size() == 5 && w[2] == "axis") {
      if (w[3] != "X" && w[3] != "Y" && w[3] != "x" && w[3] != "y") { why = "axis must be X or Y"; return false; }
      if (!ToInt(w[4], 0, 65535, n)) { why = "axis value must be 0..65535"; return false; }
      e.kind = EventKind::JoyAxis;
      e.axis = (w[3] == "X" || w[3] == "x") ? 0 : 1;
      e.value = static_cast<int>(n);
      out.push_back(e);
      return true;
    }
    if (w.size() == 5 && w[2] == "button") {
      bool down = false;
      if (!ToInt(w[3], 1, 32, n) || !UpDown(w[4], down)) { why = "joy button N(1..32) down|up"; return false; }
      e.kind = EventKind::JoyButton;
      // Scripts count from 1, events from 0: button 32 becomes 31, the highest bit of the 32-bit
      // button mask.
      e.button = static_cast<int>(n) - 1;
      e.down = down;
      out.push_back(e);
      return true;
    }
    why = "joy axis X|Y VALUE or joy button N down|up";
    return false;
  }
  if (kind == "mouse") {
    long long dx = 0, dy = 0;
    // A number out of range does not fail here but falls through to the shared mouse message
    // below.
    if (w.size() == 5 && w[2] == "move" && ToInt(w[3], -100000, 100000, dx) &&
        ToInt(w[4], -100000, 100000, dy)) {
      e.kind = EventKind::MouseMove;
      e.dx = static_cast<int>(dx);
      e.dy = static_cast<int>(dy);
      out.push_back(e);
      return true;
    }
    bool down = false;
    if (w.size() == 5 && w[2] == "button" && (w[3] == "left" || w[3] == "right") &&
        UpDown(w[4], down)) {
      e.kind = EventKind::MouseButton;
      e.button = w[3] == "left" ? 0 : 1;
      e.down = down;
      out.push_back(e);
      return true;
    }
    why = "mouse move DX DY or mouse button left|right down|up";
    return false;
  }
  if (kind == "focus" && w.size() == 3 && (w[2] == "lost" || w[2] == "gained")) {
    e.kind = w[2] == "lost" ? EventKind::FocusLost : EventKind::FocusGained;
    out.push_back(e);
    return true;
  }
  if (kind == "hook" && w.size() == 3 && ToInt(w[2], 1, 255, n)) {
    e.kind = EventKind::Hook;
    e.vk = static_cast<int>(n);
    out.push_back(e);
    return true;
  }
  if (kind == "snap" && w.size() == 3) {
    // A frame name only: no folders, so the capture stays in the dump folder.
    if (w[2].find_first_of("/\\") != std::string_view::npos || w[2] == "." || w[2] == "..") {
      why = "snap name must not name a folder";
      return false;
    }
    e.kind = EventKind::Snap;
    // Copied, since the event outlives the script text that the word points into.
    e.name = std::string(w[2]);
    out.push_back(e);
    return true;
  }
  if (kind == "quit" && w.size() == 2) {
    e.kind = EventKind::Quit;
    out.push_back(e);
    return true;
  }
  // Also reached by a known focus, hook, snap or quit word with the wrong arguments.
  why = "unknown event";
  return false;
}

}  // namespace

std::vector<ScriptEvent> ParseInputScript(std::string_view text, std::vector<ScriptError>* errors) {
  std::vector<ScriptEvent> events;
  uint32_t lastTime = 0;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Cut before the line is split, so a "#" inside a word ends it too: "snap a#b" names the frame
    // "a".
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = Words(line);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    long long t = 0;
    std::string why;
    std::vector<InputEvent> parsed;
    // The upper limit is the largest uint32_t, so the cast below loses nothing.
    if (w.size() < 2 || !ToInt(w[0], 0, 0xFFFFFFFFLL, t)) {
      why = "line must start with a time in ms";
    } else if (ParseEvent(w, parsed, why)) {
      uint32_t time = static_cast<uint32_t>(t);
      // A time that runs backwards is raised to the latest one: lines at 500 and 200 both fire at
      // 500. The queue looks only at the next event in the list, so it depends on this order.
      // Rejected lines do not move the latest time.
      if (time < lastTime) time = lastTime;
      lastTime = time;
      for (auto& e : parsed) events.push_back({time, std::move(e)});
    }
    // With no `errors` list, bad lines are dropped silently.
    if (!why.empty() && errors) errors->push_back({lineNo, why});
    if (end == text.size()) break;
  }
  return events;
}

}  // namespace ombrix::input
