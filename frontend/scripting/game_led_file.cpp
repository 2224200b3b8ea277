// Per-game LED files: reading a game's ".led" file and applying it to the boards.
#include "frontend/scripting/game_led_file.h"

#include <string_view>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/list_calls.h"
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"

namespace {

// The text after position `from` up to `to` (the end for npos); empty when `from` is npos
// or `to` comes first.
std::string_view After(std::string_view line, size_t from, size_t to) {
  // The results are views into the caller's line and leave out both delimiters. In "PB:1,5;48" the
  // colon is at 2 and the comma at 4, so the board field is "1".
  if (from == std::string_view::npos) return {};
  if (to == std::string_view::npos) to = line.size();
  if (to <= from) return {};
  return line.substr(from + 1, to - from - 1);
}

// The cast keeps the low 8 bits, so a field of 300 arrives as 44.
uint8_t Byte(std::string_view field) { return static_cast<uint8_t>(ombrix::WinAtoi(field)); }

// Applies one line of a game's LED file; the run log receives the applied call.
void ApplyLedFileLine(std::string_view line) {
  if (line.starts_with("//")) return;
  const size_t slash = line.find('/');
  const size_t colon = line.find(':');
  const size_t comma = line.find(',');
  // A first '/' cuts off whatever stands before it, so "x/PB:1,5;48" has kind "PB" just as it
  // would without "x/". When that '/' comes after the colon, kind stays empty and the line is
  // passed over.
  const size_t kindStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view kind;
  if (colon == std::string_view::npos) kind = line.substr(kindStart);
  else if (colon >= kindStart) kind = line.substr(kindStart, colon - kindStart);
  const std::string_view board = After(line, colon, comma);
  const uint8_t device = ombrix::devices::LedWizDevice(ombrix::WinAtoi(board));
  if (kind == "PB") {
    // With no ';' the port runs to the end of the line and the intensity field is empty.
    const size_t semicolon = line.find(';');
    const std::string_view port = After(line, comma, semicolon);
    const std::string_view intensity = After(line, semicolon, std::string_view::npos);
    ombrix::devices::PB(device, Byte(port), Byte(intensity));
    AddRunLogLine("PB:" + std::string(board) + "," + std::string(port) + "," + std::string(intensity));
  } else if (kind == "SB") {
    const std::string_view port = After(line, comma, std::string_view::npos);
    ombrix::devices::SB(device, Byte(port));
    AddRunLogLine("SB:" + std::string(board) + "," + std::string(port));
  } else if (kind == "PULSE") {
    const std::string_view speed = After(line, comma, std::string_view::npos);
    ombrix::devices::PULSE(device, Byte(speed));
    AddRunLogLine("PULSE:" + std::string(board) + "," + std::string(speed));
  }
}

}  // namespace

void LoadGameLedFile(const std::string& gameBaseName) {
  const FrontEndConfigRecord& c = FrontEndConfig;
  if (c.LEDWIZENABLED != "YES" || LedThreadBusy) return;
  // The outputs go dark before any file is looked for, so a game with neither its own file nor a
  // default one stays unlit.
  ombrix::devices::LedWiz_AllLedOff();
  std::string path = c.LEDWIZDIR + "\\" + gameBaseName + ".led";
  // Logged before the existence check, so the log names the game's own path even when
  // "_Default.led" is applied.
  AddRunLogLine("LEDWIZ_GAME:" + path);
  if (!ombrix::fs::FileExists(path)) {
    path = c.LEDWIZDIR + "\\_Default.led";
    if (!ombrix::fs::FileExists(path)) return;
  }
  std::string text;
  if (!ombrix::ReadFileBytes(ombrix::fs::ResolvePath(path), text)) return;
  // Reached only with the text already read; a failed read leaves without clearing or applying
  // anything.
  ombrix::devices::PBCLEAR();
  ombrix::devices::SBCLEAR();
  ombrix::ForEachTextLine(text, ApplyLedFileLine);
  ombrix::devices::APPLY();
}
