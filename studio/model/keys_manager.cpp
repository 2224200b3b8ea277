// The key bindings file of the front end.
#include "studio/model/keys_manager.h"

#include "common/key_value_lines.h"
#include "common/path_text.h"
#include "common/virtual_keys.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

// The row number is also the capture step: TakeReleasedKey stores into codes_ by step and
// SaveSequence reads it back by row, so moving a row changes the prompt order and the pairing
// together. Each key text must also stand in kWriteOrder, or its code is captured but no line is
// written for it.
const std::array<KeyFunction, kKeyFunctionCount> kKeyFunctions = {{
    {"PLAYER1 BUTTON 1", "Add Game to Favorites or Mp3 to playList", "PLAYER1_BT1"},
    {"PLAYER1 BUTTON 2", "Remove Game from Favorites or Mp3 from playList", "PLAYER1_BT2"},
    {"PLAYER1 BUTTON 3", "Flip  favorites/Full list", "PLAYER1_BT3"},
    {"PLAYER2_BUTTON 1", "Display/Hide on fly config menu", "PLAYER2_BT1"},
    {"PLAYER2_BUTTON 2", "Flip screen if Cocktail or Stop Background Musique", "PLAYER2_BT2"},
    {"PLAYER2_BUTTON 3", "Display/Hide DAT Files selection menu", "PLAYER2_BT3"},
    {"ESCAPE", "Front End Exit", "ESCAPE"},
    {"UP / HAUT", "Move list selection up", "UP"},
    {"DOWN / BAS", "Move list selection down", "DOWN"},
    {"RIGHT / DROITE", "Page down", "RIGHT"},
    {"LEFT / GAUCHE", "Page Up", "LEFT"},
    {"PLAYER1 START", "Action  (Run game/ Select in menu/ enter in a config..)", "PLAYER1_START"},
    {"PLAYER2 START", "Exit video / Go previous config in multi conf mode", "PLAYER2_START"},
    {"FILTER KEY", "Open Filter (search) Dialog", "FILTER_KEY"},
    {"CUSTOM KEY 1", "Run the custom command #1", "CUSTOM_KEY1"},
    {"CUSTOM KEY 2", "Run the custom command #2", "CUSTOM_KEY2"},
    {"CUSTOM KEY 3", "Run the custom command #3", "CUSTOM_KEY3"},
    {"RANDOM GAME RUN KEY", "Run a game randomly", "RANDOMRUN_KEY"},
}};

namespace {

// The order of the lines the old method writes.
constexpr const char* kWriteOrder[kKeyFunctionCount] = {
    "PLAYER1_BT1", "PLAYER1_BT2", "PLAYER1_BT3", "PLAYER2_BT1", "PLAYER2_BT2", "PLAYER2_BT3",
    "ESCAPE",      "DOWN",        "UP",          "RIGHT",       "LEFT",        "PLAYER2_START",
    "PLAYER1_START", "CUSTOM_KEY1", "CUSTOM_KEY2", "CUSTOM_KEY3", "FILTER_KEY", "RANDOMRUN_KEY"};

}  // namespace

// Case counts in the comparison. The view returned points at a literal of the table, so it stays
// valid for the whole run.
std::optional<std::string_view> KeyFunctionText(std::string_view key) {
  const std::string name = TrimBlanks(key);
  for (const KeyFunction& f : kKeyFunctions)
    if (name == f.key) return f.text;
  return std::nullopt;
}

std::string KeyBindingsFile(std::string_view studioFolder) { return JoinPathText(studioFolder, "OmbrixFe.key"); }

bool KeysManager::Open(std::string_view studioFolder) {
  file_ = KeyBindingsFile(studioFolder);
  // The old state is cleared first, so that when the read below raises, no rows or captured codes
  // of an earlier opening remain.
  rows_.clear();
  capturing_ = complete_ = false;
  step_ = 0;
  codes_.fill(0);
  // A file that is there but cannot be read is not a first usage: it raises.
  fileExists_ = KeyFileExists(file_);
  if (fileExists_)
    for (std::string& line : ReadKeyLines(file_)) {
      const KeyValueView kv = SplitAtEquals(line);
      // A line without "=" gets an empty value; its full text is kept in the row, so saving it
      // unchanged gives it back as read.
      const bool hasValue = line.find('=') != std::string::npos;
      rows_.push_back({std::string(kv.key), hasValue ? std::string(kv.value) : std::string(), line, false});
    }
  return fileExists_;
}

std::string KeysManager::Assign(size_t row, int code) {
  if (row >= rows_.size()) return {};
  const std::string value = std::to_string(code);
  std::string warning;
  // Values are compared as text, so a stored "065" does not count as 65. A clash only adds to the
  // warning; the code is assigned all the same.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (i != row && rows_[i].value == value) warning += "\n" + rows_[i].key;
  rows_[row].value = value;
  rows_[row].changed = true;
  return warning.empty() ? warning : "WARNING:Key already affected to at least one function :" + warning;
}

// The row stays in the file as NAME=0 rather than being removed.
void KeysManager::Clear(size_t row) {
  if (row >= rows_.size()) return;
  rows_[row].value = "0";
  rows_[row].changed = true;
}

void KeysManager::SaveRows() const {
  KeyLines lines;
  for (const Row& row : rows_) lines.push_back(row.changed ? row.key + "=" + row.value : row.line);
  WriteKeyLines(file_, lines);
}

void KeysManager::Start() {
  capturing_ = true;
  complete_ = false;
  step_ = 0;
}

bool KeysManager::TakeReleasedKey(int code) {
  // Since capturing_ goes off with the last step, this test also keeps step_ from running past the
  // end of codes_.
  if (!capturing_ || code <= 0 || code >= vk::kCount - 1) return false;
  codes_[step_++] = code;
  if (step_ == kKeyFunctionCount) {
    capturing_ = false;
    complete_ = true;
  }
  return true;
}

// Lines follow kWriteOrder while codes follow the capture steps: DOWN is written eighth but takes
// codes_[8], the ninth key captured. complete_ is not looked at here, so the caller checks
// Complete() first; a step not taken since Open would be written as 0.
void KeysManager::SaveSequence() const {
  KeyLines lines;
  for (const char* key : kWriteOrder)
    for (size_t i = 0; i < kKeyFunctionCount; ++i)
      if (std::string_view(kKeyFunctions[i].key) == key) lines.push_back(std::string(key) + "=" + std::to_string(codes_[i]));
  WriteKeyLines(file_, lines);
}

}  // namespace ombrix::studio
