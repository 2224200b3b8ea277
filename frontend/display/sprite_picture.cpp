// Pictures of the sprites: file and resource loading and painting a new sprite surface.
#include "frontend/display/sprite_picture.h"

#include "platform/video/surface.h"
#include "platform/video/text.h"

namespace video = ombrix::video;

std::optional<video::Picture> LoadSpritePicture(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  return video::LoadPicture(fileName);
}

// Bitmap resources are picture files beside the program's own files: "Resources\NAME.bmp",
// else "Resources\NAME.png", in the current folder (the installation folder).
std::optional<video::Picture> LoadBitmapResource(ModuleInstance instance, const std::string& name) {
  if (instance == nullptr || name.empty()) return std::nullopt;
  if (auto picture = video::LoadPicture("Resources\\" + name + ".bmp")) return picture;
  return video::LoadPicture("Resources\\" + name + ".png");
}

void DrawMissingPicture(DDSurface& surface, const std::string& name) {
  surface.Fill(0xFFFF);
  const DDRect whole{0, 0, surface.Width(), surface.Height()};
  video::DrawRectangle(surface, whole, 0x000000, 1, 0xFFFFFF);
  // The device context's default font; one line, centred both ways.
  const video::FontPtr font = video::CreateFont(video::FontSpec{});
  DDRect box = whole;
  video::TextStyle style;
  style.color = 0x0000FF;
  video::DrawText(surface, *font, name, box, video::DT_CENTER | video::DT_VCENTER | video::DT_SINGLELINE, style);
}

void PaintSpriteSurface(DDSurface& surface, const video::Picture* picture, int32_t srcX, int32_t srcY,
                        bool border, uint32_t borderColor, int32_t borderWidth, const std::string& name) {
  const int32_t w = surface.Width(), h = surface.Height();
  if (picture == nullptr) {
    DrawMissingPicture(surface, name);
  } else if (border) {
    video::DrawRectangle(surface, DDRect{0, 0, w, h}, borderColor, borderWidth, borderColor);
    video::CopyPictureToSurface(*picture, srcX, srcY, surface, borderWidth, borderWidth, w - 2 * borderWidth,
                                h - 2 * borderWidth);
  } else {
    video::CopyPictureToSurface(*picture, srcX, srcY, surface, 0, 0, w, h);
  }
}
