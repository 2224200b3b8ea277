// The hierarchy of a project: a tree of nodes, each showing a screen's name and icon and
// carrying a copy of its screen record. Its first root is the screen the front end opens
// at start; the children of a selection screen are the lines of its ".CONFLIST".
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "studio/model/screen_object.h"

namespace ombrix::studio {

struct HierarchyNode {
  std::string Text;                   // the screen's Name
  int32_t Image = 0;                  // the icon shown (may differ from the record's Icon)
  std::optional<TScreenObject> Data;  // the record copy; none for a node of "tree.sav"
                                      // whose text is not in the screen list
  bool Expanded = false;
  HierarchyNode* Parent = nullptr;
  std::vector<std::unique_ptr<HierarchyNode>> Children;

  // True when the node's record is a selection screen (Type 1).
  bool IsSelection() const { return Data && Data->Type == 1; }
};

class ScreenHierarchy {
 public:
  // Adds a root (after the existing roots) or a last child of `parent`. Nodes carrying a
  // record count against the node table of kScreenTableSize records: when it is full the
  // node is not added and nullptr is returned.
  HierarchyNode* Add(HierarchyNode* parent, std::string text, int32_t image,
                     std::optional<TScreenObject> data);
  // Gives a node of LoadTreeSav its record copy (replacing one it had); false when the node
  // table is full.
  bool GiveData(HierarchyNode* node, const TScreenObject& data);
  // Deletes the node with its children, releasing their records.
  void Remove(HierarchyNode* node);
  void Clear();

  bool Empty() const { return roots_.empty(); }
  size_t RecordCount() const { return records_; }
  const std::vector<std::unique_ptr<HierarchyNode>>& Roots() const { return roots_; }
  // Every node depth first, a node before its children, children in order.
  std::vector<HierarchyNode*> InOrder() const;

  // True when any node's text equals `text` (case counts).
  bool Contains(std::string_view text) const;
  // The direct child of `node` whose text equals `text` (case counts), or nullptr.
  static HierarchyNode* ChildWithText(const HierarchyNode& node, std::string_view text);

  // "tree.sav": one line per node in order, its text after one tab per level.
  std::vector<std::string> TreeSavLines() const;
  // Replaces the tree by the nodes of "tree.sav" lines (collapsed, no records, image 0).
  // A line's level is its count of leading tabs, at most one more than the line before.
  // At most `maxNodes` nodes are made; returns false when lines were left out.
  bool LoadTreeSav(const std::vector<std::string>& lines, size_t maxNodes);

 private:
  std::vector<std::unique_ptr<HierarchyNode>>& SiblingsOf(HierarchyNode* node);
  static size_t CountRecords(const HierarchyNode& node);

  std::vector<std::unique_ptr<HierarchyNode>> roots_;
  size_t records_ = 0;
};

}  // namespace ombrix::studio
