// Renames that never replace what is there.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/fs/fs.h"

namespace ombrix::fs {

bool RenameNoReplace(std::string_view from, std::string_view to) {
  const std::string source = ResolvePath(from);
  const std::string target = ResolvePath(to);
  if (source.empty() || target.empty()) {
    errno = ENOENT;
    return false;
  }
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on an existing target as well.
  if (::link(source.c_str(), target.c_str()) != 0) return false;
  if (::unlink(source.c_str()) != 0) {
    const int error = errno;
    ::unlink(target.c_str());
    errno = error;
    return false;
  }
  return true;
}

}  // namespace ombrix::fs
