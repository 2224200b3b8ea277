// The game-list and exclusion-list editor behind TGameListDlg: the screen's available ROM
// files and its list (both in list-box order), transfers between them by selection or by
// filter, and the writing of ".GAMELIST" with its ".EXTLIST", or of ".EXCLUDELIST".
//
// Files are the screen file's full path (the project folder and the screen file name) with
// ".GAMELIST", ".EXTLIST" or ".EXCLUDELIST" appended, written whole with CR LF after every
// line; an existing file of another case is the one replaced.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "studio/model/sorted_name_list.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

class GameListEditor {
 public:
  // `startFolder`: the folder current when the dialog is made (the studio folder); the
  // filters are found under it and it is made current again when the dialog ends.
  explicit GameListEditor(std::string startFolder);

  // Remembers the screen; its full path is the project folder joined with the file name.
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);
  // Off: the game list; on: the exclusion list. Set after Setup, before Show.
  bool ExcludeMode = false;

  // Fills both lists (the ROM folder listed under the wait cursor) and the filter choices.
  // False, after "Rom Directory defined in your screen does not exists!", when ROMDIR is
  // not a folder: the dialog closes.
  bool Show(UserPrompts& prompts);
  std::string Caption() const;  // "Game List Editor" or "Exclude List Editor"

  const std::vector<std::string>& Roms() const { return roms_.Items(); }
  const std::vector<std::string>& GameList() const { return games_.Items(); }
  // The filter names and "[No Filter]", in list-box order.
  const std::vector<std::string>& FilterChoices() const { return filterChoices_; }

  // Any choice but "[No Filter]" reads that filter and makes it active; "[No Filter]"
  // clears it. Raises FileError when the filter cannot be read (the filter stays as it was).
  void ChooseFilter(std::string_view choice);
  bool FilterActive() const { return filterActive_; }

  // ">": the ROM rows given (indexes into Roms()).
  void AddSelected(const std::vector<size_t>& romRows);
  // ">>filtered": every ROM, or the ones the active filter matches.
  void AddFiltered(UserPrompts& prompts);
  // "<": the game-list rows given (indexes into GameList()).
  void RemoveSelected(const std::vector<size_t>& gameRows, UserPrompts& prompts);
  // "<< filtered".
  void RemoveFiltered();

  // "OK" (game list): GAMELIST, UseGameList "YES" and UseEnhanceList "NO" in the screen
  // file, then ".GAMELIST" and ".EXTLIST". Raises FileError when a file cannot be written.
  void WriteGameList();
  // "Ok" (exclusion list): EXCLUDELIST in the screen file, then ".EXCLUDELIST".
  void WriteExcludeList();
  // The end of the dialog, whatever the button: the start folder is made current again.
  void Close();

  const std::string& ScreenPath() const { return screenPath_; }

 private:
  bool Matches(const std::string& entry) const;
  // Moves the rows flagged in `take` of `from`, last to first, into `to` unless there
  // already; the number added.
  static size_t Transfer(SortedNameList& from, const std::vector<char>& take, SortedNameList& to);

  std::string startFolder_;
  std::string screenPath_;
  std::string studioFolder_;
  SortedNameList roms_;
  SortedNameList games_;
  std::vector<std::string> filterChoices_;
  std::unordered_set<std::string> filterNames_;  // NoCaseKey of each filter line
  bool filterActive_ = false;
};

// The ".EXTLIST" line of a list entry: the extension of its file name without the dot (at
// most 255 characters; empty when the name has none).
std::string ExtensionListLine(std::string_view entry);

}  // namespace ombrix::studio
