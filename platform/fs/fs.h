// Files and folders with Windows path rules on a POSIX file system.
//
// Paths may use "\" or "/" as separators. A drive letter "X:\" stands for the folder named
// by the environment variable OMBRIX_DRIVE_X (default "/"). Each path component is matched
// without regard to case against what exists on disk, so "LAYOUTS\Default\layout.cfg"
// finds "layouts/default/Layout.cfg"; a name matches under Windows-1252 or UTF-8 case
// (EqualsNoCase), so a UTF-8 name on disk is found by either lower case of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::fs {

// The native path for a Windows-style path. Components that exist under another case are
// replaced by the name on disk; the first component that does not exist, and all after it,
// are kept as given (with "/" separators). Relative paths stay relative to the current
// folder. An empty path stays empty.
std::string ResolvePath(std::string_view path);

// True when `path` is written the Windows way: it begins with a drive letter "X:" or holds
// a "\".
bool IsWindowsStylePath(std::string_view path);

// The form in which a path reaches a program started by the front end (which runs in
// `childFolder`, native): a Windows-style path becomes native (drive letter resolved,
// "/" separators, repeated separators dropped, a trailing separator kept as "/", the case
// found on disk); a relative one stays relative, its case looked up under `childFolder`.
// Any other path is returned unchanged.
std::string NativePathForChild(std::string_view path, std::string_view childFolder);
// The same for each entry of a ";" list on its own.
std::string NativePathListForChild(std::string_view list, std::string_view childFolder);

// fopen on the resolved path; nullptr for an empty name or when it fails.
FILE* OpenFile(std::string_view path, const char* mode);

// False for an empty name; otherwise true when the file opens for reading (closed at once).
bool FileExists(std::string_view path);

// True when the file opens for reading with mode "r" (closed at once).
bool IsFileReadable(std::string_view path);

// True when the path names an existing folder.
bool IsDirectory(std::string_view path);

struct FoundFile {
  std::string name;  // the name on disk, without folder
  bool isDirectory = false;
};

// A folder search as FindFirstFile/FindNextFile give it: `pattern` is a folder followed by
// a name with the wildcards "*" and "?" ("C:\roms\*.zip"), matched without regard to case;
// "*.*" matches every name. "." and ".." are not returned. The names come in the order
// NTFS gives: sorted by upper-cased name. A folder that does not exist gives nothing.
// `onFound`, when given, is called as the folder is read, after each matching name, with the
// number found so far (a large folder on a slow disk takes a while to read).
std::vector<FoundFile> FindFiles(std::string_view pattern,
                                 const std::function<void(size_t found)>& onFound = nullptr);

// True when `name` matches the wildcard `pattern` without regard to case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// Gives a file or folder a new name as MoveFile does: never over an existing one. False,
// with errno set (EEXIST when `to` exists, in any case of its name), when nothing was
// renamed. Both paths follow ResolvePath.
bool RenameNoReplace(std::string_view from, std::string_view to);

// The current folder (native, no trailing "/"), and changing it (false on failure).
std::string GetCurrentFolder();
bool SetCurrentFolder(std::string_view path);

}  // namespace ombrix::fs
