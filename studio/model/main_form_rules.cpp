// The main form's popup rules and layout preview.
#include "studio/model/main_form_rules.h"

#include <initializer_list>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/screen_object.h"

namespace ombrix::studio {
namespace {

using C = ScreenCommand;

// Decides which popup entries show for a selected screen and which preview picture belongs to its
// layout. PopupShown changes a copy of the previous entry set in layers, where a later layer
// overrides an earlier one: common entries, then those of the screen's kind, then the launcher
// exceptions. FindLayoutPreview goes from the screen file to its layout folder and then to the
// picture. No state is kept here, so the caller passes the last set back in.
void SetAll(CommandSet& set, std::initializer_list<ScreenCommand> commands, bool on) {
  for (ScreenCommand c : commands) set.Set(c, on);
}

}  // namespace

bool IsLauncherFile(std::string_view screenFile) {
  return screenFile.find(kLauncherPrefix) != std::string_view::npos;
}

CommandSet PopupShown(PopupMenu menu, CommandSet shown, const PopupSubject& subject) {
  if (!subject.selected) return shown;
  const bool tree = menu == PopupMenu::Tree;
  // Named once because the launcher block below hides this same group again; an entry added here
  // is therefore hidden for launchers too.
  const std::initializer_list<ScreenCommand> always = {
      C::LayoutFolders, C::Options,     C::AttachPlugins, C::OpenInEditor, C::LedWizOptions,
      C::GP49Options,   C::CheckScreen, C::TestScreen,    C::Purge};
  SetAll(shown, always, true);
  if (tree) shown.Set(C::DisplayNames, true);

  if (subject.selectionScreen) {
    SetAll(shown, {C::AttachGameList, C::RemoveGameList, C::Exceptions, C::ExcludeList}, false);
    if (tree) shown.Set(C::StartupGame, false);
    SetAll(shown, {C::LayoutMapping, C::DisplayOrder}, true);
    if (!tree) shown.Set(C::DisplayNames, true);
    return shown;
  }
  SetAll(shown, {C::LayoutMapping, C::AttachGameList, C::RemoveGameList, C::Exceptions, C::ExcludeList}, true);
  if (tree) shown.Set(C::StartupGame, true);
  else shown.Set(C::DisplayNames, true);
  shown.Set(C::DisplayOrder, false);

  // Runs after the general settings because it has to undo some of them. Selection screens have
  // already returned, so their file name is not tested.
  if (IsLauncherFile(subject.rowScreenFile)) {
    SetAll(shown, {C::AttachGameList, C::RemoveGameList, C::Exceptions, C::DisplayNames, C::ExcludeList}, false);
    SetAll(shown, always, false);
    if (tree) shown.Set(C::StartupGame, false);
  }
  return shown;
}

std::string LayoutFolderOf(std::string_view studioFolder, std::string_view templateDir) {
  return FrontEndPath(studioFolder, TrimBlanks(templateDir));
}

LayoutPreview FindLayoutPreview(std::string_view studioFolder, std::string_view projectFolder,
                                std::string_view screenFile) {
  if (IsLauncherFile(screenFile)) return {};
  const std::string path = JoinPathText(projectFolder, screenFile);
  const KeyLines lines = ReadKeyLinesStrict(path);
  const std::string folder = LayoutFolderOf(studioFolder, GetKeyValue(lines, "TEMPLATEDIR"));
  const std::string picture = JoinPathText(folder, "preview.bmp");
  // An empty TEMPLATEDIR gives an empty folder, which counts as no preview whatever the joined
  // path names.
  if (folder.empty() || !fs::FileExists(picture)) return {PreviewFrame::NoPreview, {}};
  const bool horizontal = GetKeyValue(lines, "LAYOUTORIENTATION") == "1";
  return {horizontal ? PreviewFrame::Horizontal : PreviewFrame::Vertical, fs::ResolvePath(picture)};
}

}  // namespace ombrix::studio
