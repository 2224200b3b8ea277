// The user list file and the lists gathered from folders and small files.
#include "frontend/lists/user_list.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/rom_folder_scan.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"

#include <vector>

namespace {

enum class Keep { FullName, NamePart };

// One folder scan of the family: the matching files' names appended to `target` in folder
// order; `target` is emptied first when `emptyFirst`, else only when a file was found.
// `noneMessage` goes to the debug output when nothing matches. True when a file matched.
bool ScanInto(StringArray& target, const std::string& pattern, Keep keep, bool emptyFirst,
              const char* noneMessage) {
  if (emptyFirst) target.Clear();
  const auto files = ombrix::fs::FindFiles(pattern);
  if (files.empty()) {
    if (noneMessage) DebugPrint(noneMessage);
    return false;
  }
  target.Clear();
  for (const auto& file : files)
    target.Add(keep == Keep::FullName ? file.name : NamePart(file.name));
  return true;
}

}  // namespace

void BuildUserList(const std::string& path) {
  if (!ombrix::fs::FileExists(path)) return;
  std::vector<std::string> lines;
  if (!ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines)) return;
  StringArray& names = GameListStore.UserNames;
  StringArray& extensions = GameListStore.UserExtensions;
  names.Clear();
  extensions.Clear();
  for (const std::string& line : lines) {
    names.Add(NamePart(line));
    extensions.Add(ExtensionPart(line, ""));
  }
  if (names.empty()) names.Add(std::string(kNoRomsInUserList));
}

void WriteRomFileList(std::string filePath) {
  const bool multi = FrontEndConfig.MULTIEXTENSION == "YES";
  const StringArray& names = GameListStore.UserNames;
  std::string text;
  for (int32_t i = 0; i < names.Count(); ++i) {
    text += names.Get(i);
    text += '.';
    text += multi ? GameListStore.UserExtensions.Get(i) : FrontEndConfig.ROMEXTENSION;
    text += "\r\n";
  }
  // An unwritable file is not written; the list in memory keeps the change.
  if (!ombrix::WriteFileAtomically(ombrix::fs::ResolvePath(filePath), text))
    DebugPrint("Cannot write " + filePath);
}

void LoadSaverPictures() {
  const FrontEndConfigRecord& c = FrontEndConfig;
  const std::string pattern = c.SCREENSAVERSNAP == "YES"
                                  ? c.SNAPDIR + "*." + c.SNAPEXTENSION
                                  : c.SCREENSAVERDIR + "*." + c.SCREENSAVEREXTENSION;
  ScanInto(GameListStore.SaverPictures, pattern, Keep::FullName, false, "No Image found.");
}

void BuildScreenSaverPictureList() { LoadSaverPictures(); }

void ScanAviFolder() {
  ScanInto(GameListStore.SaverVideos, FrontEndConfig.SCREENSAVERVIDEODIR + "\\*.AVI",
           Keep::FullName, false, nullptr);
}

bool ScanPlugAndPlayFolder() {
  return ScanInto(GameListStore.GameNames, "PLUGNPLAY\\*.pnp", Keep::NamePart, false,
                  "No png found.");
}

void ScanConfigFolder() {
  ScanInto(GameListStore.ConfigFileNames, "*.cfg", Keep::NamePart, true, "No Cfg found.");
}

void ScanDatFolder() {
  ScanInto(GameListStore.DatFileNames, "*.dat", Keep::NamePart, true, "No DAT found.");
}

void LoadVerticalList() {
  const std::string path = FrontEndConfig.METADATADIR + "VERTICAL_LIST.txt";
  if (!ombrix::fs::FileExists(path)) return;
  std::vector<std::string> lines;
  if (!ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines)) return;
  GameListStore.VerticalGames.Clear();
  for (const std::string& line : lines) GameListStore.VerticalGames.Add(ombrix::ToUpper1252(line));
}
