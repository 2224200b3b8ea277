// The progress gauge that the list editors' long operations move. The forms show it as a
// bar or a pie; tests may record it.
#pragma once

#include <cstddef>

namespace ombrix::studio {

class Gauge {
 public:
  virtual ~Gauge() = default;
  // Shown at position 0 of 0..maximum.
  virtual void Start(size_t maximum) { (void)maximum; }
  virtual void Step(size_t position) { (void)position; }
  // Hidden again (a gauge that the dialog always shows stays at its last position).
  virtual void Finish() {}
};

}  // namespace ombrix::studio
