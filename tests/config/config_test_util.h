// A temporary folder made current for the test, with files written byte for byte.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Gives a test its own directory under the system temp path and makes it the current one, so the
// relative name that Write returns can be opened as it stands. The destructor goes back to the
// earlier directory first and then deletes the tree, ignoring errors. The current directory
// belongs to the whole process, so nested instances must end in reverse order.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart; the counter does so for
    // folders within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("ombrix_config_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~TempFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Writes `bytes` to `name` (relative to the folder; "/" separators) and returns `name`.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // name is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return name;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
