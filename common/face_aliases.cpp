// Faces drawn in place of a missing one.
#include "common/face_aliases.h"

#include "common/win_text.h"

namespace ombrix {

std::string_view StandInForMissingFace(std::string_view face) {
  // Impact has no free twin, and fontconfig sends it to its "fantasy" family, which on many
  // desktops is a dingbats face.
  return EqualsNoCase(face, "Impact") ? std::string_view("DejaVu Sans") : std::string_view();
}

}  // namespace ombrix
