// Fuzz target: a quoted (or blank-separated) key/value table and lookups in it; a lookup
// in file order with a hint gives what the plain lookup gives.
#include <cstdint>
#include <string>

#include "frontend/config/key_value_table.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyValueTable table;
  table.LoadByName(config_fuzz::WriteInput(data, size, "table.txt"));
  size_t hint = 0;
  for (size_t entry = 0; entry < table.size(); ++entry) {
    const std::string key = table.KeyAt(entry);
    const auto found = table.Find(key, &hint);
    if (!found || *found != table.Lookup(key)) __builtin_trap();
    table.Lookup(table.ValueAt(entry));
  }
  return 0;
}
