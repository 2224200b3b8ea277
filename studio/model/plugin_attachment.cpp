// The plug-ins of a screen and the plug-ins' parameter files.
#include "studio/model/plugin_attachment.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/key_value_lines.h"
#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/win/program_lookup.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

// A screen's plug-in list is edited in memory and written to its list file only by Save. Setup
// must come first, since it supplies the paths that the other steps use; Show then loads both
// lists, and Attach and Detach change the attached one. The free functions handle a plug-in's
// parameter file as key and value rows, judge from a key's name what its value holds, and turn the
// CONFIGTOOL value into a command with a check of where its program lies.
std::string BaseName(std::string_view path) {
  const size_t at = path.find_last_of("\\/");
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

// The program word of a command line as the Windows rules take it (up to the first blank or
// tab outside double quotes, the quotes removed) and the text after it.
std::pair<std::string, std::string_view> SplitProgram(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string program;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      break;
    } else {
      program += c;
    }
  }
  // The rest keeps its leading blank, which later separates the program from its arguments: "my
  // tool.exe" -x in the file gives my tool.exe and " -x". It is a view into the caller's line and
  // must not outlive it.
  return {program, line.substr(i)};
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  namespace stdfs = std::filesystem;
  std::error_code ec;
  // Resolving links and ".." first means the real locations are compared. A path that cannot be
  // resolved, such as a missing file, counts as outside.
  const stdfs::path file = stdfs::canonical(path, ec);
  if (ec) return false;
  const stdfs::path root = stdfs::canonical(fs::ResolvePath(folder), ec);
  if (ec) return false;
  // Comparing whole path parts keeps a neighbour such as "plugins2" from passing as inside
  // "plugins", which a plain text prefix would allow.
  const auto [end, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return end == root.end() && file != root;
}

}  // namespace

std::string PluginsFolder(std::string_view studioFolder) { return JoinPathText(studioFolder, "plugins"); }

void PluginAttachment::Setup(std::string_view screenFile, std::string_view, std::string_view,
                             std::string_view studioFolder) {
  screenFile_ = screenFile;
  folder_ = PluginsFolder(studioFolder);
}

std::string PluginAttachment::ListFile() const { return JoinPathText(folder_, BaseName(screenFile_) + ".plugin.load"); }

void PluginAttachment::Show() {
  // Both lists are rebuilt on each call, so changes to the attached list that were not saved are
  // dropped.
  available_.clear();
  if (fs::IsDirectory(folder_))
    for (const auto& found : fs::FindFiles(JoinPathText(folder_, "*.ombplug")))
      if (!found.isDirectory) available_.push_back(found.name);
  attached_.clear();
  if (fs::FileExists(ListFile())) attached_ = ReadKeyLines(ListFile());
}

bool PluginAttachment::Attach(std::string_view plugin) {
  // The list file is not cut to 30 on reading, so the test is >= to refuse additions to a longer
  // list as well.
  if (plugin.empty() || attached_.size() >= kMaxAttachedPlugins) return false;
  for (const std::string& name : attached_)
    if (EqualsNoCase(name, plugin)) return false;
  attached_.emplace_back(plugin);
  return true;
}

void PluginAttachment::Detach(size_t row) {
  if (row < attached_.size()) attached_.erase(attached_.begin() + static_cast<std::ptrdiff_t>(row));
}

void PluginAttachment::Save() const { WriteKeyLines(ListFile(), attached_); }

std::string PluginConfigFile(std::string_view pluginsFolder, std::string_view plugin) {
  std::string name(plugin);
  // The search runs on a lower-cased copy but the replacement on the original, which works because
  // the conversion keeps byte positions: "Clock.OmbPlug" becomes "Clock.plugcfg".
  if (const size_t at = ToLower1252(name).find("ombplug"); at != std::string::npos) name.replace(at, 7, "plugcfg");
  return JoinPathText(pluginsFolder, name);
}

std::vector<PlugCfgRow> ReadPlugCfg(std::string_view path) {
  std::vector<PlugCfgRow> rows;
  for (const std::string& line : ReadKeyLinesStrict(path)) {
    // Only the first "=" splits, so "A=B=C" gives key "A" and value "B=C".
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      rows.push_back({line, {}});
    else
      rows.push_back({line.substr(0, eq), line.substr(eq + 1)});
  }
  return rows;
}

void WritePlugCfg(std::string_view path, const std::vector<PlugCfgRow>& rows) {
  KeyLines lines;
  // A line read without "=" gains one here: "A" is written back as "A=".
  for (const PlugCfgRow& row : rows) lines.push_back(row.key + "=" + row.value);
  WriteKeyLines(path, lines);
}

bool IsKeyCodeKey(std::string_view key) { return ToUpper1252(key).find("KEYCODE") != std::string::npos; }

bool IsFolderKey(std::string_view key) {
  const size_t at = ToUpper1252(key).find("DIR");
  // "ROMDIR" has its first "DIR" at 3, and 3 + 3 is its length of 6, so it matches; "DIRDIR" does
  // not, as its first one is at 0.
  return at != std::string::npos && at + 3 == key.size();
}

std::optional<std::string> FileKeyExtension(std::string_view key) {
  const size_t at = ToUpper1252(key).find("FILE");
  if (at == std::string::npos) return std::nullopt;
  // The text comes from the original key, so its case is kept: "ROMFILE zip" gives "zip" and
  // "ROMFILE" gives "*".
  const std::string extension = TrimBlanks(key.substr(at + 4));
  return extension.empty() ? "*" : extension;
}

std::optional<std::string> ConfigToolOf(const std::vector<PlugCfgRow>& rows) {
  for (const PlugCfgRow& row : rows)
    if (EqualsNoCase(row.key, "CONFIGTOOL")) return row.value;
  return std::nullopt;
}

ConfigToolCommand ConfigToolCommandFor(std::string_view pluginsFolder, std::string_view configTool) {
  const auto [program, rest] = SplitProgram(configTool);
  const std::string path = JoinPathText(pluginsFolder, program);
  ConfigToolCommand command;
  // An empty program word skips the lookup, since the joined path would name no program.
  const win::ProgramLocation found = program.empty() ? win::ProgramLocation{} : win::FindProgram(path, {});
  const std::string& started = found.path.empty() ? path : found.path;
  // The quotes keep a path with blanks together as one program word. A program that was not found
  // still gets a command line, with inside left false.
  command.commandLine = "\"" + started + "\"" + std::string(rest);
  // The check uses the located path that also went into the command line, so the program judged is
  // the one that would be started.
  command.inside = !found.path.empty() && IsInsideFolder(found.path, std::string(pluginsFolder));
  return command;
}

}  // namespace ombrix::studio
