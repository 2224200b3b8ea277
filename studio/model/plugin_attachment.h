// The plug-ins of a screen behind TAttachPluginDlg, TCodeEditorDlg and TPlugCfgDlg: the
// screen's list "plugins/<screen file>.plugin.load" of the installation folder (at most 30
// plug-in file names, in the order the front end runs them), and a plug-in's parameter file
// ".plugcfg" (lines "KEY=value") whose key names tell the editor what a value holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

inline constexpr size_t kMaxAttachedPlugins = 30;
inline constexpr std::string_view kNoPluginConfig = "No config file for this Plugin";

// The plug-ins folder of the installation folder.
std::string PluginsFolder(std::string_view studioFolder);

class PluginAttachment {
 public:
  // The screen file (relative to the project folder), its name, the project and the studio
  // folder.
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);

  // Showing: the "*.ombplug" files of the plug-ins folder, and the screen's list (empty when
  // it has no list file).
  void Show();

  const std::vector<std::string>& Available() const { return available_; }
  const std::vector<std::string>& Attached() const { return attached_; }
  std::string ListFile() const;
  const std::string& Folder() const { return folder_; }

  // ">": appends the plug-in unless the list holds it (any case) or holds 30 already; false
  // when nothing was added.
  bool Attach(std::string_view plugin);
  // "<".
  void Detach(size_t row);
  // "Close": the list to the list file, replacing it (an empty list writes an empty file).
  // Raises FileError.
  void Save() const;

 private:
  std::string screenFile_;
  std::string folder_;
  std::vector<std::string> available_;
  std::vector<std::string> attached_;
};

// The parameter file of a plug-in: the plug-ins folder and the plug-in's file name with its
// first "ombplug" (any case) replaced by "plugcfg".
std::string PluginConfigFile(std::string_view pluginsFolder, std::string_view plugin);

// One line of a parameter file: the text before the first "=" and the rest (a line without
// "=" is a key with an empty value).
struct PlugCfgRow {
  std::string key;
  std::string value;
};
std::vector<PlugCfgRow> ReadPlugCfg(std::string_view path);
// Every row as key "=" value, CR LF after each, replacing the file. Raises FileError.
void WritePlugCfg(std::string_view path, const std::vector<PlugCfgRow>& rows);

// The key conventions: a key holding "KEYCODE" (upper-cased) holds a virtual-key code; a key
// whose first "DIR" ends it holds a folder; a key holding "FILE" holds a file whose
// extension is the key's text after its first "FILE", trimmed ("*" when empty).
bool IsKeyCodeKey(std::string_view key);
bool IsFolderKey(std::string_view key);
std::optional<std::string> FileKeyExtension(std::string_view key);

// The value of the CONFIGTOOL row (key compared without regard to case), if any.
std::optional<std::string> ConfigToolOf(const std::vector<PlugCfgRow>& rows);

// The plug-in's configuration program: the plug-ins folder followed by the CONFIGTOOL value.
// `inside` tells whether its program, as it would be started (links followed, a missing
// ".exe" dropped), lies inside the plug-ins folder; only then may it be started.
struct ConfigToolCommand {
  std::string commandLine;  // shown to the user, and started
  bool inside = false;
};
ConfigToolCommand ConfigToolCommandFor(std::string_view pluginsFolder, std::string_view configTool);

}  // namespace ombrix::studio
