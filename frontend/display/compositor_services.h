// What the layout compositor and the frame drawing call in other parts of the front end:
// the per-game media zones, the credits line, the filter dialog, the layout video, the zone
// sprites, and the main list widgets' current item and draws. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/config/layout_item.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/sprite.h"
#include "frontend/display/text_sprite.h"

// ---- Shared run state ----
// What happened to the selection: 1 forward move, 2 backward move, 3 last game of the full
// list, 4 first game, 5 nothing (the starting value).
extern int32_t ListMoveDirection;
// Credits inserted; -1 after a game that used the last one.
extern int32_t CreditCount;
// GetTickCount at the last configuration activation.
extern uint32_t ActivationTick;

// ---- Zone sprites, built before the program starts ----
inline constexpr int kZoneSpriteCount = 19;   // [0] custom0, [1] custom3, [2] custom4,
                                              // [3] [4] built-in screens, [5..11] image1..7,
                                              // [12..18] reflection1..7
inline constexpr int kScrollTextCount = 7;
extern Sprite ZoneSprites[kZoneSpriteCount];
extern TextSprite ScrollTextSprites[kScrollTextCount];
extern ListTextSprite LayoutSprite;   // the layout zone's picture and the layout video's frames
extern uint8_t ImageVideoOpen[7];     // image zone n's video is open in ImageVideoPlayers[n]
extern uint8_t LayoutVideoPlaying;    // "Layout.avi" plays into LayoutSprite

// ---- Per-game media zones ----
// One media zone's state: the picture it drew last and its video.
struct MediaZone {
  std::string PictureName;
  std::unique_ptr<ListTextSprite> Sprite;
  bool UseColorKey = false, Flipped = false, Mirrored = false, GradualMask = false;
  std::string VideoName;  // for SnapshotZone this is ShownMediaName
  bool VideoOpen = false;
  bool VideoRefresh = false;
  uint32_t SelectionTick = 0;
};
extern MediaZone SnapshotZone, MarqueeZone, Custom1Zone, Custom2Zone;
// The picture name the snapshot zone showed last (the game being left during a move).
extern std::string& ShownMediaName;

// Draw the zone for picture `name` (the item's key) from `folder`, or the template folder's
// `missing` picture, at (x, y, width, height) with alpha 0..255; `item` may be null (older
// syntax). With `setRect` clear only a newly built sprite takes the rectangle. Angle in
// degrees.
void FindSnapMedia(std::string name, std::string folder, std::string missing, int32_t x, int32_t y,
                   int32_t width, int32_t height, int32_t alpha, const LayoutItem* item, bool setRect,
                   int32_t angle);
void FindCustom1Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle);
void FindCustom2Media(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      bool setRect, int32_t angle);
// The marquee always takes the rectangle.
void FindMarqueeMedia(std::string name, std::string folder, std::string missing, int32_t x,
                      int32_t y, int32_t width, int32_t height, int32_t alpha, const LayoutItem* item,
                      int32_t angle);

// The credits line at the bottom of the screen for the count given as text.
void DrawCreditsText(std::string count);
// The filter dialog over the frame.
void ShowFilterDialog();
// Opens TEMPLATEDIR "Layout.avi" in LayoutVideoPlayer (sound off); true when it opened.
bool PlayLayoutVideo();

// ---- The main list widgets ----
class TextListView;
class MarqueeList;
// The main text list and the picture list (global objects built before the program starts).
TextListView& MainTextList();
MarqueeList& MainMarqueeList();
// The main list's current item: key, second value, and selected row plus first shown row.
// The picture list when PictureListActive is set, else the text list.
struct MainListItem {
  std::string name;
  std::string text;
  int32_t index = 0;
};
MainListItem CurrentMainListItem();
// The text list's current item text (older-syntax info text).
std::string TextListCurrentText();
// The picture list's current item text.
std::string PictureListCurrentText();
// Layout text list: free rows (listfreemode negative) or the row layout.
void DrawTextListZone(bool freeRows);
// Layout picture list: free rows with the fallback picture name, or the row layout.
void DrawPictureListZone(bool freeRows, const std::string& folder, const std::string& templateDir,
                         const std::string& missingName);
// The lists' alphas (item pictures or background, selection).
void SetTextListAlpha(int32_t alpha, int32_t selectionAlpha);
void SetPictureListAlpha(int32_t alpha, int32_t selectionAlpha);
// Older syntax: the plain text list and the marquee list.
void DrawPlainTextList();
void DrawPlainPictureList(const std::string& folder, const std::string& templateDir);
