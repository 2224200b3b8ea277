// External program launchers behind TExternalLauncherDlg: a screen file "$run$_" + name +
// ".LIST.CFG" in the project folder holding RUN (the command line the front end runs when
// the entry is chosen) and NAME (the name the studio shows).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrix::studio {

inline constexpr std::string_view kLauncherNameMissing = "You must enter a name!";
inline constexpr std::string_view kLauncherExists = "A external program launcher with the same name already exists!";
// The name becomes part of a file name: it may not name another folder.
inline constexpr std::string_view kLauncherNameNotOneComponent =
    "A launcher name must be one file name, without \"\\\" or \"/\".";

// "$run$_" + the trimmed name + ".LIST.CFG".
std::string LauncherFileName(std::string_view typedName);

struct LauncherSettings {
  std::string command;  // RUN
  std::string name;     // NAME
};

// RUN and NAME of a launcher file (empty when missing).
LauncherSettings ReadLauncher(std::string_view launcherPath);

// "Ok": the message that keeps the dialog open (no name, a name that is not one file name,
// or, when not `editing`, a launcher file of that name already there); otherwise sets RUN
// to the command and NAME to the name as typed in the launcher file of the project folder
// (creating it) and returns nothing. Raises FileError when it cannot be written.
std::optional<std::string_view> SaveLauncher(std::string_view projectFolder, const LauncherSettings& typed,
                                             bool editing);

// The command field's text for a program chosen with "...": its path, in double quotes when
// it holds a blank (the command line is split at blanks outside quotes).
std::string CommandForProgram(std::string_view path);

}  // namespace ombrix::studio
