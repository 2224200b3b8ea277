// The Windows programs that commands name, and what starts in their place here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::win {

enum class ProgramMappingKind {
  NotInTable,     // an ordinary program: start it as named
  Mapped,         // start `program` with `args` instead
  NoCounterpart,  // a Windows program with nothing in its place: the start fails
};

struct ProgramMapping {
  ProgramMappingKind kind = ProgramMappingKind::NotInTable;
  std::string program;            // Mapped: a bare name to look up, or a path
  std::vector<std::string> args;  // Mapped: the arguments after the program
  bool ownFolderFirst = false;    // a bare `program` is looked for in our own folder before PATH
};

// The row of the table for a program (as split from a command line, element 0) and its
// arguments. Names are compared on their last path component without regard to case,
// ".exe" optional; the rows:
//   Explorer.exe [FOLDER]   -> xdg-open FOLDER (a Windows-style path, resolved; several
//                              words are joined by blanks); no folder: the home folder
//   Notepad.exe FILE        -> xdg-open FILE (the desktop's editor; resolved and joined as
//                              Explorer's folder); without a file it is not in the table
//   Shutdown -s -t 0        -> systemctl poweroff ("-" or "/" switches, any case); other
//                              Shutdown arguments are not in the table
//   GP49Mode.exe ARGS       -> our GP49Mode tool with the same arguments
//   LedWizMakeXML.bat ARGS  -> our LedWizMakeXML.sh with the same arguments
//   RegEdit.exe             -> no counterpart
// Our own tools keep the folder the command gave; named bare they are looked for in our
// own folder first (`ownFolderFirst`).
ProgramMapping MapWindowsProgram(std::string_view program, const std::vector<std::string>& args);

}  // namespace ombrix::win
