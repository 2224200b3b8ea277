// TScreenObject, one screen of a project, and the screen kinds named by screen files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::studio {

// Each table of the main form (screen list, hierarchy nodes) holds this many records.
inline constexpr size_t kScreenTableSize = 1024;

struct TScreenObject {
  std::string Name;               // shown in the list and the tree
  bool Active = false;            // the record is in use
  int32_t Type = 0;               // 1 selection screen, 0 every other kind
  std::string Config = "config.cfg";  // the screen file, relative to the project folder
  int32_t Icon = 0;               // index into the studio's icon list
};

// Icon numbers: positions in the studio's icon list.
enum ScreenIcon : int32_t {
  kIconSelection = 0,
  kIconGameList = 1,
  kIconPlugAndPlay = 2,
  kIconJukebox = 3,
  kIconVideoJukebox = 4,
  kIconLauncher = 5,
};

// The four kinds a new screen can be made as.
enum class NewScreenKind { GameList, Selection, Jukebox, VideoJukebox };

struct ScreenKindInfo {
  const char* suffix;  // ".LIST.CFG" ...
  int32_t type;
  int32_t icon;
};
ScreenKindInfo KindInfo(NewScreenKind kind);

// The prefix of an external program launcher's screen file ("$run$_Notepad.LIST.CFG").
inline constexpr std::string_view kLauncherPrefix = "$run$_";

// The file name up to its first "." (the whole name when it has none).
std::string ScreenNameOfFile(std::string_view fileName);

// The icon of a screen file by the rebuild's tests on its name: ".SELECTOR." 0,
// ".PNPSELECTOR." 2, ".LIST." 1, ".PNPLIST." 2 (case counts), then with `launcherTest`
// "$run$_" 5, then on the lower-cased name ".juke." 3 and ".jukevid." 4; a later match
// overrides an earlier one; `icon` is returned when nothing matches.
int32_t IconOfScreenFile(std::string_view fileName, int32_t icon, bool launcherTest);

}  // namespace ombrix::studio
