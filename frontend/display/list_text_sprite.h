// ListTextSprite: a sprite whose picture is held turned a quarter turn for vertical layouts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/display/sprite.h"

class ListTextSprite : public Sprite {
 public:
  ListTextSprite();
  ~ListTextSprite() override;

  // 1 upright (a plain Sprite), 2 clockwise, any other value counter-clockwise.
  void SetTextMode(int32_t orientation) { Orientation = orientation; }
  // Orientation 1: Sprite::Create. Otherwise loads the picture into UnturnedSurface.
  bool Create(const std::string& fileName) override;
  // Loads the picture, turned by Orientation.
  void Load(ombrix::video::DirectDraw* directDraw, const std::string& name, DDSurface* backSurface);
  // Takes a turned copy of source (orientation 2 clockwise, any other counter-clockwise).
  void InitEmpty(DDSurface* source, ombrix::video::DirectDraw* directDraw, DDSurface* backSurface);

  std::unique_ptr<DDSurface> UnturnedSurface;
  int32_t Orientation = 1;

 private:
  // Copies UnturnedSurface (W x H) turned into Surface (H x W), then takes the new size and
  // drops UnturnedSurface.
  void Turn();
};
