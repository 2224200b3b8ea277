// Fuzz target: configuration selector, key bindings, credit settings, command entries,
// last lines and single values.
#include <cstdint>

#include "frontend/config/front_end_config.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = config_fuzz::WriteInput(data, size, "small.cfg");
  FrontEndConfigRecord record("Ombrix.cfg");
  record.ReadConfigSelector(path);
  record.ReadKeyBindings(path);
  record.ReadCreditSettings(path);
  record.ReadRunValue(path);
  record.ReadLastLine(path);
  record.GetConfigFileValue(path, "SNAPDIR");
  return 0;
}
