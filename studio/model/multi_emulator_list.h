// The multi-emulator list editor behind TMultiEmuListDlg: a screen's enhanced list
// (".MULTILIST"), whose entries "title[:]screen file[/]futureuse[;]ROM file" name games of
// other screens, built from the games an origin screen offers, with titles from that
// screen's ".DICO" or the studio's full list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ombrix::studio {

// The four parts of an entry: the text before the first "[:]"; between it and the first
// "[/]"; between that and the first "[;]"; after it, trimmed. A missing separator leaves its
// parts empty.
struct MultiListEntry {
  std::string description;
  std::string config;
  std::string reserved;
  std::string rom;
};
MultiListEntry SplitMultiListEntry(std::string_view entry);

class MultiEmulatorListEditor {
 public:
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);

  // The entries from the screen's ".MULTILIST", or none. The origin, its games and titles
  // and the "Sorted" choice stay from the previous use.
  void Show();

  // The origin screen file chosen (the file dialog's name, also after a cancel). When the
  // file exists: its games (ROMDIR's files, a ROMDIR that is not absolute taken under the
  // studio folder; or with UseGameList "YES" the lines of its GAMELIST file) and its titles
  // (its ".DICO", else the studio's "metadata/FullList.txt"). Raises FileError when its
  // GAMELIST file cannot be read (the games stay as they were).
  void ChooseOrigin(std::string_view fileName);
  const std::string& Origin() const { return origin_; }
  const std::vector<std::string>& Available() const { return available_; }
  bool TransfersShown() const { return transfersShown_; }

  // "Add this text to each game title" and its text.
  bool AddSmartText = false;
  std::string SmartText;

  // The title of a ROM name: the first title line whose key (before its first double quote,
  // trimmed) equals it (case counts), its text after that quote trimmed without its last
  // character; the name itself when none does.
  std::string LookupTitle(const std::string& romName);

  // ">>" every available game, ">" the one given; an entry equal to one in the list
  // (without regard to case) is not added again.
  void AddAll();
  void AddOne(size_t availableRow);
  // "<" the rows given, "<<" every row.
  void RemoveRows(const std::vector<size_t>& rows);
  void RemoveAll();
  // "Sorted": the list is kept in list-box order while set.
  void SetSorted(bool sorted);
  bool Sorted() const { return sorted_; }

  const std::vector<std::string>& Entries() const { return entries_; }
  // "Modify  / Details" OK: the entry rebuilt with the display name trimmed, its origin,
  // reserved field and ROM kept.
  void SetDisplayName(size_t row, std::string_view displayName);

  // "Ok": GAMELIST (the screen path + ".MULTILIST"), UseGameList "NO" and UseEnhanceList
  // "YES" in the screen file, then the entries to that file. Raises FileError.
  void Write();

 private:
  void Add(const std::string& game);
  void LoadTitles(const std::string& originPath);
  void RebuildKeys();

  std::string screenPath_;
  std::string studioFolder_;
  std::string origin_;
  std::vector<std::string> available_;
  bool transfersShown_ = false;
  std::vector<std::string> titleLines_;
  std::unordered_map<std::string, std::string> titles_;  // first title of each key
  bool titlesIndexed_ = false;
  std::vector<std::string> entries_;
  std::unordered_set<std::string> entryKeys_;  // NoCaseKey of each entry
  bool sorted_ = false;
};

// True when the path is absolute: a "/" (or "\") path or one with a drive letter ("C:").
bool IsAbsolutePathText(std::string_view path);

}  // namespace ombrix::studio
