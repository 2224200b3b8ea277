// The configuration check behind TCheckconfigDlg ("Check Screen"): what will work and what
// will not when the front end runs one screen file, as report lines that begin with "E: "
// (an error), "W: " (a warning) or "S: " (a success). Nothing is changed by a check.
//
// Paths in the screen file are looked at as the front end takes them (FrontEndPath: relative
// to the installation folder), and the emulator is looked for as the front end starts it: a
// path (with a trailing ".exe" that does not exist taken without it), or a bare name on PATH.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The layout objects a check looks at: set when the layout holds the line
// "custom1_visible=-1", "custom2_visible=-1", "list_visible=-1", "marquee_visible=-1" or
// "snap_visible=-1" (trimmed, any case) once descrambled.
struct LayoutFlags {
  bool custom1 = false;
  bool custom2 = false;
  bool pictureList = false;
  bool marquee = false;
  bool snapshot = false;
};

// Reads the flags from a layout file: lines are taken as they are until the marker line
// ("ZKR=..."), every later line is descrambled by its index under the marker's rule. A file
// that cannot be opened sets no flag.
LayoutFlags ReadLayoutFlags(std::string_view layoutFile);

// True when "[ROMDIR]" stands in `commandLine` outside double quotes.
bool HasUnquotedRomDir(std::string_view commandLine);

// The lines of the command-line quoting check for the trimmed COMMANDLINE `commandLine`:
// the quotation error, a quoted line, or an unquoted one, which is an error only where the
// ROM folder `romDir` (trimmed) holds a blank and "[ROMDIR]" stands unquoted in it.
std::vector<std::string> CommandLineQuotingLines(std::string_view commandLine, std::string_view romDir);

// True when the front end finds the emulator `value` (MAMEEXE as written) to start it.
bool EmulatorFound(std::string_view studioFolder, std::string_view value);

// Every check on the screen file `screenPath` (a missing file reads as empty values), in the
// report's order.
std::vector<std::string> CheckScreenFile(std::string_view screenPath, std::string_view studioFolder);

// The class of a report line, by its first character.
enum class ReportLineKind { Error, Warning, Success, Other };
ReportLineKind KindOfReportLine(std::string_view line);

// "Save report": the lines to `path`, CR LF after each. Raises FileError.
void SaveCheckReport(std::string_view path, const std::vector<std::string>& lines);

}  // namespace ombrix::studio
