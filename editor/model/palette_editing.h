// What the tools palette does to the selected object: its Apply, the per-row opacity and
// font tables of the lists with their texts, and the messages of its rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

// The controls that Apply reads, as they stand (the controls of hidden pages hold what the
// last fill gave them).
struct PaletteApply {
  bool usedifffontsizeforsel = false;
  int32_t selFontColor = 0;  // the background colour of the selection font size box
  int32_t selFontSizeDiff = 0;
  int32_t angle = 0;
  int32_t nbitems = 0;
  std::string x, y, w, h;  // the texts of the four boxes
  std::string text;
  int32_t selectionpos = 0;
  bool fixselection = false;
  int32_t offset = 0;
  bool includeoffset = false;
  bool includehorizontaloffset = false;
  bool selectionforeground = false;
  std::string dynamicoffset;
  bool useimagemask = false;
  bool gradualmask = false;
  bool useselectionmask = false;
  std::vector<std::string> positionLines;  // the lines of the row positions' memo
  bool listfreemode = false;
  int32_t speed = 0;
  int32_t scroll = 0;          // the direction's entry index (-1 for none)
  bool useSpecificAlpha = false;
  int alphaRow = -1;           // the entry chosen in the rows' opacity combo, -1 for none
  int32_t alpha = 0;           // the alpha box
  int32_t alphaselection = 0;
  std::string textalign;       // the alignment combo's text
};

// Writes the controls into the object in the palette's order (positions from their texts,
// then the row offsets and positions parsed, then the opacity). A text that is not a
// whole number, or a list text that does not parse, throws EditorError there: the keys
// written before it keep their new values.
void ApplyPalette(TLayoutObject& object, const PaletteApply& values);

// The reflection's source from the texts of its four boxes (x, y, width, height), in that
// order; a text that is not a whole number throws EditorError there.
void ApplyReflectionSource(TLayoutObject& object, const std::string& x, const std::string& y,
                           const std::string& w, const std::string& h);

// The rows of the per-row tables a list object has: nbitems + 1, within the tables.
int PaletteRowCount(const TLayoutObject& object);

// The row a handler works on: the entry chosen in a row combo, row 0 when none is chosen;
// always a row of the tables.
int ChosenRow(int entry);

// listalphadefinitions rebuilt from itemAlphas: "alpha,0;" for each of the object's rows.
void RebuildAlphaDefinitions(TLayoutObject& object);

// listfontdefinitions rebuilt from the four font tables: "size,height,colour,face;" for
// each row the user picks from (`shownRows`, the entries of the Font page's row list, which
// follows the rows box before Apply), and never for fewer rows than the object's own, so
// no row's stored font is dropped; within the tables.
void RebuildFontDefinitions(TLayoutObject& object, int shownRows);

// A font as the sample and the font dialog hold it.
struct PaletteFont {
  std::string face;
  int32_t color = 0;   // COLORREF
  int32_t points = 0;  // size in points
  int32_t pixels = 0;  // height in pixels (the absolute value of the font height)
  uint8_t style = 0;   // FontStyleBit set
};

// The object's own font (the height as an absolute value) and a row's font.
PaletteFont ObjectFont(const TLayoutObject& object);
PaletteFont RowFont(const TLayoutObject& object, int row);

// Stores a font chosen in the font dialog: into the object's font keys, or into a row
// (face, colour, size and height; the style is the object's alone).
void StoreObjectFont(TLayoutObject& object, const PaletteFont& font);
void StoreRowFont(TLayoutObject& object, int row, const PaletteFont& font);

// The messages of the rule that keeps picture masks and scrolling apart.
inline constexpr const char* kMaskWithScrollingMessage =
    "Mask usage is not compatible with Scrolling animation. Check the \"Effects\" tab.";
inline constexpr const char* kScrollingWithMaskMessage =
    "Scrolling usage is not compatible with Mask. Image Mask usage on the \"Mask\" tab has been "
    "unchecked.";

}  // namespace ombrix::editor
