// Making the open project the front end's, and the other commands that start a sibling
// program from the studio or clear what the front end caches for a screen.
//
// The studio and the front end share one installation folder (the studio folder). The
// programs it starts are its siblings, started by absolute path from the programs' own
// folder with argv (no shell) and OMBRIX_HOME set to the studio folder; the studio waits
// for none of them and keeps no handle on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/model/studio_project.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// The sibling programs, by their names in the programs' folder.
inline constexpr std::string_view kFrontEndProgram = "ombrix";
inline constexpr std::string_view kEditorProgram = "OmbrixLayoutEditor";
inline constexpr std::string_view kModuleManagerProgram = "PlugPackManager";

class SiblingPrograms {
 public:
  // `programsFolder`: the folder of the running program (absolute, native); the studio
  // folder is passed on to every program as OMBRIX_HOME.
  SiblingPrograms(std::string programsFolder, std::string studioFolder);

  // Starts `programsFolder`/`program` with `args` in `workingFolder` (empty: the studio's
  // current folder). Returns whether it started; what the program does is its own.
  bool Start(std::string_view program, const std::vector<std::string>& args,
             const std::string& workingFolder) const;

  const std::string& ProgramsFolder() const { return programsFolder_; }

 private:
  std::string programsFolder_;
  std::string studioFolder_;
};

// The name a plug'n'play module takes when it is disabled: every ".pnp" of the name,
// without regard to case, becomes ".pnx".
std::string DisabledModuleName(std::string_view module);

// The line of "config.ombrix" for the project: "ConfigName=" and the screen file of the
// hierarchy's first root in the project folder. Nullopt when the hierarchy is empty.
std::optional<std::string> ConfigSelectorLine(const StudioProject& project);

// Activation ("Activate Project"): with an empty hierarchy shows "Nothing in the hierarchy,
// can not activate!" and changes nothing (false). Otherwise saves the project, disables
// every "*.pnp" module of the studio's "plugnplay" folder in name order (renamed, never
// over an existing file), writes "config.ombrix" whole in the studio folder, shows
// "Project Activated" (with the modules disabled, and those whose rename failed, each
// listed on its own line) and makes the project folder current. A selector that cannot be
// written raises FileError after the modules were renamed.
bool ActivateProject(StudioProject& project, UserPrompts& prompts);

// "Activate && Run": activation, then the front end started without argument in the studio
// folder, also after a refused activation (the last activated project runs). The project
// folder is current afterwards.
void ActivateAndRun(StudioProject& project, const SiblingPrograms& programs, UserPrompts& prompts);

// "Test Screen" on the screen list's row (nullopt: "No Screen Selected!"): the parental
// notice when the screen has an ".access" file, then the front end started with the one
// argument "-testscreen:" followed by the screen file's full path. Nothing of the project
// or the installation is written.
void TestScreen(const StudioProject& project, std::optional<size_t> row,
                const SiblingPrograms& programs, UserPrompts& prompts);

// "Open Layout in Editor" on the row: the layout editor started with the one argument
// TEMPLATEDIR's folder (LayoutFolderOf) followed by "layout.cfg", in the project folder; a
// running editor comes to the front itself. A screen without TEMPLATEDIR shows "This
// screen has no layout folder (TEMPLATEDIR)." and starts nothing. The screen file is read
// as the main form reads it (a missing one raises FileError).
void OpenLayoutInEditor(const StudioProject& project, std::optional<size_t> row,
                        const SiblingPrograms& programs, UserPrompts& prompts);

// "Run Plug'n Play Manager": the module manager started without argument in the studio
// folder (it is not part of this system; where it is missing nothing starts).
void RunModuleManager(const StudioProject& project, const SiblingPrograms& programs);

// "Purge" on the row: deletes the screen's ".dynagamelst" and ".dynaextlst" caches and says
// "Auto-generated gamelist have been purged." when one was deleted, else "No
// Auto-generated gamelist found. No Purge needed.".
void PurgeScreen(const StudioProject& project, std::optional<size_t> row, UserPrompts& prompts);

}  // namespace ombrix::studio
