// The folder clean's candidates and the optimisation's pictures.
#include "editor/model/folder_clean.h"

#include <algorithm>
#include <map>

#include "common/path_text.h"
#include "common/win_text.h"
#include "editor/model/folder_files.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// Lower case throughout, because IsKeptFileName compares the lower-cased name exactly; an entry
// with a capital letter would never match.
constexpr std::string_view kKeptNames[] = {
    "bkmusic.mp3", "gameexit.wav", "navigatepage.wav", "navigate.wav", "intro.wav",
    "gamelaunch.wav", "removefromlist.wav", "addtolist.wav", "layout.avi", "image1.avi",
    "image2.avi", "image3.avi", "image4.avi", "image5.avi", "image6.avi", "image7.avi",
    "selection.avi", "preview.bmp", "ombrix.vbs", "loading.png",
};

bool IsScrollText(const TLayoutObject& object) { return object.name.find("scroll") != std::string::npos; }

}  // namespace

bool IsKeptFileName(std::string_view name) {
  const std::string lower = ToLower1252(name);
  // Found anywhere in the name, so "logo.omb.bak" is kept as well.
  if (lower.find(".omb") != std::string::npos) return true;
  return std::find(std::begin(kKeptNames), std::end(kKeptNames), lower) != std::end(kKeptNames);
}

std::vector<std::string> CleanCandidates(std::string_view folder, const std::vector<std::string>& usedFiles) {
  std::vector<std::string> candidates;
  for (const fs::FoundFile& found : fs::FindFiles(JoinPathText(folder, "*.*"))) {
    if (found.isDirectory || IsKeptFileName(found.name)) continue;
    const bool used = std::any_of(usedFiles.begin(), usedFiles.end(),
                                  [&](const std::string& file) { return EqualsNoCase(file, found.name); });
    if (!used) candidates.push_back(found.name);
  }
  return candidates;
}

std::vector<PictureToOptimise> PicturesToOptimise(const std::array<TLayoutObject, kObjectCount>& objects,
                                                  std::string_view folder) {
  // Every size a picture is needed at, by the file its name finds (names match without
  // regard to case under either folding, so one file may have several names); a scroll
  // text's font counts as a size no other object has.
  struct Use {
    int32_t width, height;
    bool conflicting = false;
    bool taken = false;
  };
  // Two passes, because an object late in the array can still rule out a picture that an earlier
  // one names.
  std::map<std::string, Use> uses;
  for (const TLayoutObject& object : objects) {
    if (object.imagefilename.empty()) continue;
    const std::string key = FolderFilePath(folder, object.imagefilename);
    // Only the first object of a file sets the size; later ones are compared with it. 100 x 50
    // followed by 100 x 60 marks the file as conflicting, and a scroll text marks it even when it
    // comes first.
    const auto [it, first] = uses.try_emplace(key, Use{object.width, object.height});
    if (IsScrollText(object) || (!first && (it->second.width != object.width || it->second.height != object.height))) {
      it->second.conflicting = true;
    }
  }
  std::vector<PictureToOptimise> pictures;
  for (const TLayoutObject& object : objects) {
    if (IsScrollText(object) || object.imagefilename.empty()) continue;
    // Skipped only now: in the first pass such an object still counted, so 0 x 0 beside 100 x 100
    // on one file is a conflict.
    if (object.width < 1 || object.height < 1) continue;
    // The first pass entered a key for each object with a picture name, so at() finds it as long
    // as the names still resolve to the same paths.
    Use& use = uses.at(FolderFilePath(folder, object.imagefilename));
    if (use.conflicting || use.taken || !FolderHasFile(folder, object.imagefilename)) continue;
    use.taken = true;
    pictures.push_back({object.imagefilename, object.width, object.height});
  }
  return pictures;
}

}  // namespace ombrix::editor
