// The pixel work of the picture optimisation: a layout picture shrunk (or stretched) to its
// object's size, its first form kept as the "original_" backup.
#pragma once

#include <string_view>

#include "editor/model/folder_clean.h"

namespace ombrix::editor {

// Gives the picture `picture.file` of `folder` the size `picture.width` x `picture.height`,
// its transparency kept. The first time, the file is copied to "original_" + its name; the
// picture is then scaled from that backup while it still is the backup scaled to its own
// size (the last optimised form of it), otherwise as it is now (it was replaced since).
// Throws EditorError when the picture is not a readable PNG or cannot be written.
void OptimisePicture(std::string_view folder, const PictureToOptimise& picture);

}  // namespace ombrix::editor
