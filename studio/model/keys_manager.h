// The keys manager behind TControlDlg: the key bindings file "OmbrixFe.key" of the
// installation folder (lines "NAME=code", a Windows virtual-key code in decimal), edited row
// by row ("New method") or written anew from 18 keys captured in a fixed sequence ("Old
// method").
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// One function of the front end's keys: the old method's prompt, the function's text and
// the key name written.
struct KeyFunction {
  const char* prompt;
  const char* text;
  const char* key;
};

inline constexpr size_t kKeyFunctionCount = 18;
// In the old method's order of prompts.
extern const std::array<KeyFunction, kKeyFunctionCount> kKeyFunctions;

// The function text of a key name (exact name, after trimming); nothing for a key outside
// the table (F11).
std::optional<std::string_view> KeyFunctionText(std::string_view key);

// The key file of the installation folder.
std::string KeyBindingsFile(std::string_view studioFolder);

class KeysManager {
 public:
  struct Row {
    std::string key;
    std::string value;
    std::string line;  // as read; written back unless the row was changed
    bool changed = false;
  };

  // Opening: the rows of the key file when it exists (true), none otherwise; the old method
  // reset. A file that is there but cannot be read (no right to read it, a folder in its
  // place) raises FileError ("Cannot open file "PATH". REASON") and leaves no rows.
  bool Open(std::string_view studioFolder);
  bool FileExists() const { return fileExists_; }

  // -- New method
  const std::vector<Row>& Rows() const { return rows_; }
  // The row's value becomes `code` in decimal. Returns the warning when other rows hold that
  // code already ("WARNING:Key already affected to at least one function :" and, for each
  // such row, a line break and its key), or an empty text.
  std::string Assign(size_t row, int code);
  // "Clear Key Code": the value "0".
  void Clear(size_t row);
  // "Save and Close": the rows in order to the key file. Raises FileError.
  void SaveRows() const;

  // -- Old method
  void Start();
  bool Capturing() const { return capturing_; }
  // The step asked for (0 to 17) while capturing.
  size_t Step() const { return step_; }
  // A key released while capturing: its code is stored for the current step and the step
  // advances; the 18th ends the capture. False (nothing taken) when not capturing or for a
  // code outside 1..254.
  bool TakeReleasedKey(int code);
  // Every step has its key (the sequence can be saved).
  bool Complete() const { return complete_; }
  // "Save and close": the 18 lines in the front end's order. Raises FileError.
  void SaveSequence() const;

 private:
  std::string file_;
  bool fileExists_ = false;
  std::vector<Row> rows_;
  bool capturing_ = false;
  bool complete_ = false;
  size_t step_ = 0;
  std::array<int, kKeyFunctionCount> codes_{};
};

}  // namespace ombrix::studio
