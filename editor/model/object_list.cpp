// Placing the objects in the object list by layer.
#include "editor/model/object_list.h"

#include <algorithm>
#include <utility>

namespace ombrix::editor {

void ObjectList::Clear() {
  entries_.fill(kNone);
  undrawn_.clear();
}

int ObjectList::KindAt(int row) const {
  if (row < 0 || row >= RowCount()) return kNone;
  return row < kObjectCount ? entries_[row] : undrawn_[row - kObjectCount];
}

int ObjectList::RowOf(int kind) const {
  if (kind == kNone) return -1;
  for (int row = 0; row < RowCount(); ++row) {
    if (KindAt(row) == kind) return row;
  }
  return -1;
}

std::string ObjectList::EntryText(int row, std::span<const TLayoutObject> objects) const {
  const int kind = KindAt(row);
  if (kind == kNone || kind >= int(objects.size())) return "[UNDEF]";
  return objects[kind].name;
}

int ObjectList::FirstFreeSlot(int from) const {
  for (int k = std::max(from, 0); k < kObjectCount; ++k) {
    if (entries_[k] == kNone) return k;
  }
  return -1;
}

void ObjectList::Rebuild(std::span<TLayoutObject> objects) {
  Clear();
  const int count = std::min(int(objects.size()), kObjectCount);
  // The kinds in the front end's drawing order.
  std::vector<int> order;
  for (int layer = 0; layer < kObjectCount; ++layer) {
    for (int kind = 0; kind < count; ++kind) {
      if (objects[kind].layer == layer) order.push_back(kind);
    }
  }
  for (int kind = 0; kind < count; ++kind) {
    if (objects[kind].layer < 0 || objects[kind].layer >= kObjectCount) undrawn_.push_back(kind);
  }
  if (order.empty()) return;
  // The first free entry at or after each layer, taken in that order, is never before the
  // one taken last; it may run past 38 when a layer near the top holds several objects.
  std::vector<int> slots(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    slots[i] = std::max(objects[order[i]].layer, i == 0 ? 0 : slots[i - 1] + 1);
  }
  // Those past the end come back to it, pushing the ones below them down until a free
  // entry takes up the shift. At most 39 objects: the first one never falls below 0.
  slots.back() = std::min(slots.back(), kObjectCount - 1);
  for (std::size_t i = order.size() - 1; i-- > 0;) slots[i] = std::min(slots[i], slots[i + 1] - 1);
  for (std::size_t i = 0; i < order.size(); ++i) entries_[slots[i]] = order[i];
  RenumberLayers(objects);
}

void ObjectList::RenumberLayers(std::span<TLayoutObject> objects) const {
  for (int k = 0; k < kObjectCount; ++k) {
    const int kind = entries_[k];
    if (kind != kNone && kind < int(objects.size())) objects[kind].layer = k;
  }
}

int ObjectList::MoveEntry(int position, int delta, std::span<TLayoutObject> objects) {
  const int other = position + delta;
  if (position < 0 || position >= kObjectCount || other < 0 || other >= kObjectCount) return -1;
  std::swap(entries_[position], entries_[other]);
  RenumberLayers(objects);
  return other;
}

}  // namespace ombrix::editor
