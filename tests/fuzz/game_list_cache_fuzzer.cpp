// Fuzz target: the game-list cache reader on an input used as names and extension file;
// an odd first byte puts a matching header in front so that the name lines are reached.
#include <cstdint>
#include <string>

#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_state.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameListStore = GameListStoreRecord{};
  FrontEndConfig.ResetDefaults();
  // No separator in ROMDIR: the input writer takes separators out of the header too.
  FrontEndConfig.ROMDIR = "roms";
  FrontEndConfig.TESTFOLDERTIME = size > 0 && (data[0] & 2) ? "YES" : "NO";
  FrontEndConfig.MULTIEXTENSION = size > 0 && (data[0] & 4) ? "YES" : "NO";
  CurrentConfigName = (config_fuzz::PrivateFolder() / "fuzz").string();
  std::string bytes;
  if (size > 0 && (data[0] & 1))
    bytes = FrontEndConfig.ROMDIR + "\r\nYES\r\nNO\r\n\r\n\r\n";
  bytes.append(reinterpret_cast<const char*>(data), size);
  config_fuzz::WriteInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                          "fuzz.dynagamelst");
  config_fuzz::WriteInput(data, size, "fuzz.dynaextlst");
  if (LoadGameListCache()) SaveGameListCache();
  return 0;
}
