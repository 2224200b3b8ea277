// "Clean,Save and optimize": the files of a layout folder that the layout does not use, and
// the object pictures to shrink to their objects' sizes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/layout_object.h"

namespace ombrix::editor {

// The prefix of a picture's backup beside it.
inline constexpr std::string_view kBackupPrefix = "original_";

// True for a file the clean never offers: a protected picture (".omb" in its name), the
// layout's sounds and music, its videos, the front end's screen capture, and the main script
// and loading picture that the front end reads from the layout folder. `name` is a plain
// file name in any case.
bool IsKeptFileName(std::string_view name);

// The plain files of `folder`, as listed (sorted by upper-cased name), that are neither kept
// names nor in `usedFiles` (compared without regard to case).
std::vector<std::string> CleanCandidates(std::string_view folder, const std::vector<std::string>& usedFiles);

// One picture to shrink: its file name as the objects name it, and the size to give it.
struct PictureToOptimise {
  std::string file;
  int32_t width = 0, height = 0;
};

// The pictures of the objects in kind order, each once: the `imagefilename` of every object
// but the scroll texts (their picture is a bitmap font) that names a file of `folder`. Names
// that find the same file (`platform/fs` matches names without regard to case under
// either folding) are one picture.
// A picture that another object needs at another size (or as a scroll text's font) is left
// out, and so is an object without pixels (width or height below 1).
std::vector<PictureToOptimise> PicturesToOptimise(const std::array<TLayoutObject, kObjectCount>& objects,
                                                  std::string_view folder);

}  // namespace ombrix::editor
