// Quoted key/value tables and their four global instances.
#include "frontend/config/key_value_table.h"

#include <algorithm>
#include <array>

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

// Upper case of every Windows-1252 byte, as UpperChar1252 gives it.
const std::array<char, 256> kUpper = [] {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = ombrix::UpperChar1252(static_cast<char>(c));
  return table;
}();

char Upper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

// FNV-1a of the key's bytes upper-cased (an upper-case key hashes as itself).
uint32_t HashUpper(std::string_view key) {
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(Upper(c))) * 16777619u;
  return h;
}

// Whether `query` upper-cased is `upperKey`.
bool EqualsUpper(std::string_view upperKey, std::string_view query) {
  if (upperKey.size() != query.size()) return false;
  for (size_t i = 0; i < query.size(); ++i)
    if (upperKey[i] != Upper(query[i])) return false;
  return true;
}

// Lines of a text, counted as the loads count them (an upper bound is enough).
size_t LineCountOf(const std::string& bytes) {
  return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

}  // namespace

size_t KeyValueTable::SlotOf(std::string_view key, uint32_t hash) const {
  const size_t mask = index_.size() - 1;
  for (size_t i = (hash ^ (hash >> 15)) & mask;; i = (i + 1) & mask) {
    const Slot& slot = index_[i];
    if (slot.entry == 0) return i;
    if (slot.hash == hash && EqualsUpper(Entries.Pairs[slot.entry - 1].first, key)) return i;
  }
}

void KeyValueTable::Reindex() {
  const size_t count = Entries.size();
  size_t size = 16;
  while (size < count * 2) size *= 2;
  index_.assign(size, Slot{});
  firstOfKey_.assign(count, false);
  std::vector<uint32_t> hashes(count);
  for (size_t e = 0; e < count; ++e) hashes[e] = HashUpper(Entries.Pairs[e].first);
  // The slots are met in no order: each one is asked for a few entries ahead.
  constexpr size_t kAhead = 16;
  const size_t mask = size - 1;
  for (size_t e = 0; e < count; ++e) {
    if (e + kAhead < count) __builtin_prefetch(&index_[(hashes[e + kAhead] ^ (hashes[e + kAhead] >> 15)) & mask]);
    Slot& slot = index_[SlotOf(Entries.Pairs[e].first, hashes[e])];
    if (slot.entry != 0) continue;
    slot = {hashes[e], static_cast<uint32_t>(e + 1)};
    firstOfKey_[e] = true;
  }
}

void KeyValueTable::Clear() {
  Entries.clear();
  index_.clear();
  firstOfKey_.clear();
  loadedBytes_.clear();
  loadedForm_ = Form::None;
}

void KeyValueTable::LoadByName(std::string name) {
  FileName = std::move(name);
  LoadQuoted();
}

void KeyValueTable::LoadQuoted() { Load(Form::Quoted); }

void KeyValueTable::LoadSpaced() { Load(Form::Spaced); }

void KeyValueTable::Load(Form form) {
  std::string bytes;
  if (!config_text::ReadWholeFile(FileName, bytes)) {
    Clear();
    return;
  }
  if (loadedForm_ == form && bytes == loadedBytes_) return;
  form == Form::Quoted ? ParseQuoted(bytes) : ParseSpaced(bytes);
  loadedBytes_ = std::move(bytes);
  loadedForm_ = form;
}

void KeyValueTable::ParseQuoted(const std::string& bytes) {
  Clear();
  Entries.Pairs.reserve(LineCountOf(bytes));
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
      Entries.Add(UpperStripped(line), std::string(line));
      return;
    }
    Entries.Add(UpperStripped(quoted->key), std::string(quoted->value));
  });
  if (spaced) {
    ParseSpaced(bytes);
    return;
  }
  Reindex();
}

void KeyValueTable::ParseSpaced(const std::string& bytes) {
  Clear();
  Entries.Pairs.reserve(LineCountOf(bytes));
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
      Entries.Add(UpperStripped(line), std::string(Strip(line)));
      return;
    }
    Entries.Add(UpperStripped(line.substr(0, blank)), std::string(Strip(line.substr(blank + 1))));
  });
  Reindex();
}

const std::string* KeyValueTable::Find(std::string_view key, size_t* hint) const {
  if (index_.empty()) return nullptr;
  if (hint != nullptr && *hint < Entries.size() && firstOfKey_[*hint] &&
      EqualsUpper(Entries.Pairs[*hint].first, key))
    return &Entries.Pairs[(*hint)++].second;
  const Slot& slot = index_[SlotOf(key, HashUpper(key))];
  if (slot.entry == 0) return nullptr;
  if (hint != nullptr) *hint = slot.entry;
  return &Entries.Pairs[slot.entry - 1].second;
}

std::string KeyValueTable::Lookup(std::string_view key) const {
  const std::string* value = Find(key);
  return value ? *value : std::string("NOT_FOUND");
}
