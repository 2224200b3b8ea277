// The zone pictures of the list screen set up from the layout: the background, the custom
// and image sprites, the scroll texts, the media zones' flags and the zone videos.
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/activation_calls.h"
#include "platform/fs/fs.h"

namespace {

// Prepares the list screen's sprites, scroll texts and videos from the layout settings. The two
// fixed functions take file names and rectangles from FrontEndConfig, while the others are driven
// by a LayoutItem whose index selects the target. Pictures are loaded first, then given colour
// key, place and look. Loading uses DirectDraw7 and BackSurface of DisplayEngine, so the display
// has to exist beforehand. Media zones receive only flags here, and the video functions record in
// shared flags whether playback started.
void LoadPicture(Sprite& sprite, const std::string& path) {
  sprite.Init(DisplayEngine.DirectDraw7, path, DisplayEngine.BackSurface, false, true);
}

// The rotated and mask-blended draws stay inside the layout.
void ClipToLayout(Sprite& sprite) {
  sprite.ClipWidth = FrontEndConfig.LayoutWidth;
  sprite.ClipHeight = FrontEndConfig.LayoutHeight;
}

// Angle, mirror, flip, gradual mask, frame and mask of a current-syntax zone.
void ApplyItemLook(Sprite& sprite, const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  ClipToLayout(sprite);
  sprite.Angle = static_cast<float>(item.angle);
  sprite.MirrorLeftRight = item.mirrored != 0;
  sprite.FlipUpDown = item.flipped != 0;
  sprite.GradualMask = item.gradualmask != 0;
  sprite.FrameBorder = item.frame_around != 0;
  sprite.FrameColor = static_cast<uint32_t>(item.frame_color);
  sprite.FrameWidth = item.frame_width;
  const std::string mask = c.TEMPLATEDIR + item.imagemaskfilename;
  // The mask needs all three conditions: it is switched on, the zone's speed is 0, and the file
  // exists. Otherwise the zone is simply drawn without a new mask.
  if (item.useimagemask != 0 && item.speed == 0 && ombrix::fs::FileExists(mask)) sprite.LoadMask(mask);
}

}  // namespace

void SetUpFixedBackground() {
  const auto& c = FrontEndConfig;
  LoadPicture(LayoutSprite, c.TEMPLATEDIR + "Layout.png");
  LayoutSprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
  LayoutSprite.SetPosition(0, 0);
  LayoutVideoPlaying = PlayLayoutVideo() ? 1 : 0;
}

// Expects 0, 3 or 4. Another number would take the rectangle and sprite of custom 0 but still look
// for a picture with its own number.
void SetUpFixedCustomSprite(int custom) {
  const auto& c = FrontEndConfig;
  struct Rect {
    int32_t left, top, width, height;
  };
  const Rect rect = custom == 3   ? Rect{c.CUSTOM3_LEFT, c.CUSTOM3_TOP, c.CUSTOM3_WIDTH, c.CUSTOM3_HEIGHT}
                    : custom == 4 ? Rect{c.CUSTOM4_LEFT, c.CUSTOM4_TOP, c.CUSTOM4_WIDTH, c.CUSTOM4_HEIGHT}
                                  : Rect{c.CUSTOM0_LEFT, c.CUSTOM0_TOP, c.CUSTOM0_WIDTH, c.CUSTOM0_HEIGHT};
  // The sprites are packed without gaps for customs 1 and 2, which are media zones: custom 0 uses
  // slot 0, custom 3 slot 1 and custom 4 slot 2.
  Sprite& sprite = ZoneSprites[custom == 3 ? 1 : custom == 4 ? 2 : 0];
  LoadPicture(sprite, c.TEMPLATEDIR + "Custom" + std::to_string(custom) + ".png");
  sprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
  sprite.SetRect(rect.left, rect.top, rect.width, rect.height);
  sprite.CreateResizedSurface(c.LayoutWidth, c.LayoutHeight);
}

void SetUpMediaZoneFlags(const LayoutItem& item) {
  // Just four kinds have a media zone: snapshot, marquee and customs 1 and 2. Any other item is
  // ignored, so this can be called for a whole layout without filtering.
  MediaZone* zone = item.index == kKindSnap      ? &SnapshotZone
                    : item.index == kKindMarquee ? &MarqueeZone
                    : item.index == kKindCustom0 + 1 ? &Custom1Zone
                    : item.index == kKindCustom0 + 2 ? &Custom2Zone
                                                     : nullptr;
  if (!zone) return;
  zone->UseColorKey = item.usetransparentcolor != 0;
  zone->Flipped = item.flipped != 0;
  zone->Mirrored = item.mirrored != 0;
  zone->GradualMask = item.gradualmask != 0;
}

void SetUpLayoutBackground(const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  LoadPicture(LayoutSprite, c.TEMPLATEDIR + item.imagefilename);
  // The item decides whether the transparent colour applies, whereas SetUpFixedBackground always
  // turns it on.
  LayoutSprite.SetColorKey(c.TRANSPARENT_COLOR, 0, item.usetransparentcolor != 0);
  LayoutSprite.SetRect(item.left, item.top, item.width, item.height);
  ApplyItemLook(LayoutSprite, item);
}

bool StartLayoutVideo(bool loop) {
  LayoutVideoPlaying = PlayLayoutVideo() ? 1 : 0;
  // Loop is changed only after a successful start, and only to switch it off. With `loop` true the
  // player keeps the setting that PlayLayoutVideo left.
  if (LayoutVideoPlaying && !loop) LayoutVideoPlayer.Loop = false;
  return LayoutVideoPlaying != 0;
}

void SetUpZoneSprite(const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  Sprite* sprite = ZoneSpriteOfKind(item.index);
  // A kind without a zone sprite is skipped and nothing is loaded.
  if (!sprite) return;
  LoadPicture(*sprite, c.TEMPLATEDIR + item.imagefilename);
  sprite->SetColorKey(c.TRANSPARENT_COLOR, 0, item.usetransparentcolor != 0);
  sprite->SetRect(item.left, item.top, item.width, item.height);
  sprite->CreateResizedSurface(c.LayoutWidth, c.LayoutHeight);
  ApplyItemLook(*sprite, item);
}

bool IsZoneSpriteKind(int kind) {
  // Customs 1 and 2 are left out because SetUpMediaZoneFlags handles them. The image and
  // reflection ranges cover seven kinds each, from the first up to the first plus 6.
  return kind == kKindCustom0 || kind == kKindCustom0 + 3 || kind == kKindCustom0 + 4 ||
         (kind >= kKindImage1 && kind < kKindImage1 + 7) || (kind >= kKindReflection1 && kind < kKindReflection1 + 7);
}

std::vector<std::string> LayoutPictureFiles() {
  const auto& c = FrontEndConfig;
  std::vector<std::string> files;
  for (const LayoutItem& item : c.LayoutDrawList) {
    const int kind = item.index;
    const auto add = [&](const std::string& name) {
      // An empty name is dropped, as it would otherwise add the bare template folder as a file.
      // Names used by several items are listed once per use.
      if (!name.empty()) files.push_back(c.TEMPLATEDIR + name);
    };
    // The list item contributes two pictures, its selection bar first and then its own image; the
    // other kinds contribute one at most.
    if (kind == kKindListTxt) add(item.selectionfilename);
    if (kind == kKindListTxt || kind == kKindLayout || IsZoneSpriteKind(kind) ||
        (kind >= kKindScrollText1 && kind < kKindScrollText1 + 7))
      add(item.imagefilename);
  }
  return files;
}

void SetUpScrollText(const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  // The index is not checked, so the item must be one of the seven scroll text kinds. For example,
  // kKindScrollText1 + 2 selects ScrollTextSprites[2].
  TextSprite& sprite = ScrollTextSprites[item.index - kKindScrollText1];
  // Loaded by name: the font picture takes its own size, not the last text surface's.
  sprite.LoadByName(DisplayEngine.DirectDraw7, c.TEMPLATEDIR + item.imagefilename, DisplayEngine.BackSurface,
                    false);
  sprite.SetFontMetrics(item.bitmapfontwitdth, item.bitmapfontheight, item.nbcharbyrow);
  sprite.CreateSurfaceSized(item.width, item.height);
  // The default text appears only while the item has no text of its own.
  sprite.SetText(item.text.empty() ? item.defaultext : item.text);
  sprite.SetRect(item.left, item.top, item.width, item.height);
  sprite.SetColorKey(c.TRANSPARENT_COLOR, 0, item.usetransparentcolor != 0);
  sprite.SetBackgroundColor(item.font_color);
  sprite.CreateResizedSurface(c.LayoutWidth, c.LayoutHeight);
  // Scroll texts take clipping, mirror, flip and mask from the item. Angle, gradual mask and
  // frame, which ApplyItemLook would also set, are not applied here.
  ClipToLayout(sprite);
  sprite.MirrorLeftRight = item.mirrored != 0;
  sprite.FlipUpDown = item.flipped != 0;
  const std::string mask = c.TEMPLATEDIR + item.imagemaskfilename;
  if (item.useimagemask != 0 && item.speed == 0 && ombrix::fs::FileExists(mask)) sprite.LoadMask(mask);
}

bool OpenImageZoneVideo(int zone, const std::string& path, bool loop) {
  StreamVideoPlayer& player = ImageVideoPlayers[zone];
  // Only a result above 0 counts as opened; zero and negative values are both failures.
  const bool opened = player.Open(ombrix::fs::ResolvePath(path), DisplayEngine.DirectDraw,
                                  DisplayEngine.DirectDraw7) > 0;
  if (opened && !loop) player.Loop = false;
  // This is written on failure as well, so a zone whose new video did not open is not still marked
  // open from an earlier one.
  ImageVideoOpen[zone] = opened ? 1 : 0;
  return opened;
}

void DeleteMediaZoneSprites() {
  // Resetting destroys each sprite and leaves the pointer null, so a repeated call does nothing.
  // The flags from SetUpMediaZoneFlags stay in the zones.
  for (MediaZone* zone : {&SnapshotZone, &MarqueeZone, &Custom1Zone, &Custom2Zone}) zone->Sprite.reset();
}
