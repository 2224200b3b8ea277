// Quoted key/value tables and their four global instances.
#include "frontend/config/key_value_table.h"

#include "common/key_value_lines.h"
#include "common/win_text.h"
#include "frontend/config/config_text.h"

KeyValueTable TitleDictionary;
KeyValueTable RomNameMap;
KeyValueTable CloneMap;
KeyValueTable LayoutMap;

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

std::string_view Strip(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string UpperStripped(std::string_view text) { return ombrix::ToUpper1252(Strip(text)); }

// The line of the quoted form after which the loader checks the form.
constexpr int kFormTestLine = 4;

}  // namespace

void KeyValueTable::Add(std::string key, std::string value) {
  firstIndex_.try_emplace(key, Entries.size());
  Entries.Add(std::move(key), std::move(value));
}

void KeyValueTable::Clear() {
  Entries.clear();
  firstIndex_.clear();
}

void KeyValueTable::LoadByName(std::string name) {
  FileName = std::move(name);
  LoadQuoted();
}

void KeyValueTable::LoadQuoted() {
  Clear();
  std::string bytes;
  if (!config_text::ReadWholeFile(FileName, bytes)) return;
  int lineCount = 0;
  bool spaced = false;
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    if (spaced) return;
    if (++lineCount == kFormTestLine && line.find('"') == std::string_view::npos) {
      spaced = true;
      return;
    }
    if (config_text::IsComment(line)) return;
    const auto quoted = ombrix::SplitQuotedLine(line);
    if (!quoted) {
      Add(UpperStripped(line), std::string(line));
      return;
    }
    Add(UpperStripped(quoted->key), std::string(quoted->value));
  });
  if (spaced) LoadSpaced();
}

void KeyValueTable::LoadSpaced() {
  Clear();
  std::string bytes;
  if (!config_text::ReadWholeFile(FileName, bytes)) return;
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
      Add(UpperStripped(line), std::string(Strip(line)));
      return;
    }
    Add(UpperStripped(line.substr(0, blank)), std::string(Strip(line.substr(blank + 1))));
  });
}

std::string KeyValueTable::Lookup(std::string_view key) const {
  auto it = firstIndex_.find(ombrix::ToUpper1252(key));
  return it == firstIndex_.end() ? std::string("NOT_FOUND") : Entries.Pairs[it->second].second;
}
