// GameListView: the text list widget (rows of item texts with a font, colour, background and
// selection picture) drawn horizontally or in vertical columns. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "frontend/display/display_engine.h"
#include "frontend/display/list_definitions.h"
#include "frontend/display/sprite.h"
#include "frontend/lists/game_list_store.h"
#include "platform/video/text.h"

class GameListView {
 public:
  // Fields to their defaults; both sprites constructed, not initialised.
  GameListView();
  ~GameListView();
  GameListView(const GameListView&) = delete;
  GameListView& operator=(const GameListView&) = delete;

  // Stores the geometry (pixels of the back surface), rows and font divisors, and the
  // DrawText format (0 left, 1 centre, 2 right); RowHeight = height / rows and ColumnWidth =
  // width / rows (both 0 with 0 rows); deletes Font. Nothing else is reset.
  void Configure(DisplayEngineType* engine, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t visibleRows, int32_t fontRatio, int32_t fontHeightDivisor, int32_t textFormat);
  // 1 horizontal rows, 2 columns from the right, 3 columns from the left.
  void SetDrawMode(int32_t mode) { DrawMode = mode; }
  void SetAlpha(int32_t alpha, int32_t selectionAlpha);
  void SetTextColour(int32_t colour) { TextColour = colour; }
  // Takes effect when Font is next created.
  void SetFontFace(const std::string& faceName) { FontName = faceName; }
  // Items whose key is in `list` (the caller's, not owned; null: none) are marked.
  void SetHighlightList(const StringArray* list) { HighlightList = list; }
  // Initialises the selection picture from the file (a missing file gives the placeholder).
  void SetSelectionSprite(const std::string& path, int32_t colourKey);
  // Initialises the background when the file opens for reading; HasBackground says whether.
  void SetBackground(const std::string& path, int32_t colourKey);

  // Appends (a duplicate key is added again); non-zero on success.
  int32_t AddItem(std::string key, std::string text) { return Items.Add(std::move(key), std::move(text)); }
  int32_t GetCount() const { return Items.GetCount(); }
  // No range check.
  void SetSelectedRow(int32_t row) { SelectedRow = row; }
  int32_t GetSelectedRow() const { return SelectedRow; }
  // FirstShown - 1, not below 0; returns FirstShown.
  int32_t ScrollUp();
  // FirstShown + 1, not above count - VisibleRows (negative with fewer items than rows).
  int32_t ScrollDown();
  // Key of item FirstShown + SelectedRow; "" outside the list.
  const std::string& GetCurrentName() const;
  // Its text; past the end the first item's text; "" when empty or negative.
  const std::string& GetCurrentText() const;

  // Draws by DrawMode (1, 2, 3; other values nothing). Nothing with 0 rows or a font divisor
  // of 0.
  void Draw();
  void DrawHorizontal();
  void DrawColumnsFromRight();
  void DrawColumnsFromLeft();

  // Fields, in the order of the widget's data model.
  ListItemMap Items;
  const StringArray* HighlightList = nullptr;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  int32_t VisibleRows = 0;
  float RowHeight = 0;
  float ColumnWidth = 0;
  int32_t FontRatio = 4;
  int32_t FontHeightDivisor = 1;
  int32_t FirstShown = 0;
  int32_t SelectedRow = 0;
  int32_t TextFormat = 0;
  DisplayEngineType* Engine = nullptr;
  std::string FontName;
  Sprite SelectionSprite;
  Sprite BackgroundSprite;
  bool HasBackground = false;
  int32_t Alpha = 255;
  int32_t SelectionAlpha = 255;
  int32_t DrawMode = 1;
  int32_t TextColour = 0xFFFFFF;
  ombrix::video::FontPtr Font;
  // Whether SetSelectionSprite has run (a sprite is drawn only once initialised).
  bool SelectionInitialised = false;

 protected:
  // Loads a list picture: Init from the file, colour key, rect (0, 0, 320, 200), resize
  // surface 640 x 480.
  void InitListPicture(Sprite& sprite, const std::string& path, int32_t colourKey);
  // Opaque at 255 or more, else blended at alpha's low byte onto the back surface.
  void DrawPictureAtAlpha(Sprite& sprite, int32_t alpha);
  // Whether item i's key is in the highlight list.
  bool IsHighlighted(int32_t index) const;
  // The three drawers: background, font, then each row's text, highlight and selection.
  void DrawInMode(int32_t mode);
  void DrawBackground();
};
