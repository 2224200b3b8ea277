// Finding the file that a program name in a command line stands for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::win {

struct ProgramLocation {
  std::string path;  // the native path of the program to start; empty when not found
  int error = 0;     // 0, ENOENT (nothing there) or EACCES (there, but not runnable)
};

// The program to start for `program`:
// - a path (it holds "\" or "/" or starts with a drive "X:") is resolved as a Windows-style
//   path (fs::ResolvePath); a relative one stays relative to the current folder;
// - a bare name is looked for in each of `firstFolders`, then in each absolute folder of
//   PATH, never in the current folder (empty and relative PATH entries are skipped); names
//   are matched without regard to case when no exact match exists.
// A candidate that does not exist but exists without a trailing ".exe" (any case) is taken
// without it. Only regular files that may be executed count.
ProgramLocation FindProgram(std::string_view program, const std::vector<std::string>& firstFolders);

// The front end's own folders for its own tools: OMBRIX_HOME when set, then the folder of
// the running executable.
std::vector<std::string> OwnFolders();

// The folder of the running executable (native, no trailing "/"); the current folder when
// it cannot be read. The three programs live side by side in it.
std::string ProgramsFolder();

// The installation folder of all three programs: OMBRIX_HOME when set, else ProgramsFolder().
std::string InstallationFolder();

}  // namespace ombrix::win
