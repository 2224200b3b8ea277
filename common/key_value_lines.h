// The key=value line rules that the front end's readers and the tools' writers share.
//
// A line "KEY=VALUE" is split at its first "="; nothing is trimmed. The front end reads
// such lines one by one (a line without "=" is key and value at once, "//" lines are
// comments). The tools edit a whole file held as a list of lines, where only lines that
// hold "=" are key lines, keys compare without regard to case, the first match counts and
// every other line (comments, blanks, duplicates) stays where it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// True when the line's first two characters are "//".
inline bool IsCommentLine(std::string_view line) { return line.starts_with("//"); }

// The split at the first "="; a line without "=" is key and value at once (the front end's
// reading of screen and key files).
struct KeyValueView {
  std::string_view key;
  std::string_view value;
};
inline KeyValueView SplitAtEquals(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {line, line};
  return {line.substr(0, eq), line.substr(eq + 1)};
}

// The lines of one key/value file, edited in place by the tools.
using KeyLines = std::vector<std::string>;

// Index of the first line that holds "=" and whose text before it equals `key` without
// regard to case (Windows-1252); nullopt when none. Nothing is trimmed, so " KEY=x" never
// matches "KEY".
std::optional<size_t> FindKeyLine(const KeyLines& lines, std::string_view key);

// The value (text after the first "=", untrimmed) of the first matching line; empty when
// no line matches. A present key with an empty value reads the same as a missing one.
std::string GetKeyValue(const KeyLines& lines, std::string_view key);

// Sets a key the tools' way:
// - a line matches (first match) and `value` is not empty: that line becomes key "=" value,
//   in place, with the key spelled as the caller passes it;
// - a line matches and `value` is empty: that line is removed;
// - no line matches: key "=" value is appended, also for an empty value ("KEY=").
void SetKeyValue(KeyLines& lines, std::string_view key, std::string_view value);

// A line of a quoted key/value file (KEY "value"): the text before the first double quote
// (as written, not trimmed) and the text between the first and the second double quote (to
// the end of the line when the second is missing). nullopt for a line without a quote.
struct QuotedKeyValueView {
  std::string_view key;
  std::string_view value;
};
std::optional<QuotedKeyValueView> SplitQuotedLine(std::string_view line);

// The line KEY "value" as the tools write it: key, one blank, the value in double quotes.
std::string QuotedLine(std::string_view key, std::string_view value);

}  // namespace ombrix
