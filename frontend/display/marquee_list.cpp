// MarqueeList: quarter-turn preloads and the draws by mode, the two column draws among them.
#include "frontend/display/marquee_list.h"

#include <algorithm>

namespace {

// Draws the picture list as rows or as columns, chosen by DrawMode, on top of the cache and row
// draw of PictureList. The columns ask FindPicture for turned pictures, which loads a new window
// when one is not cached. This empty name is passed on there so that the default fallback picture
// is used.
const std::string kNoName;

}  // namespace

MarqueeList::MarqueeList() = default;

MarqueeList::~MarqueeList() = default;

void MarqueeList::Preload(const std::string& pictureFolder, int32_t first, int32_t count,
                          const std::string& fallbackFolder, const std::string& fallbackName) {
  LoadWindow(PictureKind::kTurned, pictureFolder, first, count, fallbackFolder,
             fallbackName.empty() ? std::string(kMissingMarqueeName) : fallbackName);
}

void MarqueeList::Draw(const std::string& pictureFolder, const std::string& fallbackFolder) {
  switch (DrawMode) {
    case 1: DrawHorizontal(pictureFolder, fallbackFolder); break;
    case 2: DrawColumnsFromRight(pictureFolder, fallbackFolder); break;
    case 3: DrawColumnsFromLeft(pictureFolder, fallbackFolder); break;
    default: break;
  }
}

void MarqueeList::DrawHorizontal(const std::string& pictureFolder, const std::string& fallbackFolder) {
  DrawRows(pictureFolder, fallbackFolder);
}

void MarqueeList::DrawColumnsFromRight(const std::string& pictureFolder, const std::string& fallbackFolder) {
  DrawColumns(true, pictureFolder, fallbackFolder);
}

void MarqueeList::DrawColumnsFromLeft(const std::string& pictureFolder, const std::string& fallbackFolder) {
  DrawColumns(false, pictureFolder, fallbackFolder);
}

void MarqueeList::DrawColumns(bool fromRight, const std::string& pictureFolder, const std::string& fallbackFolder) {
  // No rows: ColumnWidth has no meaning.
  if (Engine == nullptr || VisibleRows == 0) return;
  const int32_t count = GetCount();
  const int32_t end = std::min(FirstShown + VisibleRows, count);
  const int32_t columnWidth = static_cast<int32_t>(ColumnWidth);
  // With X 0, Width 600 and three columns of 200, the first item starts at 400 from the right,
  // then 200 and 0; from the left it starts at 0.
  int32_t x = fromRight ? X + Width - columnWidth : X;
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    const int32_t width = columnWidth - RowSpacing;
    // A negative FirstShown, possible with a fixed selection, leaves its column blank, but x still
    // moves on so that the later items keep their places.
    if (i >= 0 && i < count) {
      if (Sprite* picture = FindPicture(PictureKind::kTurned, i, pictureFolder, fallbackFolder, kNoName)) {
        picture->SetRect(x, Y, width, Height);
        DrawPictureAtAlpha(*picture, Alpha);
      }
    }
    // Only the place is noted here, as the drawing waits until after the loop. If the selected row
    // is not reached, the previous rectangle stays.
    if (row == SelectedRow) SelectionSprite.SetRect(x, Y, width, Height);
    x += fromRight ? -columnWidth : columnWidth;
  }
  // The selection picture goes on last, over every column, without the video.
  if (SelectionInitialised) DrawPictureAtAlpha(SelectionSprite, SelectionAlpha);
}
