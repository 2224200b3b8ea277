// The main form's game-list entries of a screen: which editors "View / Attach GameList"
// opens, the attachment of a list file from elsewhere, and "Remove GameList".
#pragma once

#include <string>
#include <string_view>

#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// The kinds of list the type dialog offers for a screen that has none.
enum class GameListKind { None, Simple, OtherScreens, ListFile };

// A screen file's list keys: "UseGameList" and "UseEnhanceList", each set when it is
// exactly "YES". The file is read as the main form reads it (missing: FileError).
struct GameListKeys {
  bool useGameList = false;
  bool useEnhanceList = false;
};
GameListKeys ReadGameListKeys(std::string_view screenPath);

// The imported list file: copied into the project folder as the screen file's name
// followed by ".GAMELIST", replacing a file there; then "UseGameList" is "YES" and
// "GAMELIST" that copy's full path in the screen file. A missing source raises FileError.
void AttachGameListFile(std::string_view projectFolder, std::string_view screenFile,
                        std::string_view listFile);

// "Remove GameList": "UseGameList" set to "NO" in the screen file, and the notice.
void DetachGameList(std::string_view screenPath, UserPrompts& prompts);

}  // namespace ombrix::studio
