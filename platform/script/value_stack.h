// The interpreter's value stack: a fixed number of slots at an address that never moves
// (frames keep pointers into it), its memory taken when the first frame needs it and its
// slots constructed as frames first reach them, so an engine that runs little costs little.
#pragma once

#include <cstddef>

#include "platform/script/variant.h"

namespace ombrix::script {

class ValueStack {
 public:
  explicit ValueStack(size_t capacity) : capacity_(capacity) {}
  ~ValueStack();
  ValueStack(const ValueStack&) = delete;
  ValueStack& operator=(const ValueStack&) = delete;

  // The number of slots a frame may reach (frames past it are the out-of-stack error).
  size_t size() const { return capacity_; }
  // The first slot (null before the first Reach); slots below the last Reach's end are
  // constructed Variants.
  Variant* data() { return slots_; }
  // Makes slots [0, end) ready for use; end is at most size().
  void Reach(size_t end) {
    if (end > ready_) Grow(end);
  }

 private:
  void Grow(size_t end);

  Variant* slots_ = nullptr;
  size_t capacity_;
  size_t ready_ = 0;  // slots constructed
};

}  // namespace ombrix::script
