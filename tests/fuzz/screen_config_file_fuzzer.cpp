// Fuzz target: a screen configuration file, its exception file and a global overlay.
#include <cstdint>

#include "frontend/config/front_end_config.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = config_fuzz::WriteInput(data, size, "screen.cfg");
  FrontEndConfigRecord record(path);
  // The same input also serves as the exception file unless it names another one.
  record.EXCEPTIONFILE = path;
  record.ReadConfigFile();
  record.ReadGlobalConfigFile(path);
  record.LookupExtraKey(record.ExtraKeys.empty() ? "" : record.ExtraKeys.Pairs[0].first);
  return 0;
}
