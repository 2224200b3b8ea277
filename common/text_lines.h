// 8-bit text files as the Windows programs read and write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// Splits text into lines. A line ends at LF, CR LF or a lone CR; the line end is not kept.
// A Ctrl-Z (0x1A) ends the text. Every other byte is kept as it is. A last line without
// a line end is kept; an empty text gives no line.
std::vector<std::string> SplitTextLines(std::string_view text);

// Reads a whole file as bytes. Returns false (and leaves `out` empty) when the file cannot
// be opened for reading. `path` is a native path.
bool ReadFileBytes(const std::string& path, std::string& out);

// Reads a text file into lines (SplitTextLines). False when the file cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Joins lines, each followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Writes `bytes` whole to a temporary file in the same folder and renames it over `path`,
// so a reader never sees a torn file. False when any step fails (nothing is left behind).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace ombrix
