// LED animation script lines (".seq" files): the lines the script page's buttons build and
// the split of a line for playing it.
//
//   WAIT:MS   FDEL:MS   SBA:BOARD,B0,B1,B2,B3,PULSE   PBA:BOARD,V1,...,V32   FAD:BOARD,V1,...,V32
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "studio/hardware/model/control_names.h"

namespace ombrix::hardware {

using OutputValues = std::array<int, kOutputCount>;   // profile values, output 1 first
using OutputStates = std::array<bool, kOutputCount>;  // on/off, output 1 first

std::string WaitLine(std::string_view waitText);       // "WAIT:" + text
std::string FadeDelayLine(std::string_view waitText);  // "FDEL:" + text
// "PBA:" or "FAD:" (command "PBA" / "FAD"), the board text, then the 32 values.
std::string ProfileLine(std::string_view command, std::string_view boardText,
                        const OutputValues& values);
// The four state bytes: bit 0 of b0 is output 1 ... bit 7 of b3 output 32.
std::array<uint8_t, 4> StateBytes(const OutputStates& on);
// "SBA:" + the board text + the four state bytes + the pulse, separated by ",".
std::string StateLine(std::string_view boardText, const OutputStates& on, int pulse);

// The name a script is saved under: `chosen` with ".seq" appended unless its lower-cased
// text contains ".seq" somewhere.
std::string SequenceFileName(std::string_view chosen);

// A line split for playing: the command (text before the first ":", the whole line without
// one) and, for the commands that take them, their numbers as decimal integers: WAIT and
// FDEL one (the text after ":"); SBA six and PBA / FAD 33 (fields between ","; the last is
// at most the 3 characters after the line's last ","). Raises ConversionError when a number
// is not decimal or missing. Other commands take no numbers.
struct ScriptLine {
  std::string command;
  std::vector<int> numbers;
};
ScriptLine ParseScriptLine(std::string_view line);

}  // namespace ombrix::hardware
