// Hands a fuzz input to a configuration reader as a file in a private folder. Separators
// are taken out of the input so that no value in it can name a file elsewhere (only names
// in the current folder, and drive letters mapped to the private folder).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace config_fuzz {

inline std::filesystem::path PrivateFolderPath() {
  return std::filesystem::temp_directory_path() /
         ("ombrix_config_fuzz_" + std::to_string(::getpid()));
}

// A private folder for the input files, removed at exit; drive letters point into it too.
inline const std::filesystem::path& PrivateFolder() {
  static const std::filesystem::path folder = [] {
    const auto path = PrivateFolderPath();
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(PrivateFolderPath(), ignored);
    });
    for (char drive = 'A'; drive <= 'Z'; ++drive)
      setenv((std::string("OMBRIX_DRIVE_") + drive).c_str(), path.c_str(), 1);
    setenv("OMBRIX_VIDEO", "headless", 1);
    unsetenv("OMBRIX_MESSAGE_LOG");
    unsetenv("OMBRIX_DEBUG_LOG");
    return path;
  }();
  return folder;
}

// The input, separators replaced, written as file `name` of the private folder; returns
// its full path.
inline std::string WriteInput(const uint8_t* data, size_t size, const char* name) {
  const std::string path = (PrivateFolder() / name).string();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (char& c : bytes)
    if (c == '/' || c == '\\') c = '_';
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

}  // namespace config_fuzz
