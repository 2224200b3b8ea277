// Fixtures of the editor's tests.
#include "tests/editor/editor_test_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/video/picture.h"

namespace editor_test {

// Gives each test a scratch folder on disk and helpers to fill and read files. The constructor
// makes the folder and keeps its path, the members build file paths on it, and the destructor
// removes the whole tree.
ScratchFolder::ScratchFolder(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(OMBRIX_TEST_BINARY_DIR) / "editor_scratch" /
                        (name + " " + std::to_string(::getpid()) + "_" +
                         std::to_string(std::random_device{}()));
  fs::remove_all(root);
  fs::create_directories(root);
  // The path can be made canonical only once the folder exists.
  path_ = fs::canonical(root).string();
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor and end the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

std::string ScratchFolder::Read(const std::string& name) const { return ReadFile(File(name)); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // A file that cannot be opened gives an empty string, just as an empty file does.
  out << in.rdbuf();
  return out.str();
}

void WriteSolidPng(const std::string& path, int width, int height, uint32_t rgb) {
  ombrix::video::RgbImage image;
  image.width = width;
  image.height = height;
  image.rgb.resize(std::size_t(width) * height * 3);
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
    // Each cast keeps the low eight bits: 0x102030 gives 10, 20, 30 in hex.
    image.rgb[i] = uint8_t(rgb >> 16);
    image.rgb[i + 1] = uint8_t(rgb >> 8);
    image.rgb[i + 2] = uint8_t(rgb);
  }
  ombrix::video::SavePng(path, image);
}

}  // namespace editor_test
