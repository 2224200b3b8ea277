// The object list beside the design canvas: 39 entries, one per layer, each holding the
// kind of the object on that layer or none ("[UNDEF]"), followed by one row for each object
// whose layer lies outside 0 to 38 (which neither the canvas nor the front end draws).
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

class ObjectList {
 public:
  static constexpr int kNone = -1;

  ObjectList() { Clear(); }

  // Every entry back to none, and no row of undrawn objects.
  void Clear();

  // The number of rows: the 39 entries, then the undrawn objects.
  int RowCount() const { return kObjectCount + int(undrawn_.size()); }

  // The kind on row `row` (an entry 0 to 38, or an undrawn object's row from 39), or kNone.
  int KindAt(int row) const;

  // The row that shows `kind`, or -1.
  int RowOf(int kind) const;

  // True for the rows of objects whose layer lies outside 0 to 38 (from row 39 on).
  static bool IsUndrawnRow(int row) { return row >= kObjectCount; }

  // The row's text: the object's name, or "[UNDEF]".
  std::string EntryText(int row, std::span<const TLayoutObject> objects) const;

  // Places every object by its layer and renumbers the layers, keeping the order in which
  // the front end draws them (layer by layer from 0 to 38, kind order within a layer).
  // Layer by layer, objects of one layer in kind order take the first free entry at or
  // after their layer. When the last ones find none there (two objects on layer 38), the
  // objects below them move down just as far as the free entries beneath allow. An object
  // whose layer lies outside 0 to 38 keeps it and gets a row after the 39 entries.
  void Rebuild(std::span<TLayoutObject> objects);

  // Gives every object on an entry the position of its entry as its layer.
  void RenumberLayers(std::span<TLayoutObject> objects) const;

  // The first free entry at or after `from`, or -1.
  int FirstFreeSlot(int from) const;

  // Exchanges entries `position` and `position + delta` (delta +1 or -1) when both lie in
  // 0 to 38, then renumbers the layers. Returns the moved entry's new position, or -1 when
  // nothing moved (the rows of undrawn objects never move).
  int MoveEntry(int position, int delta, std::span<TLayoutObject> objects);

 private:
  std::array<int, kObjectCount> entries_;
  std::vector<int> undrawn_;  // kinds whose layer lies outside 0 to 38, in kind order
};

}  // namespace ombrix::editor
