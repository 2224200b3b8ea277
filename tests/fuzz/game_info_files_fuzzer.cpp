// Fuzz target: ".info" files, "$INFO" sections of ".dat" files and whole text files. The
// game's name is the input's first byte-counted piece.
#include <algorithm>
#include <cstdint>
#include <string>

#include "frontend/config/front_end_config.h"
#include "tests/fuzz/config_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t nameSize = size > 0 ? std::min<size_t>(data[0] % 16, size - 1) : 0;
  const size_t skip = size > 0 ? 1 + nameSize : 0;
  const std::string game(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), nameSize);
  const std::string path = config_fuzz::WriteInput(data + skip, size - skip, "game.dat");
  FrontEndConfigRecord record("Ombrix.cfg");
  record.ReadKeyValueFile(path);
  record.ReadGameInfo(path, game);
  record.ReadGameInfo(path, "");
  record.ReadTextFile(path);
  return 0;
}
