// Quoted key/value tables: game names to titles, parents, emulator names and sub-layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class KeyValueTable {
 public:
  KeyValueTable() = default;
  // A parse still running is waited for first.
  ~KeyValueTable();
  KeyValueTable(KeyValueTable&& other) noexcept;
  KeyValueTable& operator=(KeyValueTable&& other) noexcept;

  // FileName := name, then LoadQuoted.
  void LoadByName(std::string name);
  // As LoadByName, the file read now and its lines parsed on a thread of their own: every
  // other call on the table waits for them (main thread only).
  void LoadByNameMeanwhile(std::string name);
  // Empties the entries and reads FileName in the quoted form (KEY "value"); when the fourth
  // line read holds no double quote, reads the whole file again in the blank-separated
  // form. A file that cannot be opened leaves the table empty. A file whose bytes are those
  // the last load of the same form read keeps the table as that load left it.
  void LoadQuoted();
  // Empties the entries and reads FileName in the blank-separated form (KEY value).
  void LoadSpaced();
  // The value of the first entry whose key equals `key` upper-cased (not stripped), or
  // "NOT_FOUND". Constant time.
  std::string Lookup(std::string_view key) const;
  // The same value, or nullopt when no key matches. `hint` (may be null) is for callers that
  // look keys up in about the file's order: it holds the entry after the last one found and
  // is tried before the index.
  std::optional<std::string_view> Find(std::string_view key, size_t* hint = nullptr) const;

  // The entries in file order, filled only by the loads: each one's key (stripped, upper
  // case) and its value.
  size_t size() const {
    Wait();
    return entries_.size();
  }
  bool empty() const { return size() == 0; }
  std::string KeyAt(size_t entry) const;
  std::string_view ValueAt(size_t entry) const;

  std::string FileName;

 private:
  enum class Form { None, Quoted, Spaced };
  // An entry's key (stripped, as written) and value, as places in loadedBytes_.
  struct Entry {
    uint32_t key = 0, keyLength = 0, value = 0, valueLength = 0;
  };

  // Joins the parse thread, when one runs; Wait then throws what the parse threw (memory
  // running out), as a parse on this thread would have.
  void Join() const {
    if (parser_.joinable()) parser_.join();
  }
  void Wait() const {
    Join();
    if (parseError_) std::rethrow_exception(std::exchange(parseError_, nullptr));
  }
  // Reads FileName; false (the table emptied) when it cannot be read, or when it holds the
  // bytes the last load of `form` read. Otherwise the bytes are kept for the parse.
  bool ReadChanged(Form form);
  // Empties the entries and the index; Clear also forgets the last load.
  void ClearEntries();
  void Clear();
  // Appends an entry of two views into loadedBytes_.
  void Add(std::string_view key, std::string_view value);
  std::string_view KeyOf(const Entry& entry) const { return {loadedBytes_.data() + entry.key, entry.keyLength}; }
  std::string_view ValueOf(const Entry& entry) const {
    return {loadedBytes_.data() + entry.value, entry.valueLength};
  }
  // Reads FileName and parses it in `form`, unless its bytes are the last load's in it. A
  // file of 4 GiB or more reads as one that cannot be opened.
  void Load(Form form);
  // Parses loadedBytes_ in the form into the entries (emptied first).
  void ParseQuoted();
  void ParseSpaced();
  // Builds the index of the entries, keeping the first entry of each key.
  void Reindex();
  // The slot of the index that holds `key` upper-cased (hash `hash`), or the empty slot
  // where it would go.
  size_t SlotOf(std::string_view key, uint32_t hash) const;

  // Open addressing: each slot holds a key's hash and its first entry's index + 1 (0 empty);
  // its size is a power of two, at least twice the entries.
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = 0;
  };
  std::vector<Slot> index_;
  // Whether each entry is the first of its key.
  std::vector<bool> firstOfKey_;
  std::vector<Entry> entries_;
  // What the last load read (the entries' text), and in which form.
  std::string loadedBytes_;
  Form loadedForm_ = Form::None;
  // The parse LoadByNameMeanwhile started, and what it threw.
  mutable std::thread parser_;
  mutable std::exception_ptr parseError_;
};

// Game name -> display title (DICTIONNARY, or METADATADIR "fulllist.txt").
extern KeyValueTable TitleDictionary;
// Game name -> the name given to the emulator (TRANSFILE).
extern KeyValueTable RomNameMap;
// Clone name -> parent name (METADATADIR "clonelist.txt").
extern KeyValueTable CloneMap;
// Game name -> sub-layout folder (the screen file's name + ".layoutmap").
extern KeyValueTable LayoutMap;
