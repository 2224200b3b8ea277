// The display-name editor.
#include "studio/model/display_names_editor.h"

#include <deque>

#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/screen_rom_files.h"
#include "studio/model/sorted_name_list.h"

namespace ombrix::studio {
namespace {

// Holds a title dictionary in memory as a list of rows, lets bulk edits change the values, and
// turns the list back into lines. Setup comes first, because the paths derive from it; Show or
// Refresh then sets the dictionary path that Save tests. Lines not in row form sit in the same
// list with a kept flag that the edits skip, so they hold their place. Values can differ in
// encoding from row to row, so the text edits pick the matching form of the typed text row by row.
constexpr const char* kNoRomFolder =
    "Rom Directory specified for your screen does not exist. Go to properties and change it";

// The key under which rows are found by ROM name: trimmed, any case.
std::string RowKey(std::string_view key) { return NoCaseKey(TrimBlanks(key)); }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ReplaceNoCase applies offsets found in the folded text to the original, so folding must not
// change the length. In UTF-8 just a to z may change, since a Windows-1252 fold could alter bytes
// inside a multi-byte sequence.
std::string FoldCase(std::string_view text, bool asciiOnly) {
  if (!asciiOnly) return ToUpper1252(text);
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

const std::string& FormFor(const TypedText& text, bool utf8) { return utf8 ? text.utf8 : text.cp1252; }

// Every occurrence of `what` in `text`, compared case-folded, replaced by `by`.
std::string ReplaceNoCase(const std::string& text, const std::string& what, const std::string& by,
                          bool asciiOnly) {
  const std::string foldedText = FoldCase(text, asciiOnly);
  const std::string foldedWhat = FoldCase(what, asciiOnly);
  std::string out;
  size_t from = 0;
  for (size_t at = foldedText.find(foldedWhat); at != std::string::npos;
       at = foldedText.find(foldedWhat, from)) {
    out.append(text, from, at - from).append(by);
    // The search goes on behind the match in the original text, so replacing "a" by "aa" ends. An
    // empty `what` would match here for ever; ReplaceInValues filters it out before the call.
    from = at + what.size();
  }
  if (from == 0) return text;
  return out.append(text, from, std::string::npos);
}

}  // namespace

// Plain ASCII gives false, because it reads the same in both encodings. "caf" followed by C3 A9
// gives true; "caf" followed by E9 gives false, as E9 announces two more bytes that are not there.
bool IsUtf8Text(std::string_view bytes) {
  bool multiByte = false;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // The narrowed second-byte ranges keep out overlong forms (after E0 and F0), surrogates
      // (after ED) and values above U+10FFFF (after F4).
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return false;
    }
    multiByte = true;
    i += length;
  }
  return multiByte;
}

DisplayNameRow DictionaryRow(std::string_view line) {
  if (line.size() >= 3 && line.back() == '"') {
    // The last character is left out of the search so that the closing quote cannot also serve as
    // the opening one: `pacman "` stays a kept line. In `pacman "Pac-Man"`, 16 characters long,
    // the pair is at 6, and the value starts at 8 and is 16 - 1 - 8 = 7 long.
    const size_t pair = line.substr(0, line.size() - 1).find(" \"");
    if (pair != std::string_view::npos)
      return {std::string(line.substr(0, pair)),
              std::string(line.substr(pair + 2, line.size() - 1 - (pair + 2))), false};
  }
  return {std::string(line), std::string(), true};
}

std::string DictionaryLine(const DisplayNameRow& row) {
  if (row.kept) return row.key;
  return row.key + " \"" + row.value + "\"";
}

void DisplayNamesEditor::Setup(std::string_view screenFile, std::string_view, std::string_view projectFolder,
                               std::string_view studioFolder) {
  screenPath_ = JoinPathText(projectFolder, screenFile);
  studioFolder_ = studioFolder;
}

void DisplayNamesEditor::LoadDictionary() {
  for (const auto& line : ReadKeyLines(dictionaryPath_)) rows_.push_back(DictionaryRow(line));
}

std::vector<std::string> DisplayNamesEditor::RomNames(UserPrompts& prompts, bool& folderExists) const {
  std::vector<std::string> names;
  // As the front end takes it: a relative one under the installation folder.
  const std::string romDir = FrontEndPath(studioFolder_, GetKeyFromFile(screenPath_, "ROMDIR"));
  folderExists = fs::IsDirectory(romDir);
  // Leaves before BeginWait, so the wait cursor is not left on when there is no folder to list.
  if (!folderExists) return names;
  prompts.BeginWait();
  for (const auto& file : ScreenRomFiles(screenPath_, romDir)) names.push_back(StripLastExtension(file));
  prompts.EndWait();
  return names;
}

void DisplayNamesEditor::Show(UserPrompts& prompts) {
  refreshOffered_ = GetKeyFromFile(screenPath_, "IsSelectionScreen") != "YES";
  rows_.clear();
  dictionaryPath_ = GetKeyFromFile(screenPath_, "DICTIONNARY");
  if (fs::FileExists(dictionaryPath_)) {
    LoadDictionary();
    return;
  }
  bool folderExists = false;
  // The key ends in a blank, so the saved line has two: `pacman  "pacman"`. Reading it back gives
  // the same key, because the pair found is the second blank with the quote.
  for (auto& name : RomNames(prompts, folderExists)) rows_.push_back({name + " ", name, false});
  if (!folderExists) prompts.ShowMessage(kNoRomFolder);
}

void DisplayNamesEditor::SetValue(size_t row, std::string value) {
  if (row < rows_.size() && !rows_[row].kept) rows_[row].value = std::move(value);
}

void DisplayNamesEditor::Refresh(UserPrompts& prompts) {
  // Values edited since the last save are dropped here, as the rows are read again from the file.
  // If the ROM folder is missing, the dictionary rows loaded below still stay in the grid.
  rows_.clear();
  dictionaryPath_ = GetKeyFromFile(screenPath_, "DICTIONNARY");
  if (fs::FileExists(dictionaryPath_)) LoadDictionary();
  bool folderExists = false;
  const std::vector<std::string> names = RomNames(prompts, folderExists);
  if (!folderExists) {
    prompts.ShowMessage(kNoRomFolder);
    return;
  }
  std::unordered_map<std::string, bool> present;
  for (const auto& row : rows_)
    if (!row.kept) present.emplace(RowKey(row.key), true);
  size_t added = 0;
  for (const auto& name : names) {
    // The emplace both tests and marks a name, so two ROM files that differ just in extension add
    // one row.
    if (!present.emplace(RowKey(name), true).second) continue;
    rows_.push_back({name + " ", name, false});
    ++added;
  }
  if (added > 0) prompts.ShowMessage(std::to_string(added) + " new rom(s) added");
}

void DisplayNamesEditor::FindMatchingNames(UserPrompts& prompts, Gauge& gauge) {
  size_t romRows = 0;
  for (const auto& row : rows_) romRows += row.kept ? 0 : 1;
  if (romRows == 0) {
    prompts.ShowMessage("No Game in List!");
    return;
  }
  gauge.Start(rows_.size());
  const std::string fullList = JoinPathText(JoinPathText(studioFolder_, "metadata"), "fulllist.txt");
  if (fs::FileExists(fullList)) {
    titles_.clear();
    for (const auto& line : ReadKeyLines(fullList)) {
      DisplayNameRow entry = DictionaryRow(line);
      if (!entry.kept) titles_[ToLower1252(TrimBlanks(entry.key))] = std::move(entry.value);
    }
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    DisplayNameRow& row = rows_[i];
    if (row.kept) continue;
    std::string name = ToLower1252(TrimBlanks(row.key));
    const auto found = titles_.find(name);
    // The choice yields a new string, so a title is copied out of the map and stays there for
    // another row with the same ROM name.
    row.value = found == titles_.end() || TrimBlanks(found->second).empty() ? std::move(name) : found->second;
    gauge.Step(i + 1);
  }
  gauge.Finish();
}

void DisplayNamesEditor::CutValuesAt(const TypedText& marker, Gauge& gauge) {
  if (marker.cp1252.empty() && marker.utf8.empty()) return;
  gauge.Start(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    DisplayNameRow& row = rows_[i];
    if (row.kept) continue;
    const std::string& form = FormFor(marker, IsUtf8Text(row.value));
    // An empty form would be found at 0 and wipe the value, so it counts as no match. With the
    // marker " (", "Pac-Man (set 1)" matches at 7 and is cut to "Pac-Man".
    const size_t at = form.empty() ? std::string::npos : row.value.find(form);
    if (at != std::string::npos) row.value.resize(at);
    gauge.Step(i + 1);
  }
  gauge.Finish();
}

void DisplayNamesEditor::ReplaceInValues(const TypedText& text, const TypedText& by) {
  for (auto& row : rows_) {
    if (row.kept) continue;
    // Tested once, before the value changes, so that the search text and its replacement are taken
    // in the same form.
    const bool utf8 = IsUtf8Text(row.value);
    const std::string& what = FormFor(text, utf8);
    if (!what.empty()) row.value = ReplaceNoCase(row.value, what, FormFor(by, utf8), utf8);
  }
}

void DisplayNamesEditor::ImportDat(std::string_view datPath, UserPrompts& prompts, Gauge& gauge) {
  prompts.ShowMessage(
      "WARNING: The import can take few minutes , please be patient, even if OmbrixStudio seems to "
      "not respond! Press Ok to Start");
  // Read before the rows are moved out, so a file that cannot be read leaves the grid as it was.
  const std::vector<std::string> all = ReadKeyLinesStrict(datPath);
  // The second pass runs over a subset of these lines, so twice the count is an upper bound for
  // its steps.
  gauge.Start(2 * all.size());
  std::vector<std::string> lines;
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string& line = all[i];
    const bool named = line.find("name") != std::string::npos;
    const bool described = line.find("description") != std::string::npos;
    // Lines with "rom (" also carry a "name", that of a file inside the set, which would overwrite
    // the game's name before its description is reached.
    if ((named || described) && line.find("rom (") == std::string::npos) lines.push_back(line);
    gauge.Step(i + 1);
  }

  // Rows are removed by flag and the survivors kept in order; the rows of each ROM name wait
  // in grid order, so the first one is the one a pair replaces.
  std::vector<DisplayNameRow> rows = std::move(rows_);
  std::vector<char> removed(rows.size(), 0);
  std::unordered_map<std::string, std::deque<size_t>> byName;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].kept) byName[RowKey(rows[i].key)].push_back(i);
  std::string name, title;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (const size_t at = line.find("name"); at != std::string::npos)
      name = at + 5 < line.size() ? line.substr(at + 5) : std::string();
    if (const size_t at = line.find("description"); at != std::string::npos) {
      // "description" has 11 letters, so the offset is at most the line's length, and a bare
      // keyword gives an empty title.
      std::string text = line.substr(at + 11);
      std::erase(text, '"');
      title = TrimBlanks(text);
      auto& waiting = byName[RowKey(name)];
      if (!waiting.empty()) {
        removed[waiting.front()] = 1;
        waiting.pop_front();
      }
      // Queues the index the new row is about to get, so a later pair of the same name can replace
      // it. With five rows and a name at 0 and 3, the first pair removes 0 and leaves 3, 5; the
      // second removes 3 and leaves 5, 6; a third would remove 5.
      waiting.push_back(rows.size());
      rows.push_back({name, title, false});
      removed.push_back(0);
      // Cleared so that a later description without its own name line is not filed under this ROM.
      name.clear();
      title.clear();
    }
    gauge.Step(all.size() + i + 1);
  }
  for (size_t i = 0; i < rows.size(); ++i)
    if (!removed[i]) rows_.push_back(std::move(rows[i]));
  gauge.Finish();
}

void DisplayNamesEditor::Save() {
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const auto& row : rows_) lines.push_back(DictionaryLine(row));
  if (fs::FileExists(dictionaryPath_)) {
    WriteKeyLines(dictionaryPath_, lines);
    return;
  }
  const std::string dico = screenPath_ + ".DICO";
  // Written before the key is set, so a failed write does not leave the screen naming a dictionary
  // that was not made.
  WriteKeyLines(dico, lines);
  SetKeyInFile(screenPath_, "DICTIONNARY", dico);
}

}  // namespace ombrix::studio
