// Geometry of the design canvas: where a list draws its rows and its selection, which
// pixels the alpha pattern replaces, which picture counts as protected, and what a press
// and a drag do to the selected object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

// Rounding to the nearest whole number, halves to the even neighbour.
int32_t RoundHalfEven(double value);

// The number of rows a list draws: nbitems bounded to 0 .. 255.
int RowCountOf(const TLayoutObject& object);

// selectionpos bounded to a row of the tables (0 .. 254).
int SelectionRowOf(const TLayoutObject& object);

// The selection rectangle of a list drawn in `list` with rows `rowHeight` high.
ItemRect ListSelectionRect(const TLayoutObject& object, const ItemRect& list, int32_t rowHeight);

// The selection picture's rectangle: `s` moved and enlarged by the four selection offsets.
ItemRect SelectionPictureRect(const TLayoutObject& object, const ItemRect& s);

// The rows of a text list in `list` (rows font_sizey high in offset mode, which stop at
// the first row whose top lies below the list's bottom, the last one cut there).
std::vector<ItemRect> TextListRows(const TLayoutObject& object, const ItemRect& list);

// The row height of a picture list: the list's height shared by its rows (0 without rows).
int32_t PictureListRowHeight(const TLayoutObject& object, const ItemRect& list);

// The rows of a picture list (offset mode: no stop at the list's bottom).
std::vector<ItemRect> PictureListRows(const TLayoutObject& object, const ItemRect& list);

// True when the alpha pattern replaces pixel (x, y) of a picture drawn with `alpha`
// (1 or more; the callers take 0 as 1).
inline bool AlphaPatternHits(int32_t x, int32_t y, int32_t alpha) {
  return (int64_t(x) * y) % alpha < 50;
}

// The ".omb" name that protects a picture: the name up to and including the dot of its
// first ".png" (any case), followed by "omb"; empty when the name holds no ".png".
std::string ProtectedPictureName(std::string_view file);

// What a press at (x, y) does to an object with `bounds`: nothing outside, a move in the
// bounds shrunk by 5 pixels on every side, a resize in the 5-pixel band along the edges.
enum class PressKind { Outside, Move, Resize };
PressKind PressKindAt(const ItemRect& bounds, int32_t x, int32_t y);

// The least width and height a resize leaves.
inline constexpr int32_t kMinimumSize = 5;

// A drag of the selected object, from the press to the release.
struct CanvasDrag {
  PressKind kind = PressKind::Outside;
  int32_t grabX = 0, grabY = 0;  // the press relative to the object's top-left corner

  // Starts a drag when (x, y) lies in the object; false (and no drag) otherwise.
  bool Press(const TLayoutObject& object, int32_t x, int32_t y);
  // Moves the object (its top-left corner follows the pointer) or resizes it (its
  // top-left corner stays, width and height follow the pointer, at least 5 each).
  void MoveTo(TLayoutObject& object, int32_t x, int32_t y) const;
  bool Active() const { return kind != PressKind::Outside; }
};

// The canvas a new layout asks for: 3000 x 3000, or the resolution plus 30 where it exceeds
// 1600 (width) or 1200 (height).
struct CanvasSize {
  int32_t width = 3000, height = 3000;
};
CanvasSize CanvasSizeForResolution(CanvasSize current, int32_t resolutionX, int32_t resolutionY);
// The largest side of a layout the canvas draws, in pixels.
inline constexpr int32_t kLargestLayoutSide = 4096;
// The canvas an opened layout needs: the current one, grown where the layout and its
// 30-pixel margin do not fit (a 3840 x 2160 layout is drawn whole), up to 4096 pixels of
// layout a side whatever a file claims; it never shrinks.
CanvasSize CanvasSizeCovering(CanvasSize current, int32_t resolutionX, int32_t resolutionY);

}  // namespace ombrix::editor
