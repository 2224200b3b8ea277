// Folder searches with wildcards, in the order NTFS returns names.
#include "platform/fs/fs.h"

#include "common/win_text.h"

#include <algorithm>
#include <array>
#include <dirent.h>
#include <sys/stat.h>

namespace ombrix::fs {

namespace {

// The bytes of the UTF-8 character that starts with `lead` (1 for any other byte).
size_t CharLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Iterative glob with backtracking on the last "*". With `utf8`, both texts are valid UTF-8
// in lower case: "?" and the backtracking step over one whole character, and the literal
// parts match byte for byte; otherwise each byte is a character, matched in Windows-1252 case.
bool Glob(std::string_view pattern, std::string_view name, bool utf8) {
  const std::array<char, 256>& upper = UpperTable1252();
  const auto same = [&](char a, char b) {
    return utf8 ? a == b : upper[static_cast<unsigned char>(a)] == upper[static_cast<unsigned char>(b)];
  };
  const auto step = [&](size_t at) { return utf8 ? CharLength(name[at]) : 1; };
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += step(n);
    } else if (p < pattern.size() && pattern[p] != '*' && same(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      starN += step(starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // "name.*" also matches "name" with no extension, as on Windows.
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (Glob(pattern, name, false)) return true;
  // A UTF-8 name also matches in UTF-8 case, as EqualsNoCase compares names.
  const bool nameHigh = HasHighByte(name), patternHigh = HasHighByte(pattern);
  if (!nameHigh && !patternHigh) return false;
  if ((nameHigh && !IsUtf8Text(name)) || (patternHigh && !IsUtf8Text(pattern))) return false;
  return Glob(ToLowerUtf8(pattern), ToLowerUtf8(name), true);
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
