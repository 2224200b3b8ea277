// The easing generator: a movement from a start point to an end point with an easing
// equation per axis, written as a trajectory file.
#pragma once

#include <cstdint>

namespace ombrix::devices {

// The easing kinds, by their position in the trajectory tool's lists.
enum class EasingKind : int32_t {
  None, Linear, Quadratic, Cubic, Quartic, Quintic, Sinusoidal, Exponential, Circular,
  Elastic, Back, Bounce,
};
inline constexpr int32_t kEasingKindCount = 12;

// The in-out form of the easing equation of `kind` at `t` (0 to 1): 0 at t = 0 and 1 at
// t = 1 for every kind; Elastic and Back leave 0..1 on the way. None and Linear (and any
// kind outside 0 to 11) move linearly.
double EasedProgress(int32_t kind, double t);

// Writes to `fileName` (a native or relative path) one line "x,y,0,0,-1" (size 0 x 0: the
// object keeps its own size) per 20 ms of `durationMs` from the start point (sx, sy) to the
// end point (ex, ey), x eased by `kindX` and y by `kindY`, each coordinate rounded to the
// nearest whole number; the first line is the start point and the last the end point (at
// least these two). Lines end with CR LF; the file is replaced whole. Returns 0 when
// written, -1 when not.
extern "C" int32_t GeneratePenner(int32_t sx, int32_t sy, int32_t ex, int32_t ey, int32_t kindX,
                                  int32_t kindY, int32_t durationMs, const char* fileName);

}  // namespace ombrix::devices
