// The 98 layout keys of an object: their spelling and writing order, the field each one
// carries and the form of its value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

enum class KeyForm : uint8_t {
  Integer,    // decimal, 32-bit signed
  Boolean,    // written "-1" / "0"; read as a number or true / false
  Visible,    // written "-1" / "0"; read true for "yes" or "-1" only
  Text,       // stored as read
  UpperText,  // stored upper-cased
  ListText,   // stored, then parsed into its per-row table
};

struct LayoutKey {
  std::string_view name;  // as written ("hasSelection", "trajectoryFile"...)
  KeyForm form;
  int32_t TLayoutObject::*integer = nullptr;
  bool TLayoutObject::*flag = nullptr;
  std::string TLayoutObject::*text = nullptr;
  void (TLayoutObject::*parse)() = nullptr;
};

// The 98 keys in writing order.
extern const std::array<LayoutKey, ombrix::kLayoutPropertyCount> kLayoutKeys;

// The key read for a lower-cased key name, or nullptr. Besides the 98 names this knows the
// older spellings "selection_alpha" (alphaselection), "resolutionx" (width) and
// "resolutiony" (height).
const LayoutKey* FindLayoutKey(std::string_view lowerName);

// The value of `key` in `object` as written to a file.
std::string KeyValueText(const TLayoutObject& object, const LayoutKey& key);

// Stores `value` into the key's field the way the load step does; throws EditorError for
// an integer or boolean key whose value does not convert, and from a list-text parser.
void StoreKeyValue(TLayoutObject& object, const LayoutKey& key, std::string_view value);

}  // namespace ombrix::editor
