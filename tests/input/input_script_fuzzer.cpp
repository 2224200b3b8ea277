// Fuzz target: the input script parser never crashes and keeps event times in order.
#include "platform/input/input_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ombrix::input::ScriptError> errors;
  const auto events = ombrix::input::ParseInputScript(
      std::string_view(reinterpret_cast<const char*>(data), size), &errors);
  for (size_t i = 1; i < events.size(); ++i)
    if (events[i].time < events[i - 1].time) std::abort();
  return 0;
}
