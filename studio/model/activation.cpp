// Project activation, test runs, the sibling programs and the purge.
#include "studio/model/activation.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/win/process.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/main_form_rules.h"

namespace ombrix::studio {
namespace {

// Shown by each command that works on a list row when RowScreenFile finds no usable one.
constexpr std::string_view kNoScreenSelected = "No Screen Selected!";
constexpr std::string_view kSelectorFile = "config.ombrix";

// The screen file of a list row, or nullopt after saying that no row is selected.
std::optional<std::string> RowScreenFile(const StudioProject& project, std::optional<size_t> row,
                                         UserPrompts& prompts) {
  // The same row number indexes both ListTexts and Screens, so the two must hold the same screens
  // in the same order. The bounds test also turns away a row left over from a longer list.
  if (!row || *row >= project.ListTexts().size()) {
    prompts.ShowMessage(std::string(kNoScreenSelected));
    return std::nullopt;
  }
  return project.Screens()[*row].Config;
}

// Gives true when the file was there and is now removed. The error_code form of remove reports a
// failure as false instead of throwing, so PurgeScreen goes on to its second file.
bool DeleteIfPresent(const std::string& path) {
  if (!fs::FileExists(path)) return false;
  std::error_code ec;
  return std::filesystem::remove(fs::ResolvePath(path), ec);
}

}  // namespace

SiblingPrograms::SiblingPrograms(std::string programsFolder, std::string studioFolder)
    : programsFolder_(std::move(programsFolder)), studioFolder_(std::move(studioFolder)) {}

bool SiblingPrograms::Start(std::string_view program, const std::vector<std::string>& args,
                            const std::string& workingFolder) const {
  win::StartOptions options;
  options.workingFolder = workingFolder;
  // The folder travels in the environment, so the argument list holds just what the caller passed.
  options.environment = {{"OMBRIX_HOME", fs::ResolvePath(studioFolder_)}};
  win::Process process;
  // The child runs on after the object is gone and is reaped in the background.
  return process.StartProgram(programsFolder_ + "/" + std::string(program), args, options);
}

// The search runs on a lower-case copy and the replacement on the original, which keeps the case
// of the rest: "Sound.PNP" becomes "Sound.pnx". Old and new text are both four characters long, so
// positions found in the copy stay valid in the name after each replacement.
std::string DisabledModuleName(std::string_view module) {
  std::string name(module);
  const std::string lower = ToLower1252(name);
  for (size_t at = lower.find(".pnp"); at != std::string::npos; at = lower.find(".pnp", at + 4))
    name.replace(at, 4, ".pnx");
  return name;
}

// Later roots are ignored. A first root without Data gives nullopt as well, and ActivateProject
// reports that case with a message of its own.
std::optional<std::string> ConfigSelectorLine(const StudioProject& project) {
  const auto& roots = project.Tree().Roots();
  if (roots.empty() || !roots.front()->Data) return std::nullopt;
  return "ConfigName=" + project.ProjectPath(roots.front()->Data->Config);
}

bool ActivateProject(StudioProject& project, UserPrompts& prompts) {
  if (project.Tree().Empty()) {
    prompts.ShowMessage("Nothing in the hierarchy, can not activate!");
    return false;
  }
  // Worked out before SaveProject, so that a refusal leaves the project's files, the modules and
  // the selector as they were.
  const std::optional<std::string> selector = ConfigSelectorLine(project);
  if (!selector) {
    // The first root names no screen of the list: there is nothing to write.
    prompts.ShowMessage("This item is not found in your config list, Project seems corrupted. "
                        "Try a Repair/rebuild on the left list");
    return false;
  }
  project.SaveProject();

  const std::string modules = JoinPathText(project.StudioFolder(), "plugnplay");
  std::string disabled, failed;
  for (const auto& found : fs::FindFiles(JoinPathText(modules, "*.pnp"))) {
    // A folder whose name happens to match the pattern is not a module and keeps its name.
    if (found.isDirectory) continue;
    const std::string from = JoinPathText(modules, found.name);
    // If "sound.pnx" already exists, renaming "sound.pnp" fails, the module goes on the failed
    // list and the loop carries on with the next one. A renamed module no longer matches "*.pnp",
    // so the next activation passes over it.
    const std::string to = JoinPathText(modules, DisabledModuleName(found.name));
    (fs::RenameNoReplace(from, to) ? disabled : failed) += found.name + "\r\n";
  }

  const std::string selectorPath = JoinPathText(project.StudioFolder(), kSelectorFile);
  // Cleared first so that an old error is not taken for the cause of this write's failure. EACCES
  // stands in when the write fails without setting a code.
  errno = 0;
  if (!WriteFileAtomically(fs::ResolvePath(selectorPath), JoinTextLines({*selector}))) {
    if (errno == 0) errno = EACCES;
    ThrowCannotCreate(selectorPath);
  }

  std::string message = "Project Activated";
  // Each list already ends in CR LF, so the CR LF before the second heading leaves a blank line
  // between the two lists.
  if (!disabled.empty()) message += "\r\nFollowing Pnp Module have been disabled:\r\n" + disabled;
  if (!failed.empty()) message += "\r\nFollowing Pnp Module could not be disabled:\r\n" + failed;
  prompts.ShowMessage(message);
  project.MakeProjectFolderCurrent();
  return true;
}

void ActivateAndRun(StudioProject& project, const SiblingPrograms& programs, UserPrompts& prompts) {
  // The result is not looked at, but a FileError thrown here leaves before the front end is
  // started.
  ActivateProject(project, prompts);
  programs.Start(kFrontEndProgram, {}, fs::ResolvePath(project.StudioFolder()));
  project.MakeProjectFolderCurrent();
}

void TestScreen(const StudioProject& project, std::optional<size_t> row,
                const SiblingPrograms& programs, UserPrompts& prompts) {
  const auto screen = RowScreenFile(project, row, prompts);
  if (!screen) return;
  const std::string path = project.ProjectPath(*screen);
  // The suffix is added to the whole file name, so "a.cfg" is checked through "a.cfg.access". The
  // notice does not stop the test.
  if (fs::FileExists(path + ".access"))
    prompts.ShowMessage("This screen is normally protected by parental control , In test mode it "
                        "is temporary disabled to run the screen.");
  programs.Start(kFrontEndProgram, {"-testscreen:" + path}, {});
}

void OpenLayoutInEditor(const StudioProject& project, std::optional<size_t> row,
                        const SiblingPrograms& programs, UserPrompts& prompts) {
  const auto screen = RowScreenFile(project, row, prompts);
  if (!screen) return;
  const std::string folder = LayoutFolderOf(
      project.StudioFolder(), ReadConfigValue(project.ProjectPath(*screen), "TEMPLATEDIR"));
  // The test comes before the join, since an empty folder would leave a bare "layout.cfg" to open.
  // Both branches go on to make the project folder current; a missing row has already returned
  // without doing so.
  if (folder.empty()) {
    prompts.ShowMessage("This screen has no layout folder (TEMPLATEDIR).");
  } else {
    programs.Start(kEditorProgram, {fs::ResolvePath(JoinPathText(folder, "layout.cfg"))},
                   fs::ResolvePath(project.ProjectFolder()));
  }
  project.MakeProjectFolderCurrent();
}

void RunModuleManager(const StudioProject& project, const SiblingPrograms& programs) {
  programs.Start(kModuleManagerProgram, {}, fs::ResolvePath(project.StudioFolder()));
  project.MakeProjectFolderCurrent();
}

void PurgeScreen(const StudioProject& project, std::optional<size_t> row, UserPrompts& prompts) {
  const auto screen = RowScreenFile(project, row, prompts);
  if (!screen) return;
  // The |= below evaluates its right side on every pass, so both caches are deleted even when the
  // first one was; a short-circuit || would leave the second behind. For "a.cfg" the files are
  // "a.cfg.dynagamelst" and "a.cfg.dynaextlst".
  bool purged = false;
  for (const char* cache : {".dynagamelst", ".dynaextlst"})
    purged |= DeleteIfPresent(project.ProjectPath(*screen + cache));
  prompts.ShowMessage(purged ? "Auto-generated gamelist have been purged."
                             : "No Auto-generated gamelist found. No Purge needed.");
  project.MakeProjectFolderCurrent();
}

}  // namespace ombrix::studio
