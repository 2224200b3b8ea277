// The studio's key/value files: whole-file reads and writes of screen files and the other
// KEY=VALUE files, one key at a time.
//
// A file is read whole and split at CR LF, LF or a lone CR; it is written whole, each line
// followed by CR LF (the last one too), through a temporary file renamed over the old one.
// Bytes are kept as they are. Key lines follow common/key_value_lines.h: the first line
// holding "=" whose key equals the key without regard to case counts; nothing is trimmed.
// Paths are Windows-style or native (platform/fs rules: any case, "\" or "/"); a relative
// path is taken against the current folder (the open project's folder).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/key_value_lines.h"

namespace ombrix::studio {

// True when something of that name is there (a file that cannot be read, or a folder,
// included); false only when it is missing.
bool KeyFileExists(std::string_view path);

// Reading: a missing file gives no lines; a file that is there but cannot be read (no
// right to read it, a folder in its place) raises FileError ("Cannot open file "PATH".
// REASON") everywhere below, so that nothing is written over it.

// The lines of a key/value file; a missing file gives no lines.
KeyLines ReadKeyLines(std::string_view path);
// The lines of a key/value file; a missing file raises FileError ("Cannot open file").
KeyLines ReadKeyLinesStrict(std::string_view path);
// Writes the lines whole, each followed by CR LF, creating the file when missing. Raises
// FileError ("Cannot create file") when it cannot be written.
void WriteKeyLines(std::string_view path, const KeyLines& lines);

// The value of the key (untrimmed); empty when the file or the key is missing.
std::string GetKeyFromFile(std::string_view path, std::string_view key);

// Sets the key (SetKeyValue: in place with the caller's spelling; appended when missing,
// also with an empty value; removed when present and the value is empty) and writes the
// file at once, creating it when missing. Raises FileError when it cannot be written.
void SetKeyInFile(std::string_view path, std::string_view key, std::string_view value);
// The keys set in turn as SetKeyInFile sets each, the file written once.
void SetKeysInFile(std::string_view path,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> keys);

// The main form's pair: the same rules, but a missing file raises FileError and nothing is
// written.
std::string ReadConfigValue(std::string_view path, std::string_view key);
void WriteConfigValue(std::string_view path, std::string_view key, std::string_view value);

// True when the file's "IsSelectionScreen" value, trimmed of blanks and control bytes, is
// exactly "YES" (case counts). A missing file raises FileError.
bool IsSelectionScreenFile(std::string_view path);

// Every extension line of the file in file order: a key line whose key is exactly "EXT"
// (case counts). Empty when the file is missing. (A line that only holds "EXT=" somewhere,
// "USESMARTTEXT=..." say, is not one.)
std::vector<std::string> GetExtLines(std::string_view path);

// The text without leading and trailing bytes up to the blank (as the form library trims).
std::string TrimBlanks(std::string_view text);

}  // namespace ombrix::studio
