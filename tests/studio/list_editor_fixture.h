// A studio folder with a project for the list editors' tests: "Projects/Filters", the
// project folder "Projects/Arcade" and its ROM folder "roms".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/studio/studio_test_support.h"

namespace studio_test {

struct ListEditorFolders {
  explicit ListEditorFolders(const std::string& name) : studio(name) {
    std::filesystem::create_directories(studio / "Projects/Filters");
    std::filesystem::create_directories(studio / "roms");
  }
  std::string Project() const { return studio / "Projects/Arcade"; }
  std::string Screen(const std::string& file) const { return Project() + "/" + file; }
  std::string Roms() const { return studio / "roms"; }
  void AddRoms(const std::vector<std::string>& files) const {
    for (const auto& file : files) WriteBytes(Roms() + "/" + file, "");
  }
  void WriteScreen(const std::string& file, const std::string& bytes) const { WriteBytes(Screen(file), bytes); }
  void WriteFilter(const std::string& name, const std::string& bytes) const {
    WriteBytes(studio / ("Projects/Filters/" + name + ".fil"), bytes);
  }

  ScratchFolder studio;
};

}  // namespace studio_test
