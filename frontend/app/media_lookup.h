// Per-game media: the snapshot, marquee and custom zones' pictures and videos.
#pragma once

#include <string>

// The picture name to use for `name` in `folder`: with the clone list loaded and no picture
// of its own, the parent's name + "." + SNAPEXTENSION; otherwise `name`.
std::string ResolveMediaName(std::string folder, std::string name);

// FindSnapMedia, FindMarqueeMedia, FindCustom1Media and FindCustom2Media are declared in
// frontend/display/compositor_services.h and defined in media_lookup.cpp.
