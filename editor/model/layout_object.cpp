// TLayoutObject: defaults, key lines and the four list-text parsers.
#include "editor/model/layout_object.h"

#include <unordered_map>

#include "common/win_text.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_keys.h"

namespace ombrix::editor {
namespace {

// The text before the first ","; none when the entry holds no "," (which makes the
// conversion of an empty field fail, as an entry with too few fields must).
std::string_view TakeField(std::string_view& entry) {
  const std::size_t comma = entry.find(',');
  if (comma == std::string_view::npos) {
    entry = entry.substr(entry.size());
    return {};
  }
  const std::string_view field = entry.substr(0, comma);
  entry.remove_prefix(comma + 1);
  return field;
}

// Steps shared by the four parsers: completes a list text (one holding the terminator or a
// field separator) with its terminator, then hands each entry (up to the row limit) to
// `fill` with its row number.
template <typename Fill>
void ParseListText(std::string& stored, char terminator, Fill&& fill) {
  const bool isList = stored.find_first_of(std::string{terminator, ','}) != std::string::npos;
  if (isList && stored.back() != terminator) {
    stored.push_back(terminator);
  }
  std::string_view rest = stored;
  for (int row = 0; row < kRowCount; ++row) {
    const std::size_t end = rest.find(terminator);
    if (end == std::string_view::npos || end == 0) return;
    const std::string_view entry = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    fill(row, entry);
  }
}

}  // namespace

TLayoutObject::TLayoutObject() {
  itemFontSizes.fill(24);
  itemFontHeights.fill(24);
  itemFontColors.fill(0xFFFFFF);
  itemFontNames.fill("Arial");
  itemAlphas.fill(255);
}

void TLayoutObject::WriteToStrings(std::vector<std::string>& lines) const {
  for (const LayoutKey& key : kLayoutKeys) {
    std::string line;
    const std::string value = KeyValueText(*this, key);
    line.reserve(name.size() + key.name.size() + value.size() + 2);
    line.append(name).append("_").append(key.name).append("=").append(value);
    lines.push_back(std::move(line));
  }
}

void TLayoutObject::ParseDynamicOffsets() {
  ParseListText(dynamicoffset, ',', [this](int row, std::string_view entry) {
    itemOffsets[row] = StrToInt(entry);
  });
}

void TLayoutObject::ParseItemsPositions() {
  ParseListText(listitemspositions, ';', [this](int row, std::string_view entry) {
    const int32_t x = StrToInt(TakeField(entry));
    const int32_t y = StrToInt(TakeField(entry));
    const int32_t w = StrToInt(TakeField(entry));
    const int32_t h = StrToInt(entry);
    itemRects[row] = {x, y, x + w, y + h};
  });
}

void TLayoutObject::ParseFontDefinitions() {
  ParseListText(listfontdefinitions, ';', [this](int row, std::string_view entry) {
    itemFontSizes[row] = StrToInt(TakeField(entry));
    itemFontHeights[row] = StrToInt(TakeField(entry));
    itemFontColors[row] = StrToInt(TakeField(entry));
    itemFontNames[row] = std::string(entry);
  });
}

void TLayoutObject::ParseAlphaDefinitions() {
  ParseListText(listalphadefinitions, ';', [this](int row, std::string_view entry) {
    const int32_t value = StrToInt(TakeField(entry));
    StrToInt(entry);  // the second field must convert; it has no effect
    itemAlphas[row] = value;
  });
}

int TLayoutObject::Kind() const { return KindOfName(ToLower1252(name)); }

int KindOfName(std::string_view lowerName) {
  static const std::unordered_map<std::string_view, int> kinds = [] {
    std::unordered_map<std::string_view, int> map;
    for (int kind = 0; kind < kObjectCount; ++kind) map[ombrix::kLayoutObjectNames[kind]] = kind;
    return map;
  }();
  const auto it = kinds.find(lowerName);
  return it == kinds.end() ? -1 : it->second;
}

}  // namespace ombrix::editor
