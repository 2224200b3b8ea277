// The open project of the studio: the screen records behind the screen list, the hierarchy,
// and the operations that create, open, save, rebuild and import projects and screens,
// delete screens and edit the hierarchy. The main form shows `ListTexts()` / `Screens()` as
// its screen list (row i is record i) and `Tree()` as its hierarchy, and redraws both after
// each operation.
//
// Paths: the studio folder is a folder text (native or Windows-style); the project folder is
// the studio folder, "Projects" and the project's name, joined with the studio folder's own
// separator. Screen files are bare names inside the project folder. Existing files and
// folders are found without regard to case; new ones take the spelling used here.
// While a project is open its folder is kept as the process's current folder.
//
// Errors: a file that cannot be read where it must be, or written, raises FileError; a
// record of "list.data" with a bad number raises ConversionError. Messages and questions go
// through UserPrompts, with the texts the user reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/model/screen_hierarchy.h"
#include "studio/model/screen_object.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// The message shown when a project holds more screens or nodes than the tables take.
inline constexpr std::string_view kOnlyFirstScreensLoaded =
    "Only the first 1024 screens of this project were loaded.";

// The plug'n'play modules ("*.pnp", "*.pnx") of the studio's "plugnplay" folder, in name
// order.
std::vector<std::string> ListPlugAndPlayModules(std::string_view studioFolder);

enum class NewProjectResult { Created, Retry, Cancelled };

// The first line of "FullList.Txt".
inline constexpr std::string_view kFullListHeader = "Name:     Description:";

class StudioProject {
 public:
  StudioProject(std::string studioFolder, UserPrompts& prompts);

  // -- State
  bool ProjectOpen() const { return projectOpen_; }
  const std::string& ProjectName() const { return projectName_; }
  const std::string& ProjectFolder() const { return projectFolder_; }
  const std::string& StudioFolder() const { return studioFolder_; }
  // The window title after an open: "OmbrixStudio: [" name "]".
  std::string WindowTitle() const { return "OmbrixStudio: [" + projectName_ + "]"; }
  // The texts of the screen list, row by row, and the records (row i is record i).
  const std::vector<std::string>& ListTexts() const { return listTexts_; }
  const std::array<TScreenObject, kScreenTableSize>& Screens() const { return screens_; }
  ScreenHierarchy& Tree() { return tree_; }
  const ScreenHierarchy& Tree() const { return tree_; }
  // The row whose text equals `text` without regard to case (the first), or nullopt.
  std::optional<size_t> RowOfText(std::string_view text) const;
  // The path of a file of the project folder.
  std::string ProjectPath(std::string_view name) const;
  // The text written into a new project's "FullList.Txt" (the emulator's game list under the
  // header "Name:     Description:"). Read from the studio folder's "metadata/fulllist.txt"
  // at construction; without that file a new project's list holds the header line alone.
  void SetFullListText(std::string text);

  // Makes the project folder (or the studio folder) the process's current folder.
  void MakeProjectFolderCurrent() const;
  void MakeStudioFolderCurrent() const;

  // -- Projects
  // Before the new-project dialog is shown (each time): the studio folder made current,
  // and the open project saved.
  void BeginNewProject();
  // After the dialog's OK with `name`: refuses a name whose folder exists ("A Project with
  // the same name already exists, please choose another name.") or that is not one path
  // component, with Retry (the caller starts again from BeginNewProject); asks "Do you
  // confirm the creation of : NAME ?" (Cancelled on Cancel); then creates the folder and its
  // "images" folder, writes "FullList.Txt", rebuilds the screen list, copies the studio's
  // "metadata/clonelist.txt" as "clonelist.Txt" and opens the project. When the
  // installation lacks either list, a message names it and how it is made. Project files
  // are first written by the next save.
  NewProjectResult CreateProject(std::string_view name);
  // Before the project chooser is shown: the open project saved, the studio folder current.
  void BeginOpenProject();
  // Opens the project folder `folderName` (as the chooser returns it; one path component):
  // rebuilds the screen list, takes the records of "list.data", the texts of
  // "listScreens.sav", the tree of "tree.sav" (an empty tree without it) and the node images
  // of "tree.data" (each missing file reported as the project files say), copies
  // "clonelist.Txt" when missing.
  // A table past 1024 entries loads the first 1024 and says kOnlyFirstScreensLoaded.
  // False when the name was refused and nothing was opened; true when the project is open
  // (also the one that was open already, read again: its tree is made anew).
  bool OpenProject(std::string_view folderName);
  // Writes "tree.sav", "tree.data", "listScreens.sav", "List.data" and the missing lines of
  // "configdisplaynames.txt". Nothing while no project is open.
  void SaveProject();
  // Saves only while a project is open (the automatic saves).
  void SaveIfOpen() { if (projectOpen_) SaveProject(); }

  // -- Screens
  // Fills the records and the list from the project folder's screen files, in name order:
  // names whose last extension is ".CFG" (any case) holding a kind marker, other than the
  // studio's own lists and caches; the hierarchy is not touched.
  void RebuildScreenList();
  // The new-screen dialog's OK test of the typed name: "You must enter a screen name.",
  // "A screen with this name already exists!." or the refusal of a name that is not one path
  // component; nullopt when the name may be used.
  std::optional<std::string> CheckNewScreenName(std::string_view typedName) const;
  // Takes the first free record for a new screen (Name as typed, Config the trimmed name and
  // the kind's suffix, Type and Icon of the kind) without marking it used; nullopt when all
  // records are used. The properties dialog then writes the screen file Config.
  std::optional<size_t> BeginNewScreen(std::string_view typedName, NewScreenKind kind);
  const TScreenObject& Record(size_t index) const { return screens_.at(index); }
  // The properties dialog closed with OK: the record is marked used and its Name added to
  // the list; returns its row. (On Cancel nothing is called: the record stays free.)
  size_t CommitNewScreen(size_t record);

  // Copies `sourceFile` into the project folder under its name up to its extension followed
  // by ".SELECTOR.CFG" / ".LIST.CFG" (".PNPSELECTOR.CFG" / ".PNPLIST.CFG" with `plugAndPlay`)
  // by its "IsSelectionScreen" value, replacing a file of that name; returns the new name.
  // A missing source raises FileError.
  std::string ImportScreenConfig(std::string_view sourceFile, bool plugAndPlay);
  // Adds the screen file as a used record and a list row (nothing when no record is free).
  void AddImportedScreen(std::string_view fileName, bool selection);
  // A launcher made by its dialog: the first free record used for it (Name as typed,
  // Config the launcher file, Type 0, Icon 5) and its row added; returns the row, or
  // nullopt when no record is free.
  std::optional<size_t> AddLauncherScreen(std::string_view fileName, std::string_view name);
  // "Import Config": ImportScreenConfig then AddImportedScreen by the copy's kind.
  void ImportConfig(std::string_view sourceFile);
  // The plug'n'play modules ("*.pnp", "*.pnx") of the studio's "plugnplay" folder.
  std::vector<std::string> PlugAndPlayModules() const { return ListPlugAndPlayModules(studioFolder_); }
  // "Import link to Pnp": for each module, the screen file its "ConfigName" names (relative
  // to the studio folder), imported as a plug'n'play screen when it exists.
  void ImportPlugAndPlayLinks(const std::vector<std::string>& modules);
  // Deletes the screen of `row` (nullopt: "No Screen Selected!"): refused while the
  // hierarchy shows it; asks before deleting an existing file; removes the row, rebuilds,
  // saves. Files named after the screen stay.
  void DeleteScreen(std::optional<size_t> row);
  // Copies a picture (".png") or a video (".avi") for the screen of `row` into the
  // project's "images" folder under the screen file's name without its last extension.
  void AssociateImage(std::optional<size_t> row, std::string_view sourcePng);
  void AssociateVideo(std::optional<size_t> row, std::string_view sourceAvi);

  // -- Hierarchy
  // Adds the screen of `row` under the selected node (or as the root of an empty tree) and
  // to that node's ".CONFLIST"; returns the new node or nullptr. Does not save.
  HierarchyNode* AddScreenToHierarchy(std::optional<size_t> row, HierarchyNode* selected);
  // The popup's "Add To Hierarchy": the same, then a save.
  HierarchyNode* AddToHierarchyAndSave(std::optional<size_t> row, HierarchyNode* selected);
  // A drag from the list is accepted over empty space (nullptr) and over a node whose
  // record's Type is not 0.
  static bool AcceptsDrop(const HierarchyNode* target);
  // Dropped on a node: added under it, the node expanded, saved.
  HierarchyNode* DropOnNode(size_t row, HierarchyNode* target);
  // Dropped on empty space: the root when the tree is empty (no save), otherwise nothing.
  HierarchyNode* DropOnEmptySpace(size_t row);
  // Removes the node (refused with children), its line from the parent's ".CONFLIST", a
  // selection screen's own ".CONFLIST"; saves while nodes remain.
  void RemoveNode(HierarchyNode* node);
  // Deletes the nodes whose screens are gone and rewrites every ".CONFLIST" of a selection
  // screen with children from the tree; "Resync Completed!". Does not save.
  void ResyncTree();

 private:
  std::optional<size_t> FirstFreeRecord() const;
  void OpenFolderAfterName();
  void LoadTree();
  void CopyCloneList(bool replace);
  // The message for the installation's game lists that a new project could not take.
  void SayMissingLists();
  void Message(std::string_view text) { prompts_.ShowMessage(std::string(text)); }

  UserPrompts& prompts_;
  bool projectOpen_ = false;
  std::string projectName_;
  std::string projectFolder_;
  std::string studioFolder_;
  std::string fullListText_;
  bool fullListFound_ = false;
  std::array<TScreenObject, kScreenTableSize> screens_{};
  std::vector<std::string> listTexts_;
  ScreenHierarchy tree_;
};

}  // namespace ombrix::studio
