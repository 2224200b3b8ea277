// The layout folder's pictures at configuration load: ".omb" pictures turned into ".png"
// files and removed again, the older syntax's file check, and the layout video.
#pragma once

#include <string>
#include <vector>

// The TEMPLATEDIR folders that pictures were converted in, in first-use order; the converted
// pictures are removed from these folders only.
extern std::vector<std::string> ConvertedPictureFolders;

// Reads `source` in 4096-byte blocks, adds the picture-scrambling constant to every byte and
// writes the result to `destination` (created or truncated). Nothing is reported when a
// file cannot be opened; a destination left half-written is removed.
void ConvertScrambledPicture(const std::string& source, const std::string& destination);

// ResolveLayoutPictures, CheckConfigFiles (activation_calls.h), DeleteConvertedLayoutPictures
// (app_actions.h) and PlayLayoutVideo (compositor_services.h) are defined in layout_media.cpp.
