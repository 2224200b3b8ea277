// Fuzz target: a quoted (or blank-separated) key/value table and lookups in it.
#include <cstdint>

#include "frontend/config/key_value_table.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyValueTable table;
  table.LoadByName(config_fuzz::WriteInput(data, size, "table.txt"));
  for (const auto& [key, value] : table.Entries.Pairs) {
    table.Lookup(key);
    table.Lookup(value);
  }
  return 0;
}
