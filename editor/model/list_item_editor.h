// The list item editor's work: the rows of a list object as boxes that the user drags,
// resizes, moves by one pixel and arranges with shape generators, and the row text they
// give back (free mode: "x,y,w,h;" per row; offset mode: "offset," per row).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

// One row's box in layout pixels.
struct ListRow {
  int32_t left = 0, top = 0, width = 0, height = 0;
  ItemRect Bounds() const { return {left, top, left + width, top + height}; }
};

// The shape generators, in the order of the generator list.
extern const std::array<std::string_view, 7> kGeneratorEntries;

class ListItemEditor {
 public:
  static constexpr int kItems = 256;

  std::array<ListRow, kItems> Items{};
  int ItemCount = 0;     // the rows shown: the object's nbitems, within the row tables (0 to 255)
  int SelectedItem = 0;  // the row last picked; kept from one opening to the next
  bool ItemDragging = false;
  bool ItemResizing = false;
  int32_t GrabX = 0, GrabY = 0;  // the press minus the picked row's top-left corner
  bool OffsetMode = false;       // set by the palette before each opening
  int32_t ResolutionX = 640, ResolutionY = 480;

  // Loads the rows of `object` (offset mode: its row offsets, rows 25 pixels apart, 100 x 20;
  // free mode: its row rectangles, or rows under the object when it has no positions) for a
  // layout of the given resolution. No drag is under way afterwards.
  void Open(const TLayoutObject& object, int32_t resolutionX, int32_t resolutionY);

  // A press at (x, y): the highest row whose box holds the point is picked and dragged; a
  // press in the 5-pixel band along its edges resizes it. False when no row holds the point.
  bool Press(int32_t x, int32_t y);
  // The pointer at (x, y): moves (offset mode: horizontally, not left of 0) or resizes (free
  // mode only; at least 5 x 5) the picked row while a drag is under way.
  void MoveTo(int32_t x, int32_t y);
  void Release() { ItemDragging = ItemResizing = false; }

  // Every row one pixel further (dx, dy).
  void Nudge(int32_t dx, int32_t dy);

  // Runs the generator of entry `entry` (nothing for another entry) with the parameters p
  // (amplitude / x offset) and q (y offset), on the selected row S where it needs one.
  void Perform(int entry, int32_t p, int32_t q);

  // The rows' text for the palette (free mode: "left,top,width,height;" per row; offset
  // mode: "left," per row).
  std::string WriteBack() const;

  // The information line on the selected row.
  std::string InfoText() const;
};

}  // namespace ombrix::editor
