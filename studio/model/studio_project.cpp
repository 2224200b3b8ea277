// Projects and screens of the studio.
#include "studio/model/studio_project.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/conf_list.h"
#include "studio/model/file_error.h"
#include "studio/model/file_utilities.h"
#include "studio/model/key_value_file.h"
#include "studio/model/project_files.h"

namespace ombrix::studio {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view kNoScreenSelected = "No Screen Selected!";

// Files of the project folder that the rebuild passes over (lower-cased names holding one).
constexpr std::string_view kNotScreens[] = {
    ".sav",       ".data",        ".dico",        ".mem",        ".dyna",     ".conflist",
    ".gamelist",  ".extlist",     ".excludelist", ".multilist",  ".dynaextlst",
    ".dynagamelst", ".exception", ".exe",         ".bat",        ".zip",      ".layoutmap",
};

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Copies a file over `target` (found without regard to case); raises FileError.
void CopyFileOver(std::string_view source, std::string_view target) {
  const std::string from = fs::ResolvePath(source);
  if (!fs::FileExists(from)) {
    // The stream-style error text needs a cause, and FileExists gives just a yes or no, so the
    // missing source is set down as ENOENT.
    errno = ENOENT;
    ThrowCannotOpen(source);
  }
  std::error_code ec;
  stdfs::copy_file(from, fs::ResolvePath(target), stdfs::copy_options::overwrite_existing, ec);
  if (ec) {
    errno = ec.value();
    ThrowCannotCreate(target);
  }
}

void MakeFolder(std::string_view folder) {
  std::error_code ec;
  stdfs::create_directories(fs::ResolvePath(folder), ec);
  // A folder that already exists is no error. The second test catches a path that still is no
  // folder although no error code was given, and reports it as ENOTDIR.
  if (ec || !fs::IsDirectory(folder)) {
    errno = ec ? ec.value() : ENOTDIR;
    ThrowCannotCreate(folder);
  }
}

}  // namespace

StudioProject::StudioProject(std::string studioFolder, UserPrompts& prompts)
    : prompts_(prompts), studioFolder_(std::move(studioFolder)) {
  std::string bytes;
  const std::string metadata = JoinPathText(studioFolder_, "metadata");
  // The list is read once, when the studio starts its project model. If that fails, fullListFound_
  // is not set here and CreateProject falls back to the header line.
  if (ReadFileBytes(fs::ResolvePath(JoinPathText(metadata, "fulllist.txt")), bytes))
    SetFullListText(std::move(bytes));
}

void StudioProject::SetFullListText(std::string text) {
  fullListText_ = std::move(text);
  fullListFound_ = true;
}

// The row found is also used as an index into screens_, so listTexts_ and screens_ must stay in
// the same order. With duplicate texts the first row wins.
std::optional<size_t> StudioProject::RowOfText(std::string_view text) const {
  for (size_t i = 0; i < listTexts_.size(); ++i)
    if (EqualsNoCase(listTexts_[i], text)) return i;
  return std::nullopt;
}

std::string StudioProject::ProjectPath(std::string_view name) const {
  return JoinPathText(projectFolder_, name);
}

void StudioProject::MakeProjectFolderCurrent() const {
  // Before a project is created or opened the folder is empty, and the current folder is left as
  // it is.
  if (!projectFolder_.empty()) fs::SetCurrentFolder(fs::ResolvePath(projectFolder_));
}

void StudioProject::MakeStudioFolderCurrent() const {
  fs::SetCurrentFolder(fs::ResolvePath(studioFolder_));
}

std::optional<size_t> StudioProject::FirstFreeRecord() const {
  for (size_t i = 0; i < screens_.size(); ++i)
    if (!screens_[i].Active) return i;
  return std::nullopt;
}

// ---- Projects

void StudioProject::BeginNewProject() {
  MakeStudioFolderCurrent();
  SaveIfOpen();
}

// Nothing is written until the name has passed both checks and the user has confirmed. The name
// and folder members also change only after that, so Retry and Cancelled leave the open project as
// it was.
NewProjectResult StudioProject::CreateProject(std::string_view name) {
  const std::string folder = JoinPathText(JoinPathText(studioFolder_, "Projects"), name);
  if (fs::IsDirectory(folder)) {
    Message("A Project with the same name already exists, please choose another name.");
    return NewProjectResult::Retry;
  }
  if (!IsSinglePathComponent(name)) {
    Message("A project name must be one folder name, without \"\\\", \"/\" or \"..\".");
    return NewProjectResult::Retry;
  }
  if (!prompts_.ConfirmOkCancel("Do you confirm the creation of : " + std::string(name) + " ?"))
    return NewProjectResult::Cancelled;
  // Creating "images" makes the project folder above it too, so the list file below has a place to
  // go.
  MakeFolder(JoinPathText(folder, "images"));
  projectName_ = std::string(name);
  projectFolder_ = folder;
  // Without the installation's list, the header line alone (the list editors read under it).
  if (!fullListFound_) {
    WriteKeyLines(ProjectPath("FullList.Txt"), {std::string(kFullListHeader)});
  } else if (!WriteFileAtomically(fs::ResolvePath(ProjectPath("FullList.Txt")), fullListText_)) {
    ThrowCannotCreate(ProjectPath("FullList.Txt"));
  }
  // The earlier project's hierarchy is dropped before the new project counts as open, since a
  // later save would write it into the new folder.
  tree_.Clear();
  MakeProjectFolderCurrent();
  RebuildScreenList();
  projectOpen_ = true;
  CopyCloneList(true);
  SayMissingLists();
  return NewProjectResult::Created;
}

void StudioProject::BeginOpenProject() {
  // Saving comes first because the save paths are built from projectFolder_, which OpenProject
  // replaces.
  SaveIfOpen();
  MakeStudioFolderCurrent();
}

bool StudioProject::OpenProject(std::string_view folderName) {
  if (!IsSinglePathComponent(folderName)) {
    Message("A project name must be one folder name, without \"\\\", \"/\" or \"..\".");
    return false;
  }
  projectFolder_ = JoinPathText(JoinPathText(studioFolder_, "Projects"), folderName);
  // LastPathComponent keeps the leading separator, as in "/Arcade", so one character is cut off to
  // get "Arcade".
  projectName_ = LastPathComponent(projectFolder_).substr(1);
  MakeProjectFolderCurrent();
  // The scan of the folder fills the table first and the saved records are then laid over it from
  // row 0. If the list data file is missing, the scanned rows remain usable.
  RebuildScreenList();

  const std::string listData = ProjectPath(kListDataFile);
  if (fs::FileExists(listData)) {
    size_t k = 0;
    bool truncated = false;
    ForEachRecord(ReadKeyLines(listData), [&](const TScreenObject& record) {
      // The test runs before the write, so no record lands past the table's end. A file with
      // exactly kScreenTableSize records gives no message, because it takes one more record to set
      // the flag.
      if (k == kScreenTableSize) {
        truncated = true;
        return false;
      }
      screens_[k++] = record;
      return true;
    });
    if (truncated) Message(kOnlyFirstScreensLoaded);
  } else {
    Message("Error: The project seems corrupted. I suggest you start a new project.");
  }
  // The saved records must be in screens_ by now, because LoadTree copies data and icons from
  // there into the nodes.
  LoadTree();
  if (!fs::FileExists(ProjectPath("clonelist.Txt"))) CopyCloneList(false);
  projectOpen_ = true;
  MakeProjectFolderCurrent();
  return true;
}

void StudioProject::LoadTree() {
  const std::string treeSav = ProjectPath(kTreeSavFile);
  // The tree is this project's alone: without "tree.sav" it starts empty, so that the
  // hierarchy of the project open before is neither shown nor saved into this one.
  tree_.Clear();
  if (!KeyFileExists(treeSav)) return;
  const std::string listScreens = ProjectPath(kListScreensFile);
  if (fs::FileExists(listScreens)) {
    // The saved texts replace the scanned ones. SaveProject writes texts and records in the same
    // row order, which keeps row i of both files together.
    listTexts_ = ReadKeyLines(listScreens);
    if (listTexts_.size() > kScreenTableSize) {
      listTexts_.resize(kScreenTableSize);
      Message(kOnlyFirstScreensLoaded);
    }
  }
  if (!tree_.LoadTreeSav(ReadKeyLines(treeSav), kScreenTableSize)) Message(kOnlyFirstScreensLoaded);
  const std::vector<HierarchyNode*> nodes = tree_.InOrder();
  for (auto* node : nodes) {
    // A node whose text matches no row gets no data here. SaveProject later writes such a node
    // with its text as the name and an empty Config.
    if (const auto row = RowOfText(node->Text)) {
      tree_.GiveData(node, screens_[*row]);
      node->Image = screens_[*row].Icon;
    }
  }
  const std::string treeData = ProjectPath(kTreeDataFile);
  if (!fs::FileExists(treeData)) {
    Message("Error: The project seems corrupted. Rebuild your tree.");
    tree_.Clear();
    return;
  }
  size_t k = 0;
  ForEachRecord(ReadKeyLines(treeData), [&](const TScreenObject& record) {
    // Icons are matched by position, since SaveProject writes one record per node in this same
    // InOrder sequence. They override the icon taken from the screen row, and records beyond the
    // last node are ignored.
    if (k == nodes.size()) return false;
    nodes[k++]->Image = record.Icon;
    return true;
  });
}

void StudioProject::SayMissingLists() {
  std::vector<std::string> missing;
  if (!fullListFound_) missing.emplace_back("metadata/fulllist.txt");
  if (!KeyFileExists(JoinPathText(JoinPathText(studioFolder_, "metadata"), "clonelist.txt")))
    missing.emplace_back("metadata/clonelist.txt");
  if (missing.empty()) return;
  std::string text = "The installation has no " + missing[0];
  if (missing.size() > 1) text += " and no " + missing[1];
  // When the full list was found, the clone list is the one missing, so that text fits. Otherwise
  // the header-line text is used, even if both are missing.
  text += fullListFound_ ? ": the new project has no clonelist.Txt."
                         : ": the new project's FullList.Txt holds only its header line.";
  text += "\r\nThe emulator's lists are made by: scripts/mame_lists " + fs::ResolvePath(studioFolder_);
  Message(text);
}

void StudioProject::CopyCloneList(bool replace) {
  const std::string source =
      JoinPathText(JoinPathText(studioFolder_, "metadata"), "clonelist.txt");
  if (!fs::FileExists(source)) return;
  // With `replace` false a clone list already in the project is kept. A missing source is no
  // error, and the project then simply gets no copy.
  if (!replace && fs::FileExists(ProjectPath("clonelist.Txt"))) return;
  CopyFileOver(source, ProjectPath("clonelist.Txt"));
}

void StudioProject::SaveProject() {
  if (!projectOpen_) return;
  const std::vector<HierarchyNode*> nodes = tree_.InOrder();
  WriteKeyLines(ProjectPath(kTreeSavFile), tree_.TreeSavLines());
  std::vector<std::string> treeData;
  for (const auto* node : nodes) {
    TScreenObject record;
    // A node without data still needs a record, because LoadTree assigns the records to nodes by
    // position and a gap would shift every icon after it.
    if (node->Data) {
      record = *node->Data;
    } else {
      record.Name = node->Text;
      record.Config.clear();
    }
    // The node's own image is stored rather than the record's icon, so an icon that differs in the
    // tree survives reopening.
    AppendRecordLines(record, node->Image, treeData);
  }
  WriteKeyLines(ProjectPath(kTreeDataFile), treeData);
  WriteKeyLines(ProjectPath(kListScreensFile), listTexts_);

  // The names already in the file are read first and passed on, so that AddMissingDisplayNames
  // works on them and not on an empty list.
  std::vector<std::string> names = ReadKeyLines(ProjectPath(kDisplayNamesFile));
  std::vector<std::string> listData;
  std::vector<TScreenObject> rows;
  // The second bound keeps the index inside screens_ should there be more texts than records.
  for (size_t i = 0; i < listTexts_.size() && i < kScreenTableSize; ++i) {
    AppendRecordLines(screens_[i], screens_[i].Icon, listData);
    rows.push_back(screens_[i]);
  }
  AddMissingDisplayNames(names, rows);
  WriteKeyLines(ProjectPath(kListDataFile), listData);
  WriteKeyLines(ProjectPath(kDisplayNamesFile), names);
}

// ---- Screens

void StudioProject::RebuildScreenList() {
  // Clearing the flag frees the slots but leaves the other fields, so record.Icon below still
  // holds the slot's earlier icon when IconOfScreenFile receives it.
  for (auto& record : screens_) record.Active = false;
  listTexts_.clear();
  size_t next = 0;
  for (const auto& found : fs::FindFiles(JoinPathText(projectFolder_, "*.*"))) {
    if (found.isDirectory) continue;
    const std::string& file = found.name;
    const std::string lower = ToLower1252(file);
    // Only names whose last extension is ".cfg": "X.LIST.CFG.access" (the parental lock) and
    // "X.LIST.CFG.plugin.load" are files of a screen, not screens.
    if (!lower.ends_with(".cfg")) continue;
    // The parts are looked for anywhere in the name, not just at its end: "games.zip.list.cfg" is
    // passed over although it ends in ".cfg".
    if (std::any_of(std::begin(kNotScreens), std::end(kNotScreens),
                    [&](std::string_view skip) { return Holds(lower, skip); }))
      continue;
    const std::string upper = ToUpper1252(file);
    // ".PNPSELECTOR." needs its own test, since ".SELECTOR." with its leading dot does not occur
    // in it. "Main.Selector.cfg" matches in upper case and becomes Type 1.
    const bool selection = Holds(upper, ".SELECTOR.") || Holds(upper, ".PNPSELECTOR.");
    const bool other = Holds(upper, ".LIST.") || Holds(upper, ".PNPLIST.") ||
                       Holds(upper, ".JUKE.") || Holds(upper, ".JUKEVID.");
    if (!selection && !other) continue;
    // Tested once a file is known to be a screen, so other files in the folder cannot set off the
    // message when the table is exactly full.
    if (next == kScreenTableSize) {
      Message(kOnlyFirstScreensLoaded);
      break;
    }
    TScreenObject& record = screens_[next++];
    record.Name = ScreenNameOfFile(file);
    record.Config = file;
    record.Type = selection ? 1 : 0;
    record.Active = true;
    if (!selection && Holds(file, kLauncherPrefix)) {
      // The launcher icon is set before the IconOfScreenFile call because that call takes the
      // record's current icon as an argument.
      record.Icon = kIconLauncher;
      record.Name.erase(0, std::min(record.Name.size(), kLauncherPrefix.size()));
    }
    record.Icon = IconOfScreenFile(file, record.Icon, true);
    listTexts_.push_back(record.Name);
  }
}

std::optional<std::string> StudioProject::CheckNewScreenName(std::string_view typedName) const {
  const std::string name = TrimBlanks(typedName);
  if (name.empty()) return "You must enter a screen name.";
  if (!IsSinglePathComponent(name))
    return "A screen name must be one file name, without \"\\\", \"/\" or \"..\".";
  // One base name may not be used for two kinds of screen: "Main" is refused when "Main.JUKE.CFG"
  // exists, even if the new screen would be a list.
  for (const char* suffix : {".LIST.CFG", ".SELECTOR.CFG", ".JUKE.CFG", ".JUKEVID.CFG"})
    if (fs::FileExists(ProjectPath(name + suffix))) return "A screen with this name already exists!.";
  return std::nullopt;
}

// Fills a free record without activating it or adding a row. If CommitNewScreen is never called,
// the slot still counts as free and the next new screen reuses it. A full table gives nullopt.
std::optional<size_t> StudioProject::BeginNewScreen(std::string_view typedName, NewScreenKind kind) {
  MakeProjectFolderCurrent();
  const auto free = FirstFreeRecord();
  if (!free) return std::nullopt;
  const ScreenKindInfo info = KindInfo(kind);
  TScreenObject& record = screens_[*free];
  record.Name = std::string(typedName);
  // The blanks are trimmed as in CheckNewScreenName, so the file name used is the one that was
  // checked.
  record.Config = TrimBlanks(typedName) + info.suffix;
  record.Type = info.type;
  record.Icon = info.icon;
  return free;
}

// An index outside the table throws from at() before anything changes. The new row is the last,
// and it matches its record's index as long as the active records fill the table from the front
// without gaps.
size_t StudioProject::CommitNewScreen(size_t record) {
  screens_.at(record).Active = true;
  listTexts_.push_back(screens_[record].Name);
  MakeProjectFolderCurrent();
  return listTexts_.size() - 1;
}

std::string StudioProject::ImportScreenConfig(std::string_view sourceFile, bool plugAndPlay) {
  // The strict read comes before the copy, so an unreadable source raises its error while the
  // project is still untouched.
  const KeyLines source = ReadKeyLinesStrict(sourceFile);
  const bool selection = TrimBlanks(GetKeyValue(source, "IsSelectionScreen")) == "YES";
  std::string name = LastPathComponent(sourceFile);
  name = name.empty() ? std::string(sourceFile) : name.substr(1);
  const size_t dot = name.rfind('.');
  // Cuts at the first place where the last extension's text occurs. For "a.cfg.b.cfg" the last
  // extension is ".cfg", first found at position 1, so "a" is left. A name without a dot stays
  // whole.
  if (dot != std::string::npos) name = name.substr(0, name.find(name.substr(dot)));
  name += selection ? (plugAndPlay ? ".PNPSELECTOR.CFG" : ".SELECTOR.CFG")
                    : (plugAndPlay ? ".PNPLIST.CFG" : ".LIST.CFG");
  // A project file that already has this name is overwritten.
  CopyFileOver(sourceFile, ProjectPath(name));
  return name;
}

void StudioProject::AddImportedScreen(std::string_view fileName, bool selection) {
  const auto free = FirstFreeRecord();
  if (!free) return;
  TScreenObject& record = screens_[*free];
  record.Name = ScreenNameOfFile(fileName);
  record.Config = std::string(fileName);
  record.Type = selection ? 1 : 0;
  record.Icon = IconOfScreenFile(fileName, record.Icon, false);
  record.Active = true;
  listTexts_.push_back(record.Name);
}

std::optional<size_t> StudioProject::AddLauncherScreen(std::string_view fileName,
                                                       std::string_view name) {
  const auto free = FirstFreeRecord();
  if (!free) return std::nullopt;
  // The values follow the field order of TScreenObject: name, active, type, file and icon.
  // Reordering that struct would break this line. Type 0 marks a screen that is not a selection
  // screen.
  screens_[*free] = {std::string(name), true, 0, std::string(fileName), kIconLauncher};
  listTexts_.push_back(screens_[*free].Name);
  return listTexts_.size() - 1;
}

void StudioProject::ImportConfig(std::string_view sourceFile) {
  MakeProjectFolderCurrent();
  const std::string copy = ImportScreenConfig(sourceFile, false);
  // The kind is read from the copy, whose name ImportScreenConfig has chosen, because that is the
  // file the new record points to.
  AddImportedScreen(copy, IsSelectionScreenFile(ProjectPath(copy)));
}

std::vector<std::string> ListPlugAndPlayModules(std::string_view studioFolder) {
  std::vector<std::string> modules;
  for (const auto& found : fs::FindFiles(JoinPathText(JoinPathText(studioFolder, "plugnplay"), "*.*"))) {
    const std::string lower = ToLower1252(found.name);
    // The lower-cased name is used for the test alone, and the module keeps its own spelling
    // because it is later joined to the folder to find the file.
    if (!found.isDirectory && (lower.ends_with(".pnp") || lower.ends_with(".pnx")))
      modules.push_back(found.name);
  }
  return modules;
}

void StudioProject::ImportPlugAndPlayLinks(const std::vector<std::string>& modules) {
  const std::string folder = JoinPathText(studioFolder_, "plugnplay");
  for (const auto& module : modules) {
    const std::string path = JoinPathText(folder, module);
    if (!fs::FileExists(path)) continue;
    const std::string screen = GetKeyFromFile(path, "ConfigName");
    const std::string source = JoinPathText(studioFolder_, screen);
    // ConfigName is taken relative to the studio folder. A module without that key, or whose
    // screen file is gone, is skipped and the others still load. A file error raised during the
    // copy does end the loop.
    if (screen.empty() || !fs::FileExists(source)) continue;
    const std::string copy = ImportScreenConfig(source, true);
    AddImportedScreen(copy, IsSelectionScreenFile(ProjectPath(copy)));
  }
  MakeProjectFolderCurrent();
}

void StudioProject::DeleteScreen(std::optional<size_t> row) {
  if (!row || *row >= listTexts_.size()) {
    Message(kNoScreenSelected);
    return;
  }
  // A copy, not a reference, because the slot is overwritten by the shift and the rebuild below.
  const TScreenObject record = screens_[*row];
  if (tree_.Contains(record.Name)) {
    Message("This screen is used in the hierarchy, Remove it from the hierarchy before delete it.");
    return;
  }
  const std::string file = ProjectPath(record.Config);
  // The question is asked when there is a file to lose. A row whose file is already gone is
  // removed without asking.
  if (fs::FileExists(file)) {
    if (!prompts_.ConfirmOkCancel("Do you confirm deletion of screen : " + record.Name + "  ?"))
      return;
    std::error_code ec;
    stdfs::remove(fs::ResolvePath(file), ec);
  }
  // Moves the later records one place forward and blanks the last slot, as the erase does for the
  // texts. This precedes the rebuild, which reuses the icon found in each slot.
  std::move(screens_.begin() + static_cast<std::ptrdiff_t>(*row) + 1, screens_.end(),
            screens_.begin() + static_cast<std::ptrdiff_t>(*row));
  screens_.back() = TScreenObject{};
  listTexts_.erase(listTexts_.begin() + static_cast<std::ptrdiff_t>(*row));
  // The folder is scanned again, so the rows now follow the files on disk. If the file could not
  // be removed, its screen is listed again.
  RebuildScreenList();
  MakeProjectFolderCurrent();
  SaveIfOpen();
}

void StudioProject::AssociateImage(std::optional<size_t> row, std::string_view sourcePng) {
  if (!row || *row >= listTexts_.size()) {
    Message(kNoScreenSelected);
    return;
  }
  const std::string images = ProjectPath("images");
  MakeFolder(images);
  // The image is named after the screen file without its last extension: "Main.LIST.CFG" gets
  // "images/Main.LIST.png". An earlier image of that name is replaced.
  CopyFileOver(sourcePng, JoinPathText(images, StripLastExtension(screens_[*row].Config) + ".png"));
  MakeProjectFolderCurrent();
}

void StudioProject::AssociateVideo(std::optional<size_t> row, std::string_view sourceAvi) {
  if (!row || *row >= listTexts_.size()) {
    Message(kNoScreenSelected);
    return;
  }
  const std::string images = ProjectPath("images");
  const std::string base = JoinPathText(images, StripLastExtension(screens_[*row].Config));
  MakeFolder(images);
  CopyFileOver(sourceAvi, base + ".avi");
  // The video is already copied at this point and stays. The message just asks for the image that
  // has to go with it.
  if (!fs::FileExists(base + ".png"))
    Message("you associated a video, but Ombrix need also you associate an image, please "
            "associate an image too");
  MakeProjectFolderCurrent();
}

// ---- Hierarchy

HierarchyNode* StudioProject::AddScreenToHierarchy(std::optional<size_t> row,
                                                   HierarchyNode* selected) {
  if (!row || *row >= listTexts_.size()) {
    Message(kNoScreenSelected);
    return nullptr;
  }
  const TScreenObject& record = screens_[*row];
  // In an empty tree the screen becomes the root whatever its type, and `selected` is ignored.
  // There is no parent, so no ".CONFLIST" file is touched.
  if (tree_.Empty()) return tree_.Add(nullptr, record.Name, record.Icon, record);
  if (!selected) {
    Message("You must first select a \"Selection\" screen in the Hierarchy tree\n\ror use drag and drop!");
    return nullptr;
  }
  if (!selected->IsSelection()) return nullptr;
  // A selection screen may occur once in the whole tree. Other screens may occur under several
  // parents, but the next test refuses the same text twice under one parent.
  if (record.Type == 1 && tree_.Contains(record.Name)) {
    Message("Selector Screen must appear only once in Tree");
    return nullptr;
  }
  if (ScreenHierarchy::ChildWithText(*selected, record.Name)) return nullptr;
  HierarchyNode* node = tree_.Add(selected, record.Name, record.Icon, record);
  // Keeps the parent's list file in step with the tree: a child of "Main.SELECTOR.CFG" is entered
  // in "Main.SELECTOR.CFG.CONFLIST" under its own file name.
  if (node) AddToConfList(ProjectPath(selected->Data->Config + ".CONFLIST"), record.Config);
  return node;
}

HierarchyNode* StudioProject::AddToHierarchyAndSave(std::optional<size_t> row,
                                                    HierarchyNode* selected) {
  HierarchyNode* node = AddScreenToHierarchy(row, selected);
  SaveIfOpen();
  return node;
}

bool StudioProject::AcceptsDrop(const HierarchyNode* target) {
  // Refuses just a node whose data has Type 0. A null target or a node without data passes here,
  // and AddScreenToHierarchy makes the final decision.
  return !target || !target->Data || target->Data->Type != 0;
}

HierarchyNode* StudioProject::DropOnNode(size_t row, HierarchyNode* target) {
  HierarchyNode* node = AddScreenToHierarchy(row, target);
  // The target is opened even when nothing was added, for instance because the screen was already
  // under it.
  if (target) target->Expanded = true;
  SaveIfOpen();
  return node;
}

HierarchyNode* StudioProject::DropOnEmptySpace(size_t row) {
  if (!tree_.Empty()) return nullptr;
  return AddScreenToHierarchy(row, nullptr);
}

void StudioProject::RemoveNode(HierarchyNode* node) {
  if (!node) {
    Message(kNoScreenSelected);
    return;
  }
  if (!node->Children.empty()) {
    Message("You must first remove all Screens under this Selection Screen!");
    return;
  }
  // The file name is copied out first, since it is needed for both list files and the node is
  // removed at the end.
  const std::string config = node->Data ? node->Data->Config : std::string();
  if (node->Parent && node->Parent->Data)
    RemoveFromConfList(ProjectPath(node->Parent->Data->Config + ".CONFLIST"), config);
  // The node has no children at this point, so its own list file has nothing left to name and is
  // deleted.
  if (node->IsSelection()) {
    const std::string own = ProjectPath(config + ".CONFLIST");
    std::error_code ec;
    if (fs::FileExists(own)) stdfs::remove(fs::ResolvePath(own), ec);
  }
  tree_.Remove(node);
  if (!tree_.Empty()) SaveIfOpen();
}

void StudioProject::ResyncTree() {
  std::vector<HierarchyNode*> nodes = tree_.InOrder();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (!RowOfText((*it)->Text)) tree_.Remove(*it);
  // The list is taken again because the old one still holds pointers to the nodes just removed.
  nodes = tree_.InOrder();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const HierarchyNode* parent = (*it)->Parent;
    if (!parent) continue;
    if (const auto row = RowOfText(parent->Text)) {
      std::error_code ec;
      const std::string list = ProjectPath(screens_[*row].Config + ".CONFLIST");
      // All the old lists are deleted before any entry is added. In a single loop, a parent with
      // children A and B would lose A's entry when B's turn deleted the list again.
      if (fs::FileExists(list)) stdfs::remove(fs::ResolvePath(list), ec);
    }
  }
  for (const auto* node : nodes) {
    if (!node->Parent) continue;
    const auto row = RowOfText(node->Text);
    const auto parentRow = RowOfText(node->Parent->Text);
    // The file names come from the current rows rather than the nodes' own data, so the new lists
    // name the files that the screens have now.
    if (row && parentRow)
      AddToConfList(ProjectPath(screens_[*parentRow].Config + ".CONFLIST"), screens_[*row].Config);
  }
  Message("Resync Completed!");
}

}  // namespace ombrix::studio
