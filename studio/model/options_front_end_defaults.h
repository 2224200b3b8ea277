// What the front end takes for a screen key that its file does not hold, for the keys the
// studio's screen dialogs write: so that a dialog shows, for a missing key, the value the
// front end already uses, and an untouched "OK" changes nothing the front end does.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/key_value_lines.h"

namespace ombrix::studio {

struct FrontEndMissingKey {
  std::string_view key;  // upper case; screen files are matched without regard to case
  // True when no reset gives the key a value: the front end keeps what the last screen
  // file gave it, and `text` is empty.
  bool keepsLastValue = false;
  // Otherwise the file text that reads as the front end's default: flags "YES" / "NO",
  // numbers and colours in decimal, folders without the "\" that the reader appends.
  std::string_view text;
};

// Every key of the table.
std::span<const FrontEndMissingKey> FrontEndMissingKeys();

// The file text of `key`'s default (any case); nullopt for a key that keeps the last
// screen's value or that the table does not hold.
std::optional<std::string_view> FrontEndDefaultText(std::string_view key);

// The value of `key` in `keys`; for a key without a line, its FrontEndDefaultText (empty
// when there is none).
std::string ValueOrFrontEndDefault(const KeyLines& keys, std::string_view key);

// True for a key (any case) that keeps the last screen's value when a file lacks it.
bool KeepsLastScreensValue(std::string_view key);

}  // namespace ombrix::studio
