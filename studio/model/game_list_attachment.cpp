// A screen's game-list keys and the attachment of a list file.
#include "studio/model/game_list_attachment.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

// Reads and changes the keys that decide whether a screen uses an attached game list. Attaching
// copies the list before the screen file names it. Detaching only sets UseGameList to "NO", so the
// copied file and the GAMELIST key stay.
GameListKeys ReadGameListKeys(std::string_view screenPath) {
  const KeyLines lines = ReadKeyLinesStrict(screenPath);
  return {GetKeyValue(lines, "UseGameList") == "YES", GetKeyValue(lines, "UseEnhanceList") == "YES"};
}

void AttachGameListFile(std::string_view projectFolder, std::string_view screenFile,
                        std::string_view listFile) {
  const std::string copy = JoinPathText(projectFolder, std::string(screenFile) + ".GAMELIST");
  const std::string source = fs::ResolvePath(listFile);
  if (!fs::FileExists(source)) {
    // ThrowCannotOpen takes its reason from errno, which the existence test need not have set.
    errno = ENOENT;
    ThrowCannotOpen(listFile);
  }
  std::error_code ec;
  std::filesystem::copy_file(source, fs::ResolvePath(copy),
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    // copy_file reports through ec, so its code is carried over to errno for the message.
    errno = ec.value();
    ThrowCannotCreate(copy);
  }
  // Reached only after the copy succeeded, so a failed copy leaves the screen file unchanged.
  SetKeysInFile(JoinPathText(projectFolder, screenFile), {{"UseGameList", "YES"}, {"GAMELIST", copy}});
}

void DetachGameList(std::string_view screenPath, UserPrompts& prompts) {
  SetKeyInFile(screenPath, "UseGameList", "NO");
  prompts.ShowMessage("Game List detached  , now this screen will autogenerate his own list.");
}

}  // namespace ombrix::studio
