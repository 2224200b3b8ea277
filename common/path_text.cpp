// Folder and name texts joined with the folder's own separator.
#include "common/path_text.h"

namespace ombrix {

char PathSeparatorOf(std::string_view folder) {
  const size_t last = folder.find_last_of("\\/");
  return last == std::string_view::npos ? '/' : folder[last];
}

std::string JoinPathText(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  // In a mixed text the last separator decides: "C:\a/b" joined with "c" gives "C:\a/b/c".
  if (out.back() != '\\' && out.back() != '/') out += PathSeparatorOf(folder);
  out.append(name);
  return out;
}

bool IsSinglePathComponent(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the view
  // would stop before it.
  return name.find_first_of(std::string_view("\\/\0", 3)) == std::string_view::npos;
}

}  // namespace ombrix
