// Fixtures of the editor's tests: scratch folders, files and small pictures.
#pragma once

#include <cstdint>
#include <string>

namespace editor_test {

// A fresh folder under the build's test folder, removed at destruction. Its name holds a
// blank, so every path the editor builds from it must survive one.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` to `name` (sub-folders made) and returns the full path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);

// Writes a PNG of one colour (0xRRGGBB).
void WriteSolidPng(const std::string& path, int width, int height, uint32_t rgb);

}  // namespace editor_test
