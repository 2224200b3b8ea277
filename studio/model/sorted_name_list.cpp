// The list boxes' order and the sorted name list.
#include "studio/model/sorted_name_list.h"

#include <algorithm>

#include "common/win_text.h"

namespace ombrix::studio {
namespace {

using Row = SortedNameList::Row;

// The key decides and the text's bytes break a tie. "a" and "A" share the key "A", so "A" (65)
// comes before "a" (97), and equal input gives one fixed order.
bool PairLess(const std::string& keyA, const std::string& textA, const std::string& keyB,
              const std::string& textB) {
  return keyA != keyB ? keyA < keyB : textA < textB;
}
bool RowLess(const Row& a, const Row& b) { return PairLess(a.key, a.text, b.key, b.text); }

std::vector<Row> KeyedRows(std::vector<std::string> items) {
  std::vector<Row> rows;
  rows.reserve(items.size());
  // The braces evaluate left to right, so the key is taken from the item before its text is moved
  // away.
  for (auto& item : items) rows.push_back({NoCaseKey(item), std::move(item)});
  return rows;
}

}  // namespace

std::string NoCaseKey(std::string_view text) { return ToUpper1252(text); }

// Has to agree with RowLess, or lists ordered by one could not be searched or merged by the other.
bool ListBoxLess(std::string_view a, std::string_view b) {
  const std::string ka = NoCaseKey(a), kb = NoCaseKey(b);
  return ka != kb ? ka < kb : a < b;
}

void SortInListBoxOrder(std::vector<std::string>& items) {
  // Keying the rows first computes one key per text instead of two at every comparison.
  std::vector<Row> rows = KeyedRows(std::move(items));
  std::sort(rows.begin(), rows.end(), RowLess);
  items.clear();
  items.reserve(rows.size());
  for (auto& row : rows) items.push_back(std::move(row.text));
}

void SortedNameList::Clear() {
  items_.clear();
  keys_.clear();
}

void SortedNameList::Assign(std::vector<std::string> items) {
  Clear();
  Insert(KeyedRows(std::move(items)));
}

void SortedNameList::Insert(std::vector<Row> rows) {
  if (rows.empty()) return;
  if (!std::is_sorted(rows.begin(), rows.end(), RowLess)) std::sort(rows.begin(), rows.end(), RowLess);
  std::vector<std::string> mergedItems, mergedKeys;
  mergedItems.reserve(items_.size() + rows.size());
  mergedKeys.reserve(items_.size() + rows.size());
  size_t i = 0, j = 0;
  while (i < items_.size() || j < rows.size()) {
    // On a full tie the old row goes first and both stay. With "a" held and "A" coming in, the
    // keys tie, "A" has the smaller bytes, and the new row is placed first.
    const bool takeOld =
        j == rows.size() || (i < items_.size() && !PairLess(rows[j].key, rows[j].text, keys_[i], items_[i]));
    if (takeOld) {
      mergedItems.push_back(std::move(items_[i]));
      mergedKeys.push_back(std::move(keys_[i]));
      ++i;
    } else {
      mergedItems.push_back(std::move(rows[j].text));
      mergedKeys.push_back(std::move(rows[j].key));
      ++j;
    }
  }
  items_ = std::move(mergedItems);
  keys_ = std::move(mergedKeys);
}

void SortedNameList::RemoveRows(const std::vector<char>& remove) {
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    // A flag list shorter than the rows keeps the rest. Flags {0,1,0} on three rows move row 2 to
    // place 1 and leave two.
    if (i < remove.size() && remove[i]) continue;
    if (kept != i) {
      items_[kept] = std::move(items_[i]);
      keys_[kept] = std::move(keys_[i]);
    }
    ++kept;
  }
  items_.resize(kept);
  keys_.resize(kept);
}

bool SortedNameList::HasKey(std::string_view key) const {
  // The binary search works because rows are ordered by key before text, so keys_ ascends by
  // itself.
  const auto found = std::lower_bound(keys_.begin(), keys_.end(), key,
                                      [](const std::string& a, std::string_view b) { return a < b; });
  return found != keys_.end() && *found == key;
}

}  // namespace ombrix::studio
