// Placing the objects in the object list by layer.
#include "editor/model/object_list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ombrix::editor {

int ObjectList::KindAt(int position) const {
  if (position < 0 || position >= kObjectCount) return kNone;
  return entries_[position];
}

std::string ObjectList::EntryText(int position, std::span<const TLayoutObject> objects) const {
  const int kind = KindAt(position);
  if (kind == kNone || kind >= int(objects.size())) return "[UNDEF]";
  return objects[kind].name;
}

int ObjectList::FirstFreeSlot(int from) const {
  for (int k = std::max(from, 0); k < kObjectCount; ++k) {
    if (entries_[k] == kNone) return k;
  }
  return -1;
}

int ObjectList::NearestFreeSlot(int position) const {
  position = std::clamp(position, 0, kObjectCount - 1);
  for (int distance = 0; distance < kObjectCount; ++distance) {
    for (int k : {position + distance, position - distance}) {
      if (k >= 0 && k < kObjectCount && entries_[k] == kNone) return k;
    }
  }
  return -1;
}

void ObjectList::Rebuild(std::span<TLayoutObject> objects) {
  Clear();
  const int count = std::min(int(objects.size()), kObjectCount);
  std::array<bool, kObjectCount> placed{};
  for (int layer = 0; layer < kObjectCount; ++layer) {
    for (int kind = 0; kind < count; ++kind) {
      if (objects[kind].layer != layer) continue;
      const int slot = FirstFreeSlot(layer);
      if (slot < 0) continue;
      entries_[slot] = kind;
      placed[kind] = true;
    }
  }
  // Objects the layer walk could not place go where they lose the least of their order.
  for (int kind = 0; kind < count; ++kind) {
    if (placed[kind]) continue;
    const int slot = NearestFreeSlot(objects[kind].layer);
    if (slot >= 0) entries_[slot] = kind;
  }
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
