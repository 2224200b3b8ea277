// Fuzzes the main-script and plug-in preprocessors (sections, declarations, rewriting).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/scripting/scripting_services.h"

// Sets headless video before the first input; each input then goes as text through the plug-in
// preprocessor, in slot size % kPluginSlotCount, and through the main-script one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("OMBRIX_VIDEO", "headless", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  PreprocessPluginScript(text, static_cast<int>(size % kPluginSlotCount));
  PreprocessScript(text);
  return 0;
}
