// Frame drawing: one frame of a list screen (keyed layout through the compositor, older
// flat layout in ten layers), the layout's contextual trajectories, and the small routines
// around a frame (zone switches, layout videos, backdrop, aspect fit, encoders).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/config/layout_item.h"

class Sprite;

// Per-frame copies of the older syntax's zone switches and layers.
struct OldZone {
  uint8_t Shown = 0;
  int32_t Layer = 0;
};
struct OldLayoutZones {
  OldZone Snap, Marquee, Background, Info, PictureList, TextList, Custom0, Custom1, Custom2,
      Custom3, Custom4;
};
extern OldLayoutZones OldLayoutZoneState;

// The older syntax's info text: rectangle (left, top, right, bottom) and the two font angles
// (orientation, escapement) in tenths of a degree. Set at activation.
struct InfoTextRectangle {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
extern InfoTextRectangle InfoTextRect;
extern int32_t InfoTextAngle[2];

// Set once the preview's capture was written (once per run).
extern uint8_t PreviewCaptured;
// Set by CloseLayoutVideos when it closed the playing layout video; the next DrawFrame
// restarts the video.
extern uint8_t LayoutVideoRefresh;

// Draws one frame of the list screen on the back surface without presenting it: the
// compositor for a keyed layout (and, in preview mode, the capture once more than 3000 ms
// after the activation), otherwise the older zones in layers 0 to 9; then the plug-ins'
// render event and the filter dialog while it is open.
void DrawFrame();

// Refreshes OldLayoutZoneState from the configuration record, and the lists' alphas.
void SnapshotRuntimeSettings();

// Closes the snapshot, custom 1, custom 2 and layout videos that play and marks their zones
// for a fresh media lookup.
void CloseZoneVideos();

// Closes the seven image-zone videos, the media zones' open videos (marking them for a
// refresh) and the playing layout video (setting LayoutVideoRefresh).
void CloseLayoutVideos();

// Presents the back surface; a vertical layout is presented turned by its orientation.
void RedrawBackdrop();

// Fits a picture of sw x sh (or of `ratio` unless it is -1) into the box width x height,
// keeping the ratio: the largest such rectangle inside the box. Writes the result into
// width and height.
void FitToAspectRatio(float sw, float sh, float& width, float& height, float ratio);

// The index of the picture encoder for `mime` ("image/bmp", "image/png") with its id
// written to `encoderId`, or -1 when there is none.
int FindImageEncoder(std::wstring_view mime, int32_t& encoderId);

// ---- Contextual trajectories ----
// Draws `item` (LayoutDrawList[index], as it stood when its turn began) for this frame:
// along its enter/exit trajectory while a move runs (ItemTransition), else at its own
// place. Steps and flags are written into the draw-list entry. `name` is the current key.
void DrawContextualTrajectory(const LayoutItem& item, int index, bool shown, uint32_t now,
                              const std::string& name, int kind);
// Draws the zone of `kind` at point `cursor` of contextual trajectory 1 to 4 of the
// draw-list entry (cursor 0: the item's own rectangle, angle 0).
void DrawZoneAtTrajectoryPoint(int trajectory, int kind, int cursor, const LayoutItem& item,
                               int index, bool shown, uint32_t now, const std::string& name);
// Places the sprite at (x, y, width, height) with its rotation, reference size and frame
// settings; draws it (alpha below 255 blended) only when shown.
void DrawZoneSprite(Sprite& sprite, const LayoutItem& item, int32_t x, int32_t y, int32_t width,
                    int32_t height, bool shown, int32_t angle);
// Sets the sprite's mirror and flip from an orientation code: -1 or 0 none, 1 mirrored,
// 2 flipped, 3 both, any other keeps them. The sprite's picture is brought to the new
// orientation at once; a picture already in it is left alone.
void SetSpriteOrientation(int32_t code, Sprite& sprite);
// The sprite a sprite kind draws with (5, 8, 9, 18 to 38), or null.
Sprite* ZoneSpriteOfKind(int kind);
