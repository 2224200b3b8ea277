// Program lookup: Windows-style paths, PATH search without the current folder, ".exe".
#include "platform/win/program_lookup.h"

#include "common/win_text.h"
#include "platform/fs/fs.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix::win {
namespace {

// Finds the file to run for a program name, and the folders this program itself belongs to.
// FindProgram passes a name with a folder or drive straight to Try; a bare name is tried in the
// caller's folders and then in those of PATH. Try resolves each candidate to a native path and
// lets Check decide whether it can be run. OwnFolders gives callers a list to search first.
bool HasFolder(std::string_view program) {
  return program.find_first_of("\\/") != std::string_view::npos ||
         (program.size() >= 2 && program[1] == ':');
}

bool HasExeSuffix(std::string_view name) {
  // A name that is just ".exe" does not count, so removing the suffix never leaves an empty
  // string.
  return name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".exe");
}

// 0 when `path` is a runnable regular file, else ENOENT or EACCES.
int Check(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a program passes as the program. Any stat failure is reported
  // as ENOENT.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return ENOENT;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EACCES : ENOENT;
  return ::access(path.c_str(), X_OK) == 0 ? 0 : EACCES;
}

// `windowsPath`, else the same without ".exe" when only that exists.
ProgramLocation Try(std::string_view windowsPath) {
  ProgramLocation found;
  std::string path = fs::ResolvePath(windowsPath);
  found.error = Check(path);
  // Only a missing file leads to the second attempt: a tool.exe that exists but is not executable
  // keeps its EACCES even if tool is there.
  if (found.error == ENOENT && HasExeSuffix(windowsPath)) {
    std::string stripped = fs::ResolvePath(windowsPath.substr(0, windowsPath.size() - 4));
    const int error = Check(stripped);
    if (error != ENOENT) {
      path = std::move(stripped);
      found.error = error;
    }
  }
  if (found.error == 0) found.path = std::move(path);
  return found;
}

std::vector<std::string> PathFolders() {
  std::vector<std::string> folders;
  const char* path = std::getenv("PATH");
  if (!path) return folders;
  std::string_view rest(path);
  while (true) {
    const size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    // Empty and relative entries depend on the current folder and are dropped:
    // /usr/bin::tools:/bin gives /usr/bin and /bin.
    if (!folder.empty() && folder[0] == '/') folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return folders;
}

}  // namespace

ProgramLocation FindProgram(std::string_view program, const std::vector<std::string>& firstFolders) {
  if (program.empty()) return {{}, ENOENT};
  if (HasFolder(program)) return Try(program);

  std::vector<std::string> folders;
  for (const std::string& f : firstFolders) {
    // An empty folder must not get through, because back() below needs at least one character.
    if (!f.empty()) folders.push_back(f);
  }
  for (std::string& f : PathFolders()) folders.push_back(std::move(f));

  ProgramLocation result{{}, ENOENT};
  for (const std::string& folder : folders) {
    std::string candidate = folder;
    if (candidate.back() != '/' && candidate.back() != '\\') candidate += '/';
    candidate += program;
    ProgramLocation found = Try(candidate);
    if (found.error == 0) return found;
    // If no later folder has a runnable file, EACCES outranks ENOENT, so the caller learns that a
    // match existed.
    if (found.error == EACCES) result.error = EACCES;  // keep looking, as a shell would
  }
  return result;
}

std::string ProgramsFolder() {
  char buffer[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) {
    std::string exe(buffer, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    // For a program directly in the root the slash is at 0 and is kept, giving "/" instead of an
    // empty string.
    if (slash != std::string::npos) return exe.substr(0, slash == 0 ? 1 : slash);
  }
  return fs::GetCurrentFolder();
}

std::string InstallationFolder() {
  if (const char* home = std::getenv("OMBRIX_HOME"); home && *home) return home;
  return ProgramsFolder();
}

// Unlike InstallationFolder, which picks one folder, this lists both, with OMBRIX_HOME ahead of
// the executable's folder.
std::vector<std::string> OwnFolders() {
  std::vector<std::string> folders;
  if (const char* home = std::getenv("OMBRIX_HOME"); home && *home) folders.emplace_back(home);
  folders.push_back(ProgramsFolder());
  return folders;
}

}  // namespace ombrix::win
