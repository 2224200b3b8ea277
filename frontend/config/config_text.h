// Text-file reading shared by the configuration readers: text-mode lines, the key=value
// split, and the missing-file message.
#pragma once

#include <string>
#include <utility>

#include "common/key_value_lines.h"
#include "common/text_lines.h"
#include <string_view>

namespace config_text {

// Reads the whole file (a Windows-style path, through the path rules of platform/fs).
// False when it cannot be opened or read (a folder); `bytes` is then empty.
bool ReadWholeFile(std::string_view path, std::string& bytes);

// Lines as a Windows text-mode read gives them (see ombrix::ForEachTextLine).
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  ombrix::ForEachTextLine(text, std::forward<F>(f));
}

// The line rules of common/key_value_lines.h: "//" comments and the split at the first
// "=" (a line without "=" is key and value at once).
inline bool IsComment(std::string_view line) { return ombrix::IsCommentLine(line); }
using KeyValue = ombrix::KeyValueView;
using ombrix::SplitAtEquals;

// `out` := `key` upper-cased as Windows-1252 (reuses out's storage).
void UpperInto(std::string& out, std::string_view key);

// A file's path as a message names it: the file the front end opened for `path`, native
// ("/" separators, repeated ones dropped, a drive letter resolved, the case found on disk);
// a relative path is taken from the current folder, an absolute one stands alone.
std::string MessagePath(std::string_view path);

// Shows the system mouse pointer and the box: `name`'s MessagePath, then
// " does not exist. \r\n Use OmbrixManager.exe.". Returns when it is closed.
void ReportMissingConfigFile(std::string_view name);

}  // namespace config_text
