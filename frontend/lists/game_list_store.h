// The front end's lists of names: the growable string array and the one game-list store.
//
// Main thread only, no lock. The store's lists start empty and live for the whole run; the
// list builders replace a list by Clear followed by Add (the sorted scans insert).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A growable array of strings indexed from 0. Growing doubles the capacity (1 when empty);
// an append whose allocation fails drops the string and leaves the array as it was.
//
// Index errors: an index outside 0..Count()-1 (0..Count() for Insert) is the arrays' bounds
// error. It never stops the program: Get returns an empty string, Insert, Delete and Set do
// nothing, and each writes one "StringArray index error" line to the debug output and
// counts it in BoundsErrors().
class StringArray {
 public:
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

  // Remove all.
  void Clear();
  // Append at the end.
  void Add(std::string text);
  // Append `head` followed by `tail`, built in place; false (nothing added) when memory is short.
  bool AddJoined(std::string_view head, std::string_view tail = {});
  // Room for `count` entries without a new block (none when memory is short).
  void Reserve(size_t count);
  // Insert before `index` (Count() appends); later entries move up one place.
  void Insert(int32_t index, std::string text);
  // Remove the entry at `index`; later entries move down one place.
  void Delete(int32_t index);
  // Replace the entry at `index`.
  void Set(int32_t index, std::string text);
  // Index of the first entry equal to `text` (bytes, case-sensitive), or -1.
  int32_t Find(std::string_view text) const;
  // The entry at `index`; an empty string outside the array.
  const std::string& Get(int32_t index) const;
  const std::string& operator[](int32_t index) const { return Get(index); }

  // Replaces the whole content (used by builders that assemble a list elsewhere).
  void Assign(std::vector<std::string> items);
  // The entries in order, for reading loops.
  const std::vector<std::string>& Items() const { return items_; }
  std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
  std::vector<std::string>::const_iterator end() const { return items_.end(); }

  // Number of bounds errors seen by all arrays since start (for the device status and tests).
  static uint32_t BoundsErrors();

 private:
  void ReportBoundsError(const char* operation, int32_t index) const;

  std::vector<std::string> items_;
};

// Every list of names the front end builds for its screens.
class GameListStore {
 public:
  // The shown game list: lower-case ROM names without extension, or the placeholder lines.
  StringArray GameNames;
  // The extension (no dot) of each GameNames entry, same index, when a build filled it.
  StringArray GameExtensions;
  // Names the exclusion list removed from GameNames.
  StringArray ExcludedNames;
  // The four fields of each enhanced-list line, parallel to GameNames after LoadEnhancedList.
  StringArray EnhancedTitles, EnhancedScreenFiles, EnhancedReserved, EnhancedRomFiles;
  // Items queued on a jukebox or video screen (full item keys).
  StringArray JukeboxQueue;
  // The user list (favourites) and its extensions.
  StringArray UserNames, UserExtensions;
  // The list scripts build, and its extensions.
  StringArray CustomNames, CustomExtensions;
  // The last name filter's result, and its extensions.
  StringArray FilteredNames, FilteredExtensions;
  // Games that share the parent of a game.
  StringArray SimilarGames;
  // Screen-saver video and picture file names (without folder).
  StringArray SaverVideos, SaverPictures;
  // "*.cfg" and "*.dat" names of the front-end folder, without extension.
  StringArray ConfigFileNames, DatFileNames;
  // Names of vertical games, upper case.
  StringArray VerticalGames;
};

using GameListStoreRecord = GameListStore;

// The one store.
extern GameListStoreRecord GameListStore;

// The placeholder lines of an empty list.
inline constexpr std::string_view kNoRomsFound = "NO ROMS FOUND!";
inline constexpr std::string_view kExtensionPlaceholder = "Extension:.";
inline constexpr std::string_view kNoRomsInUserList = "NO ROMS IN USER LIST!";

// True for the name of a placeholder line: there is no such game to run.
inline bool IsPlaceholderGame(std::string_view name) {
  return name == kNoRomsFound || name == kNoRomsInUserList || name.starts_with(kExtensionPlaceholder);
}
