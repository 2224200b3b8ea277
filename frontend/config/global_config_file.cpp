// The global overlay, read over a screen configuration file.
#include <algorithm>
#include <iterator>

#include "frontend/config/config_fields.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"

namespace {

// Screen keys the overlay takes as well: the studio's Global Settings writes them into the
// global file, where a box that the front end ignored would do nothing.
constexpr std::string_view kAlsoFromOverlay[] = {"SCREENSAVERMUSIC"};

}  // namespace

int FrontEndConfig::ReadGlobalConfigFile(std::string_view path) {
  std::string bytes;
  if (!ombrix::fs::IsFileReadable(path) || !config_text::ReadWholeFile(path, bytes)) {
    config_text::ReportMissingConfigFile(path);
    return 0;
  }
  // EXT and ExtraKeys are not emptied: unknown keys follow the screen's entries.
  const size_t first = ExtraKeys.size();
  ApplyConfigText(*this, bytes, kOverlay);
  // The keys taken as well land among the unknown ones; each is stored instead, in file
  // order, so that the last line counts.
  auto& pairs = ExtraKeys.Pairs;
  const auto taken = std::stable_partition(pairs.begin() + static_cast<std::ptrdiff_t>(first), pairs.end(),
                                           [](const auto& pair) {
                                             return std::find(std::begin(kAlsoFromOverlay), std::end(kAlsoFromOverlay),
                                                              pair.first) == std::end(kAlsoFromOverlay);
                                           });
  for (auto it = taken; it != pairs.end(); ++it)
    StoreConfigValue(*this, *FindConfigField(it->first), it->second);
  pairs.erase(taken, pairs.end());
  return 1;
}
