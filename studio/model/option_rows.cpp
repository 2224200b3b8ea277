// Load and save of an option frame's key table.
#include "studio/model/option_rows.h"

#include <algorithm>
#include <stdexcept>

#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/options_front_end_defaults.h"

namespace ombrix::studio {
namespace {

// Carries option values between a screen's key list and the state of a frame's controls, as
// directed by a table of rows. Load passes each row's value to LoadRow, and Save writes back what
// WrittenValue makes of the state. Both walk the table in order and hand Special rows to the
// virtual hooks at their place. Row i of the table and value i of the state belong together.
int DecimalOrZero(std::string_view text) {
  try {
    return StudioStrToInt(text);
  } catch (const ConversionError&) {
    return 0;
  }
}

// Where a case assigns nothing, the control keeps its previous state. Conversions throw before the
// assignment, so a bad number leaves the old one in place.
void LoadRow(const OptionRow& row, const std::string& value, RowValue& v) {
  switch (row.rule) {
    case Rule::CheckOnYes: v.checked = value == "YES"; break;
    case Rule::CheckYesNo:
      if (value == "YES") v.checked = true;
      if (value == "NO") v.checked = false;
      break;
    case Rule::CheckUnlessNo: v.checked = value != "NO"; break;
    case Rule::CheckUnlessYes: v.checked = value != "YES"; break;
    case Rule::Text:
    case Rule::TrimmedText: v.text = value; break;
    case Rule::TextIfSet:
    case Rule::NumberText:
      if (!value.empty()) v.text = value;
      break;
    case Rule::TextOr: v.text = value.empty() ? std::string(row.text) : value; break;
    case Rule::TextOrIfBlank:
      v.text = TrimBlanks(value).empty() ? std::string(row.text) : value;
      break;
    case Rule::Number:
      // With limits 0 and 100, "250" loads as 100. The row must have min no greater than max, as
      // std::clamp requires.
      if (!value.empty()) v.number = std::clamp(StudioStrToInt(value), row.min, row.max);
      break;
    case Rule::Integer:
      if (!TrimBlanks(value).empty()) v.number = StudioStrToInt(value);
      break;
    case Rule::Choice:
      if (!value.empty()) {
        const int index = StudioStrToInt(value);
        // With max 3, "3" selects index 3, while "4" and "-2" both give -1.
        v.number = index >= 0 && index <= row.max ? index : -1;
      }
      break;
    case Rule::Fixed:
    case Rule::Special: break;
  }
}

std::string WrittenValue(const OptionRow& row, const RowValue& v) {
  switch (row.rule) {
    case Rule::CheckOnYes:
    case Rule::CheckYesNo:
    case Rule::CheckUnlessNo: return std::string(YesNo(v.checked));
    // Inverted to mirror the load: "YES" unchecks the box, and an unchecked box writes "YES"
    // again.
    case Rule::CheckUnlessYes: return std::string(YesNo(!v.checked));
    case Rule::Text:
    case Rule::TextIfSet:
    case Rule::TextOr:
    case Rule::TextOrIfBlank: return v.text;
    case Rule::TrimmedText: return TrimBlanks(v.text);
    case Rule::NumberText: return std::to_string(DecimalOrZero(v.text));
    case Rule::Number:
    case Rule::Integer:
    case Rule::Choice: return std::to_string(v.number);
    case Rule::Fixed: return std::string(row.text);
    case Rule::Special: break;
  }
  return {};
}

}  // namespace

std::string_view YesNo(bool checked) { return checked ? "YES" : "NO"; }

// The span does not own the table, which must outlive the model.
OptionFrameModel::OptionFrameModel(std::span<const OptionRow> rows)
    : rows_(rows), values_(rows.size()) {}

size_t OptionFrameModel::IndexOf(std::string_view key) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].key == key) return i;
  throw std::out_of_range("no option row " + std::string(key));
}

RowValue& OptionFrameModel::operator[](std::string_view key) { return values_[IndexOf(key)]; }
const RowValue& OptionFrameModel::operator[](std::string_view key) const {
  return values_[IndexOf(key)];
}

std::string OptionFrameModel::ValueOf(const KeyLines& keys, std::string_view key) const {
  return missingAsFrontEnd_ ? ValueOrFrontEndDefault(keys, key) : GetKeyValue(keys, key);
}

void OptionFrameModel::Load(const KeyLines& keys) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].rule == Rule::Special)
      LoadSpecial(rows_[i], keys);
    else if (rows_[i].rule != Rule::Fixed)
      LoadRow(rows_[i], ValueOf(keys, rows_[i].key), values_[i]);
  }
}

void OptionFrameModel::Save(KeyLines& keys) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const OptionRow& row = rows_[i];
    // A skipped row leaves any line of its key in the list untouched. The test covers Special rows
    // too, and onlyWhen must name a row of this table, or the lookup throws.
    if (!row.onlyWhen.empty() && !(*this)[row.onlyWhen].checked) continue;
    if (row.rule == Rule::Special)
      SaveSpecial(row, keys);
    else
      SetKeyValue(keys, row.key, WrittenValue(row, values_[i]));
  }
}

}  // namespace ombrix::studio
