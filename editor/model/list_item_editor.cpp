// The list item editor's rows, drags, nudges, generators and row texts.
#include "editor/model/list_item_editor.h"

#include <algorithm>
#include <cmath>

#include "editor/model/canvas_geometry.h"

namespace ombrix::editor {
namespace {

// A row text shorter than this holds no row: the rows take their starting places.
constexpr std::size_t kShortestRowText = 6;
// Distance between the tops of neighbouring starting rows: an object at top 100 gets rows at 100,
// 125 and 150.
constexpr int32_t kRowSpacing = 25;

// Row arithmetic wraps at 32 bits, as the row texts' integers do.
int32_t Wrap32(int64_t value) { return static_cast<int32_t>(value); }

// The values are positions in kGeneratorEntries and the entry numbers Perform switches on, so a
// new generator needs the same place in both lists.
enum Generator {
  kSameSize,
  kAlignLeft,
  kAlignRight,
  kAlignCenter,
  kDiagonalDown,
  kDiagonalUp,
  kSinus,
};

}  // namespace

const std::array<std::string_view, 7> kGeneratorEntries = {
    "All same size of selected item.", "Align left on selected item.",
    "Align right on selected item.",   "Align center on selected item",
    "Diagonal  \\  ",                  "Diagonal /",
    "Sinus 1",
};

// OffsetMode must be set before this call, since it decides which table and text the rows are
// filled from.
void ListItemEditor::Open(const TLayoutObject& object, int32_t resolutionX, int32_t resolutionY) {
  // A drag left over from the previous object would let MoveTo change a row without a new Press.
  ItemDragging = ItemResizing = false;
  ResolutionX = resolutionX;
  ResolutionY = resolutionY;
  // The rows come from the object's tables, which hold 255 rows whatever nbitems says.
  ItemCount = RowCountOf(object);
  for (int i = 0; i < ItemCount; ++i) {
    ListRow& row = Items[i];
    if (OffsetMode) {
      row.left = object.dynamicoffset.size() < kShortestRowText ? 0 : object.itemOffsets[i];
      // In offset mode the top, width and height just place the row in the editor; WriteBack saves
      // the left value alone.
      row.top = kRowSpacing * i;
      row.width = 100;
      row.height = 20;
    } else if (object.listitemspositions.size() < kShortestRowText) {
      row = {object.left, Wrap32(int64_t(object.top) + kRowSpacing * i), object.width, 20};
    } else {
      const ItemRect& r = object.itemRects[i];
      // The table holds edges and the row holds sizes: "10,20,30,40;" was parsed to 10, 20, 40, 60
      // and gives width 30 and height 40 again.
      row = {r.left, r.top, Wrap32(int64_t(r.right) - r.left), Wrap32(int64_t(r.bottom) - r.top)};
    }
  }
}

// The loop does not stop at the first hit, so where rows overlap the one with the highest index is
// picked. A press outside the rows returns false and leaves the selection as it was.
bool ListItemEditor::Press(int32_t x, int32_t y) {
  int picked = -1;
  PressKind kind = PressKind::Outside;
  for (int i = 0; i < ItemCount; ++i) {
    const PressKind here = PressKindAt(Items[i].Bounds(), x, y);
    if (here == PressKind::Outside) continue;
    picked = i;
    kind = here;
  }
  if (picked < 0) return false;
  ItemDragging = true;
  SelectedItem = picked;
  ItemResizing = kind == PressKind::Resize;
  if (ItemResizing) {
    // Resizing measures from the row's own corner, so no grab distance is needed.
    GrabX = GrabY = 0;
  } else {
    // Keeps the pressed point under the pointer: a row at left 100 pressed at 112 stores 12, and
    // moving to 150 puts its left at 138.
    GrabX = Wrap32(int64_t(x) - Items[picked].left);
    GrabY = Wrap32(int64_t(y) - Items[picked].top);
  }
  return true;
}

void ListItemEditor::MoveTo(int32_t x, int32_t y) {
  if (!ItemDragging) return;
  ListRow& row = Items[SelectedItem];
  if (!ItemResizing) {
    row.left = Wrap32(int64_t(x) - GrabX);
    // An offset row moves sideways only and stops at 0; its top stays fixed.
    if (OffsetMode) {
      row.left = std::max(row.left, 0);
    } else {
      row.top = Wrap32(int64_t(y) - GrabY);
    }
  } else if (!OffsetMode) {
    // The size is the distance from the row's corner to the pointer. A pointer left of or above
    // that corner gives a negative distance, which the minimum replaces.
    row.width = std::max(Wrap32(int64_t(x) - row.left), kMinimumSize);
    row.height = std::max(Wrap32(int64_t(y) - row.top), kMinimumSize);
  }
}

// Moves the whole list, whichever row is selected, so the spacing between rows is kept.
void ListItemEditor::Nudge(int32_t dx, int32_t dy) {
  for (int i = 0; i < ItemCount; ++i) {
    Items[i].left = Wrap32(int64_t(Items[i].left) + dx);
    Items[i].top = Wrap32(int64_t(Items[i].top) + dy);
  }
}

// SelectedItem must index a row. p is the sideways step of the diagonals and the amplitude of the
// sine, q the step down; the first four entries use neither.
void ListItemEditor::Perform(int entry, int32_t p, int32_t q) {
  // A copy, because the loop also writes to the selected row.
  const ListRow s = Items[SelectedItem];
  const int32_t firstWidth = Items[0].width;
  for (int i = 0; i < ItemCount; ++i) {
    ListRow& row = Items[i];
    switch (entry) {
      case kSameSize:
        row.width = s.width;
        row.height = s.height;
        break;
      case kAlignLeft: row.left = s.left; break;
      // Lines up right edges: a selected row at 100 with width 50 puts a row of width 30 at 120.
      case kAlignRight: row.left = Wrap32(int64_t(s.left) + s.width - row.width); break;
      case kAlignCenter:
        row.left = Wrap32(int64_t(s.left) + RoundHalfEven(s.width / 2.0) - RoundHalfEven(row.width / 2.0));
        break;
      case kDiagonalDown: row.left = Wrap32(int64_t(i) * p); break;
      // The first row's width serves for all rows so that the steps stay even: resolution 640,
      // width 100 and p 20 give 540, 520, 500.
      case kDiagonalUp: row.left = Wrap32(int64_t(ResolutionX) - firstWidth - int64_t(i) * p); break;
      // The row number is the angle in radians, so p 100 gives 100 for row 0 and 16 for row 1.
      case kSinus: row.left = Wrap32(int64_t(p) - RoundHalfEven(std::sin(double(i)) * p)); break;
      // An unknown entry returns at the first row, before anything has changed.
      default: return;
    }
  }
  // The three shapes start at the top and step down by q (free mode only).
  if (entry == kDiagonalDown || entry == kDiagonalUp || entry == kSinus) {
    if (ItemCount > 0) Items[0].top = 0;
    if (!OffsetMode) {
      // Runs upward because each top builds on the one just set: q 30 gives 0, 30, 60.
      for (int i = 1; i < ItemCount; ++i) Items[i].top = Wrap32(int64_t(Items[i - 1].top) + q);
    }
  }
}

// The last entry also ends with its separator, as the list parsers of TLayoutObject expect. No
// rows give an empty text.
std::string ListItemEditor::WriteBack() const {
  std::string text;
  for (int i = 0; i < ItemCount; ++i) {
    const ListRow& row = Items[i];
    if (OffsetMode) {
      text += std::to_string(row.left) + ",";
    } else {
      text += std::to_string(row.left) + "," + std::to_string(row.top) + "," +
              std::to_string(row.width) + "," + std::to_string(row.height) + ";";
    }
  }
  return text;
}

std::string ListItemEditor::InfoText() const {
  const ListRow& row = Items[SelectedItem];
  if (OffsetMode) return "Item horizontal offset : " + std::to_string(row.left);
  return "Item position : " + std::to_string(row.left) + "," + std::to_string(row.top) +
         " Size :" + std::to_string(row.width) + " x " + std::to_string(row.height);
}

}  // namespace ombrix::editor
