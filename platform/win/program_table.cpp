// The one table of Windows programs and their counterparts here.
#include "platform/win/program_table.h"

#include "common/win_text.h"
#include "platform/fs/fs.h"

#include <cstdlib>

namespace ombrix::win {
namespace {

// The folder part of a program path, separator included ("" for a bare name).
std::string_view FolderOf(std::string_view program) {
  // Both separators count and the last one wins, so "C:\Tools/x.exe" gives "C:\Tools/". With no
  // separator a drive prefix is still a folder: "C:x.exe" gives "C:" and is not taken for a bare
  // name.
  const size_t slash = program.find_last_of("\\/");
  if (slash != std::string_view::npos) return program.substr(0, slash + 1);
  if (program.size() >= 2 && program[1] == ':') return program.substr(0, 2);
  return {};
}

// The file name without the folder and without a trailing ".exe".
std::string_view BaseName(std::string_view program) {
  std::string_view name = program.substr(FolderOf(program).size());
  // The size must exceed 4, so a name that is nothing but ".exe" stays whole instead of becoming
  // empty.
  if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".exe")) {
    name.remove_suffix(4);
  }
  return name;
}

bool IsSwitch(std::string_view arg, std::string_view letter) {
  return arg.size() == 2 && (arg[0] == '-' || arg[0] == '/') && EqualsNoCase(arg.substr(1), letter);
}

// Exactly three arguments in this order match: "/S -T 0" does, while "-t 0 -s" or a delay of "00"
// does not.
bool IsPowerOff(const std::vector<std::string>& args) {
  return args.size() == 3 && IsSwitch(args[0], "s") && IsSwitch(args[1], "t") && args[2] == "0";
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return (home && *home) ? home : "/";
}

// Writes the tool's name in its exact case, since file names here can be case-sensitive:
// "bin/gp49MODE.exe" becomes "bin/GP49Mode".
ProgramMapping OwnTool(std::string_view program, std::string_view tool,
                       const std::vector<std::string>& args) {
  ProgramMapping m;
  m.kind = ProgramMappingKind::Mapped;
  const std::string_view folder = FolderOf(program);
  m.program = std::string(folder) + std::string(tool);
  m.args = args;
  m.ownFolderFirst = folder.empty();
  return m;
}

}  // namespace

ProgramMapping MapWindowsProgram(std::string_view program, const std::vector<std::string>& args) {
  const std::string_view name = BaseName(program);
  ProgramMapping m;
  // Notepad without arguments matches no later branch either, so it leaves with the default kind,
  // NotInTable.
  if (EqualsNoCase(name, "explorer") || (EqualsNoCase(name, "notepad") && !args.empty())) {
    m.kind = ProgramMappingKind::Mapped;
    m.program = "xdg-open";
    std::string path;
    for (const std::string& a : args) {
      // Joined before resolving, so a folder split at its blank is whole again: "C:\My" and "Docs"
      // become "C:\My Docs".
      if (!path.empty()) path += ' ';
      path += a;
    }
    m.args.push_back(path.empty() ? HomeFolder() : fs::ResolvePath(path));
  } else if (EqualsNoCase(name, "shutdown") && IsPowerOff(args)) {
    m.kind = ProgramMappingKind::Mapped;
    m.program = "systemctl";
    m.args = {"poweroff"};
  } else if (EqualsNoCase(name, "gp49mode")) {
    // Compared with its extension, because BaseName strips only ".exe".
    m = OwnTool(program, "GP49Mode", args);
  } else if (EqualsNoCase(program.substr(FolderOf(program).size()), "LedWizMakeXML.bat")) {
    m = OwnTool(program, "LedWizMakeXML.sh", args);
  } else if (EqualsNoCase(name, "regedit")) {
    m.kind = ProgramMappingKind::NoCounterpart;
  }
  return m;
}

}  // namespace ombrix::win
