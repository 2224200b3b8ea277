// The easing equations (in-out forms) and the trajectory file they are sampled into.
#include "platform/devices/penner_easing.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace ombrix::devices {
namespace {

// Samples an eased movement at fixed time steps and writes the points to a text file.
// GeneratePenner asks EasedProgress for each axis's progress at each step, scales it between start
// and end, and collects the lines in memory before touching the disk. Most curves are defined only
// as their "in" half, and InOut builds the full curve from it.
constexpr int32_t kPointSpacingMs = 20;

double Power(double t, int n) { return std::pow(t, n); }

// An in-out form from the "in" curve: the first half runs it sped up, the second half its
// mirror image.
template <typename In>
double InOut(double t, In in) {
  // With a cubic curve, t = 0.25 gives 0.125 / 2 = 0.0625, and t = 0.75 gives 1 - 0.0625 = 0.9375.
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double BounceOut(double t) {
  constexpr double n = 7.5625, d = 2.75;
  const auto arc = [](double u, double centre, double top) { return n * (u - centre) * (u - centre) + top; };
  // Neighbouring arcs meet at height 1: at t = 1 / 2.75 this one gives 7.5625 / 7.5625 = 1, and
  // the next gives 0.25 + 0.75.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(t, 1.5 / d, 0.75);
  if (t < 2.5 / d) return arc(t, 2.25 / d, 0.9375);
  return arc(t, 2.625 / d, 0.984375);
}

}  // namespace

double EasedProgress(int32_t kind, double t) {
  // Pins both ends exactly: the exponential curve alone would start at 2^-10 / 2 rather than 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using std::numbers::pi;
  switch (static_cast<EasingKind>(kind)) {
    case EasingKind::Quadratic: return InOut(t, [](double u) { return Power(u, 2); });
    case EasingKind::Cubic: return InOut(t, [](double u) { return Power(u, 3); });
    case EasingKind::Quartic: return InOut(t, [](double u) { return Power(u, 4); });
    case EasingKind::Quintic: return InOut(t, [](double u) { return Power(u, 5); });
    case EasingKind::Sinusoidal: return (1 - std::cos(pi * t)) / 2;
    case EasingKind::Exponential: return InOut(t, [](double u) { return std::pow(2, 10 * (u - 1)); });
    case EasingKind::Circular: return InOut(t, [](double u) { return 1 - std::sqrt(1 - u * u); });
    case EasingKind::Elastic:
      return InOut(t, [](double u) {
        // The quarter-period shift makes the sine -1 at u = 1, so the curve reaches 1 there and
        // the two halves join at 0.5.
        constexpr double period = 0.45, shift = period / 4;
        return -std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - shift) * 2 * pi / period);
      });
    case EasingKind::Back:
      return InOut(t, [](double u) {
        // Below u = s / (s + 1), about 0.72, the result is negative, which is the pull back behind
        // the start.
        constexpr double s = 1.70158 * 1.525;
        return u * u * ((s + 1) * u - s);
      });
    case EasingKind::Bounce: return InOut(t, [](double u) { return 1 - BounceOut(1 - u); });
    default: return t;
  }
}

extern "C" int32_t GeneratePenner(int32_t sx, int32_t sy, int32_t ex, int32_t ey, int32_t kindX,
                                  int32_t kindY, int32_t durationMs, const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return -1;
  // 110 ms gives 5 intervals and so 6 lines; durations under 40 ms, including zero and negative
  // ones, give 1 interval and 2 lines.
  const int32_t intervals = durationMs / kPointSpacingMs > 1 ? durationMs / kPointSpacingMs : 1;
  std::string text;
  text.reserve(static_cast<std::size_t>(intervals + 1) * 24);
  const auto along = [](int32_t from, int32_t to, double progress) {
    // Widening to double before subtracting keeps far-apart points from overflowing int32_t.
    return static_cast<long long>(std::llround(from + (double(to) - from) * progress));
  };
  for (int32_t i = 0; i <= intervals; ++i) {
    const double t = double(i) / intervals;
    text += std::to_string(along(sx, ex, EasedProgress(kindX, t))) + ',' +
            std::to_string(along(sy, ey, EasedProgress(kindY, t))) + ",0,0,-1\r\n";
  }
  // Written beside the target and renamed over it, so a reader never sees half a file.
  const std::filesystem::path target(fileName);
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    // Binary mode keeps the CR LF endings as written. The enclosing block closes the stream before
    // the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return -1;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return -1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return -1;
  }
  return 0;
}

}  // namespace ombrix::devices
