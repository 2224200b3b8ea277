// List widgets' shared parts: item map, definition parsers, selection movement, text draws.
#include "frontend/display/list_definitions.h"

#include "common/win_text.h"

namespace video = ombrix::video;

int32_t ListItemMap::Add(std::string key, std::string text) {
  Keys.Add(std::move(key));
  Texts.Add(std::move(text));
  // A failed append leaves one array shorter: keep both the same length.
  while (Texts.Count() > Keys.Count()) Texts.Delete(Texts.Count() - 1);
  while (Keys.Count() > Texts.Count()) Keys.Delete(Keys.Count() - 1);
  return 1;
}

void ListItemMap::AddJoined(std::string_view keyHead, std::string_view keyTail, std::string_view text) {
  if (!Keys.AddJoined(keyHead, keyTail)) return;
  if (!Texts.AddJoined(text)) Keys.Delete(Keys.Count() - 1);
}

void ListItemMap::RemoveAll() {
  Keys.Clear();
  Texts.Clear();
}

namespace {

// Calls take(index, group) for each group ended by `separator`, while the separator is found
// at a position above 0 of the rest; at most kListRowTableSize groups.
template <typename Take>
void ForEachGroup(std::string_view definition, char separator, Take take) {
  std::string_view rest = definition;
  for (int32_t index = 0; index < kListRowTableSize; ++index) {
    const std::size_t end = rest.find(separator);
    if (end == std::string_view::npos || end == 0) return;
    take(index, rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
}

// Reads a group's fields: field 0 from its start, field n from the character after the next
// comma searched from field n-1's start; a missing comma starts again at the group's start.
struct GroupFields {
  explicit GroupFields(std::string_view group) : group_(group) {}
  // Start of the next field (the first call gives 0).
  std::size_t NextStart() {
    if (first_) {
      first_ = false;
      return start_;
    }
    const std::size_t comma = group_.find(',', start_);
    start_ = comma == std::string_view::npos ? 0 : comma + 1;
    return start_;
  }
  int32_t NextInt() { return ombrix::WinAtoi(group_.substr(NextStart())); }
  std::string_view NextRest() { return group_.substr(NextStart()); }

 private:
  std::string_view group_;
  std::size_t start_ = 0;
  bool first_ = true;
};

}  // namespace

void ParseRowPositionDefinition(std::string_view definition, ListRowRect (&positions)[kListRowTableSize]) {
  ForEachGroup(definition, ';', [&](int32_t row, std::string_view group) {
    GroupFields fields(group);
    ListRowRect& rect = positions[row];
    rect.x = fields.NextInt();
    rect.y = fields.NextInt();
    rect.width = fields.NextInt();
    rect.height = fields.NextInt();
  });
}

void ParseRowFontDefinition(std::string_view definition, int32_t (&sizes)[kListRowTableSize],
                            int32_t (&colours)[kListRowTableSize], std::string (&faces)[kListRowTableSize]) {
  ForEachGroup(definition, ';', [&](int32_t row, std::string_view group) {
    GroupFields fields(group);
    sizes[row] = fields.NextInt();
    fields.NextInt();  // the font height: read, not used
    colours[row] = fields.NextInt();
    faces[row] = std::string(fields.NextRest());
  });
}

void ParseRowIntDefinition(std::string_view definition, int32_t (&values)[kListRowTableSize]) {
  ForEachGroup(definition, ',',
               [&](int32_t index, std::string_view value) { values[index] = ombrix::WinAtoi(value); });
}

void ParseRowAlphaDefinition(std::string_view definition, int32_t (&alphas)[kListRowTableSize]) {
  ForEachGroup(definition, ';', [&](int32_t row, std::string_view group) {
    GroupFields fields(group);
    alphas[row] = fields.NextInt();
    fields.NextInt();  // read, not used
  });
}

int32_t MoveSelectionPrevious(int32_t& firstShown, int32_t& selectedRow, bool fixedSelection) {
  if (selectedRow > 0 && !fixedSelection) {
    --selectedRow;
  } else if (firstShown + selectedRow > 0) {
    --firstShown;
  }
  return firstShown;
}

int32_t MoveSelectionNext(int32_t& firstShown, int32_t& selectedRow, int32_t visibleRows, int32_t count,
                          bool fixedSelection) {
  if (selectedRow == visibleRows - 1 || fixedSelection) {
    const int32_t old = firstShown;
    ++firstShown;
    if (firstShown + selectedRow > count - 1) firstShown = fixedSelection ? old : count - visibleRows;
  } else if (selectedRow < count - 1) {
    ++selectedRow;
  }
  return firstShown;
}

void DrawListText(const DisplayEngineType* engine, const video::Font* font, DDRect rect, std::string_view text,
                  uint32_t colour, uint32_t format) {
  if (engine == nullptr || !engine->SurfacesReady || engine->BackSurface == nullptr || font == nullptr) return;
  video::DrawText(*engine->BackSurface, *font, text, rect, format, video::TextStyle{colour, false, 0});
}

video::FontPtr MakeListFont(DisplayEngineType* engine, int32_t width, int32_t height, float escapement,
                            const std::string& face) {
  if (engine == nullptr) return nullptr;
  return engine->CreateTextFont(width, height, escapement, escapement, face, video::CLEARTYPE_QUALITY);
}
