// The object list: placing objects by layer, renumbering, and the layer buttons.
#include "editor/model/object_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ombrix::editor {
namespace {

using Objects = std::array<TLayoutObject, kObjectCount>;

// Objects named by kind whose layers are `layers` (kind order); the rest keep layer = kind.
Objects WithLayers(const std::vector<std::pair<int, int>>& layers) {
  Objects objects;
  for (int kind = 0; kind < kObjectCount; ++kind) {
    objects[kind].name = std::string(KindName(kind));
    objects[kind].layer = kind;
  }
  for (const auto& [kind, layer] : layers) objects[kind].layer = layer;
  return objects;
}

// The kinds in the order the front end draws them: layer by layer from 0 to 38, kind order
// within a layer; layers outside 0 to 38 are not drawn.
std::vector<int> DrawingOrder(const Objects& objects) {
  std::vector<int> order;
  for (int layer = 0; layer < kObjectCount; ++layer)
    for (int kind = 0; kind < kObjectCount; ++kind)
      if (objects[kind].layer == layer) order.push_back(kind);
  return order;
}

TEST(ObjectList, PlacesByLayerKeepingTheFrontEndsDrawingOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> layers;        // kind, layer before
    std::vector<std::pair<int, int>> expected;      // kind, layer after
    std::vector<int> undrawn;                       // kinds on the rows after the 39 entries
  };
  const Case cases[] = {
      // Two objects on one layer keep their kind order and take consecutive layers.
      {"shared_layer", {{3, 5}, {7, 5}, {5, 6}, {6, 7}, {8, 3}},
       {{8, 3}, {3, 5}, {7, 6}, {5, 7}, {6, 8}, {9, 9}}, {}},
      // No free entry at or after 38 for kinds 1 and 38: the objects of layers 2 to 37 move
      // down two (into the free 0 and 1), and the three of layer 38 stay on top in kind order.
      {"three_on_top", {{0, 38}, {1, 38}}, {{2, 0}, {37, 35}, {0, 36}, {1, 37}, {38, 38}}, {}},
      // Layer 4 free: only the objects above it move down one; those below keep theirs.
      {"two_on_top", {{4, 38}}, {{3, 3}, {5, 4}, {37, 36}, {4, 37}, {38, 38}}, {}},
      // Outside 0 to 38: the layer is kept and the object listed after the entries.
      {"too_high", {{4, 50}}, {{4, 50}, {5, 5}}, {4}},
      {"negative", {{20, -3}, {0, 1}, {30, 1000}}, {{20, -3}, {30, 1000}, {0, 1}, {1, 2}}, {20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Objects objects = WithLayers(c.layers);
    const std::vector<int> before = DrawingOrder(objects);
    ObjectList list;
    list.Rebuild(objects);
    for (const auto& [kind, layer] : c.expected) EXPECT_EQ(objects[kind].layer, layer) << kind;
    EXPECT_EQ(DrawingOrder(objects), before);
    // Every drawn object on its own entry; the undrawn ones on the rows after them.
    std::array<int, kObjectCount> owners;
    owners.fill(-1);
    for (int kind = 0; kind < kObjectCount; ++kind) {
      const int layer = objects[kind].layer;
      if (layer < 0 || layer >= kObjectCount) continue;
      EXPECT_EQ(owners[layer], -1) << "layer " << layer << " used twice";
      owners[layer] = kind;
      EXPECT_EQ(list.KindAt(layer), kind);
      EXPECT_EQ(list.RowOf(kind), layer);
      EXPECT_EQ(list.EntryText(layer, objects), objects[kind].name);
    }
    ASSERT_EQ(list.RowCount(), kObjectCount + int(c.undrawn.size()));
    for (std::size_t i = 0; i < c.undrawn.size(); ++i) {
      const int row = kObjectCount + int(i);
      EXPECT_TRUE(ObjectList::IsUndrawnRow(row));
      EXPECT_EQ(list.KindAt(row), c.undrawn[i]);
      EXPECT_EQ(list.RowOf(c.undrawn[i]), row);
      EXPECT_EQ(list.EntryText(row, objects), objects[c.undrawn[i]].name);
      EXPECT_EQ(list.MoveEntry(row, -1, objects), -1);  // the rows of undrawn objects stay
    }
    EXPECT_EQ(list.KindAt(list.RowCount()), ObjectList::kNone);
  }
}

TEST(ObjectList, LayerButtonsSwapNeighbours) {
  Objects objects = WithLayers({});
  ObjectList list;
  list.Rebuild(objects);
  EXPECT_EQ(list.MoveEntry(38, +1, objects), -1);
  EXPECT_EQ(list.MoveEntry(0, -1, objects), -1);
  EXPECT_EQ(list.MoveEntry(5, +1, objects), 6);
  EXPECT_EQ(objects[5].layer, 6);
  EXPECT_EQ(objects[6].layer, 5);
  EXPECT_EQ(list.MoveEntry(6, -1, objects), 5);
  EXPECT_EQ(objects[5].layer, 5);
  ObjectList empty;
  EXPECT_EQ(empty.EntryText(3, objects), "[UNDEF]");
}

}  // namespace
}  // namespace ombrix::editor
