// Stand-ins for what the compositor calls in other parts until those parts land: the zone
// sprites and shared state, the main list objects, a plain per-game media lookup (picture
// or missing picture, no clone fall-back and no video), the credits line, the layout video,
// and an empty filter dialog.
#include <memory>

#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/display/text_list_view.h"
#include "platform/fs/fs.h"

int32_t ListMoveDirection = 5;
int32_t CreditCount = 0;
uint32_t ActivationTick = 0;

Sprite ZoneSprites[kZoneSpriteCount];
TextSprite ScrollTextSprites[kScrollTextCount];
ListTextSprite LayoutSprite;
uint8_t ImageVideoOpen[7] = {};
uint8_t LayoutVideoPlaying = 0;

MediaZone SnapshotZone, MarqueeZone, Custom1Zone, Custom2Zone;
std::string& ShownMediaName = SnapshotZone.VideoName;

TextListView& MainTextList() {
  static TextListView list;
  return list;
}

MarqueeList& MainMarqueeList() {
  static MarqueeList list;
  return list;
}

namespace {

// KEEPRATIO: the picture's own ratio fitted into the zone and centred in it.
void FitZoneRect(const Sprite& sprite, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
  if (FrontEndConfig.KEEPRATIO != "YES" || sprite.ImageRect.width <= 0 || sprite.ImageRect.height <= 0)
    return;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  FitToAspectRatio(static_cast<float>(sprite.ImageRect.width),
                   static_cast<float>(sprite.ImageRect.height), w, h, -1);
  x = static_cast<int32_t>(x + width * 0.5f - w * 0.5f);
  y = static_cast<int32_t>(y + height * 0.5f - h * 0.5f);
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
}

// The zone's sprite, rebuilt when the picture name changes, drawn at the zone.
void DrawMediaStandIn(MediaZone& zone, const std::string& name, const std::string& folder,
                      const std::string& missing, int32_t x, int32_t y, int32_t width,
                      int32_t height, int32_t alpha, const LayoutItem* item, bool setRect,
                      int32_t angle) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  if (item != nullptr) {
    zone.UseColorKey = item->usetransparentcolor != 0;
    zone.Flipped = item->flipped != 0;
    zone.Mirrored = item->mirrored != 0;
    zone.GradualMask = item->gradualmask != 0;
  }
  int32_t fx = x, fy = y, fw = width, fh = height;
  if (!zone.Sprite || name != zone.PictureName) {
    zone.PictureName = name;
    const bool found = !name.empty() && ombrix::fs::FileExists(folder + name);
    auto sprite = std::make_unique<ListTextSprite>();
    sprite->SetTextMode(c.ORIENTATION);
    if (item != nullptr) {
      sprite->FrameBorder = item->frame_around != 0;
      sprite->FrameColor = static_cast<uint32_t>(item->frame_color);
      sprite->FrameWidth = item->frame_width;
    }
    sprite->Load(d.DirectDraw7, found ? folder + name : c.TEMPLATEDIR + missing, d.BackSurface);
    sprite->SetColorKey(c.TRANSPARENT_COLOR, 0, zone.UseColorKey || !found);
    sprite->GradualMask = zone.GradualMask;
    if (found) FitZoneRect(*sprite, fx, fy, fw, fh);
    sprite->SetRect(fx, fy, fw, fh);
    sprite->CreateResizedSurface(c.RESOLUTIONX, c.RESOLUTIONY);
    zone.Sprite = std::move(sprite);
  } else if (setRect) {
    FitZoneRect(*zone.Sprite, fx, fy, fw, fh);
    zone.Sprite->SetRect(fx, fy, fw, fh);
  }
  Sprite& sprite = *zone.Sprite;
  sprite.FlipUpDown = zone.Flipped;
  sprite.MirrorLeftRight = zone.Mirrored;
  sprite.Angle = static_cast<float>(angle);
  sprite.ClipWidth = c.RESOLUTIONX;
  sprite.ClipHeight = c.RESOLUTIONY;
  if (alpha >= 255) {
    sprite.Draw();
  } else {
    sprite.DrawAlpha(d.BackSurface, alpha);
  }
}

}  // namespace

void FindSnapMedia(std::string name, std::string folder, std::string missing, int32_t x, int32_t y,
                   int32_t width, int32_t height, int32_t alpha, const LayoutItem* item, bool setRect,
                   int32_t angle) {
  DrawMediaStandIn(SnapshotZone, name, folder, missing, x, y, width, height, alpha, item, setRect,
                   angle);
  SnapshotZone.VideoName = name;
}

void FindCustom1Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle) {
  DrawMediaStandIn(Custom1Zone, name, folder, missing, x, y, width, height, alpha, item, setRect,
                   angle);
}

void FindCustom2Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle) {
  DrawMediaStandIn(Custom2Zone, name, folder, missing, x, y, width, height, alpha, item, setRect,
                   angle);
}

void FindMarqueeMedia(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      int32_t angle) {
  DrawMediaStandIn(MarqueeZone, name, folder, missing, x, y, width, height, alpha, item, true,
                   angle);
}

void DrawCreditsText(std::string count) {
  auto& c = FrontEndConfig;
  const std::string text = count == "0" ? "Insert Coin" : "Credits:" + count;
  const ombrix::video::Rect rect{0, c.RESOLUTIONY - 20, c.RESOLUTIONX, c.RESOLUTIONY};
  DisplayEngine.DrawTextInBox(rect, text, 10, 20, static_cast<uint32_t>(c.CREDITSTEXTCOLOR), 0, 0, 1,
                              c.CREDITSFONT, 4);
}

void ShowFilterDialog() {}

bool PlayLayoutVideo() {
  const std::string path = FrontEndConfig.TEMPLATEDIR + "Layout.avi";
  if (!ombrix::fs::FileExists(path)) return false;
  LayoutVideoPlayer.SetAudio(false);
  LayoutVideoPlayer.Open(path, DisplayEngine.DirectDraw, DisplayEngine.DirectDraw7);
  return true;
}
