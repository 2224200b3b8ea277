// Emulator templates and the CloseEmul set-up.
#include "studio/model/emulator_templates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"
#include "platform/win/program_lookup.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/multi_emulator_list.h"
#include "studio/model/options_front_end_defaults.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {
namespace {

// Lists and reads template files from one folder and installs the wrapper beside an emulator.
// Names turn into paths here, so a listed name, stripped of its extension, leads back to its file.
// Templates share their option reading with screen files, front end defaults included. The wrapper
// set-up runs its checks and writes in sequence and gives up at the first failure it reports.
std::string TemplateFile(std::string_view studioFolder, std::string_view name,
                         std::string_view extension) {
  return JoinPathText(TemplatesFolder(studioFolder), std::string(name) + std::string(extension));
}

// The folder part of a program path, its last separator included ("" for a bare name).
std::string FolderOf(std::string_view program) {
  const size_t slash = program.find_last_of("\\/");
  return slash == std::string_view::npos ? std::string() : std::string(program.substr(0, slash + 1));
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that itself holds `what` is not
  // expanded again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

bool CopyOneFile(std::string_view from, std::string_view to) {
  std::error_code ec;
  // The error code form turns a failed copy into false, which the set-up reports as a message.
  std::filesystem::copy_file(fs::ResolvePath(from), fs::ResolvePath(to),
                             std::filesystem::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace

std::string TemplatesFolder(std::string_view studioFolder) {
  return JoinPathText(JoinPathText(studioFolder, "Projects"), "EmulatorTemplates");
}

std::vector<std::string> ListTemplateNames(std::string_view studioFolder) {
  std::vector<std::string> names;
  for (const fs::FoundFile& f : fs::FindFiles(JoinPathText(TemplatesFolder(studioFolder), "*.emutpl")))
    if (!f.isDirectory) names.push_back(StripLastExtension(f.name));
  names.emplace_back(kNoTemplateName);
  // Compared in lower case, the underscore of the pseudo-template sorts after digits but before
  // letters, so it is not necessarily the first entry.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return ToLower1252(a) < ToLower1252(b);
  });
  return names;
}

EmulatorOptions ReadEmulatorOptions(const KeyLines& keys) {
  const auto value = [&keys](std::string_view key) { return ValueOrFrontEndDefault(keys, key); };
  EmulatorOptions o;
  o.quoteParams = value("QuoteParams");
  o.useRomExtension = value("USEROMEXTENSION");
  o.passOnlyRomName = value("PASSONLYROMNAME");
  o.useTransFile = value("UseTransFile");
  o.transFile = value("TRANSFILE");
  o.escapeKillProcess = value("ESCAPEKILLPROCESS");
  o.multiExtension = value("MULTIEXTENSION");
  o.useEnhanceList = value("UseEnhanceList");
  return o;
}

std::optional<EmulatorTemplate> ReadTemplate(std::string_view studioFolder, std::string_view name) {
  const std::string path = TemplateFile(studioFolder, name, ".emutpl");
  if (!fs::FileExists(path)) return std::nullopt;
  const KeyLines keys = ReadKeyLines(path);
  EmulatorTemplate t;
  t.commandLine = ValueOrFrontEndDefault(keys, "COMMANDLINE");
  t.romExtension = ValueOrFrontEndDefault(keys, "ROMEXTENSION");
  t.options = ReadEmulatorOptions(keys);
  // ReadEmulatorOptions fills this in even when the template has no such line, so it is emptied to
  // keep a front end default from passing as the template's choice.
  t.options.useEnhanceList.clear();
  t.extLines = GetExtLines(path);
  return t;
}

bool IsCloseEmulTemplate(std::string_view name) {
  return ToUpper1252(name).find("CLOSEMUL") != std::string::npos;
}

std::optional<std::string> SetUpCloseEmul(std::string_view studioFolder,
                                          std::string_view templateName,
                                          std::string_view emulator, std::string_view romFolder,
                                          UserPrompts& prompts) {
  // Shows the message and yields nullopt, so a failing step can report and leave in one return.
  const auto failed = [&prompts](std::string_view file) -> std::optional<std::string> {
    prompts.ShowMessage("CloseEmul set-up failed: " + std::string(file));
    return std::nullopt;
  };
  const std::string settings = TemplateFile(studioFolder, templateName, ".ini");
  if (!fs::FileExists(settings)) return failed(settings);
  KeyLines lines = ReadKeyLines(settings);
  for (std::string& line : lines) ReplaceAll(line, "$ROMFOLDER$", romFolder);

  // The wrapper goes beside the program the front end starts: a bare name is the program
  // it finds on PATH (never a file of the current folder), a relative path is taken under
  // the installation folder (MAMEEXE keeps its relative form).
  std::string folder = FolderOf(emulator);
  // `folder` keeps the form the field uses and goes into the result; `place` is where the files
  // are written. For "emu\run.exe" under "C:\Studio", the settings go to "C:\Studio\emu\" while
  // the result is "emu\closemul.exe". File names are appended directly, so both must end in a
  // separator.
  std::string place = FrontEndPath(studioFolder, folder);
  if (!emulator.empty() && folder.empty() && !IsAbsolutePathText(emulator)) {
    const win::ProgramLocation found = win::FindProgram(emulator, {});
    if (found.path.empty()) return failed(emulator);
    // Both take the found folder, so the result carries that folder and the wrapper is not itself
    // looked up by bare name.
    folder = place = FolderOf(found.path);
  }
  // An empty emulator skips the PATH lookup and ends here, before a file is written.
  if (folder.empty()) return failed(emulator);
  const std::string target = place + "closemul.ini";
  const std::string backup = target + ".backup";
  // The backup keeps the first version the wrapper's settings had.
  if (fs::FileExists(target) && !fs::FileExists(backup) && !CopyOneFile(target, backup))
    return failed(backup);
  try {
    WriteKeyLines(target, lines);
  } catch (const FileError&) {
    return failed(target);
  }
  const std::string wrapper = JoinPathText(TemplatesFolder(studioFolder), "closemul.exe");
  if (!fs::FileExists(wrapper)) return failed(wrapper);
  const std::string program = folder + "closemul.exe";
  // The program is returned just after this copy succeeds, so the caller does not get the path of
  // a wrapper that was not put in place.
  if (!CopyOneFile(wrapper, place + "closemul.exe")) return failed(place + "closemul.exe");
  return program;
}

}  // namespace ombrix::studio
