// LED animation script lines.
#include "studio/hardware/model/led_script_lines.h"

#include "common/win_text.h"
#include "studio/model/file_error.h"

namespace ombrix::hardware {
namespace {

// The numbers of a board line with `count` fields.
std::vector<int> BoardNumbers(std::string_view args, size_t count) {
  std::vector<int> numbers;
  size_t start = 0;
  // Reads every field but the last: for a count of 6 the loop takes five.
  while (numbers.size() + 1 < count) {
    const size_t comma = args.find(',', start);
    // A missing field reads as empty, which is no number.
    numbers.push_back(studio::StudioStrToInt(
        comma == std::string_view::npos ? std::string_view() : args.substr(start, comma - start)));
    start = comma + 1;
  }
  // The last field is searched from the end of the line, so surplus fields before it are skipped:
  // with a count of 6, "1,2,3,4,5,6,7" gives 1, 2, 3, 4, 5 and 7.
  const size_t last = args.rfind(',');
  numbers.push_back(studio::StudioStrToInt(
      last == std::string_view::npos ? std::string_view() : args.substr(last + 1, 3)));
  return numbers;
}

}  // namespace

std::string WaitLine(std::string_view waitText) { return "WAIT:" + std::string(waitText); }
std::string FadeDelayLine(std::string_view waitText) { return "FDEL:" + std::string(waitText); }

std::string ProfileLine(std::string_view command, std::string_view boardText,
                        const OutputValues& values) {
  std::string line = std::string(command) + ":" + std::string(boardText);
  for (int v : values) line += "," + std::to_string(v);
  return line;
}

std::array<uint8_t, 4> StateBytes(const OutputStates& on) {
  std::array<uint8_t, 4> bytes{};
  // Output 10 has k = 9: byte 9 / 8 = 1, bit 9 % 8 = 1, which adds 2 to the second byte.
  for (int k = 0; k < kOutputCount; ++k)
    if (on[k]) bytes[k / 8] = static_cast<uint8_t>(bytes[k / 8] | (1u << (k % 8)));
  return bytes;
}

std::string StateLine(std::string_view boardText, const OutputStates& on, int pulse) {
  std::string line = "SBA:" + std::string(boardText);
  // to_string promotes the byte to an integer, so 65 is written as "65" and not as a character.
  for (uint8_t b : StateBytes(on)) line += "," + std::to_string(b);
  return line + "," + std::to_string(pulse);
}

std::string SequenceFileName(std::string_view chosen) {
  std::string name(chosen);
  // Only a copy is lower-cased for the search: "Show.SEQ" keeps its spelling, and "a.seq.bak" gets
  // nothing appended.
  if (ToLower1252(name).find(".seq") == std::string::npos) name += ".seq";
  return name;
}

ScriptLine ParseScriptLine(std::string_view line) {
  ScriptLine parsed;
  const size_t colon = line.find(':');
  parsed.command = std::string(line.substr(0, colon));
  const std::string_view args =
      colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
  // Commands are compared with their case: "wait:5" matches none of them and gets no numbers.
  if (parsed.command == "WAIT" || parsed.command == "FDEL") {
    parsed.numbers.push_back(studio::StudioStrToInt(args));
  } else if (parsed.command == "SBA") {
    parsed.numbers = BoardNumbers(args, 6);
  } else if (parsed.command == "PBA" || parsed.command == "FAD") {
    // The board and its 32 output values.
    parsed.numbers = BoardNumbers(args, 33);
  }
  // For an unknown command the numbers are empty, so callers must test the command before they
  // index them.
  return parsed;
}

}  // namespace ombrix::hardware
