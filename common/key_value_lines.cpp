// Key=value lines and quoted key/value lines.
#include "common/key_value_lines.h"

#include "common/win_text.h"

namespace ombrix {

// Reads and edits key lines through one lookup, so GetKeyValue and SetKeyValue agree on which
// duplicate counts. The quoted-line pair below works on single lines, apart from that lookup.
std::optional<size_t> FindKeyLine(const KeyLines& lines, std::string_view key) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && EqualsNoCase(line.substr(0, eq), key)) return i;
  }
  return std::nullopt;
}

std::string GetKeyValue(const KeyLines& lines, std::string_view key) {
  const auto found = FindKeyLine(lines, key);
  if (!found) return {};
  const std::string& line = lines[*found];
  // The "=" is certain to exist, as FindKeyLine returns only lines with one; "A=b=c" gives "b=c".
  return line.substr(line.find('=') + 1);
}

void SetKeyValue(KeyLines& lines, std::string_view key, std::string_view value) {
  // Built before lines changes, so key and value may be views into it.
  std::string line;
  line.reserve(key.size() + 1 + value.size());
  line.append(key).append(1, '=').append(value);
  const auto found = FindKeyLine(lines, key);
  if (!found) {
    lines.push_back(std::move(line));
  } else if (value.empty()) {
    // Only the first match goes; a later duplicate then becomes the one found.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*found));
  } else {
    lines[*found] = std::move(line);
  }
}

std::optional<QuotedKeyValueView> SplitQuotedLine(std::string_view line) {
  const size_t open = line.find('"');
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = line.find('"', open + 1);
  const size_t end = close == std::string_view::npos ? line.size() : close;
  return QuotedKeyValueView{line.substr(0, open), line.substr(open + 1, end - open - 1)};
}

// SplitQuotedLine returns the key with the blank added here: "K" comes back as "K ".
std::string QuotedLine(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line.append(key).append(" \"").append(value).append(1, '"');
  return line;
}

}  // namespace ombrix
