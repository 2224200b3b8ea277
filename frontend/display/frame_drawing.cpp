// Frame drawing: DrawFrame, the older syntax's ten layers, and the routines around a frame.
#include "frontend/display/frame_drawing.h"

#include <iterator>
#include <utility>

#include "frontend/app/app_actions.h"
#include "frontend/app/main_tick.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/layout_compositor.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/clock.h"

// Written by SnapshotRuntimeSettings and read by the older layout's drawing code. A changed
// visibility or layer setting therefore has no effect until the next snapshot.
OldLayoutZones OldLayoutZoneState;
InfoTextRectangle InfoTextRect;
int32_t InfoTextAngle[2] = {0, 0};
uint8_t PreviewCaptured = 0;
uint8_t LayoutVideoRefresh = 0;

namespace {

namespace video = ombrix::video;

// Preview capture: the first frame this long after the activation.
constexpr uint32_t kPreviewCaptureDelayMs = 3000;

// The match is exact: "yes", "1" and an empty setting all count as no.
bool IsYes(const std::string& value) { return value == "YES"; }

void DrawWithAlpha(Sprite& sprite, int32_t alpha) {
  // An alpha of 255 or more takes the plain draw, without blending.
  if (alpha < 255) {
    sprite.DrawAlpha(DisplayEngine.BackSurface, alpha);
  } else {
    sprite.Draw();
  }
}

// The layout video's frame into LayoutSprite over the layout's whole size.
void BlitLayoutVideoFrame() {
  if (!LayoutSprite.Surface) return;
  const auto& c = FrontEndConfig;
  const video::Rect dest{0, 0, c.LayoutWidth, c.LayoutHeight};
  // The frame replaces the picture held by the sprite and is not yet on the back surface; the
  // callers follow with LayoutSprite.Draw.
  LayoutVideoPlayer.BlitFrame(dest, LayoutSprite.Surface.get());
}

void ScrollOldZone(const OldZone& zone, Sprite& sprite, int32_t scroll, int32_t speed) {
  // A hidden zone does not scroll, so it reappears where it stopped.
  if (!zone.Shown) return;
  int32_t shifts[2];
  // `shifts` has room for two entries, so ScrollShifts must not report more than two.
  const int count = ScrollShifts(scroll, shifts);
  for (int i = 0; i < count; ++i) sprite.ScrollWrap(shifts[i], speed);
}

// The older syntax's info text for the list's current text, placed by ORIENTATION.
void DrawOldInfoText(const std::string& text) {
  const auto& c = FrontEndConfig;
  const InfoTextRectangle& r = InfoTextRect;
  const auto orientation = static_cast<float>(InfoTextAngle[0]);
  const auto escapement = static_cast<float>(InfoTextAngle[1]);
  const auto colour = static_cast<uint32_t>(c.INFO_FONT_COLOR);
  // Orientation 1 lays the text out in the whole rectangle. The other two use a single corner as
  // the start point: right and top for 2, left and bottom for 3. Any other value draws no info
  // text.
  switch (c.ORIENTATION) {
    case 1:
      DisplayEngine.DrawTextInBox(video::Rect{r.left, r.top, r.right, r.bottom}, text,
                                  c.INFO_FONT_SIZEX, c.INFO_FONT_SIZEY, colour, orientation,
                                  escapement, 1, c.INFO_FONTNAME, 4);
      break;
    case 2:
      DisplayEngine.DrawTextLine(r.right, r.top, text, c.INFO_FONT_SIZEX, c.INFO_FONT_SIZEY, colour,
                                 orientation, escapement, c.INFO_FONTNAME, 4);
      break;
    case 3:
      DisplayEngine.DrawTextLine(r.left, r.bottom, text, c.INFO_FONT_SIZEX, c.INFO_FONT_SIZEY,
                                 colour, orientation, escapement, c.INFO_FONTNAME, 4);
      break;
    default: break;
  }
}

void DrawOldLayer(int32_t layer, const MainListItem& current) {
  auto& c = FrontEndConfig;
  const OldLayoutZones& z = OldLayoutZoneState;
  // A zone has one layer number, so it passes this test in at most one of the ten passes of a
  // frame.
  auto on = [layer](const OldZone& zone) { return zone.Shown && zone.Layer == layer; };
  // The script runs before the layer's zones, so they cover what it draws. Positions and alphas it
  // changes in the configuration are read directly below and count at once, but visibility and
  // layer come from the last snapshot.
  if (IsYes(c.LAYERSCRIPT)) {
    if (MainScriptEngineReady) MainScriptObject.SetCurrentLayer(layer);
    RunMainScript(MainScriptSections.OnLayerDisplay);
  }
  if (on(z.Snap))
    FindSnapMedia(current.name, c.SNAPDIR, "MissingSnapShot.png", c.SNAP_LEFT, c.SNAP_TOP,
                  c.SNAP_WIDTH, c.SNAP_HEIGHT, c.SNAP_ALPHA, nullptr, false, 0);
  if (on(z.Marquee))
    FindMarqueeMedia(current.name, c.MARQUEEDIR, "MissingMarquee.png", c.MARQUEE_LEFT,
                     c.MARQUEE_TOP, c.MARQUEE_WIDTH, c.MARQUEE_HEIGHT, c.MARQUEE_ALPHA, nullptr, 0);
  if (on(z.Custom1))
    FindCustom1Media(current.name, c.CUSTOMDIR1, "MissingCustom1.png", c.CUSTOM1_LEFT,
                     c.CUSTOM1_TOP, c.CUSTOM1_WIDTH, c.CUSTOM1_HEIGHT, c.CUSTOM1_ALPHA, nullptr,
                     false, 0);
  if (on(z.Custom2))
    FindCustom2Media(current.name, c.CUSTOMDIR2, "MissingCustom2.png", c.CUSTOM2_LEFT,
                     c.CUSTOM2_TOP, c.CUSTOM2_WIDTH, c.CUSTOM2_HEIGHT, c.CUSTOM2_ALPHA, nullptr,
                     false, 0);
  if (on(z.PictureList)) DrawPlainPictureList(c.MARQUEEDIR, c.TEMPLATEDIR);
  if (on(z.TextList)) DrawPlainTextList();
  // With both lists active the info text is drawn twice.
  if (on(z.Info) && PictureListActive) DrawOldInfoText(PictureListCurrentText());
  if (on(z.Info) && TextListActive) DrawOldInfoText(TextListCurrentText());
  // The sprite index differs from the zone number: 0 is Custom0, 1 is Custom3 and 2 is Custom4.
  // Within one layer the order of these lines is the stacking order, so Custom0 covers Custom3 and
  // Custom4.
  if (on(z.Custom3)) DrawWithAlpha(ZoneSprites[1], c.CUSTOM3_ALPHA);
  if (on(z.Custom4)) DrawWithAlpha(ZoneSprites[2], c.CUSTOM4_ALPHA);
  if (on(z.Custom0)) DrawWithAlpha(ZoneSprites[0], c.CUSTOM0_ALPHA);
  // As a foreground the layout picture comes last in its layer and covers that layer's other
  // zones. Otherwise DrawOldLayoutFrame has already drawn it beneath all the layers.
  if (on(z.Background) && IsYes(c.LAYOUT_FOREGROUND)) {
    if (LayoutVideoPlaying) BlitLayoutVideoFrame();
    LayoutSprite.Draw();
  }
}

// The older flat syntax: its fixed zones in layers 0 to 9, a zone on any other layer never.
void DrawOldLayoutFrame() {
  auto& c = FrontEndConfig;
  // The item is fetched once, so every layer of this frame is drawn for the same list entry. The
  // script engine and the loaded plug-ins are told of it before any script of the frame runs.
  const MainListItem current = CurrentMainListItem();
  if (MainScriptEngineReady) MainScriptObject.SetSelectedGame(current.name, current.index);
  for (PluginSlot& slot : PluginSlots)
    if (slot.Loaded) slot.Object.SetSelectedGame(current.name, current.index);
  // Clearing must come before the frame script, or anything the script draws would be wiped.
  DisplayEngine.ClearBackSurface(0);
  if (IsYes(c.FRAMESCRIPT)) {
    RunMainScript(MainScriptSections.OnFrameDisplay);
    // Taken after the script so that zones it shows, hides or moves to another layer change in
    // this same frame.
    SnapshotRuntimeSettings();
  }
  const OldLayoutZones& z = OldLayoutZoneState;
  if (!IsYes(c.LAYOUT_FOREGROUND)) {
    // A playing video is drawn even when the background zone is hidden; the still picture needs
    // the zone shown.
    if (LayoutVideoPlaying) {
      BlitLayoutVideoFrame();
      LayoutSprite.Draw();
    } else if (z.Background.Shown) {
      LayoutSprite.Draw();
    }
  }
  // Scrolling is done once here, outside the layer loop, so the speed applies per frame drawn.
  ScrollOldZone(z.Custom3, ZoneSprites[1], c.CUSTOM3_SCROLL, c.CUSTOM3_SPEED);
  ScrollOldZone(z.Custom4, ZoneSprites[2], c.CUSTOM4_SCROLL, c.CUSTOM4_SPEED);
  ScrollOldZone(z.Custom0, ZoneSprites[0], c.CUSTOM0_SCROLL, c.CUSTOM0_SPEED);
  for (int32_t layer = 0; layer <= 9; ++layer) DrawOldLayer(layer, current);
  if (IsYes(c.CREDITS)) {
    std::string text = std::to_string(CreditCount);
    if (IsYes(c.FREEPLAY)) {
      text = "FREE PLAY!";
      // Free play refills the count on each frame drawn, whatever was spent, but only while the
      // credits display is on. The test for -1 below then cannot replace the free play text.
      CreditCount = 10;
    }
    if (CreditCount == -1) text = "0";
    DrawCreditsText(text);
  }
}

}  // namespace

void DrawFrame() {
  auto& c = FrontEndConfig;
  // The restart comes before drawing so that this frame can already use the video. The request is
  // cleared even if the start fails; LayoutVideoPlaying is then 0 and no further attempt is made
  // here.
  if (LayoutVideoPlaying && LayoutVideoRefresh) {
    LayoutVideoPlaying = PlayLayoutVideo() ? 1 : 0;
    LayoutVideoRefresh = 0;
  }
  if (c.LayoutLoaded) {
    DrawLayoutElements();
    // The capture follows the layout but precedes the plug-ins' render event and the filter
    // dialog, so neither has drawn in this frame yet. Exactly 3000 ms is still too early.
    if (PreviewMode && !PreviewCaptured &&
        ombrix::win::GetTickCount() - ActivationTick > kPreviewCaptureDelayMs) {
      SaveScreenPreview();
      PreviewCaptured = 1;
    }
  } else {
    DrawOldLayoutFrame();
  }
  FirePluginRender();
  // Drawn last, so the dialog lies over the layout and the plug-ins' output.
  if (FilterDialogOpen) ShowFilterDialog();
}

void SnapshotRuntimeSettings() {
  const auto& c = FrontEndConfig;
  OldLayoutZones& z = OldLayoutZoneState;
  // Each row ties a zone to its visibility setting, held by pointer, and its layer number, held by
  // value. The background is the odd row: its layer comes from LAYOUT_LAYER. A new zone needs a
  // row here, or it stays hidden.
  const std::pair<OldZone*, std::pair<const std::string*, int32_t>> zones[] = {
      {&z.Snap, {&c.SNAP_VISIBLE, c.SNAP_LAYER}},
      {&z.Marquee, {&c.MARQUEE_VISIBLE, c.MARQUEE_LAYER}},
      {&z.Background, {&c.BACKGROUND_VISIBLE, c.LAYOUT_LAYER}},
      {&z.Info, {&c.INFO_VISIBLE, c.INFO_LAYER}},
      {&z.PictureList, {&c.LIST_VISIBLE, c.LIST_LAYER}},
      {&z.TextList, {&c.LISTTXT_VISIBLE, c.LISTTXT_LAYER}},
      {&z.Custom0, {&c.CUSTOM0_VISIBLE, c.CUSTOM0_LAYER}},
      {&z.Custom1, {&c.CUSTOM1_VISIBLE, c.CUSTOM1_LAYER}},
      {&z.Custom2, {&c.CUSTOM2_VISIBLE, c.CUSTOM2_LAYER}},
      {&z.Custom3, {&c.CUSTOM3_VISIBLE, c.CUSTOM3_LAYER}},
      {&z.Custom4, {&c.CUSTOM4_VISIBLE, c.CUSTOM4_LAYER}},
  };
  for (const auto& [zone, source] : zones) {
    zone->Layer = source.second;
    zone->Shown = IsYes(*source.first) ? 1 : 0;
  }
  // The alphas are passed on only to a list that is active.
  if (TextListActive) SetTextListAlpha(c.LISTTXT_ALPHA, c.LISTTXT_SELECTION_ALPHA);
  if (PictureListActive) SetPictureListAlpha(c.LIST_ALPHA, c.LIST_SELECTION_ALPHA);
}

void CloseZoneVideos() {
  const std::pair<MediaZone*, StreamVideoPlayer*> zones[] = {
      {&SnapshotZone, &SnapshotVideoPlayer},
      {&Custom1Zone, &Custom1VideoPlayer},
      {&Custom2Zone, &Custom2VideoPlayer},
  };
  for (const auto& [zone, player] : zones) {
    if (!zone->VideoOpen) continue;
    player->Close();
    zone->VideoRefresh = true;
  }
  // LayoutVideoPlaying stays set on purpose: DrawFrame restarts the video only when both flags are
  // set.
  if (LayoutVideoPlaying) {
    LayoutVideoPlayer.Close();
    LayoutVideoRefresh = 1;
  }
}

void CloseLayoutVideos() {
  for (StreamVideoPlayer& player : ImageVideoPlayers) player.Close();
  CloseZoneVideos();
}

void RedrawBackdrop() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  if (c.LAYOUTORIENTATION == 1) {
    d.PresentFrame();
    return;
  }
  // `turned` has to outlive PresentFrame. The last call points presenting back at the back surface
  // in its full resolution, so later frames do not depend on this local sprite.
  ListTextSprite turned;
  PrepareOrientedPresent(turned);
  d.PresentFrame();
  d.SetPresentSurface(d.BackSurface, c.RESOLUTIONX, c.RESOLUTIONY);
}

void FitToAspectRatio(float sw, float sh, float& width, float& height, float ratio) {
  const float W = width, H = height;
  // Exactly -1 means the ratio is taken from sw and sh; with any other value those two are
  // ignored.
  const float r = ratio == -1.0f ? sw / sh : ratio;
  const float q = 1.0f / r;
  float w = 0, h = 0;
  // When the height-filling width r * H exceeds the box, the width is the limit: 16:9 in 640 x 480
  // gives 640 x 360. Otherwise the height is: 4:3 in 1920 x 1080 gives 1440 x 1080.
  if (r * H > W) {
    w = W;
    h = W * q;
    if (h > H) {
      if (r * H <= W) {
        w = r * H;
        h = H;
      } else {
        w = 0.5f * H * r;
        h = 0.5f * H * r * q;
      }
    }
  } else {
    w = r * H;
    h = (r * H) * q;
    // Multiplying by r and then by its rounded reciprocal can land just above H; the height is
    // then set to exactly H.
    if (h > H) {
      if (r * H <= W) {
        w = r * H;
        h = H;
      } else if (W * q <= H) {
        w = W;
        h = W * q;
      } else {
        w = r * W;
        h = 0.5f * W * q;
      }
    }
  }
  width = w;
  height = h;
}

int FindImageEncoder(std::wstring_view mime, int32_t& encoderId) {
  // The encoders the picture layer has.
  static constexpr std::wstring_view kEncoders[] = {L"image/bmp", L"image/png"};
  for (int i = 0; i < static_cast<int>(std::size(kEncoders)); ++i) {
    // The position in the table serves as both id and result, so "image/png" gives 1 for each. The
    // comparison is case-sensitive, and without a match `encoderId` is left unchanged.
    if (kEncoders[i] == mime) {
      encoderId = i;
      return i;
    }
  }
  return -1;
}
