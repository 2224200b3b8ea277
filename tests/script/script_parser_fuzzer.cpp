// Fuzz target: any text given to the engine compiles or fails cleanly, and runs within a
// statement budget and small memory limits (no crash, no hang).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script/engine.h"
#include "platform/script/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    setenv("OMBRIX_VIDEO", "headless", 1);
    setenv("OMBRIX_MESSAGE_LOG", "/dev/null", 1);
    ombrix::script::Str::max_length = 1 << 20;
    return true;
  }();
  (void)init;
  if (size > 64 * 1024) return 0;
  ombrix::script::Engine engine;
  engine.SetStepBudget(20000);
  engine.SetMemoryLimits(100000, 1 << 20);
  engine.interpreter().max_depth = 400;
  engine.Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
