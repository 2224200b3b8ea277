// Files the editor puts into the layout folder and the installation folder: copied pictures
// and sounds, and the resolution file of the front end's previews.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::editor {

// The path of `name` in `folder`: an existing file of that name in any case, else the name
// as given (native path).
std::string FolderFilePath(std::string_view folder, std::string_view name);

// True when `folder` holds a file of that name (in any case).
bool FolderHasFile(std::string_view folder, std::string_view name);

// Copies the file `source` to `name` in `folder`, replacing a file there (found in any
// case), through a temporary file. A source that is that file itself is left as it is.
// Returns the system's text of the failure, empty on success.
std::string CopyIntoFolder(std::string_view source, std::string_view folder, std::string_view name);

// Deletes the file `path` (found in any case). Returns the system's text of the failure,
// empty on success.
std::string DeleteFolderFile(std::string_view path);

// The resolution file of the previews and the layout properties.
inline constexpr std::string_view kResolutionFileName = "DONT_TOUCH_GLOBAL.CFG";

// Writes exactly "RESOLUTIONX=x" and "RESOLUTIONY=y" to the resolution file in
// `frontEndFolder`, replacing it. Throws EditorError with the system's text on failure.
void WriteResolutionFile(std::string_view frontEndFolder, int32_t resolutionX, int32_t resolutionY);

// The layout's event sounds and its music, under the names the front end looks for.
struct LayoutSound {
  std::string_view caption;  // the button's wording of the event
  std::string_view title;    // the file dialog's wording of the event
  std::string_view file;     // the name written in the layout folder
};
inline constexpr std::array<LayoutSound, 8> kLayoutSounds = {{
    {"Add To List", "add to list", "addtolist.wav"},
    {"Remove From List", "Remove From List", "RemoveFromList.wav"},
    {"Game Launch", "game launch", "gamelaunch.wav"},
    {"Intro", "intro", "intro.wav"},
    {"Navigate", "navigate", "navigate.wav"},
    {"Navigate Page", "navigate page", "navigatepage.wav"},
    {"Game Exit", "Game Exit", "gameexit.wav"},
    {"Background Music", "Background", "bkmusic.mp3"},
}};

}  // namespace ombrix::editor
