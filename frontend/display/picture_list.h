// PictureList: the list widget that shows each game as a picture (its marquee or another
// per-game picture), with a cache of one window of loaded pictures, a fallback picture
// with the game's name for pictures that cannot be loaded, and a selection picture and
// video. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "frontend/display/display_engine.h"
#include "frontend/display/list_definitions.h"
#include "frontend/display/sprite.h"
#include "frontend/display/stream_video_player.h"

// The fallback picture of the quarter-turn preloads when their caller names none.
inline constexpr const char* kMissingMarqueeName = "MissingMarquee.png";

class PictureList {
 public:
  PictureList();
  // Deletes every cached picture; the video, sprite and strings go with the object.
  virtual ~PictureList();
  PictureList(const PictureList&) = delete;
  PictureList& operator=(const PictureList&) = delete;

  // Stores the rectangle, rows and add-spacing flag (set for the layout path); ColumnWidth =
  // width / rows, RowHeight = height / rows (both 0 with 0 rows).
  void Configure(DisplayEngineType* engine, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t visibleRows, bool addSpacing);
  // 1 rows, 2 columns from the right, 3 columns from the left; 0 draws nothing.
  void SetMode(int32_t mode) { DrawMode = mode; }
  void SetAlpha(int32_t alpha, int32_t selectionAlpha);
  // Mask applied to every item picture (a name in the fallback folder).
  void SetItemMask(const std::string& maskName) { MaskName = maskName; }
  // Loads the selection picture (and its mask when maskPath is not empty); colourKey is
  // given to every item picture too.
  void SetSelectionImage(const std::string& path, int32_t colourKey, const std::string& maskPath);
  // Opens layoutFolder's "selection.avi" without sound when it is readable.
  void SetSelectionVideo(const std::string& layoutFolder);
  // "dynamicoffset", "listitemspositions", "listalphadefinitions" into the row tables.
  void ParseRowOffsets(const std::string& definition);
  void ParseRowPositions(const std::string& definition);
  void ParseRowAlphas(const std::string& definition);

  // Removes all items; the cache stays.
  void ClearItems() { Items.RemoveAll(); }
  int32_t AddItem(std::string key, std::string text) { return Items.Add(std::move(key), std::move(text)); }
  int32_t GetCount() const { return Items.GetCount(); }
  // Stored also in fixed-selection mode.
  void SetSelection(int32_t row) { SelectedRow = row; }
  int32_t GetSelection() const { return SelectedRow; }
  int32_t SelectPrevious();
  int32_t SelectNext();
  // Key and text of item FirstShown + SelectedRow; "" outside the list.
  const std::string& GetCurrentName() const;
  const std::string& GetCurrentText() const;

  // Empties the cache and loads items first .. first + count - 1 (the window is never smaller
  // than the visible rows) from pictureFolder + key as plain sprites; a picture that fails
  // gets fallbackFolder + fallbackName (empty: MissingPictureName) with the item's text.
  void PreloadSprites(const std::string& pictureFolder, int32_t first, int32_t count,
                      const std::string& fallbackFolder, const std::string& fallbackName);

  // Mode 1: rows from Y down, each picture RowHeight high (less the spacing without
  // AddSpacing), the selection picture over the selected row.
  void DrawRows(const std::string& pictureFolder, const std::string& fallbackFolder);
  // Each item at its RowPositions entry.
  void DrawFree(const std::string& pictureFolder, const std::string& fallbackFolder,
                const std::string& fallbackName);

  // Fields, in the order of the widget's data model.
  ListItemMap Items;
  std::map<std::string, std::unique_ptr<Sprite>> PreloadCache;
  bool UseAlphaDefinitions = false;
  std::string MaskName;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  int32_t VisibleRows = 0;
  float RowHeight = 0;
  int32_t FirstShown = 0;
  int32_t SelectedRow = 0;
  DisplayEngineType* Engine = nullptr;
  int32_t PreloadCount = 10;
  Sprite SelectionSprite;
  int32_t Alpha = 255;
  int32_t SelectionAlpha = 255;
  bool DrawMissingText = true;
  std::string MissingTextFontName = "Arial";
  int32_t MissingTextColour = 0xFFFFFF;
  std::string MissingPictureName = "MissingMarquee.png";
  int32_t RowSpacing = 0;
  bool FixedSelection = false;
  bool IncludeSpacing = true;
  bool IncludeHorizontalOffset = false;
  bool SelectionForeground = true;
  int32_t RowOffsets[kListRowTableSize] = {};
  ListRowRect RowPositions[kListRowTableSize] = {};
  int32_t RowAlphas[kListRowTableSize];
  int32_t ColourKey = 0;
  int32_t SelectionOffsetX = 0, SelectionOffsetY = 0, SelectionOffsetWidth = 0, SelectionOffsetHeight = 0;
  StreamVideoPlayer SelectionVideo;
  bool SelectionVideoOpen = false;
  std::string LayoutFolder;
  bool AddSpacing = false;
  float ColumnWidth = 0;
  int32_t DrawMode = 0;
  // Whether SetSelectionImage has run (the selection picture is drawn only then).
  bool SelectionInitialised = false;

 protected:
  // How a preload makes one picture: a plain sprite or a quarter-turn one.
  enum class PictureKind { kSprite, kTurned };
  void LoadWindow(PictureKind kind, const std::string& pictureFolder, int32_t first, int32_t count,
                  const std::string& fallbackFolder, const std::string& fallbackName);
  // The cached picture of item index, after a preload centred on it when it is missing;
  // null when it is still missing.
  Sprite* FindPicture(PictureKind kind, int32_t index, const std::string& pictureFolder,
                      const std::string& fallbackFolder, const std::string& fallbackName);
  // Opaque at 255 or more, else blended at alpha onto the back surface.
  void DrawPictureAtAlpha(Sprite& sprite, int32_t alpha);
  // The selection picture on rect at SelectionAlpha, with the video's frame when copyVideo.
  void ShowSelection(const Sprite::Rect4& rect, bool copyVideo);
  int32_t ItemAlpha(int32_t slot) const { return UseAlphaDefinitions ? RowAlphas[slot] : Alpha; }
  // The window a preload loads: never fewer pictures than rows on screen.
  int32_t WindowSize(int32_t count) const { return count < VisibleRows ? VisibleRows : count; }
  // Writes the item's text centred on a fallback picture.
  void WriteMissingText(Sprite& sprite, const std::string& text) const;
};
