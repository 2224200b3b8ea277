// The game-list cache of a configuration and the reload of the shown game list.
#include "frontend/lists/game_list_cache.h"

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/app_actions.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_file.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/rom_folder_scan.h"
#include "platform/fs/fs.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace {

constexpr size_t kHeaderLines = 5;
// 100-ns intervals between 1601-01-01 (Windows file times) and 1970-01-01.
constexpr int64_t kFileTimeEpochOffset = 116444736000000000LL;

std::string NamesFile() { return CurrentConfigName + ".dynagamelst"; }
std::string ExtensionsFile() { return CurrentConfigName + ".dynaextlst"; }

std::string Hex(uint32_t value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return std::string(buffer, result.ptr);
}

bool CacheDisabled() {
  return FrontEndConfig.ISSELECTIONSCREEN == "YES" || FrontEndConfig.DYNALIST == "NO";
}

bool ReadCacheFile(const std::string& path, std::vector<std::string>& lines) {
  return ombrix::fs::FileExists(path) && ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines);
}

}  // namespace

bool ReadRomFolderTime(const std::string& romDir, std::string& high, std::string& low) {
  high.clear();
  low.clear();
  if (romDir.empty()) return false;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(ombrix::fs::ResolvePath(romDir), error);
  if (error) return false;
  const auto sinceUnixEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
          sinceUnixEpoch)
          .count() +
      kFileTimeEpochOffset;
  const uint64_t fileTime = static_cast<uint64_t>(ticks);
  high = Hex(static_cast<uint32_t>(fileTime >> 32));
  low = Hex(static_cast<uint32_t>(fileTime & 0xFFFFFFFFu));
  return true;
}

bool LoadGameListCache() {
  const FrontEndConfigRecord& c = FrontEndConfig;
  if (c.USEENHANCELIST == "YES") return true;
  if (PnpSelectorConfigActive()) return false;
  if (CacheDisabled()) return false;
  std::string high, low;
  ReadRomFolderTime(c.ROMDIR, high, low);

  std::string bytes;
  if (!ombrix::fs::FileExists(NamesFile()) ||
      !ombrix::ReadFileBytes(ombrix::fs::ResolvePath(NamesFile()), bytes))
    return false;
  // The header's lines, then one game a line. The games are lower-cased in one pass over the
  // bytes once the header is read: a change of case moves no line end.
  std::string_view header[kHeaderLines];
  size_t headerLines = 0;
  std::vector<std::string> names;
  names.reserve(ombrix::CountLineFeeds(bytes) + 1);
  ombrix::ForEachTextLine(bytes, [&](std::string_view line) {
    if (headerLines == kHeaderLines) {
      names.emplace_back(line);
      return;
    }
    header[headerLines++] = line;
    if (headerLines == kHeaderLines) {
      const size_t body = static_cast<size_t>(line.data() - bytes.data()) + line.size();
      ombrix::LowerInPlace1252(bytes.data() + body, bytes.size() - body);
    }
  });
  // Our writer always writes the five header lines; fewer is not a cache of ours.
  if (headerLines < kHeaderLines) return false;
  if (header[0] != c.ROMDIR || header[1] != c.SORTED || header[2] != c.SORTED2) return false;
  if (c.TESTFOLDERTIME == "YES" && (header[3] != high || header[4] != low)) return false;

  std::vector<std::string> extensions;
  const bool haveExtensions = ReadCacheFile(ExtensionsFile(), extensions);
  // A multi-extension list runs its games by these extensions: without them at the same
  // indexes the cache is not whole.
  if (c.MULTIEXTENSION == "YES" && (!haveExtensions || extensions.size() != names.size())) return false;

  GameListStore.GameNames.Assign(std::move(names));
  if (haveExtensions) GameListStore.GameExtensions.Assign(std::move(extensions));
  return true;
}

void SaveGameListCache() {
  if (CacheDisabled()) return;
  const FrontEndConfigRecord& c = FrontEndConfig;
  const StringArray& names = GameListStore.GameNames;
  // A build that found no game left its placeholder lines: caching them would show them
  // lower-cased as games on the next start.
  if (!names.empty() && names.Get(0) == kNoRomsFound) return;
  std::string high, low;
  ReadRomFolderTime(c.ROMDIR, high, low);

  std::string text;
  size_t size = c.ROMDIR.size() + c.SORTED.size() + c.SORTED2.size() + 32;
  for (const std::string& name : names) size += name.size() + 2;
  text.reserve(size);
  for (const std::string* header :
       std::initializer_list<const std::string*>{&c.ROMDIR, &c.SORTED, &c.SORTED2, &high, &low}) {
    text += *header;
    text += "\r\n";
  }
  for (const std::string& name : names) {
    text += name;
    text += "\r\n";
  }
  if (!ombrix::WriteFileAtomically(ombrix::fs::ResolvePath(NamesFile()), text)) return;
  ombrix::WriteFileAtomically(ombrix::fs::ResolvePath(ExtensionsFile()),
                              ombrix::JoinTextLines(GameListStore.GameExtensions.Items()));
}

void ReloadGameList() {
  const FrontEndConfigRecord& c = FrontEndConfig;
  SaveListPos(ActiveConfigName + ".mem");
  if (c.USEENHANCELIST == "YES") LoadEnhancedList();
  if (!LoadGameListCache()) {
    const bool multi = c.MULTIEXTENSION == "YES";
    if (c.USEGAMELIST == "YES")
      BuildGameListSorted();
    else if (c.SORTED == "YES")
      multi ? BuildListSortedMultiExt() : BuildListSortedSingleExt();
    else if (c.SORTED2 == "YES")
      multi ? BuildListByTitleMultiExt() : BuildListByTitleSingleExt();
    else
      multi ? BuildListMultiExt() : BuildListSingleExt();
  }
  BuildDisplayNames();
  FavoritesShown = 0;
  LoadListPos();
}
