// Font files for face names (internal to the video layer). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::video {

struct FaceFile {
  std::string family;  // the installed family chosen ("" when no font is installed)
  std::string file;
  int index = 0;       // face index within the file
};

// The installed face for a requested face name; "" picks the family's usual Windows face
// (FF_ROMAN "Times New Roman", FF_MODERN "Courier New", otherwise "Arial"), which then falls
// back like any other. Results are cached.
const FaceFile& FindFaceFile(std::string_view face, int32_t weight, bool italic,
                             uint32_t pitchAndFamily);

}  // namespace ombrix::video
