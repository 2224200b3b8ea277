// Quoted key/value tables and their four global instances.
#include "frontend/config/key_value_table.h"

#include <array>
#include <system_error>
#include <utility>

#include "common/key_value_lines.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/config/config_text.h"

// Loads key/value text files and finds values by key without regard to case. The file's text stays
// in loadedBytes_, entries_ holds offsets into it, and index_ is a hash table over the entries. A
// load waits for a running parse, reads the file, and parses and reindexes only if the text or
// form changed. Parsing may run on a second thread, so the public readers call Wait before they
// touch the entries.
KeyValueTable TitleDictionary;
KeyValueTable RomNameMap;
KeyValueTable CloneMap;
KeyValueTable LayoutMap;

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text without the blanks, tabs and line ends (" \t\n\r\v\f") at either end.
std::string_view Strip(std::string_view text) {
  size_t first = 0, end = text.size();
  while (first < end && IsWhiteSpace(text[first])) ++first;
  while (end > first && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(first, end - first);
}

// The line of the quoted form after which the loader checks the form.
constexpr int kFormTestLine = 4;

// FNV-1a of the key's bytes upper-cased.
uint32_t HashUpper(std::string_view key) {
  // Keys that differ only in case must hash alike, because SlotOf compares hashes before it
  // compares text.
  const std::array<char, 256>& upper = ombrix::UpperTable1252();
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(upper[static_cast<unsigned char>(c)])) * 16777619u;
  return h;
}

}  // namespace

// Linear probing: returns the key's slot, or the empty slot where it would go. index_ must have a
// power-of-two size for the mask to work and at least one empty slot for the loop to end; Reindex
// ensures both.
size_t KeyValueTable::SlotOf(std::string_view key, uint32_t hash) const {
  const size_t mask = index_.size() - 1;
  for (size_t i = (hash ^ (hash >> 15)) & mask;; i = (i + 1) & mask) {
    const Slot& slot = index_[i];
    if (slot.entry == 0) return i;
    if (slot.hash == hash && ombrix::EqualsNoCase(KeyOf(entries_[slot.entry - 1]), key)) return i;
  }
}

void KeyValueTable::Reindex() {
  const size_t count = entries_.size();
  // At least half of the slots stay empty: 20 entries need 40, so the size goes 16, 32, 64.
  size_t size = 16;
  while (size < count * 2) size *= 2;
  index_.assign(size, Slot{});
  firstOfKey_.assign(count, false);
  std::vector<uint32_t> hashes(count);
  for (size_t e = 0; e < count; ++e) hashes[e] = HashUpper(KeyOf(entries_[e]));
  // The slots are met in no order: each one is asked for a few entries ahead.
  constexpr size_t kAhead = 16;
  const size_t mask = size - 1;
  for (size_t e = 0; e < count; ++e) {
    // Only a hint to the processor; the resulting index is the same without it.
    if (e + kAhead < count) __builtin_prefetch(&index_[(hashes[e + kAhead] ^ (hashes[e + kAhead] >> 15)) & mask]);
    Slot& slot = index_[SlotOf(KeyOf(entries_[e]), hashes[e])];
    // The first entry of a repeated key keeps the slot. Later ones remain reachable by position
    // but not through Find.
    if (slot.entry != 0) continue;
    // Entry numbers are stored plus one, since 0 marks an empty slot.
    slot = {hashes[e], static_cast<uint32_t>(e + 1)};
    firstOfKey_[e] = true;
  }
}

void KeyValueTable::ClearEntries() {
  // loadedBytes_ is left alone because the parsers call this just before reading it.
  entries_.clear();
  index_.clear();
  firstOfKey_.clear();
}

void KeyValueTable::Clear() {
  ClearEntries();
  loadedBytes_.clear();
  loadedForm_ = Form::None;
}

void KeyValueTable::Add(std::string_view key, std::string_view value) {
  // Both views must point into loadedBytes_. Offsets, unlike pointers, stay valid when the string
  // is moved to another table.
  const char* base = loadedBytes_.data();
  entries_.push_back({static_cast<uint32_t>(key.data() - base), static_cast<uint32_t>(key.size()),
                      static_cast<uint32_t>(value.data() - base), static_cast<uint32_t>(value.size())});
}

KeyValueTable::~KeyValueTable() { Join(); }

KeyValueTable::KeyValueTable(KeyValueTable&& other) noexcept { *this = std::move(other); }

KeyValueTable& KeyValueTable::operator=(KeyValueTable&& other) noexcept {
  if (this == &other) return *this;
  Join();
  // A running parser holds the source's address and writes to its members, so it must finish
  // before they are moved.
  other.Join();
  parseError_ = std::exchange(other.parseError_, nullptr);
  FileName = std::move(other.FileName);
  index_ = std::move(other.index_);
  firstOfKey_ = std::move(other.firstOfKey_);
  entries_ = std::move(other.entries_);
  loadedBytes_ = std::move(other.loadedBytes_);
  loadedForm_ = other.loadedForm_;
  other.Clear();
  return *this;
}

void KeyValueTable::LoadByName(std::string name) {
  FileName = std::move(name);
  LoadQuoted();
}

void KeyValueTable::LoadByNameMeanwhile(std::string name) {
  Wait();
  FileName = std::move(name);
  // The file is read on the calling thread and only the parsing is handed over, so an unreadable
  // file has already emptied the table on return.
  if (!ReadChanged(Form::Quoted)) return;
  try {
    parser_ = std::thread([this] {
      try {
        ParseQuoted();
      } catch (...) {
        // An exception that left the thread function would end the program, so it is kept for the
        // owning thread.
        parseError_ = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    // When no thread can be started, the parse runs here and the call returns with the table
    // filled.
    ParseQuoted();
  }
}

void KeyValueTable::LoadQuoted() { Load(Form::Quoted); }

void KeyValueTable::LoadSpaced() { Load(Form::Spaced); }

bool KeyValueTable::ReadChanged(Form form) {
  std::string bytes;
  // Entries hold 32-bit offsets, so a larger file is treated like an unreadable one and empties
  // the table.
  if (!config_text::ReadWholeFile(FileName, bytes) || bytes.size() > UINT32_MAX) {
    Clear();
    return false;
  }
  // loadedForm_ is the form asked for, not the one detected, so a quoted load that fell back to
  // the spaced form is still recognised as unchanged.
  if (loadedForm_ == form && bytes == loadedBytes_) return false;
  loadedBytes_ = std::move(bytes);
  loadedForm_ = form;
  return true;
}

void KeyValueTable::Load(Form form) {
  Wait();
  if (!ReadChanged(form)) return;
  form == Form::Quoted ? ParseQuoted() : ParseSpaced();
}

void KeyValueTable::ParseQuoted() {
  ClearEntries();
  // One entry per line at most, plus one for a last line without a line feed.
  entries_.reserve(ombrix::CountLineFeeds(loadedBytes_) + 1);
  int lineCount = 0;
  bool spaced = false;
  config_text::ForEachLine(loadedBytes_, [&](std::string_view line) {
    if (spaced) return;
    // Comment lines count too. A fourth line without a quote switches the whole file to the spaced
    // form, and ParseSpaced drops the entries made so far; a file of three lines is never
    // switched.
    if (++lineCount == kFormTestLine && line.find('"') == std::string_view::npos) {
      spaced = true;
      return;
    }
    if (config_text::IsComment(line)) return;
    const auto quoted = ombrix::SplitQuotedLine(line);
    if (!quoted) {
      // A line that does not split keeps its whole unstripped text as the value.
      Add(Strip(line), line);
      return;
    }
    Add(Strip(quoted->key), quoted->value);
  });
  if (spaced) {
    ParseSpaced();
    return;
  }
  Reindex();
}

void KeyValueTable::ParseSpaced() {
  ClearEntries();
  entries_.reserve(ombrix::CountLineFeeds(loadedBytes_) + 1);
  config_text::ForEachLine(loadedBytes_, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
      Add(Strip(line), Strip(line));
      return;
    }
    // "pacman Pac Man" gives key "pacman" and value "Pac Man"; a line that begins with a space
    // gets an empty key.
    Add(Strip(line.substr(0, blank)), Strip(line.substr(blank + 1)));
  });
  Reindex();
}

std::string KeyValueTable::KeyAt(size_t entry) const {
  Wait();
  return ombrix::ToUpper1252(KeyOf(entries_[entry]));
}

std::string_view KeyValueTable::ValueAt(size_t entry) const {
  Wait();
  return ValueOf(entries_[entry]);
}

std::optional<std::string_view> KeyValueTable::Find(std::string_view key, size_t* hint) const {
  Wait();
  // Before any successful load there are no slots, and SlotOf's mask would be meaningless.
  if (index_.empty()) return std::nullopt;
  // Callers that ask in file order skip the hashing. The firstOfKey_ test keeps the answer the
  // same as the index would give for repeated keys.
  if (hint != nullptr && *hint < entries_.size() && firstOfKey_[*hint] &&
      ombrix::EqualsNoCase(KeyOf(entries_[*hint]), key))
    return ValueOf(entries_[(*hint)++]);
  const Slot& slot = index_[SlotOf(key, HashUpper(key))];
  if (slot.entry == 0) return std::nullopt;
  // slot.entry is already one past the entry's position, so the hint now points at the following
  // entry.
  if (hint != nullptr) *hint = slot.entry;
  return ValueOf(entries_[slot.entry - 1]);
}

std::string KeyValueTable::Lookup(std::string_view key) const {
  const std::optional<std::string_view> value = Find(key);
  return value ? std::string(*value) : std::string("NOT_FOUND");
}
