// Folder searches with wildcards, in the order NTFS returns names.
#include "platform/fs/fs.h"

#include "common/win_text.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace ombrix::fs {

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*") return true;
  // Iterative glob with backtracking on the last "*".
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || UpperChar1252(pattern[p]) == UpperChar1252(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // "name.*" also matches "name" with no extension, as on Windows.
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
  return p == pattern.size();
}

std::vector<FoundFile> FindFiles(std::string_view pattern, const std::function<void(size_t)>& onFound) {
  std::vector<FoundFile> found;
  const size_t cut = pattern.find_last_of("\\/");
  const std::string folderPart = cut == std::string_view::npos ? "" : std::string(pattern.substr(0, cut + 1));
  const std::string_view namePattern = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  if (namePattern.empty()) return found;
  const std::string folder = folderPart.empty() ? "." : ResolvePath(folderPart);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  std::vector<std::string> keys;  // upper-cased names, the sort key
  while (dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesWildcard(namePattern, name)) continue;
    FoundFile file;
    file.name = e->d_name;
    if (e->d_type == DT_DIR) {
      file.isDirectory = true;
    } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      const std::string full = folder.back() == '/' ? folder + file.name : folder + "/" + file.name;
      file.isDirectory = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    keys.push_back(ToUpper1252(file.name));
    found.push_back(std::move(file));
    if (onFound) onFound(found.size());
  }
  ::closedir(dir);
  std::vector<size_t> order(found.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : found[a].name < found[b].name;
  });
  std::vector<FoundFile> sorted;
  sorted.reserve(found.size());
  for (size_t i : order) sorted.push_back(std::move(found[i]));
  return sorted;
}

}  // namespace ombrix::fs
