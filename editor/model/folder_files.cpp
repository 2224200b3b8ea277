// Copies into the layout folder and the resolution file.
#include "editor/model/folder_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "common/text_lines.h"
#include "editor/model/editor_error.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {

std::string FolderFilePath(std::string_view folder, std::string_view name) {
  return fs::ResolvePath(JoinPathText(folder, name));
}

bool FolderHasFile(std::string_view folder, std::string_view name) {
  return fs::FileExists(JoinPathText(folder, name));
}

std::string CopyIntoFolder(std::string_view source, std::string_view folder, std::string_view name) {
  const std::string from = fs::ResolvePath(source);
  const std::string target = FolderFilePath(folder, name);
  // A file copied onto itself stays whole (it is the file the layout already names).
  std::error_code same;
  // With an error code argument, a target that does not exist yet gives false instead of an
  // exception, and the copy goes on.
  if (!from.empty() && std::filesystem::equivalent(from, target, same)) return {};
  std::string bytes;
  // Cleared so that a failure does not report an errno left by an earlier call; where the failed
  // read sets none, ENOENT stands in.
  errno = 0;
  if (from.empty() || !ReadFileBytes(from, bytes)) {
    return CannotOpenFileText(source, errno ? errno : ENOENT);
  }
  // The source is complete in memory by now, so a failed read has not touched the target.
  errno = 0;
  if (!WriteFileAtomically(target, bytes)) return CannotCreateFileText(target, errno ? errno : EACCES);
  return {};
}

std::string DeleteFolderFile(std::string_view path) {
  const std::string native = fs::ResolvePath(path);
  // Cleared after ResolvePath, so only the removal's own errno is reported.
  errno = 0;
  if (std::remove(native.c_str()) == 0) return {};
  return CannotDeleteFileText(native, errno ? errno : EACCES);
}

void WriteResolutionFile(std::string_view frontEndFolder, int32_t resolutionX, int32_t resolutionY) {
  // Resolved first, so a file already there in another case is replaced, not joined by a second
  // one.
  const std::string path = FolderFilePath(frontEndFolder, kResolutionFileName);
  const std::string text = "RESOLUTIONX=" + std::to_string(resolutionX) + "\r\nRESOLUTIONY=" +
                           std::to_string(resolutionY) + "\r\n";
  errno = 0;
  if (!WriteFileAtomically(path, text)) throw EditorError(CannotCreateFileText(path, errno ? errno : EACCES));
}

}  // namespace ombrix::editor
