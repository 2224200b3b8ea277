// Board settings files and the hardware manager's settings file.
#include "studio/hardware/model/board_settings.h"

#include <algorithm>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/hardware/model/line_fields.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::hardware {

// Turns a board's page into text lines, parses such lines again, and keeps them and the manager's
// two paths in plain line files. BoardSettingsLines and ParseBoardFileLine are two halves of one
// format, so a change of separators has to be made in both. File access goes through ReadLineFile
// and WriteLineFile.
std::string BoardSettingsFileName(std::string_view ledFolder, int board) {
  return JoinPathText(ledFolder, "LedWiz" + std::to_string(board) + ".conf");
}

std::vector<std::string> BoardSettingsLines(int board, const BoardPage& page) {
  std::vector<std::string> lines;
  const std::string prefix = std::to_string(board) + "/";
  const std::string pulse = ";" + std::to_string(page.pulse);
  // Board 2 with pulse 3 and output 1 set to "PLAYER 1 START" at "48" gives "2/1:PLAYER 1
  // START,48;3". The pulse is repeated on every line.
  for (int k = 0; k < kOutputCount; ++k)
    lines.push_back(prefix + std::to_string(k + 1) + ":" + page.control[k] + "," +
                    page.intensity[k] + pulse);
  return lines;
}

BoardFileLine ParseBoardFileLine(std::string_view line) {
  BoardFileLine parsed;
  const std::string_view port = TextBetween(line, '/', ':');
  // The port is compared as text, so "01" and "33" both leave output at 0.
  for (int k = 1; k <= kOutputCount && parsed.output == 0; ++k)
    if (port == std::to_string(k)) parsed.output = k;
  parsed.controlIndex = IndexOfControlName(TextBetween(line, ':', ','));
  parsed.intensity = std::string(TextBetween(line, ',', ';'));
  // Clamping follows the conversion: "0" becomes 1 and "250" becomes 7.
  parsed.pulse = std::clamp(studio::StudioStrToInt(TextAfter(line, ';', 3)), 1, 7);
  return parsed;
}

bool ReadLineFile(std::string_view path, std::vector<std::string>& lines) {
  lines.clear();
  if (!fs::FileExists(path)) return false;
  lines = studio::ReadKeyLines(path);
  return true;
}

void WriteLineFile(std::string_view path, const std::vector<std::string>& lines) {
  studio::WriteKeyLines(path, lines);
}

HardwareManagerSettings ReadHardwareManagerSettings(std::string_view studioFolder) {
  std::vector<std::string> lines;
  // The result can be ignored: a missing file leaves lines empty, which the size test below
  // covers.
  ReadLineFile(JoinPathText(studioFolder, kHardwareSettingsFile), lines);
  if (lines.size() < 2) return {};
  return {lines[0], lines[1]};
}

void WriteHardwareManagerSettings(std::string_view studioFolder,
                                  const HardwareManagerSettings& settings) {
  WriteLineFile(JoinPathText(studioFolder, kHardwareSettingsFile),
                {settings.ledFolder, settings.emulatorPath});
}

}  // namespace ombrix::hardware
