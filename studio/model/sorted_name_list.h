// The order of the studio's sorted list boxes, and a list kept in that order whose texts can
// be found without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ombrix::studio {

// The sorted list boxes' order: by the texts upper-cased (Windows-1252), texts that are
// equal so by their bytes.
bool ListBoxLess(std::string_view a, std::string_view b);
void SortInListBoxOrder(std::vector<std::string>& items);

// The key under which a text is found without regard to case.
std::string NoCaseKey(std::string_view text);

// A list of texts in list-box order (duplicates allowed).
class SortedNameList {
 public:
  // Replaces the content by `items`, sorted.
  void Assign(std::vector<std::string> items);
  // Adds `items` at their places.
  void Insert(std::vector<std::string> items);
  // Removes every row i for which remove[i] is set (remove has one flag per row).
  void RemoveRows(const std::vector<char>& remove);
  void Clear();

  const std::vector<std::string>& Items() const { return items_; }
  size_t Size() const { return items_.size(); }
  // True when a row equals `key` (NoCaseKey of a text).
  bool HasKey(const std::string& key) const;

 private:
  std::vector<std::string> items_;
  std::vector<std::string> keys_;                  // NoCaseKey of each row
  std::unordered_map<std::string, size_t> count_;  // rows per key
};

}  // namespace ombrix::studio
