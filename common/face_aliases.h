// Faces drawn in place of a missing one, shared by the front end's text and the layout
// editor's canvas so both draw a layout's font alike.
#pragma once

#include <string_view>

namespace ombrix {

// The face to draw in place of `face` (any case) when `face` itself is not installed and
// fontconfig's own substitute for it can be unreadable; "" for every other face.
std::string_view StandInForMissingFace(std::string_view face);

}  // namespace ombrix
