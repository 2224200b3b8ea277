// Fixed-size tables of a script object's drawing resources whose elements are made when a
// script first reaches them: a slot that no script uses costs one pointer.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

template <typename T, std::size_t N>
class ScriptSlots {
 public:
  static constexpr std::size_t size() { return N; }

  // Element i (below N), default-constructed on the first access; its address never changes.
  T& operator[](std::size_t i) {
    std::unique_ptr<T>& slot = slots_[i];
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }

  // Element i when it has been made, else null.
  const T* Made(std::size_t i) const { return slots_[i].get(); }

 private:
  std::array<std::unique_ptr<T>, N> slots_;
};
