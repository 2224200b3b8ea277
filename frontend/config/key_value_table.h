// Quoted key/value tables: game names to titles, parents, emulator names and sub-layouts.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/config/front_end_config.h"

class KeyValueTable {
 public:
  KeyValueTable() = default;

  // FileName := name, then LoadQuoted.
  void LoadByName(std::string name);
  // Empties Entries and reads FileName in the quoted form (KEY "value"); when the fourth
  // line read holds no double quote, reads the whole file again in the blank-separated
  // form. A file that cannot be opened leaves the table empty.
  void LoadQuoted();
  // Empties Entries and reads FileName in the blank-separated form (KEY value).
  void LoadSpaced();
  // The value of the first entry whose key equals `key` upper-cased (not stripped), or
  // "NOT_FOUND". Constant time.
  std::string Lookup(std::string_view key) const;

  // The pairs in file order, keys upper case; filled only by the loads.
  StringTable Entries;
  std::string FileName;

 private:
  void Add(std::string key, std::string value);
  void Clear();

  std::unordered_map<std::string, size_t> firstIndex_;  // key -> first entry
};

// Game name -> display title (DICTIONNARY, or METADATADIR "fulllist.txt").
extern KeyValueTable TitleDictionary;
// Game name -> the name given to the emulator (TRANSFILE).
extern KeyValueTable RomNameMap;
// Clone name -> parent name (METADATADIR "clonelist.txt").
extern KeyValueTable CloneMap;
// Game name -> sub-layout folder (the screen file's name + ".layoutmap").
extern KeyValueTable LayoutMap;
