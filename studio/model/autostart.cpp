// XDG autostart entries for the front end.
#include "studio/model/autostart.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/text_lines.h"
#include "platform/win/command_line_split.h"

namespace ombrix::studio {
namespace {

namespace stdfs = std::filesystem;

// The suffix gives a run-once entry its own file, so it does not overwrite the normal entry of the
// same name.
std::string EntryPath(std::string_view valueName, bool runOnce) {
  std::string file(valueName);
  if (runOnce) file += ".RunOnce";
  return AutostartFolder() + "/" + file + ".desktop";
}

// First of the two escaping levels: this one is for the quoted argument, and AutostartExecLine
// adds the one for the string value. A '%' is doubled because a single one starts a field code in
// an Exec line.
std::string QuoteWord(std::string_view word) {
  std::string out = "\"";
  for (char c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace

std::string AutostartFolder() {
  // An empty or relative value is ignored in favour of HOME, as the XDG rules take absolute paths
  // only.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/autostart";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/autostart";
}

std::string AutostartExecLine(std::string_view commandLine) {
  std::string quoted;
  for (const auto& word : win::SplitCommandLine(commandLine)) {
    if (!quoted.empty()) quoted += ' ';
    quoted += QuoteWord(word);
  }
  // The second pass must follow the quoting, because it also doubles the backslashes QuoteWord
  // added. The word $5 is first "\$5" and ends as "\\$5"; a:\b is first "a:\\b" and ends as
  // "a:\\\\b".
  std::string out;
  for (char c : quoted) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

void AddToAutostart(std::string_view valueName, std::string_view commandLine, bool runOnce,
                    UserPrompts& prompts) {
  std::error_code ec;
  stdfs::create_directories(AutostartFolder(), ec);
  const std::string path = EntryPath(valueName, runOnce);
  // Desktop entries are UTF-8 text with LF line ends.
  const std::string entry = "[Desktop Entry]\nType=Application\nName=" + std::string(valueName) +
                            "\nExec=" + AutostartExecLine(commandLine) +
                            "\nX-GNOME-Autostart-enabled=true\n";
  // When the folder could not be made, ec is set and the write is not tried, so the message comes
  // from ec. Otherwise errno gives the reason, with EIO when the write left none.
  errno = 0;
  if (ec || !WriteFileAtomically(path, entry)) {
    prompts.ShowError("Cannot create file \"" + path + "\". " +
                      (ec ? ec.message() : std::string(std::strerror(errno ? errno : EIO))));
    return;
  }
  prompts.ShowMessage("OmbrixFe will start automatically at your next boot.");
}

void RemoveFromAutostart(std::string_view valueName, UserPrompts& prompts) {
  if (!stdfs::is_directory(AutostartFolder())) {
    prompts.ShowMessage("Key not found");
    return;
  }
  std::error_code ec;
  if (stdfs::remove(EntryPath(valueName, false), ec))
    prompts.ShowMessage("OmbrixFe has been removed from Start up sequence.");
}

bool ReadAutostart(std::string_view valueName) {
  std::string bytes;
  if (!ReadFileBytes(EntryPath(valueName, false), bytes)) return false;
  // The first Exec line decides. The prefix is five characters long, so a bare "Exec=" counts as
  // no entry.
  for (const auto& line : SplitLinesAnyEnd(bytes))
    if (line.starts_with("Exec=")) return line.size() > 5;
  return false;
}

}  // namespace ombrix::studio
