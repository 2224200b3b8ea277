// Fixtures for layout tests: a temporary folder, and layout items written as layout lines.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/layout_writer.h"
#include "frontend/config/layout_item.h"

namespace layout_test {

// A fresh folder under the system's temporary folder, removed at destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  // Full path of `name` inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` to `name` and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// The value the editor would write for property `key` (as in kLayoutPropertyKeys) of `item`.
std::string PropertyValue(const LayoutItem& item, std::string_view key);

// Adds the 98 lines of `item` under the object name of `kind` to `writer`.
void AddItemLines(ombrix::LayoutWriter& writer, int kind, const LayoutItem& item);

}  // namespace layout_test
