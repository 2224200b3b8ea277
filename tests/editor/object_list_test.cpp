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

TEST(ObjectList, PlacesByLayerAndLeavesEveryLayerUsedOnce) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> layers;        // kind, layer before
    std::vector<std::pair<int, int>> expected;      // kind, layer after
  };
  const Case cases[] = {
      // Two objects on one layer keep their kind order and take consecutive layers.
      {"shared_layer", {{3, 5}, {7, 5}, {5, 6}, {6, 7}}, {{3, 5}, {7, 6}, {5, 7}, {6, 8}}},
      // No free entry at or after 38 (kind 38 is there too): the nearest free ones below.
      {"three_on_top", {{0, 38}, {1, 38}}, {{0, 38}, {1, 1}, {38, 0}}},
      // Outside 0 to 38: the nearest free entry (the end of the list nearest the layer).
      {"too_high", {{4, 1000}}, {{4, 4}}},
      {"negative", {{20, -3}, {0, 1}}, {{20, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Objects objects = WithLayers(c.layers);
    ObjectList list;
    list.Rebuild(objects);
    for (const auto& [kind, layer] : c.expected) EXPECT_EQ(objects[kind].layer, layer) << kind;
    std::array<int, kObjectCount> owners;
    owners.fill(-1);
    for (int kind = 0; kind < kObjectCount; ++kind) {
      const int layer = objects[kind].layer;
      ASSERT_TRUE(layer >= 0 && layer < kObjectCount) << kind;
      EXPECT_EQ(owners[layer], -1) << "layer " << layer << " used twice";
      owners[layer] = kind;
      EXPECT_EQ(list.KindAt(layer), kind);
      EXPECT_EQ(list.EntryText(layer, objects), objects[kind].name);
    }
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
