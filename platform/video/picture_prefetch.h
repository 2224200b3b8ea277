// Pictures read and decoded ahead, on threads of their own, for a program that knows which
// files it will load next: LoadPicture of such a file takes the decoded picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/picture.h"

namespace ombrix::video {

// Forgets what an earlier call read and nobody took, then starts reading and decoding each
// path (a path named twice is read once).
void PrefetchPictures(const std::vector<std::string>& paths);
// Forgets every prefetched picture nobody took.
void DropPrefetchedPictures();

// For LoadPicture: when `path` was prefetched and the file is still the one read then (same
// file, size and time of change), waits for its decoding and gives what LoadPicture would
// give (the picture or nothing); otherwise nullopt, and the caller loads the file itself.
std::optional<std::optional<Picture>> TakePrefetchedPicture(std::string_view path);

}  // namespace ombrix::video
