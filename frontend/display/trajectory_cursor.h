// Index arithmetic of the trajectory cursors (the LayoutItem steppers and readers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One step of a cursor over a trajectory of n points: cursor + 1, then n - 1 in hold mode
// or 0 otherwise once it reaches n - 1. With n 0 the cursor is 0.
inline int32_t StepTrajectoryCursor(int32_t cursor, std::size_t n, bool hold) {
  if (n == 0) return 0;
  const int64_t last = static_cast<int64_t>(n) - 1;
  const int64_t next = static_cast<int64_t>(cursor) + 1;
  if (next >= last) return hold ? static_cast<int32_t>(last) : 0;
  // A cursor set below 0 by a caller comes back into the list.
  return next < 0 ? 0 : static_cast<int32_t>(next);
}

// The list index read for index i over n > 0 points: i in 0 to n - 1 as it is, n to 2n - 1
// from the start again; any other value modulo n, so the read stays inside the list.
inline std::size_t TrajectoryIndex(int32_t i, std::size_t n) {
  const int64_t count = static_cast<int64_t>(n);
  int64_t k = i;
  if (k >= count) k -= count;
  if (k >= 0 && k < count) return static_cast<std::size_t>(k);
  k %= count;
  if (k < 0) k += count;
  return static_cast<std::size_t>(k);
}

// The entry of `list` at index i (TrajectoryIndex), or `none` for an empty list.
template <typename T>
inline T TrajectoryEntryAt(const std::vector<T>& list, int32_t i, T none) {
  if (list.empty()) return none;
  return list[TrajectoryIndex(i, list.size())];
}
