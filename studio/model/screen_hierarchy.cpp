/*
 * Keeps the tree of screens and the count of nodes that carry a record. Each node is owned by its
 * parent's child list or by the roots, and points back to its parent without owning it. Add,
 * GiveData, Remove and Clear keep the record count in step with the tree, so a node's record must
 * not be set or dropped behind their back. LoadTreeSav builds nodes without records, and GiveData
 * can fill them in afterwards.
 */
#include "studio/model/screen_hierarchy.h"

#include <algorithm>
#include <functional>

namespace ombrix::studio {

HierarchyNode* ScreenHierarchy::Add(HierarchyNode* parent, std::string text, int32_t image,
                                    std::optional<TScreenObject> data) {
  if (data && records_ >= kScreenTableSize) return nullptr;
  if (data) ++records_;
  auto node = std::make_unique<HierarchyNode>();
  node->Text = std::move(text);
  node->Image = image;
  node->Data = std::move(data);
  node->Parent = parent;
  auto& siblings = parent ? parent->Children : roots_;
  siblings.push_back(std::move(node));
  // The list holds pointers to nodes, so this address stays valid while the list grows, until the
  // node is removed or the tree is cleared.
  return siblings.back().get();
}

bool ScreenHierarchy::GiveData(HierarchyNode* node, const TScreenObject& data) {
  if (!node->Data) {
    if (records_ >= kScreenTableSize) return false;
    ++records_;
  }
  node->Data = data;
  return true;
}

std::vector<std::unique_ptr<HierarchyNode>>& ScreenHierarchy::SiblingsOf(HierarchyNode* node) {
  return node->Parent ? node->Parent->Children : roots_;
}

size_t ScreenHierarchy::CountRecords(const HierarchyNode& node) {
  size_t count = node.Data ? 1 : 0;
  for (const auto& child : node.Children) count += CountRecords(*child);
  return count;
}

void ScreenHierarchy::Remove(HierarchyNode* node) {
  if (!node) return;
  // The records of the whole subtree are counted before the erase, which destroys the node and its
  // children. The node must belong to this tree.
  records_ -= CountRecords(*node);
  auto& siblings = SiblingsOf(node);
  siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& n) { return n.get() == node; }));
}

void ScreenHierarchy::Clear() {
  roots_.clear();
  records_ = 0;
}

std::vector<HierarchyNode*> ScreenHierarchy::InOrder() const {
  std::vector<HierarchyNode*> out;
  std::function<void(const std::vector<std::unique_ptr<HierarchyNode>>&)> walk =
      [&](const auto& nodes) {
        for (const auto& n : nodes) {
          out.push_back(n.get());
          walk(n->Children);
        }
      };
  walk(roots_);
  return out;
}

bool ScreenHierarchy::Contains(std::string_view text) const {
  for (const auto* node : InOrder())
    if (node->Text == text) return true;
  return false;
}

HierarchyNode* ScreenHierarchy::ChildWithText(const HierarchyNode& node, std::string_view text) {
  for (const auto& child : node.Children)
    if (child->Text == text) return child.get();
  return nullptr;
}

std::vector<std::string> ScreenHierarchy::TreeSavLines() const {
  std::vector<std::string> lines;
  for (const auto* node : InOrder()) {
    size_t level = 0;
    for (const auto* p = node->Parent; p; p = p->Parent) ++level;
    lines.push_back(std::string(level, '\t') + node->Text);
  }
  return lines;
}

bool ScreenHierarchy::LoadTreeSav(const std::vector<std::string>& lines, size_t maxNodes) {
  Clear();
  std::vector<HierarchyNode*> path;  // the last node made at each level
  size_t made = 0;
  for (const auto& line : lines) {
    // Lines of nothing but tabs are passed over before the limit is tested, so they never make the
    // load count as cut short.
    if (line.find_first_not_of('\t') == std::string::npos) continue;
    if (made == maxNodes) return false;
    size_t level = line.find_first_not_of('\t');
    // After a root the path holds one node, so a line with three tabs becomes level 1, a child of
    // that root.
    level = std::min(level, path.size());
    // Cutting the path to the line's level leaves its parent as the last entry.
    path.resize(level);
    HierarchyNode* parent = level == 0 ? nullptr : path.back();
    path.push_back(Add(parent, line.substr(line.find_first_not_of('\t')), 0, std::nullopt));
    ++made;
  }
  return true;
}

}  // namespace ombrix::studio
