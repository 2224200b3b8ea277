// Windows-style path resolution: separators, drive letters, case-insensitive components.
#include "platform/fs/fs.h"

#include "common/win_text.h"

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix::fs {
namespace {

// Turns Windows-style paths into native ones by walking them component by component against the
// disk; the functions that open, test or enter a path send it through that walk first. An exact
// name is tried before a folder is scanned for another case, so the usual step costs one lstat.
// Nothing is cached: drive variables and folders are read again on each call, and a result holds
// only while the disk stays as it was. Paths for a child program take the same walk from the
// child's folder.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case, or "".
std::string FindNoCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* e = ::readdir(dir)) {
    // The first match in readdir order wins, so with "A.cfg" and "a.cfg" side by side the
    // directory's own order decides.
    if (EqualsNoCase(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// An unset and an empty variable both give "/". Trailing slashes go, except for the root itself:
// "/mnt/c//" becomes "/mnt/c".
std::string DriveFolder(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string var = std::string("OMBRIX_DRIVE_") + upper;
  const char* value = std::getenv(var.c_str());
  std::string folder = (value && *value) ? value : "/";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool HasDriveLetter(std::string_view p) {
  return p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

std::string ResolvePath(std::string_view path) {
  if (path.empty()) return {};
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  std::string result;
  size_t pos = 0;
  if (HasDriveLetter(p)) {
    result = DriveFolder(p[0]);  // "C:name" is taken as "C:\name"
    pos = 2;
  } else if (p[0] == '/') {
    result = "/";
  }
  // Cleared at the first component with no match; the rest is then appended without touching the
  // disk. With only "/roms" present, "C:\Roms\New\A.zip" gives "/roms/New/A.zip".
  bool exists = true;
  while (pos < p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string component = p.substr(pos, next - pos);
    pos = next + 1;
    if (component.empty()) continue;
    std::string joined = Join(result, component);
    // "." and ".." are passed on as written, not collapsed, so the system resolves them, links
    // included.
    if (exists && component != "." && component != ".." && !Exists(joined)) {
      const std::string match = FindNoCase(result.empty() ? "." : result, component);
      if (match.empty()) {
        exists = false;
      } else {
        joined = Join(result, match);
      }
    }
    result = std::move(joined);
  }
  if (result.empty()) return ".";
  // The second test keeps "C:\" on the default drive at "/" rather than "//".
  if (p.back() == '/' && result.back() != '/') result += '/';
  return result;
}

bool IsWindowsStylePath(std::string_view path) {
  return HasDriveLetter(path) || path.find('\\') != std::string_view::npos;
}

std::string NativePathForChild(std::string_view path, std::string_view childFolder) {
  if (!IsWindowsStylePath(path)) return std::string(path);
  if (HasDriveLetter(path) || path[0] == '\\' || path[0] == '/') return ResolvePath(path);
  // Looked up where the child runs, then given back relative to that folder.
  const std::string base = ResolvePath(childFolder.empty() ? std::string_view(".") : childFolder);
  // With the child in "/games", "Roms\A.zip" may resolve to "/games/roms/a.zip"; cutting the
  // prefix "/games/" leaves "roms/a.zip".
  const std::string full = ResolvePath(base + "/" + std::string(path));
  const std::string prefix = base.back() == '/' ? base : base + "/";
  if (full.size() > prefix.size() && full.compare(0, prefix.size(), prefix) == 0) return full.substr(prefix.size());
  return ResolvePath(path);
}

std::string NativePathListForChild(std::string_view list, std::string_view childFolder) {
  std::string out;
  size_t start = 0;
  // Empty entries and their separators survive: "a\b;;c" gives "a/b;;c".
  for (;;) {
    const size_t end = list.find(';', start);
    const std::string_view entry = list.substr(start, end == std::string_view::npos ? list.npos : end - start);
    out += NativePathForChild(entry, childFolder);
    if (end == std::string_view::npos) return out;
    out += ';';
    start = end + 1;
  }
}

FILE* OpenFile(std::string_view path, const char* mode) {
  if (path.empty()) return nullptr;
  return std::fopen(ResolvePath(path).c_str(), mode);
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  FILE* f = OpenFile(path, "rb");
  if (!f) return false;
  std::fclose(f);
  // A folder opens on Linux but not on Windows.
  return !IsDirectory(path);
}

bool IsFileReadable(std::string_view path) {
  FILE* f = OpenFile(path, "r");
  if (!f) return false;
  std::fclose(f);
  return !IsDirectory(path);
}

bool IsDirectory(std::string_view path) {
  if (path.empty()) return false;
  struct stat st;
  // stat follows links, unlike the lstat in Exists, so a link to a folder counts as a folder.
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string GetCurrentFolder() {
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return ".";
  return buffer;
}

bool SetCurrentFolder(std::string_view path) {
  if (path.empty()) return false;
  // The change is process-wide: relative paths resolved afterwards start from the new folder.
  return ::chdir(ResolvePath(path).c_str()) == 0;
}

}  // namespace ombrix::fs
