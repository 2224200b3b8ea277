// Windows command-line splitting by the C runtime's quoting rules.
#include "platform/win/command_line_split.h"

namespace ombrix::win {
namespace {

// Splits a command line into words and builds one back, each in a single pass over the text.
// SplitCommandLine reads the program with plain quote toggling, then every argument by counting
// backslashes before quotes. JoinCommandLine applies the same two sets of rules in reverse, so a
// change to one side needs its match in the other.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t p = 0;
  const size_t n = line.size();
  while (p < n && IsBlank(line[p])) ++p;
  if (p == n) return words;

  // The program: quotes toggle, nothing is escaped.
  std::string program;
  bool quoted = false;
  for (; p < n; ++p) {
    const char c = line[p];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && IsBlank(c)) {
      break;
    } else {
      program += c;
    }
  }
  words.push_back(std::move(program));

  for (;;) {
    while (p < n && IsBlank(line[p])) ++p;
    if (p == n) break;
    std::string arg;
    quoted = false;
    for (;;) {
      size_t backslashes = 0;
      while (p < n && line[p] == '\\') {
        ++p;
        ++backslashes;
      }
      bool copy = true;
      if (p < n && line[p] == '"') {
        if (backslashes % 2 == 0) {
          if (quoted && p + 1 < n && line[p + 1] == '"') {
            ++p;  // "" inside quotes: one literal quote, still quoted
          } else {
            copy = false;
            quoted = !quoted;
          }
        }
        // Halving rounds down: three backslashes before a quote leave one, and because the count
        // was odd, copy is still true and the quote itself is added.
        backslashes /= 2;
      }
      arg.append(backslashes, '\\');
      // Tested after the backslashes are appended, so those at the very end of the line are kept.
      if (p == n || (!quoted && IsBlank(line[p]))) break;
      if (copy) arg += line[p];
      ++p;
    }
    words.push_back(std::move(arg));
  }
  return words;
}

std::string JoinCommandLine(const std::vector<std::string>& words) {
  std::string line;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (i > 0) line += ' ';
    if (i == 0) {
      std::string program;
      for (const char c : word)
        if (c != '"') program += c;
      const bool quote = program.empty() || program.find_first_of(" \t") != std::string::npos;
      line += quote ? "\"" + program + "\"" : program;
      continue;
    }
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
      line += word;
      continue;
    }
    line += '"';
    size_t backslashes = 0;
    for (const char c : word) {
      if (c == '\\') {
        ++backslashes;
        continue;
      }
      // One backslash before a quote becomes three: two for the backslash, one to escape the
      // quote.
      line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
      backslashes = 0;
      line += c;
    }
    // Without doubling, a trailing backslash would turn the closing quote into a literal one.
    line.append(backslashes * 2, '\\');
    line += '"';
  }
  return line;
}

}  // namespace ombrix::win
