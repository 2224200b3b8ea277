// Geometry of lists, the alpha pattern, protected pictures and canvas editing.
#include "editor/model/canvas_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/win_text.h"

namespace ombrix::editor {

// Computes list rows, selection rectangles, press and drag results and canvas sizes as whole
// pixels. Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Row counts and row
// indexes are clamped before they index an object's per-row arrays, and in free mode the stored
// item rectangles replace the computed ones. A drag starts with Press, which records the kind and
// grab point that MoveTo then applies.
int32_t RoundHalfEven(double value) {
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  // Clamped before the cast because converting a double outside the range of int32_t is undefined.
  return static_cast<int32_t>(std::clamp(rounded, double(INT32_MIN), double(INT32_MAX)));
}

int RowCountOf(const TLayoutObject& object) { return std::clamp(object.nbitems, 0, kRowCount); }

int SelectionRowOf(const TLayoutObject& object) {
  return std::clamp(object.selectionpos, 0, kRowCount - 1);
}

ItemRect ListSelectionRect(const TLayoutObject& object, const ItemRect& list, int32_t rowHeight) {
  const int row = SelectionRowOf(object);
  if (object.listfreemode) return object.itemRects[row];
  ItemRect s = list;
  if (!object.includehorizontaloffset) {
    s.left += object.itemOffsets[row];
    s.right += object.itemOffsets[row];
  }
  // With the offset included, the selection grows by one offset and starts half of it higher. For
  // a row height of 20 and an offset of 5, half is 2 and the height is 25; a fixed selection at
  // position 2 has base 50, so it starts 48 below the list's top.
  const int32_t half = object.includeoffset ? RoundHalfEven(object.offset / 2.0) : 0;
  const int32_t base =
      object.fixselection
          ? RoundHalfEven(double(rowHeight + object.offset) * object.selectionpos)
          : RoundHalfEven(object.nbitems / 2.0 * (rowHeight + object.offset));
  s.top = list.top + base - half;
  s.bottom = s.top + rowHeight + (object.includeoffset ? object.offset : 0);
  return s;
}

// The first two offsets move the whole rectangle, the last two stretch its right and bottom edges.
// Left 10 and right 50 with a shift of 2 and a stretch of 4 become 12 and 56.
ItemRect SelectionPictureRect(const TLayoutObject& object, const ItemRect& s) {
  return {s.left + object.listhseloffset, s.top + object.listvseloffset,
          s.right + object.listhseloffset + object.listrseloffset,
          s.bottom + object.listvseloffset + object.listbseloffset};
}

std::vector<ItemRect> TextListRows(const TLayoutObject& object, const ItemRect& list) {
  std::vector<ItemRect> rows;
  const int count = RowCountOf(object);
  int32_t sum = 0;
  for (int i = 0; i < count; ++i) {
    if (object.listfreemode) {
      rows.push_back(object.itemRects[i]);
      continue;
    }
    const int32_t top = list.top + sum;
    // Rows starting below the list are dropped and the last one is clipped. For a list from 0 to
    // 100, font size 30 and offset 5, the tops are 0, 35 and 70; the third row ends at 100 and a
    // fourth at 105 is left out.
    if (top > list.bottom) break;
    rows.push_back({list.left + object.itemOffsets[i], top, list.right + object.itemOffsets[i],
                    std::min(top + object.font_sizey, list.bottom)});
    sum += object.font_sizey + object.offset;
  }
  return rows;
}

int32_t PictureListRowHeight(const TLayoutObject& object, const ItemRect& list) {
  const int count = RowCountOf(object);
  // Also catches a negative item count, which clamps to 0, and keeps the division below from
  // dividing by zero.
  if (count == 0) return 0;
  return RoundHalfEven(double(list.bottom - list.top) / object.nbitems);
}

std::vector<ItemRect> PictureListRows(const TLayoutObject& object, const ItemRect& list) {
  std::vector<ItemRect> rows;
  const int count = RowCountOf(object);
  const int32_t rowHeight = PictureListRowHeight(object, list);
  int32_t sum = 0;
  for (int i = 0; i < count; ++i) {
    if (object.listfreemode) {
      rows.push_back(object.itemRects[i]);
      continue;
    }
    rows.push_back({list.left + object.itemOffsets[i], list.top + sum,
                    list.right + object.itemOffsets[i], list.top + sum + rowHeight});
    sum += rowHeight + object.offset;
  }
  return rows;
}

// Cuts at the first ".png" in any letter case and keeps the original spelling before it:
// "Logo.PNG" gives "Logo.omb". A name without it gives an empty string.
std::string ProtectedPictureName(std::string_view file) {
  const std::string lower = ToLower1252(file);
  const std::size_t at = lower.find(".png");
  if (at == std::string::npos) return {};
  return std::string(file.substr(0, at + 1)) + "omb";
}

PressKind PressKindAt(const ItemRect& b, int32_t x, int32_t y) {
  if (x < b.left || x >= b.right || y < b.top || y >= b.bottom) return PressKind::Outside;
  // Leaves a border 5 pixels wide for resizing. A box 10 pixels wide or less has no inner part, so
  // a press inside it resizes.
  const bool inner = x >= b.left + 5 && x < b.right - 5 && y >= b.top + 5 && y < b.bottom - 5;
  return inner ? PressKind::Move : PressKind::Resize;
}

bool CanvasDrag::Press(const TLayoutObject& object, int32_t x, int32_t y) {
  kind = PressKindAt(object.GetBounds(), x, y);
  grabX = x - object.left;
  grabY = y - object.top;
  return Active();
}

// Moving subtracts the grab point so the object does not jump: left 100 pressed at 108 and dragged
// to 150 gives left 142. Resizing keeps left and top fixed, whichever edge was pressed.
void CanvasDrag::MoveTo(TLayoutObject& object, int32_t x, int32_t y) const {
  if (kind == PressKind::Resize) {
    object.width = std::max(x - object.left, kMinimumSize);
    object.height = std::max(y - object.top, kMinimumSize);
  } else if (kind == PressKind::Move) {
    object.left = x - grabX;
    object.top = y - grabY;
  }
}

// A side changes only above its threshold: 1920 gives a width of 1950, while 1600 keeps the
// current one.
CanvasSize CanvasSizeForResolution(CanvasSize current, int32_t resolutionX, int32_t resolutionY) {
  if (resolutionX > 1600) current.width = resolutionX + 30;
  if (resolutionY > 1200) current.height = resolutionY + 30;
  return current;
}

// Never shrinks a side, and caps the resolution before adding the margin of 30.
CanvasSize CanvasSizeCovering(CanvasSize current, int32_t resolutionX, int32_t resolutionY) {
  current.width = std::max(current.width, std::min(resolutionX, kLargestLayoutSide) + 30);
  current.height = std::max(current.height, std::min(resolutionY, kLargestLayoutSide) + 30);
  return current;
}

}  // namespace ombrix::editor
