// The value stack's block: taken whole on first use, constructed in chunks.
#include "platform/script/value_stack.h"

#include <algorithm>
#include <new>

namespace ombrix::script {

namespace {

// Slots constructed at a time (16 KiB).
constexpr size_t kChunk = 1024;

}  // namespace

ValueStack::~ValueStack() {
  if (!slots_) return;
  for (size_t i = 0; i < ready_; ++i) slots_[i].~Variant();
  ::operator delete(slots_);
}

void ValueStack::Grow(size_t end) {
  // Only the pages of constructed slots are touched: the rest of the block stays untouched
  // address space until a deeper frame reaches it.
  if (!slots_) slots_ = static_cast<Variant*>(::operator new(capacity_ * sizeof(Variant)));
  const size_t target = std::min(capacity_, (end + kChunk - 1) / kChunk * kChunk);
  for (; ready_ < target; ++ready_) new (slots_ + ready_) Variant();
}

}  // namespace ombrix::script
