// The field-by-name table of the configuration record: kind, default, reset class and the
// readers that know each key.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/config/front_end_config.h"

// How a value read from a file is stored.
enum class ConfigKind : uint8_t {
  Text,    // as it stands
  Flag,    // as it stands; "YES" and "NO" are the meaningful values
  Folder,  // the value with "\" appended, always
  Int,     // WinAtoi of the value
  Colour,  // as Int; 0xBBGGRR written in decimal; the window-text colour -16777208 is black
  List,    // appended to EXT
};

// Which resets assign a field its default.
enum class ConfigReset : uint8_t {
  Both,          // ResetDefaults and ResetKeepKeys
  DefaultsOnly,  // ResetDefaults only
  None,          // neither: the field keeps the last value stored in it
};

// The readers that know a key (bit mask).
enum : uint8_t {
  kScreen = 1,           // screen configuration file
  kOverlay = 2,          // global overlay
  kKeyBindings = 4,      // key bindings file
  kCreditSettings = 8,   // credit settings file
};

struct ConfigField {
  std::string_view name;  // the field's name; for fields that files fill, also the key
  ConfigKind kind;
  uint8_t readers;
  ConfigReset reset;
  std::string FrontEndConfigRecord::*text;  // text, flag and folder fields, else nullptr
  int32_t FrontEndConfigRecord::*number;    // int and colour fields, else nullptr
  std::string_view defaultText;
  int32_t defaultNumber;
};

// Every named text and number field of the record (and EXT), in declaration order.
std::span<const ConfigField> AllConfigFields();

// The field named exactly `name` (fields that files fill are named by their upper-case
// key), or nullptr. Constant time.
const ConfigField* FindConfigField(std::string_view name);

// Stores `value` into the field as its kind says (Folder appends "\", Int and Colour read
// with WinAtoi, List appends to EXT).
void StoreConfigValue(FrontEndConfigRecord& record, const ConfigField& field,
                      std::string_view value);

// The field's value as text (numbers in decimal; EXT joined by ","). For tests and tools.
std::string ConfigValueText(const FrontEndConfigRecord& record, const ConfigField& field);

// Applies every line of a configuration text by the screen-file line syntax: "//" lines
// skipped, split at the first "=", key upper-cased and looked up among the fields known to
// `reader` (kScreen or kOverlay); a known key stores its value (TEMPLATEDIR also into
// BaseTemplateDir), any other key, the empty one included, is appended to ExtraKeys.
void ApplyConfigText(FrontEndConfigRecord& record, std::string_view text, uint8_t reader);
