// 8-bit text files as the Windows programs read and write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// Calls f(line) for each line as a Windows text-mode read gives it: a line ends at LF, a CR
// just before the LF is dropped (any other CR is kept), a Ctrl-Z (0x1A) ends the text, a
// last line without LF counts, and an empty text gives no line. A UTF-8 byte order mark at
// the start is skipped; every other byte is kept. The views point into `text`.
template <typename F>
void ForEachTextLine(std::string_view text, F&& f) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (const size_t eof = text.find('\x1a'); eof != std::string_view::npos) text = text.substr(0, eof);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    start = end + 1;
  }
}

// The number of LF bytes in `text` (what bounds the lines of ForEachTextLine, less one).
size_t CountLineFeeds(std::string_view text);

// The lines of ForEachTextLine, copied.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines of a text as the tools read a whole key/value or list file: a line ends at CR
// LF, at LF or at a lone CR; a last line without an end counts; an empty text gives no
// line; a UTF-8 byte order mark at the start is skipped; every other byte is kept (a
// Ctrl-Z included).
std::vector<std::string> SplitLinesAnyEnd(std::string_view text);

// Reads a whole file as bytes. Returns false (and leaves `out` empty) when the file cannot
// be opened for reading. `path` is a native path.
bool ReadFileBytes(const std::string& path, std::string& out);

// Reads a text file into lines (SplitTextLines). False when the file cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Joins lines, each followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The file a write of `path` must replace: `path` itself, or, through a chain of symbolic
// links, the last link's target (a relative target taken from its link's folder), so that
// the link stays a link. A chain longer than the system follows stops there.
std::string WriteTarget(const std::string& path);

// Writes `bytes` whole to a temporary file in the same folder and renames it over `path`,
// so a reader never sees a torn file. A `path` that is a symbolic link (or a chain of them)
// is written through: the temporary file goes beside the link's final target and replaces
// it, and the link stays. False when any step fails (nothing is left behind).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace ombrix
