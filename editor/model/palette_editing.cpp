// The palette's Apply and the per-row tables of the lists.
#include "editor/model/palette_editing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "editor/model/editor_error.h"

namespace ombrix::editor {
namespace {

// A font height as a size: its absolute value (the lowest integer taken as the highest).
int32_t AbsoluteHeight(int32_t height) {
  // The positive counterpart of INT32_MIN does not fit in 32 bits, and std::abs on it is
  // undefined, hence the separate case. A height of -16 gives 16.
  return height == INT32_MIN ? INT32_MAX : std::abs(height);
}

}  // namespace

// The steps depend on their order: nbitems is set before the opacity text that counts rows by it,
// and each list text before its parse. If the width's text fails, left and top are already new
// while height and everything below keep their old values.
void ApplyPalette(TLayoutObject& o, const PaletteApply& v) {
  o.usedifffontsizeforsel = v.usedifffontsizeforsel;
  o.sel_font_color = v.selFontColor;
  o.sel_font_size_diff = v.selFontSizeDiff;
  o.angle = v.angle;
  o.nbitems = v.nbitems;
  o.left = StrToInt(v.x);
  o.top = StrToInt(v.y);
  o.width = StrToInt(v.w);
  o.height = StrToInt(v.h);
  o.text = v.text;
  o.selectionpos = v.selectionpos;
  o.fixselection = v.fixselection;
  o.offset = v.offset;
  o.includeoffset = v.includeoffset;
  o.includehorizontaloffset = v.includehorizontaloffset;
  o.selectionforeground = v.selectionforeground;
  o.dynamicoffset = v.dynamicoffset;
  o.useimagemask = v.useimagemask;
  o.gradualmask = v.gradualmask;
  o.useselectionmask = v.useselectionmask;
  o.ParseDynamicOffsets();
  o.listitemspositions.clear();
  // The lines are joined without a separator, so each row's own ";" has to divide them:
  // "0,0,100,20;" and "0,25,100,20;" become one text.
  for (const std::string& line : v.positionLines) o.listitemspositions += line;
  o.listfreemode = v.listfreemode;
  o.ParseItemsPositions();
  o.speed = v.speed;
  o.scroll = v.scroll;
  // Only one side is written: the chosen row's alpha with the rebuilt text, or the object's own
  // alpha. The other side keeps its earlier values.
  if (v.useSpecificAlpha) {
    o.itemAlphas[ChosenRow(v.alphaRow)] = v.alpha;
    o.listalphadef = true;
    RebuildAlphaDefinitions(o);
  } else {
    o.alpha = v.alpha;
    o.listalphadef = false;
  }
  o.alphaselection = v.alphaselection;
  o.textalign = v.textalign;
}

void ApplyReflectionSource(TLayoutObject& o, const std::string& x, const std::string& y,
                           const std::string& w, const std::string& h) {
  o.srcleft = StrToInt(x);
  o.srctop = StrToInt(y);
  o.srcwidth = StrToInt(w);
  o.srcheight = StrToInt(h);
}

int PaletteRowCount(const TLayoutObject& object) {
  // Clamping before adding 1 avoids overflow and keeps the result between 1 and kRowCount: nbitems
  // 9 gives 10 rows, -3 gives 1.
  return std::clamp(object.nbitems, 0, kRowCount - 1) + 1;
}

int ChosenRow(int entry) { return std::clamp(entry, 0, kRowCount - 1); }

void RebuildAlphaDefinitions(TLayoutObject& object) {
  // Rows from the object itself: the row combo is refilled only when its page shows, so its
  // entries may belong to another object (or be none at all).
  std::string text;
  const int rows = PaletteRowCount(object);
  for (int row = 0; row < rows; ++row) text += std::to_string(object.itemAlphas[row]) + ",0;";
  object.listalphadefinitions = std::move(text);
}

void RebuildFontDefinitions(TLayoutObject& object, int shownRows) {
  std::string text;
  // PaletteRowCount never exceeds kRowCount, so the clamp's bounds are in order. With nbitems 9, 5
  // shown rows still give 10, and 20 give 20.
  const int rows = std::clamp(shownRows, PaletteRowCount(object), kRowCount);
  for (int row = 0; row < rows; ++row) {
    text += std::to_string(object.itemFontSizes[row]) + "," + std::to_string(object.itemFontHeights[row]) +
            "," + std::to_string(object.itemFontColors[row]) + "," + object.itemFontNames[row] + ";";
  }
  object.listfontdefinitions = std::move(text);
}

PaletteFont ObjectFont(const TLayoutObject& o) {
  return {o.fontname, o.font_color, o.font_sizex, AbsoluteHeight(o.font_sizey), o.fontStyle};
}

PaletteFont RowFont(const TLayoutObject& o, int row) {
  const int r = ChosenRow(row);
  // The style is 0 because the row tables hold none.
  return {o.itemFontNames[r], o.itemFontColors[r], o.itemFontSizes[r], AbsoluteHeight(o.itemFontHeights[r]), 0};
}

void StoreObjectFont(TLayoutObject& o, const PaletteFont& font) {
  o.fontname = font.face;
  o.font_color = font.color;
  o.font_sizex = font.points;
  o.font_sizey = AbsoluteHeight(font.pixels);
  o.fontStyle = font.style;
}

// Only the tables change here; listfontdefinitions keeps its old text until RebuildFontDefinitions
// runs.
void StoreRowFont(TLayoutObject& o, int row, const PaletteFont& font) {
  const int r = ChosenRow(row);
  o.itemFontNames[r] = font.face;
  o.itemFontColors[r] = font.color;
  o.itemFontSizes[r] = font.points;
  o.itemFontHeights[r] = AbsoluteHeight(font.pixels);
}

}  // namespace ombrix::editor
