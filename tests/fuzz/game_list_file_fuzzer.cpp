// Fuzz target: one input read as game-list file (with and without the ROM check), enhanced
// list, exclusion list and user list.
#include <cstdint>

#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_file.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/user_list.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = config_fuzz::WriteInput(data, size, "fuzz.GAMELIST");
  GameListStore = GameListStoreRecord{};
  FrontEndConfig.ResetDefaults();
  FrontEndConfig.ROMDIR = (config_fuzz::PrivateFolder() / "roms").string() + "/";
  FrontEndConfig.GAMELIST = path;
  FrontEndConfig.EXCLUDELIST = path;
  FrontEndConfig.CHECKGAME = "NO";
  BuildListFromGameList();
  LoadExcludeList();
  FrontEndConfig.CHECKGAME = "YES";
  BuildListFromGameList();
  LoadEnhancedList();
  LoadExcludeList();
  BuildUserList(path);
  return 0;
}
