// Argument storage of one call, on the native stack for the usual small counts.
#pragma once

#include <new>
#include <vector>

#include "platform/script/variant.h"

namespace ombrix::script {

class ArgBuffer {
 public:
  explicit ArgBuffer(int n) : n_(n) {
    if (n <= kInline) {
      data_ = reinterpret_cast<Variant*>(raw_);
      for (int i = 0; i < n; ++i) new (&data_[i]) Variant();
    } else {
      heap_.resize(n);
      data_ = heap_.data();
    }
  }
  ~ArgBuffer() {
    if (n_ <= kInline)
      for (int i = 0; i < n_; ++i) data_[i].~Variant();
    for (Array* a : held_) {
      --a->locks;
      a->Release();
    }
  }
  ArgBuffer(const ArgBuffer&) = delete;
  ArgBuffer& operator=(const ArgBuffer&) = delete;

  Variant& operator[](int i) { return data_[i]; }
  Args args() const { return Args{data_, n_}; }
  Args args(int n) const { return Args{data_, n}; }
  // Keeps an array alive and locked while one of its elements is passed by reference.
  void Hold(Array* a) {
    a->AddRef();
    ++a->locks;
    held_.push_back(a);
  }

 private:
  static constexpr int kInline = 6;
  int n_;
  Variant* data_;
  alignas(Variant) unsigned char raw_[kInline * sizeof(Variant)];
  std::vector<Variant> heap_;
  std::vector<Array*> held_;
};

}  // namespace ombrix::script
