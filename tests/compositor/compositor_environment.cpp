// Sets the environment of the compositor tests before any global reads it (the clock is
// chosen at its first use, which the display engine's constructor makes).
#include "tests/compositor/compositor_test_support.h"

namespace {
const std::string& kLog = compositor_test::DebugLogPath();
}  // namespace
