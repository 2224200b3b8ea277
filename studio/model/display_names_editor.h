// The display-name editor behind TDisplayNamesDlg: a screen's title dictionary (the file its
// DICTIONNARY key names, lines `ROM "title"`) as a grid of ROM names and display names, made
// from the ROM files when there is no dictionary, with bulk edits and the save.
//
// A dictionary line ending in a double quote and holding a blank followed by a double quote
// is a row: its key is the text before the first such pair, its value the text between it
// and the last character. Every other line (a comment, a blank line, a line in another
// form) is kept as it stands, in its place, and no edit touches it. A row is written as its
// key, a blank, a double quote, its value and a double quote, so a row that was not edited
// is written back byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "studio/model/gauge.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

struct DisplayNameRow {
  std::string key;    // the ROM name (for a kept line: the whole line)
  std::string value;  // the display name
  bool kept = false;  // a line that is not a row, written back as it stands
};

// True when the bytes are valid UTF-8 holding at least one multi-byte sequence (such a text
// shows as UTF-8; any other as Windows-1252).
bool IsUtf8Text(std::string_view bytes);

// A text the user typed, as the rows may hold it: in Windows-1252 (or UTF-8 when it has a
// character outside that code page) and in UTF-8. A row whose value is UTF-8 text is matched
// against the UTF-8 form, any other row against the Windows-1252 form.
struct TypedText {
  std::string cp1252;
  std::string utf8;
};

class DisplayNamesEditor {
 public:
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);

  // Fills the grid: from the dictionary when it exists, else from the ROM files (each row
  // "name " with the value "name"), else "Rom Directory specified for your screen does not
  // exist. Go to properties and change it" and an empty grid.
  void Show(UserPrompts& prompts);
  // "Refresh List" is offered unless the screen is a selection screen.
  bool RefreshOffered() const { return refreshOffered_; }

  const std::vector<DisplayNameRow>& Rows() const { return rows_; }
  // An edit of one value (a kept line cannot be edited).
  void SetValue(size_t row, std::string value);

  // "Refresh List": the dictionary again, then every ROM file whose name has no row yet
  // (names compared trimmed, without regard to case) appended; shows "N new rom(s) added"
  // when N > 0.
  void Refresh(UserPrompts& prompts);
  // "Find Matching Mame Names": each row's value becomes the title of its ROM name (trimmed,
  // lower-cased) in the studio's "metadata/fulllist.txt" (the last line of a name counts),
  // or that lower-cased name when there is none or it is blank. The titles read stay for
  // later uses while the file is missing. An empty grid shows "No Game in List!".
  void FindMatchingNames(UserPrompts& prompts, Gauge& gauge);
  // "Perform" (remove): each value holding `marker` (case counts) is cut just before it.
  void CutValuesAt(const TypedText& marker, Gauge& gauge);
  // "Perform" (replace): in each value every occurrence of `text`, without regard to case,
  // becomes `by`.
  void ReplaceInValues(const TypedText& text, const TypedText& by);
  // "Import from DAT" after the file was chosen: a ".dat" game list's name and description
  // lines give titles; each pair replaces the row of that ROM name (trimmed, without regard
  // to case) by a row appended at the end. Shows the patience warning first. Raises
  // FileError when the file cannot be read.
  void ImportDat(std::string_view datPath, UserPrompts& prompts, Gauge& gauge);

  // "Save": the dictionary read at show when it exists; otherwise the screen file's path +
  // ".DICO", which DICTIONNARY then names. Raises FileError when a file cannot be written.
  void Save();

  const std::string& ScreenPath() const { return screenPath_; }

 private:
  void LoadDictionary();
  // The ROM files' names without extension, listed under the wait cursor; none when ROMDIR
  // is not a folder (`folderExists` false).
  std::vector<std::string> RomNames(UserPrompts& prompts, bool& folderExists) const;

  std::string screenPath_;
  std::string studioFolder_;
  std::string dictionaryPath_;
  bool refreshOffered_ = true;
  std::vector<DisplayNameRow> rows_;
  std::unordered_map<std::string, std::string> titles_;  // lower-cased ROM name -> title
};

// The row of a dictionary line (kept when the line is not in the row form), and the line of
// a row.
DisplayNameRow DictionaryRow(std::string_view line);
std::string DictionaryLine(const DisplayNameRow& row);

}  // namespace ombrix::studio
