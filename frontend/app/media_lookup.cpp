// Per-game media lookup: clone fall-back, missing pictures, zone sprites and zone videos.
#include "frontend/app/media_lookup.h"

#include <exception>
#include <memory>

#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"

namespace {

// Four picture zones share one path, DrawZone: it settles folder and name, runs the zone's video
// step, rebuilds the zone's sprite when the name has changed, copies the video frame into it, then
// places and draws it. The Find functions only describe their zone in a ZoneKind and pass their
// arguments on. What must last from one frame to the next, such as the sprite, names, selection
// time and video flags, lives in the MediaZone. Separately, UpdatePluginGameVariables copies the
// current item and configuration into a plug-in's script object.
bool Exists(const std::string& path) { return ombrix::fs::FileExists(path); }

std::string Stem(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// What differs between the four zones.
struct ZoneKind {
  // A reference, so changes outlast this description, which is built anew for each call.
  MediaZone& zone;
  StreamVideoPlayer* player;   // null: no video (marquee)
  const char* folderKey;       // enhanced list keys
  const char* videoFolderKey;  // null: no video
  const std::string* videoFolder;
  const std::string* hqKey;
  bool snapshot;  // video after VIDEODELAY, frame fill and inset, missing picture not fitted
  bool marquee;   // always sets the rectangle
};

// KEEPRATIO: the picture's ratio fitted into the zone and centred in it.
void FitZoneRect(const Sprite& sprite, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
  // Leaves the rectangle as it is when ratios are not kept or the picture has no size, which would
  // give no usable ratio.
  if (FrontEndConfig.KEEPRATIO != "YES" || sprite.ImageRect.width <= 0 || sprite.ImageRect.height <= 0)
    return;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  FitToAspectRatio(static_cast<float>(sprite.ImageRect.width),
                   static_cast<float>(sprite.ImageRect.height), w, h, -1);
  // The position is worked out while width and height still hold the zone's size. A zone at x 100,
  // 400 wide, with a picture fitted to 300 gives 100 + 200 - 150 = 150.
  x = static_cast<int32_t>(x + width * 0.5f - w * 0.5f);
  y = static_cast<int32_t>(y + height * 0.5f - h * 0.5f);
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
}

int32_t CurrentIndex() { return CurrentMainListItem().index; }

void CloseVideo(ZoneKind& k) {
  // The marquee has no player.
  if (k.player != nullptr) k.player->Close();
  k.zone.VideoOpen = false;
}

void OpenVideo(ZoneKind& k, const std::string& path) {
  if (Exists(path)) {
    // Only a result above 0 counts as open. The player is not tested here: DrawZone runs the video
    // step only for zones that have one.
    k.zone.VideoOpen = k.player->Open(path, DisplayEngine.DirectDraw, DisplayEngine.DirectDraw7) > 0;
  } else {
    // Without a file for the new item, the previous item's video must not stay open in the zone.
    CloseVideo(k);
  }
}

// The zone's video step: the snapshot waits VIDEODELAY ms after the selection stopped and
// never opens while a game runs; custom videos open at once.
void VideoStep(ZoneKind& k, const std::string& name, const std::string& videoFolder) {
  MediaZone& z = k.zone;
  // Runs on each draw, so a name already handled ends here unless a refresh is pending.
  if (name == z.VideoName && !z.VideoRefresh) return;
  try {
    const std::string path = videoFolder + Stem(name) + "." + FrontEndConfig.VIDEOEXTENSION;
    if (!k.snapshot) {
      // Recorded before opening, so a missing video is not looked for again on each frame.
      z.VideoName = name;
      z.VideoRefresh = false;
      OpenVideo(k, path);
      return;
    }
    // The old video closes at once and does not play over the new picture during the delay.
    if (z.VideoOpen) CloseVideo(k);
    z.VideoName = name;
    z.VideoRefresh = false;
    const uint32_t now = ombrix::win::GetTickCount();
    // DrawZone sets SelectionTick when the name changes. Selected at 10000 with VIDEODELAY 500,
    // the video opens from 10501 on; quick browsing therefore opens none.
    if (now > z.SelectionTick + static_cast<uint32_t>(FrontEndConfig.VIDEODELAY) && !GameRunning) {
      OpenVideo(k, path);
    } else {
      // Lets the next call pass the name test at the top, so opening is tried again until the
      // delay is over and no game runs.
      z.VideoRefresh = true;
      z.VideoOpen = false;
    }
  } catch (const std::exception&) {
    // A failure costs only this zone's video; the picture is still drawn.
    z.VideoOpen = false;
  }
}

void DrawZone(ZoneKind k, std::string name, std::string folder, const std::string& missing, int32_t x,
              int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
              bool setRect, int32_t angle) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  MediaZone& z = k.zone;
  // Without a layout item the zone keeps the flags of an earlier call.
  if (item != nullptr) {
    z.UseColorKey = item->usetransparentcolor != 0;
    z.Flipped = item->flipped != 0;
    z.Mirrored = item->mirrored != 0;
    z.GradualMask = item->gradualmask != 0;
  }
  std::string videoFolder = k.videoFolder != nullptr ? *k.videoFolder : std::string();
  std::string templateFolder = c.TEMPLATEDIR;
  if (c.USEENHANCELIST == "YES" && !GameListStore.EnhancedScreenFiles.empty()) {
    const StringArray& files = GameListStore.EnhancedScreenFiles;
    // The index is kept within the files: of 10 files, 12 becomes 9 and -1 becomes 0. The test for
    // an empty list above makes 0 valid.
    int32_t index = CurrentIndex();
    if (index >= files.Count()) index = files.Count() - 1;
    if (index < 0) index = 0;
    const std::string screen = files.Get(index);
    // In an enhanced list each item has its own configuration, whose folders replace those passed
    // in. The missing picture then also comes from that configuration's TEMPLATEDIR.
    folder = c.GetConfigFileValue(screen, k.folderKey) + "\\";
    if (k.videoFolderKey != nullptr) videoFolder = c.GetConfigFileValue(screen, k.videoFolderKey) + "\\";
    templateFolder = c.GetConfigFileValue(screen, "TEMPLATEDIR") + "\\";
  }
  // Done before the comparison with PictureName, so the zone remembers the parent's picture when a
  // clone borrows it.
  name = ResolveMediaName(folder, name);
  std::string path = folder + name;
  // Snapshots have two more places to look. For "sub\pac.png" they are "pac.png" directly in the
  // folder, then "pac\0000.png" below it.
  if (k.snapshot && !Exists(path)) {
    const size_t slash = name.rfind('\\');
    const std::string base = slash != std::string::npos && slash > 0 ? name.substr(slash + 1) : name;
    path = folder + base;
    if (!Exists(path)) path = folder + base.substr(0, base.find('.')) + "\\0000.png";
  }
  // The name alone decides; a change of folder with the same name keeps the sprite.
  const bool unchanged = name == z.PictureName;
  if (!unchanged) {
    z.PictureName = name;
    // Starts the VIDEODELAY wait, so it must come before VideoStep reads it.
    z.SelectionTick = ombrix::win::GetTickCount();
  }
  if (k.player != nullptr) VideoStep(k, name, videoFolder);
  // Only the building of a sprite below uses this, so the disk is not asked on frames that keep
  // theirs.
  const bool found = (unchanged && z.Sprite) ? true : Exists(path);
  const bool hq = k.hqKey != nullptr && *k.hqKey == "YES" && z.VideoOpen && k.player != nullptr;
  const bool fitMissing = !k.snapshot && !k.marquee;  // custom zones fit the missing picture too
  bool justBuiltMissing = false;
  if (!unchanged || !z.Sprite) {
    auto sprite = std::make_unique<ListTextSprite>();
    sprite->SetTextMode(c.ORIENTATION);
    // With a high-quality video open, the sprite takes the video's own size instead of the
    // picture's; a snapshot's missing picture is left out. Set before Load, which creates the
    // surface.
    if (hq && (found || !k.snapshot)) {
      sprite->FixedSize = true;
      sprite->FixedWidth = k.player->VideoWidth;
      sprite->FixedHeight = k.player->VideoHeight;
    }
    if (item != nullptr) {
      sprite->FrameBorder = item->frame_around != 0;
      sprite->FrameColor = static_cast<uint32_t>(item->frame_color);
      sprite->FrameWidth = item->frame_width;
    }
    sprite->Load(d.DirectDraw7, found ? path : templateFolder + missing, d.BackSurface);
    // The missing picture is drawn with the colour key whatever the layout item says.
    sprite->SetColorKey(c.TRANSPARENT_COLOR, 0, found ? z.UseColorKey : true);
    sprite->GradualMask = z.GradualMask;
    // The mask needs a negative useimagemask, a name and an existing file; otherwise the sprite
    // goes without one.
    if (item != nullptr && item->useimagemask < 0 && !item->imagemaskfilename.empty() &&
        Exists(c.TEMPLATEDIR + item->imagemaskfilename))
      sprite->LoadMask(c.TEMPLATEDIR + item->imagemaskfilename);
    // The video is inset by the frame width, so the strip around it shows this fill as the frame.
    if (k.snapshot && sprite->FrameBorder && z.VideoOpen)
      sprite->Fill(static_cast<uint16_t>(sprite->FrameColor));
    int32_t fx = x, fy = y, fw = width, fh = height;
    // A missing snapshot or marquee picture fills the whole zone instead of keeping its ratio.
    if (found || fitMissing) FitZoneRect(*sprite, fx, fy, fw, fh);
    sprite->SetRect(fx, fy, fw, fh);
    sprite->CreateResizedSurface(c.LayoutWidth, c.LayoutHeight);
    // The old sprite is released only here, once the new one is complete.
    z.Sprite = std::move(sprite);
    justBuiltMissing = !found;
  }
  Sprite& sprite = *z.Sprite;
  if (z.VideoOpen && k.player != nullptr) {
    const Sprite::Rect4& r = sprite.ImageRect;
    // Keeps the frame visible: a rectangle from 100 to 300 with FrameWidth 4 receives the video
    // from 104 to 296.
    const int32_t inset = k.snapshot && sprite.FrameBorder ? sprite.FrameWidth : 0;
    const ombrix::video::Rect dest{r.x + inset, r.y + inset, r.x + r.width - inset,
                                   r.y + r.height - inset};
    if (k.player->BlitFrame(dest, sprite.Surface.get()) >= 0) {
      // The new frame has replaced the pixels, so the marks for a flip or mirroring of the old
      // ones no longer hold.
      sprite.FlippedUpDown = false;
      sprite.MirroredLeftRight = false;
    }
  }
  // justBuiltMissing holds only in the call that built the sprite. With setRect false the
  // rectangle from the build stays, except for the marquee.
  if (!justBuiltMissing || fitMissing) {
    int32_t fx = x, fy = y, fw = width, fh = height;
    FitZoneRect(sprite, fx, fy, fw, fh);
    if (setRect || k.marquee) sprite.SetRect(fx, fy, fw, fh);
  } else if (k.marquee) {
    sprite.SetRect(x, y, width, height);
  }
  sprite.FlipUpDown = z.Flipped;
  sprite.MirrorLeftRight = z.Mirrored;
  sprite.Angle = static_cast<float>(angle);
  sprite.ClipWidth = c.LayoutWidth;
  sprite.ClipHeight = c.LayoutHeight;
  if (item != nullptr) {
    // Repeated on each draw, since an unchanged sprite skips the build and would miss changes in
    // the layout item.
    sprite.FrameBorder = item->frame_around != 0;
    sprite.FrameColor = static_cast<uint32_t>(item->frame_color);
    sprite.FrameWidth = item->frame_width;
  }
  // 255 and above draw opaque; lower values blend into the back surface.
  if (alpha >= 255)
    sprite.Draw();
  else
    sprite.DrawAlpha(d.BackSurface, alpha);
}

}  // namespace

// The game's own picture wins; only when it is absent is the parent used. If "gamea.png" is
// missing and CloneMap gives "game", the result is "game.png" with SNAPEXTENSION "png". The
// parent's file is not checked, so callers still have to test for it.
std::string ResolveMediaName(std::string folder, std::string name) {
  if (!CloneListLoaded) return name;
  if (Exists(folder + name)) return name;
  const std::string parent = CloneMap.Lookup(Stem(name));
  if (parent == "NOT_FOUND") return name;
  return parent + "." + FrontEndConfig.SNAPEXTENSION;
}

void FindSnapMedia(std::string name, std::string folder, std::string missing, int32_t x, int32_t y,
                   int32_t width, int32_t height, int32_t alpha, const LayoutItem* item, bool setRect,
                   int32_t angle) {
  auto& c = FrontEndConfig;
  // The two flags at the end make this the delayed, framed snapshot kind and not the marquee kind.
  DrawZone({SnapshotZone, &SnapshotVideoPlayer, "SNAPDIR", "SNAPVIDEODIR", &c.SNAPVIDEODIR,
            &c.USEHQVIDEO, true, false},
           std::move(name), std::move(folder), missing, x, y, width, height, alpha, item, setRect, angle);
}

void FindCustom1Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle) {
  auto& c = FrontEndConfig;
  // Not a snapshot, so its video opens without delay and its missing picture is fitted like any
  // other.
  DrawZone({Custom1Zone, &Custom1VideoPlayer, "CUSTOMDIR1", "CUSTOM1VIDEODIR", &c.CUSTOM1VIDEODIR,
            &c.USEHQVIDEO1, false, false},
           std::move(name), std::move(folder), missing, x, y, width, height, alpha, item, setRect, angle);
}

void FindCustom2Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle) {
  auto& c = FrontEndConfig;
  DrawZone({Custom2Zone, &Custom2VideoPlayer, "CUSTOMDIR2", "CUSTOM2VIDEODIR", &c.CUSTOM2VIDEODIR,
            &c.USEHQVIDEO2, false, false},
           std::move(name), std::move(folder), missing, x, y, width, height, alpha, item, setRect, angle);
}

void FindMarqueeMedia(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      int32_t angle) {
  // With no player and no video keys, the video step is skipped; setRect is passed as true, so the
  // rectangle follows the arguments on each call.
  DrawZone({MarqueeZone, nullptr, "MARQUEEDIR", nullptr, nullptr, nullptr, false, true},
           std::move(name), std::move(folder), missing, x, y, width, height, alpha, item, true, angle);
}

void UpdatePluginGameVariables(int slot) {
  auto& c = FrontEndConfig;
  // On each of these early returns the script object keeps the values of the last successful
  // update.
  if (NoGamesFound) return;
  const MainListItem item = CurrentMainListItem();
  if (item.name.empty()) return;
  // Negative slots are refused before the cast, which would turn them into huge indexes.
  if (slot < 0 || slot >= static_cast<int>(PluginSlots.size())) return;
  PluginSlot& plugin = PluginSlots[static_cast<size_t>(slot)];
  if (!plugin.Loaded) return;
  CScriptObject& o = plugin.Object;
  // Both split at the last backslash: "C:\emu\run.exe" gives "run.exe" here and "C:\emu" from the
  // next one. Without a backslash this returns the whole text and the other an empty string.
  const auto after = [](const std::string& text) {
    const size_t cut = text.rfind('\\');
    return cut == std::string::npos ? text : text.substr(cut + 1);
  };
  const auto before = [](const std::string& text) {
    const size_t cut = text.rfind('\\');
    return cut == std::string::npos ? std::string() : text.substr(0, cut);
  };
  // Set first, as ROMFILENAME and TRANSLATEDROM are built from it.
  o.ROM = Stem(item.name);
  const StringArray& extensions = GameListStore.GameExtensions;
  // With MULTIEXTENSION each game has its own extension, found by the item's index; an index
  // outside the list gives an empty one.
  o.ROMEXTENSION = c.MULTIEXTENSION == "YES"
                       ? (item.index >= 0 && item.index < extensions.Count() ? extensions.Get(item.index)
                                                                           : std::string())
                       : c.ROMEXTENSION;
  o.ROMFILENAME = o.ROM + "." + o.ROMEXTENSION;
  o.ROMTITLE = item.text;
  o.CONFIGFILENAME = ActiveScreenFile;
  o.CONFIGNAME = after(ActiveScreenFile);
  // Falls back to the file's name when the configuration has no title, so CONFIGNAME must already
  // be set.
  o.CONFIGTITLE = c.CONFIGNAME.empty() ? o.CONFIGNAME : c.CONFIGNAME;
  o.EMULATORDIR = before(c.MAMEEXE);
  o.EMULATOREXE = after(c.MAMEEXE);
  // Scripts receive this sentence, not an empty value, when no translation is in use.
  o.TRANSLATEDROM = c.USETRANSFILE == "YES" ? RomNameMap.Lookup(o.ROM)
                                            : std::string("CONFIG DOESN'T USE ROMNAME TRANSLATOR");
  o.NBITEM = GameListStore.GameNames.Count();
  o.NBSELECTEDITEMINDEX = item.index;
  o.SlotNumber = slot;
  o.SetDisplayEngine(&DisplayEngine);
}
