// Pictures of the sprites: file and resource loading and painting a new sprite surface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/display/sprite.h"
#include "platform/video/picture.h"

// The picture in a file (PNG, JPEG or BMP), or nothing.
std::optional<ombrix::video::Picture> LoadSpritePicture(const std::string& fileName);

// The bitmap resource `name` of a module instance, or nothing (see sprite_picture.cpp).
std::optional<ombrix::video::Picture> LoadBitmapResource(ModuleInstance instance,
                                                         const std::string& name);

// The missing-picture placeholder: white, a one-pixel black frame, the name in red in the
// middle.
void DrawMissingPicture(DDSurface& surface, const std::string& name);

// Paints a newly made sprite surface: the picture from (srcX, srcY) at full surface size or,
// with a border, cut inside a solid band of borderWidth pixels in borderColor (0xBBGGRR);
// without a picture, the placeholder naming `name`.
void PaintSpriteSurface(DDSurface& surface, const ombrix::video::Picture* picture, int32_t srcX,
                        int32_t srcY, bool border, uint32_t borderColor, int32_t borderWidth,
                        const std::string& name);
