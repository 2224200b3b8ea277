// GameListView: configuration, items, scrolling, current item and the three drawers.
#include "frontend/display/game_list_view.h"

#include <algorithm>

#include "platform/fs/fs.h"

namespace video = ombrix::video;

namespace {

// GetCurrentName and GetCurrentText return references, so their empty answer needs a string that
// outlives the call.
const std::string kNoText;

}  // namespace

GameListView::GameListView() = default;

GameListView::~GameListView() {
  Items.RemoveAll();
  Font.reset();
  HighlightList = nullptr;
}

void GameListView::Configure(DisplayEngineType* engine, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t visibleRows, int32_t fontRatio, int32_t fontHeightDivisor,
                             int32_t textFormat) {
  Engine = engine;
  X = x;
  Y = y;
  Width = width;
  Height = height;
  VisibleRows = visibleRows;
  FontRatio = fontRatio;
  FontHeightDivisor = fontHeightDivisor;
  TextFormat = textFormat;
  // No rows: no pitch (the draws then draw nothing).
  RowHeight = visibleRows != 0 ? static_cast<float>(height) / static_cast<float>(visibleRows) : 0.0f;
  // In modes 2 and 3 the rows become columns, so the width is divided by the same row count.
  ColumnWidth = visibleRows != 0 ? static_cast<float>(width) / static_cast<float>(visibleRows) : 0.0f;
  // Font's size comes from RowHeight and the two divisors, so it is dropped here and the next draw
  // builds it again.
  Font.reset();
}

void GameListView::SetAlpha(int32_t alpha, int32_t selectionAlpha) {
  Alpha = alpha;
  SelectionAlpha = selectionAlpha;
}

void GameListView::InitListPicture(Sprite& sprite, const std::string& path, int32_t colourKey) {
  sprite.Init(Engine != nullptr ? Engine->DirectDraw7 : nullptr, path,
              Engine != nullptr ? Engine->BackSurface : nullptr, false, true);
  sprite.SetColorKey(colourKey, 0, true);
  // This rectangle is only a start: DrawBackground and DrawInMode set the real one before each
  // draw.
  sprite.SetRect(0, 0, 320, 200);
  sprite.CreateResizedSurface(640, 480);
}

void GameListView::SetSelectionSprite(const std::string& path, int32_t colourKey) {
  InitListPicture(SelectionSprite, path, colourKey);
  SelectionInitialised = true;
}

void GameListView::SetBackground(const std::string& path, int32_t colourKey) {
  // On an unreadable path the old picture stays loaded in BackgroundSprite, and the cleared flag
  // alone keeps DrawBackground from showing it.
  if (!ombrix::fs::IsFileReadable(path)) {
    HasBackground = false;
    return;
  }
  InitListPicture(BackgroundSprite, path, colourKey);
  HasBackground = true;
}

int32_t GameListView::ScrollUp() {
  --FirstShown;
  // This also brings a negative FirstShown, which ScrollDown can leave on a short list, back to 0.
  if (FirstShown <= 0) FirstShown = 0;
  return FirstShown;
}

int32_t GameListView::ScrollDown() {
  ++FirstShown;
  if (FirstShown > GetCount() - VisibleRows) FirstShown = GetCount() - VisibleRows;
  return FirstShown;
}

const std::string& GameListView::GetCurrentName() const {
  const int32_t index = FirstShown + SelectedRow;
  if (index < 0 || index >= GetCount()) return kNoText;
  return Items.Keys[index];
}

const std::string& GameListView::GetCurrentText() const {
  const int32_t index = FirstShown + SelectedRow;
  // The empty test has to come first, because the fallback below reads Texts[0].
  if (index < 0 || GetCount() == 0) return kNoText;
  return Items.Texts[index > GetCount() - 1 ? 0 : index];
}

void GameListView::DrawPictureAtAlpha(Sprite& sprite, int32_t alpha) {
  if (alpha >= 255) {
    sprite.Draw();
  } else if (Engine != nullptr) {
    sprite.DrawAlpha(Engine->BackSurface, alpha & 0xFF);
  }
}

bool GameListView::IsHighlighted(int32_t index) const {
  if (HighlightList == nullptr || HighlightList->empty()) return false;
  // The index is not checked here; DrawInMode tests inList before it calls.
  return HighlightList->Find(Items.Keys[index]) >= 0;
}

void GameListView::DrawBackground() {
  if (!HasBackground) return;
  BackgroundSprite.SetRect(X, Y, Width, Height);
  DrawPictureAtAlpha(BackgroundSprite, Alpha);
}

void GameListView::Draw() {
  switch (DrawMode) {
    case 1: DrawHorizontal(); break;
    case 2: DrawColumnsFromRight(); break;
    case 3: DrawColumnsFromLeft(); break;
    default: break;
  }
}

// The three named drawers pass their own mode and do not look at DrawMode, which only Draw reads.
void GameListView::DrawHorizontal() { DrawInMode(1); }
void GameListView::DrawColumnsFromRight() { DrawInMode(2); }
void GameListView::DrawColumnsFromLeft() { DrawInMode(3); }

void GameListView::DrawInMode(int32_t mode) {
  // No rows or a font divisor of 0: there is no row to lay out.
  if (Engine == nullptr || VisibleRows == 0 || FontRatio == 0 || FontHeightDivisor == 0) return;
  const int32_t count = GetCount();
  // With FirstShown 8, 5 visible rows and 10 items the loop stops at 10, so two rows are drawn.
  const int32_t end = std::min(FirstShown + VisibleRows, count);
  DrawBackground();
  if (!Font) {
    const int32_t rowHeight = static_cast<int32_t>(RowHeight);
    // The angle is in tenths of a degree and is fixed when Font is built; a later draw in another
    // mode keeps it until Configure drops the font.
    const float escapement = mode == 3 ? 900.0f : mode == 2 ? -900.0f : 0.0f;
    Font = MakeListFont(Engine, rowHeight / FontRatio, rowHeight / FontHeightDivisor, escapement, FontName);
  }
  // Mode 2 starts at the right edge and steps left, the others start at the top or left edge.
  int32_t position = mode == 1 ? Y : mode == 3 ? X : X + Width;
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    // The new width is written to the member, so it lasts until the next Configure. The exact
    // compare matches a width of 200 over 10 rows, but not 205 over 10.
    if (mode == 3 && ColumnWidth == 20.0f) ColumnWidth = 21.0f;
    // The fraction is cut off: a height of 200 over 12 rows gives 16, so the rows take up 192
    // pixels.
    const int32_t rowHeight = static_cast<int32_t>(RowHeight);
    const int32_t columnWidth = static_cast<int32_t>(ColumnWidth);
    DDRect text;
    Sprite::Rect4 box;
    if (mode == 1) {
      text = {X, position, X + Width, position + Height};
      box = {X, position, Width, rowHeight};
    } else if (mode == 3) {
      text = {position, Y + Height, position + Width, Y};
      box = {position, Y, columnWidth, Height};
    } else {
      // Turned clockwise, the text runs down from Y with its glyphs left of the position:
      // the rectangle mirrors mode 3's (its left beyond its right), so the glyphs fall in
      // the row's column.
      text = {position, Y, position - Width, Y + Height};
      // Here position is the column's right edge: with X 0, width 300 and 10 columns the first box
      // starts at 270.
      box = {position - columnWidth, Y, columnWidth, Height};
    }
    // ScrollDown leaves FirstShown at -2 for 3 items in 5 rows. Rows 0 and 1 then have no item and
    // must not index Items, though the selection picture can still fall on them.
    const bool inList = i >= 0 && i < count;
    if (inList)
      DrawListText(Engine, Font.get(), text, Items.Texts[i], static_cast<uint32_t>(TextColour),
                   static_cast<uint32_t>(TextFormat));
    if (inList && SelectionInitialised && IsHighlighted(i)) {
      SelectionSprite.SetRect(box.x, box.y, box.width, box.height);
      // Marked items get half the selection's strength, 200 becoming 100, while 255 or more stays
      // opaque.
      DrawPictureAtAlpha(SelectionSprite, SelectionAlpha < 255 ? SelectionAlpha >> 1 : SelectionAlpha);
    }
    // The selection follows the row, not the item, and is drawn after the text and the mark, so it
    // lies over both.
    if (row == SelectedRow) {
      SelectionSprite.SetRect(box.x, box.y, box.width, box.height);
      if (SelectionInitialised) DrawPictureAtAlpha(SelectionSprite, SelectionAlpha);
    }
    if (mode == 1) {
      position += rowHeight;
    } else if (mode == 3) {
      position += columnWidth;
    } else {
      position -= columnWidth;
    }
  }
}
