// The object list beside the design canvas: 39 entries, one per layer, each holding the
// kind of the object on that layer or none ("[UNDEF]").
#pragma once

#include <array>
#include <span>
#include <string>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

class ObjectList {
 public:
  static constexpr int kNone = -1;

  ObjectList() { Clear(); }

  // Every entry back to none.
  void Clear() { entries_.fill(kNone); }

  // The kind on entry `position` (0 to 38), or kNone.
  int KindAt(int position) const;

  // The entry's text: the object's name, or "[UNDEF]".
  std::string EntryText(int position, std::span<const TLayoutObject> objects) const;

  // Places every object by its layer and renumbers the layers, so that afterwards the
  // layers are 0 to 38, each used once. Layer by layer from 0 to 38, objects of one layer
  // in kind order take the first free entry at or after their layer. An object that finds
  // none there, or whose layer lies outside 0 to 38, then takes the nearest free entry.
  void Rebuild(std::span<TLayoutObject> objects);

  // Gives every object the position of its entry as its layer.
  void RenumberLayers(std::span<TLayoutObject> objects) const;

  // The first free entry at or after `from`, or -1.
  int FirstFreeSlot(int from) const;

  // Exchanges entries `position` and `position + delta` (delta +1 or -1) when both lie in
  // 0 to 38, then renumbers the layers. Returns the moved entry's new position, or -1 when
  // nothing moved.
  int MoveEntry(int position, int delta, std::span<TLayoutObject> objects);

 private:
  int NearestFreeSlot(int position) const;

  std::array<int, kObjectCount> entries_;
};

}  // namespace ombrix::editor
