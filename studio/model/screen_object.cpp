/*
 * Holds the naming rules that tie a screen file to its kind: the suffix, type and icon for a new
 * screen, and the name and icon read back from a file name.
 */
#include "studio/model/screen_object.h"

#include "common/win_text.h"

namespace ombrix::studio {

ScreenKindInfo KindInfo(NewScreenKind kind) {
  switch (kind) {
    case NewScreenKind::Selection: return {".SELECTOR.CFG", 1, kIconSelection};
    case NewScreenKind::Jukebox: return {".JUKE.CFG", 0, kIconJukebox};
    case NewScreenKind::VideoJukebox: return {".JUKEVID.CFG", 0, kIconVideoJukebox};
    case NewScreenKind::GameList: break;
  }
  return {".LIST.CFG", 0, kIconGameList};
}

std::string ScreenNameOfFile(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.find('.')));
}

int32_t IconOfScreenFile(std::string_view fileName, int32_t icon, bool launcherTest) {
  const auto has = [&](std::string_view marker) {
    return fileName.find(marker) != std::string_view::npos;
  };
  // Each marker includes both dots, so ".SELECTOR." is not found in ".PNPSELECTOR.", nor ".juke."
  // in ".jukevid.". The tests run on without returning, so "$run$_Notepad.LIST.CFG" is first a
  // game list and then, with launcherTest, a launcher.
  if (has(".SELECTOR.")) icon = kIconSelection;
  if (has(".PNPSELECTOR.")) icon = kIconPlugAndPlay;
  if (has(".LIST.")) icon = kIconGameList;
  if (has(".PNPLIST.")) icon = kIconPlugAndPlay;
  if (launcherTest && has(kLauncherPrefix)) icon = kIconLauncher;
  const std::string lower = ToLower1252(fileName);
  if (lower.find(".juke.") != std::string::npos) icon = kIconJukebox;
  if (lower.find(".jukevid.") != std::string::npos) icon = kIconVideoJukebox;
  return icon;
}

}  // namespace ombrix::studio
