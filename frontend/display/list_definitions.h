// What the list widgets share: the item map, the 255-entry per-row tables and the parsers of
// their layout definitions, the selection movement rules, and the picture and text draws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/display/display_engine.h"
#include "frontend/display/sprite.h"
#include "frontend/lists/game_list_store.h"
#include "platform/video/text.h"

// Items of a list widget: keys and texts as two parallel arrays sharing one index.
struct ListItemMap {
  StringArray Keys;
  StringArray Texts;

  int32_t GetCount() const { return Keys.Count(); }
  // Appends the pair (a duplicate key is added again); non-zero on success.
  int32_t Add(std::string key, std::string text);
  // Appends the key `keyHead` + `keyTail` and the text, copied straight into the arrays.
  void AddJoined(std::string_view keyHead, std::string_view keyTail, std::string_view text);
  // Room for `count` pairs.
  void Reserve(size_t count) {
    Keys.Reserve(count);
    Texts.Reserve(count);
  }
  void RemoveAll();
};

// Entries of every per-row table; rows are counted from the top row.
inline constexpr int32_t kListRowTableSize = 255;

// The table entry of row k: rows past the last entry use the last one.
inline int32_t ListRowSlot(int32_t row) {
  if (row < 0) return 0;
  return row < kListRowTableSize ? row : kListRowTableSize - 1;
}

struct ListRowRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// "listitemspositions": groups "x,y,width,height;" one per row. Entries not reached keep
// their values.
void ParseRowPositionDefinition(std::string_view definition, ListRowRect (&positions)[kListRowTableSize]);
// "listfontdefinitions": groups "size,height,colour,face;"; the height is read and not used.
void ParseRowFontDefinition(std::string_view definition, int32_t (&sizes)[kListRowTableSize],
                            int32_t (&colours)[kListRowTableSize],
                            std::string (&faces)[kListRowTableSize]);
// "dynamicoffset": integers each ended by ","; a last value without "," is ignored.
void ParseRowIntDefinition(std::string_view definition, int32_t (&values)[kListRowTableSize]);
// "listalphadefinitions": groups "alpha,unused;".
void ParseRowAlphaDefinition(std::string_view definition, int32_t (&alphas)[kListRowTableSize]);

// Selection movement shared by the text and picture lists; both return the new first shown
// item. Previous: the row moves up (unless fixed), else the list scrolls while the current
// item is above 0 (with a fixed row down to -selectedRow). Next: on the last row or with a
// fixed row the list scrolls, held at count - rows (or at its old value when fixed) once the
// current item would pass the last; otherwise the row moves down while below count - 1.
int32_t MoveSelectionPrevious(int32_t& firstShown, int32_t& selectedRow, bool fixedSelection);
int32_t MoveSelectionNext(int32_t& firstShown, int32_t& selectedRow, int32_t visibleRows, int32_t count,
                          bool fixedSelection);

// The engine's DrawTextWithFont without copying the text: nothing unless the surfaces are
// ready; colour 0xBBGGRR, format the DrawText format.
void DrawListText(const DisplayEngineType* engine, const ombrix::video::Font* font, DDRect rect,
                  std::string_view text, uint32_t colour, uint32_t format);

// A list font: CreateTextFont at width and height with the given escapement (both angles),
// the face and quality 5.
ombrix::video::FontPtr MakeListFont(DisplayEngineType* engine, int32_t width, int32_t height,
                                    float escapement, const std::string& face);
