// The key table of an option frame: one row per configuration key, each with the rule by
// which the frame's control is set from the key list (load) and the value written back
// (save), the rows saved in table order. A frame whose rows need more than a rule gives
// them the rule Special and reads and writes them in its own code, at the row's place.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_value_lines.h"

namespace ombrix::studio {

enum class Rule {
  CheckOnYes,      // checked exactly when the value is "YES" (case counts); "YES"/"NO"
  CheckYesNo,      // "YES" checks, "NO" unchecks, anything else leaves it; "YES"/"NO"
  CheckUnlessNo,   // unchecked exactly when the value is "NO"; "YES"/"NO"
  CheckUnlessYes,  // checked unless the value is "YES"; "NO" when checked, "YES" when not
  Text,            // the value (empty when missing); written as it stands
  TrimmedText,     // the value (empty when missing); written without leading and trailing blanks
  TextIfSet,       // a non-empty value becomes the text, an empty one leaves it; as it stands
  TextOr,          // the value, or `text` when it is empty; as it stands
  TextOrIfBlank,   // the value, or `text` when it is empty or only blanks; as it stands
  NumberText,      // as TextIfSet; written as a decimal number, 0 when the text is not one
  Number,          // a non-empty value converted (ConversionError) and clamped to min..max;
                   // written in decimal
  Integer,         // a value that is not blank converted (ConversionError), unbounded;
                   // written in decimal
  Choice,          // a list index: a non-empty value converted (ConversionError), outside
                   // 0..max selects nothing (-1), empty leaves it; written in decimal, -1
                   // when nothing is selected
  Fixed,           // not read; always written as `text`
  Special,         // read and written by the frame's own code
};

struct OptionRow {
  std::string_view key;
  Rule rule;
  std::string_view text = {};  // TextOr / TextOrIfBlank default, Fixed value
  int min = 0;
  int max = 0;
  // When set, the row is written only while the row of this key is checked.
  std::string_view onlyWhen = {};
};

// The value of one row's control: a check box, a text field or a number (spin edit, list
// index).
struct RowValue {
  bool checked = false;
  std::string text;
  int number = 0;
};

// The rows of one frame and the state of its controls. Frames start from their creation
// state (Set...), Load sets what the rules read and keeps the rest (the controls of a frame
// keep their last state between showings), Save writes every row through the key-list rules
// of common/key_value_lines.h (a missing key appended, an empty value removing the line).
// The frames of a screen read a key that the file has no line for as the front end's value
// for it (ReadMissingAsFrontEnd), so that they show what the front end does.
class OptionFrameModel {
 public:
  explicit OptionFrameModel(std::span<const OptionRow> rows);
  virtual ~OptionFrameModel() = default;

  // Raises ConversionError for a Number, Integer or Choice value that is not a decimal
  // integer; the rows after it are then not loaded.
  void Load(const KeyLines& keys);
  void Save(KeyLines& keys) const;

  std::span<const OptionRow> Rows() const { return rows_; }
  // The value of the row of `key` (exact spelling of the table); a key that is not in the
  // table is a programming error (std::out_of_range).
  RowValue& operator[](std::string_view key);
  const RowValue& operator[](std::string_view key) const;

 protected:
  // From then on a key without a line reads as FrontEndDefaultText of it (when the table of
  // studio/model/options_front_end_defaults.h holds one) instead of an empty value.
  void ReadMissingAsFrontEnd() { missingAsFrontEnd_ = true; }
  // The value a row of `key` reads from `keys`, by the rule above.
  std::string ValueOf(const KeyLines& keys, std::string_view key) const;

  // Called at the place of each Special row.
  virtual void LoadSpecial(const OptionRow& /*row*/, const KeyLines& /*keys*/) {}
  virtual void SaveSpecial(const OptionRow& /*row*/, KeyLines& /*keys*/) const {}

 private:
  size_t IndexOf(std::string_view key) const;

  std::span<const OptionRow> rows_;
  std::vector<RowValue> values_;
  bool missingAsFrontEnd_ = false;
};

// "YES" or "NO".
std::string_view YesNo(bool checked);

}  // namespace ombrix::studio
