// The order of the studio's sorted list boxes, and a list kept in that order whose texts can
// be found without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The sorted list boxes' order: by the texts upper-cased (Windows-1252), texts that are
// equal so by their bytes.
bool ListBoxLess(std::string_view a, std::string_view b);
void SortInListBoxOrder(std::vector<std::string>& items);

// The key under which a text is found without regard to case.
std::string NoCaseKey(std::string_view text);

// A list of texts in list-box order (duplicates allowed), each with its key.
class SortedNameList {
 public:
  struct Row {
    std::string key;  // NoCaseKey(text)
    std::string text;
  };

  // Replaces the content by `items`, sorted.
  void Assign(std::vector<std::string> items);
  // Adds the rows at their places (a run already in order is merged without sorting).
  void Insert(std::vector<Row> rows);
  // Removes every row i for which remove[i] is set (remove has one flag per row).
  void RemoveRows(const std::vector<char>& remove);
  void Clear();

  const std::vector<std::string>& Items() const { return items_; }
  const std::vector<std::string>& Keys() const { return keys_; }
  size_t Size() const { return items_.size(); }
  // True when a row has the key `key` (NoCaseKey of a text).
  bool HasKey(std::string_view key) const;

 private:
  std::vector<std::string> items_;
  std::vector<std::string> keys_;
};

}  // namespace ombrix::studio
