// Emulator templates: ".emutpl" files of the studio's "Projects/EmulatorTemplates" folder
// that preset a screen's emulator options, and the set-up of the CloseEmul wrapper that a
// template whose name holds "CLOSEMUL" asks for.
//
// A template is a key/value file (the studio's rules: keys without regard to case) with
// COMMANDLINE, ROMEXTENSION, QuoteParams, USEROMEXTENSION, PASSONLYROMNAME, UseTransFile,
// TRANSFILE, ESCAPEKILLPROCESS, MULTIEXTENSION and its extension lines ("EXT=" lines,
// GetExtLines); its name is the file name without its last extension. Beside a CloseEmul
// template lie "NAME.ini" (the wrapper's settings, "$ROMFOLDER$" standing for the screen's
// ROM folder) and the wrapper "closemul.exe" itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_value_lines.h"

namespace ombrix::studio {

class UserPrompts;

// The pseudo-template that stands for no template.
inline constexpr std::string_view kNoTemplateName = "_[Others]_";

// The emulator options a screen keeps from its file or takes from a template.
struct EmulatorOptions {
  std::string quoteParams, useRomExtension, passOnlyRomName, useTransFile, transFile,
      escapeKillProcess, multiExtension, useEnhanceList;
};

// The options' keys of a screen file or a template (UseEnhanceList included); a key without
// a line reads as the front end's value for it (so no lines give the front end's options).
EmulatorOptions ReadEmulatorOptions(const KeyLines& keys);

struct EmulatorTemplate {
  std::string commandLine;
  std::string romExtension;
  EmulatorOptions options;  // useEnhanceList is not part of a template
  std::vector<std::string> extLines;
};

// The studio folder followed by "Projects" and "EmulatorTemplates" (the folder text's own
// separator), without a final separator.
std::string TemplatesFolder(std::string_view studioFolder);

// The name of every "*.emutpl" file of the templates folder without its last extension,
// and kNoTemplateName, sorted without regard to case.
std::vector<std::string> ListTemplateNames(std::string_view studioFolder);

// The template of that name; nullopt when its file does not exist (kNoTemplateName
// included). A key the template does not name reads as the front end's value for it.
std::optional<EmulatorTemplate> ReadTemplate(std::string_view studioFolder, std::string_view name);

// True when the name, upper-cased, holds "CLOSEMUL".
bool IsCloseEmulTemplate(std::string_view name);

// The CloseEmul set-up for `templateName` and the emulator program path `emulator` (as the
// field holds it): the template's ".ini" with every "$ROMFOLDER$" replaced by `romFolder` is
// written as "closemul.ini" in the emulator's folder (an existing one is first copied to
// "closemul.ini.backup" unless that backup exists already), and "closemul.exe" is copied
// from the templates folder there, replacing a copy. The emulator's folder is the one the
// front end starts it from: a relative path's under the studio folder, a bare name's the
// folder of the program found on PATH. Returns the program the screen must start, the
// emulator's folder (as the field writes it; the found folder for a bare name) followed by
// "closemul.exe"; when the ".ini" is missing, a bare name is not found, or a copy or write
// fails, `prompts` shows "CloseEmul set-up failed: " and the file (or the name), and nullopt
// is returned (what was done before stays done).
std::optional<std::string> SetUpCloseEmul(std::string_view studioFolder,
                                          std::string_view templateName,
                                          std::string_view emulator, std::string_view romFolder,
                                          UserPrompts& prompts);

}  // namespace ombrix::studio
