// The main form's rules as pure functions: which entries its two popup menus show for the
// selected screen, and which layout preview it shows. The form only applies the results.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::studio {

// The commands of the screen list's popup (List) and the hierarchy's popup (Tree). Each
// popup holds the commands that have a caption for it (studio/forms/studio_commands.h).
enum class ScreenCommand : uint8_t {
  NewScreen,
  NewLauncher,
  AddToHierarchy,
  Properties,
  AttachGameList,
  RemoveGameList,
  DisplayNames,
  LayoutFolders,
  LayoutMapping,
  Options,
  AttachPlugins,
  OpenInEditor,
  AssociateImage,
  AssociateVideo,
  DisplayOrder,
  LedWizOptions,
  GP49Options,
  ParentalControl,
  ExcludeList,
  Exceptions,
  StartupGame,
  CheckScreen,
  TestScreen,
  Purge,
  DeleteScreen,
  RebuildList,
  RemoveFromHierarchy,
  ResyncTree,
};
inline constexpr size_t kScreenCommandCount = static_cast<size_t>(ScreenCommand::ResyncTree) + 1;

// A set of commands: bit i for ScreenCommand i.
class CommandSet {
 public:
  // Every command (a popup's entries before it first opens).
  static CommandSet All() { return CommandSet(std::bitset<kScreenCommandCount>().set()); }
  CommandSet() = default;
  bool Has(ScreenCommand c) const { return bits_.test(Index(c)); }
  void Set(ScreenCommand c, bool on) { bits_.set(Index(c), on); }
  bool operator==(const CommandSet&) const = default;

 private:
  explicit CommandSet(std::bitset<kScreenCommandCount> bits) : bits_(bits) {}
  static size_t Index(ScreenCommand c) { return static_cast<size_t>(c); }
  std::bitset<kScreenCommandCount> bits_;
};

enum class PopupMenu { List, Tree };

// What a popup opens on.
struct PopupSubject {
  // A row of the screen list (List) or a node of the hierarchy (Tree) is selected.
  bool selected = false;
  // The row's record (List) or the node's record (Tree) is a selection screen (Type 1).
  bool selectionScreen = false;
  // The selected row's screen file (empty when no row is selected); one holding "$run$_"
  // is an external program launcher.
  std::string_view rowScreenFile;
};

// The entries shown once the popup has opened on `subject`, given those it showed when it
// last opened (`shown`; CommandSet::All() the first time). With nothing selected the
// entries stay as they were (the form then says "No Screen Selected!" and still opens the
// menu); otherwise the named entries are shown or hidden by the kind of screen, and the
// entries that no rule names keep their state.
CommandSet PopupShown(PopupMenu menu, CommandSet shown, const PopupSubject& subject);

// True when a screen file is an external program launcher's ("$run$_" in its name).
bool IsLauncherFile(std::string_view screenFile);

// The layout folder named by a screen's TEMPLATEDIR, as the front end finds it: an
// absolute or drive path as it is, a relative one under the studio folder (the front
// end's own folder, current when it runs). Empty for an empty value.
std::string LayoutFolderOf(std::string_view studioFolder, std::string_view templateDir);

// Which of the main form's preview pictures shows.
enum class PreviewFrame {
  Nothing,     // no node selected, or a launcher's node: the pictures stay as they are
  Horizontal,  // "preview.bmp" in the horizontal frame (LAYOUTORIENTATION exactly "1")
  Vertical,    // "preview.bmp" in the vertical frame (any other orientation, or none)
  NoPreview,   // the layout folder has no "preview.bmp"
};

struct LayoutPreview {
  PreviewFrame frame = PreviewFrame::Nothing;
  std::string picture;  // the "preview.bmp" shown (Horizontal, Vertical)
};

// The preview for the screen file `screenFile` of the project folder (a selected node's
// Config). The screen file is read as the main form reads it: a missing one raises
// FileError.
LayoutPreview FindLayoutPreview(std::string_view studioFolder, std::string_view projectFolder,
                                std::string_view screenFile);

}  // namespace ombrix::studio
