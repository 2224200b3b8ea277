// TextListView: layout set-up, list definitions, the spaced and free renderers, selection moves.
#include "frontend/display/text_list_view.h"

#include <algorithm>

#include "platform/fs/fs.h"

namespace video = ombrix::video;

namespace {

// Fonts made for the font definitions are kept between frames; past this many distinct
// fonts the cache starts again.
constexpr std::size_t kMaxCachedFonts = 1024;

}  // namespace

// Draws the visible part of a text list, each row being a text plus, where it applies, a selection
// picture that can carry a running video. SetupListFonts stores the geometry and resets the
// per-row tables, so the offset and font definitions have to be parsed after it. Both renderers
// walk the items from FirstShown, pick the row's fonts and rectangles and hand them to DrawRow,
// which orders the text and the selection picture. Fonts are made at the first draw that needs
// them and stay until DeleteFonts, or until the cache grows too large.
TextListView::TextListView() {
  std::fill(std::begin(RowFontSizes), std::end(RowFontSizes), 24);
  std::fill(std::begin(RowColours), std::end(RowColours), 0xFFFFFF);
  std::fill(std::begin(RowFontNames), std::end(RowFontNames), std::string("Arial"));
}

TextListView::~TextListView() {
  DeleteFonts();
  BackgroundSprite.Release();
  Items.RemoveAll();
  SelectionVideo.Stop();
  SelectionVideo.Close();
}

// SharedFonts rebuilds its three fonts only when Font is empty, so this reset is what makes a new
// height or face take effect. RowFonts holds plain pointers into these owners and must not outlive
// this call.
void TextListView::DeleteFonts() {
  Font.reset();
  SmartFont.reset();
  SelectionFont.reset();
  fontCache_.clear();
}

void TextListView::SetupListFonts(DisplayEngineType* engine, int32_t left, int32_t top, int32_t width,
                                  int32_t height, int32_t fontHeight, int32_t visibleRows, bool selectionForeground,
                                  bool fixedSelection, int32_t selectionRow, int32_t rowSpacing, bool includeSpacing,
                                  int32_t fontRatio, int32_t fontHeightDivisor, int32_t textFormat,
                                  bool includeHorizontalOffset, int32_t selectionOffsetX, int32_t selectionOffsetY,
                                  const std::string& layoutFolder, int32_t selectionOffsetWidth,
                                  int32_t selectionOffsetHeight) {
  for (int32_t row = 0; row < kListRowTableSize; ++row) {
    RowOffsets[row] = 0;
    RowFontSizes[row] = 24;
    RowFontNames[row] = "Arial";
    RowColours[row] = 0xFFFFFF;
  }
  RowHeight = static_cast<float>(fontHeight);
  ColumnWidth = 0;
  Engine = engine;
  X = left;
  Y = top;
  Width = width;
  Height = height;
  VisibleRows = visibleRows;
  FontRatio = fontRatio;
  FontHeightDivisor = fontHeightDivisor;
  TextFormat = textFormat;
  SelectedRow = selectionRow;
  FixedSelection = fixedSelection;
  SelectionForeground = selectionForeground;
  IncludeSpacing = includeSpacing;
  IncludeHorizontalOffset = includeHorizontalOffset;
  RowSpacing = rowSpacing;
  // Integer half: a spacing of 5 gives 2, so the selection picture grows 2 pixels above the row
  // and 3 below it.
  HalfRowSpacing = rowSpacing / 2;
  SelectionOffsetX = selectionOffsetX;
  SelectionOffsetY = selectionOffsetY;
  SelectionOffsetWidth = selectionOffsetWidth;
  SelectionOffsetHeight = selectionOffsetHeight;

  SelectionVideoOpen = false;
  LayoutFolder = layoutFolder;
  DeleteFonts();

  // The name is appended as it is, so layoutFolder has to end with a path separator.
  const std::string video = layoutFolder + "selection.avi";
  if (engine == nullptr || !ombrix::fs::IsFileReadable(video)) {
    SelectionVideo.Close();  // a video of an earlier set-up is no longer shown
    return;
  }
  // Set ahead of the attempt and taken back on a failure code or an exception; the list then shows
  // the selection picture without video.
  SelectionVideoOpen = true;
  try {
    // The sound is switched off before the open, which is when the player reads it.
    SelectionVideo.SetAudio(false);
    if (!video::Succeeded(SelectionVideo.Open(video, engine->DirectDraw, engine->DirectDraw7)))
      SelectionVideoOpen = false;
  } catch (...) {
    SelectionVideoOpen = false;
  }
}

void TextListView::ParseListGroupsA(const std::string& definition) {
  ParseRowPositionDefinition(definition, RowPositions);
}

void TextListView::ParseListGroupsB(const std::string& definition) {
  ParseRowFontDefinition(definition, RowFontSizes, RowColours, RowFontNames);
}

void TextListView::ParseListIntList(const std::string& definition) { ParseRowIntDefinition(definition, RowOffsets); }

// The row counts from the top of the visible part, not from the start of the list: with FirstShown
// 20, row 3 is item 23. It is stored without a range check, and a row that is not drawn shows no
// selection.
void TextListView::SelectRow(int32_t row) {
  if (!FixedSelection) SelectedRow = row;
}

int32_t TextListView::SelectPrevious() { return MoveSelectionPrevious(FirstShown, SelectedRow, FixedSelection); }

int32_t TextListView::SelectNext() {
  return MoveSelectionNext(FirstShown, SelectedRow, VisibleRows, GetCount(), FixedSelection);
}

// Linear search by height and face. Growing the vector moves the entries but not the fonts they
// own, so pointers already fetched for the same row stay valid while further fonts are added.
const video::Font* TextListView::CachedFont(int32_t height, const std::string& face) {
  for (const CachedFontEntry& entry : fontCache_)
    if (entry.height == height && entry.face == face) return entry.font.get();
  fontCache_.push_back(CachedFontEntry{height, face, MakeListFont(Engine, 0, height, 0, face)});
  return fontCache_.back().font.get();
}

// Only an empty Font triggers the making of all three, so later changes to the height, the size
// difference or the smart text settings wait for the next DeleteFonts. Without a smart text size
// the bracket part gets half the height, 24 giving 12.
TextListView::RowFonts TextListView::SharedFonts(int32_t fontHeight) {
  if (!Font) {
    Font = MakeListFont(Engine, 0, fontHeight, 0, FontName);
    SelectionFont = MakeListFont(Engine, 0, fontHeight + SelectionFontSizeDiff, 0, FontName);
    if (SmartTextFontSize > 0) {
      SmartFont = MakeListFont(Engine, 0, SmartTextFontSize, 0, UseSmartTextFontName ? SmartTextFontName : FontName);
    } else {
      SmartFont = MakeListFont(Engine, 0, fontHeight / 2, 0, FontName);
    }
  }
  return RowFonts{Font.get(), SmartFont.get(), SelectionFont.get()};
}

// Has to run before the row is drawn, because DrawRowText takes the colour from TextColour, which
// keeps the last row's value afterwards. The selection font uses the list's FontName, not the
// row's own face.
TextListView::RowFonts TextListView::DefinedFonts(int32_t row, int32_t selectionHeight) {
  RowFonts fonts;
  fonts.text = CachedFont(RowFontSizes[row], RowFontNames[row]);
  if (SmartTextFontSize > 0) {
    fonts.smart = CachedFont(SmartTextFontSize, UseSmartTextFontName ? SmartTextFontName : RowFontNames[row]);
  } else {
    fonts.smart = CachedFont(RowFontSizes[row] / 2, RowFontNames[row]);
  }
  fonts.selection = CachedFont(selectionHeight, FontName);
  TextColour = RowColours[row];
  return fonts;
}

void TextListView::DrawRowText(int32_t index, const DDRect& rect, bool selected, const RowFonts& fonts) {
  const std::string_view text = Items.Texts[index];
  const bool selectionLook = selected && UseSelectionFont;
  const video::Font* font = selectionLook ? fonts.selection : fonts.text;
  const uint32_t colour = static_cast<uint32_t>(selectionLook ? SelectionTextColour : TextColour);
  const uint32_t format = static_cast<uint32_t>(TextFormat);
  const std::size_t bracket = UseSmartText ? text.find('(') : std::string_view::npos;
  // Splits at the first bracket: "Chess (1990)" gives the head "Chess " and the tail "(1990)". A
  // text that starts with a bracket has no head and is drawn whole in the row's font.
  if (bracket == std::string_view::npos || bracket == 0) {
    DrawListText(Engine, font, rect, text, colour, format);
    return;
  }
  const std::string_view head = text.substr(0, bracket);
  DrawListText(Engine, font, rect, head, colour, format);
  // The head is measured with the row font, also on the selected row.
  const int32_t headWidth = fonts.text != nullptr ? video::GetTextExtent(*fonts.text, head).cx : 0;
  // Only the left and top edges move. With left 40, a head 60 wide and an offset of 5, the tail
  // starts at 105 and still ends at the row's right edge.
  const DDRect tail{rect.left + headWidth + SmartTextOffsetX, rect.top + SmartTextOffsetY, rect.right, rect.bottom};
  // The tail never takes SelectionTextColour, so on a selected row it keeps the row colour unless
  // a smart text colour is in use.
  DrawListText(Engine, fonts.smart, tail, text.substr(bracket),
               static_cast<uint32_t>(UseSmartTextColour ? SmartTextColour : TextColour), format);
}

// The video frame is copied over the whole surface of the selection sprite first and then blended
// with it, so the alpha applies to the video too. The rectangle is stored even when no selection
// picture is ready.
void TextListView::ShowSelection(const Sprite::Rect4& rect, int32_t alpha) {
  SelectionSprite.SetRect(rect.x, rect.y, rect.width, rect.height);
  if (!SelectionInitialised) return;
  if (SelectionVideoOpen && SelectionSprite.Surface) {
    const DDRect picture{0, 0, SelectionSprite.ImageRect.width, SelectionSprite.ImageRect.height};
    SelectionVideo.BlitFrame(picture, SelectionSprite.Surface.get());
  }
  DrawPictureAtAlpha(SelectionSprite, alpha);
}

// index is the item and row its place on the screen; highlighting goes by the first, selection by
// the second. A row that is both gets the picture twice, the highlight first.
void TextListView::DrawRow(int32_t index, int32_t row, const DDRect& text, const Sprite::Rect4& selection,
                           const RowFonts& fonts) {
  const bool inList = index >= 0 && index < GetCount();
  const bool selected = row == SelectedRow;
  const bool highlighted = inList && SelectionInitialised && IsHighlighted(index);
  // Highlighted rows get half the selection's alpha, 200 giving 100, but a full 255 is not halved.
  const int32_t highlightAlpha = SelectionAlpha < 255 ? SelectionAlpha >> 1 : SelectionAlpha;
  // Whatever is drawn later covers what came before, so this choice decides whether the picture
  // lies over the text or under it.
  if (SelectionForeground) {
    if (inList) DrawRowText(index, text, selected, fonts);
    if (highlighted) ShowSelection(selection, highlightAlpha);
    if (selected) ShowSelection(selection, SelectionAlpha);
  } else {
    if (highlighted) ShowSelection(selection, highlightAlpha);
    if (selected) ShowSelection(selection, SelectionAlpha);
    if (inList) DrawRowText(index, text, selected, fonts);
  }
}

void TextListView::DrawLayout() {
  if (DrawMode == 1) DrawSpacedRows();
}

void TextListView::DrawSpacedRows() {
  if (Engine == nullptr) return;
  // Emptied only here, before any row has fetched its fonts; clearing inside the loop would leave
  // the pointers in fonts dangling. A single frame may therefore go past the limit.
  if (fontCache_.size() > kMaxCachedFonts) fontCache_.clear();
  // With FirstShown 20, 10 visible rows and 25 items, end is 25 and five rows are drawn. A
  // FirstShown past the last item draws none.
  const int32_t end = std::min(FirstShown + VisibleRows, GetCount());
  DrawBackground();
  FontRatio = 1;
  const int32_t fontHeight = static_cast<int32_t>(RowHeight);
  RowFonts fonts;
  if (!UseFontDefinitions) fonts = SharedFonts(fontHeight);
  int32_t y = Y;
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    const int32_t slot = ListRowSlot(row);
    if (UseFontDefinitions) fonts = DefinedFonts(slot, fontHeight + 2);
    const int32_t offset = RowOffsets[slot];
    // The rectangle is as tall as the whole list, not one row; only the step of y sets the rows
    // apart.
    const DDRect text{X + offset, y, X + Width + offset, y + Height};
    // With IncludeHorizontalOffset the picture stays at X while the text shifts; without it both
    // shift. For X 50 and offset 10 the text starts at 60 and the picture at 50 or 60.
    Sprite::Rect4 selection{X + (IncludeHorizontalOffset ? 0 : offset), y, Width, fontHeight};
    // Spreads the spacing around the row so that neighbouring pictures meet: at y 100, height 20
    // and spacing 5 the picture covers 98 to 123, and the next one starts at 123.
    if (IncludeSpacing) {
      selection.y -= HalfRowSpacing;
      selection.height += RowSpacing;
    }
    selection.x += SelectionOffsetX;
    selection.y += SelectionOffsetY;
    selection.width += SelectionOffsetWidth;
    selection.height += SelectionOffsetHeight;
    DrawRow(i, row, text, selection, fonts);
    // The step ignores per-row font sizes: height 24 and spacing 4 put rows from 100 at 100, 128
    // and 156.
    y += fontHeight + RowSpacing;
  }
}

// Paints no background, and Y, RowSpacing and RowOffsets play no part, since each rectangle comes
// from RowPositions. RowHeight matters only for the shared fonts.
void TextListView::DrawFreeRows() {
  if (Engine == nullptr) return;
  if (fontCache_.size() > kMaxCachedFonts) fontCache_.clear();
  const int32_t end = std::min(FirstShown + VisibleRows, GetCount());
  FontRatio = 1;
  const int32_t fontHeight = static_cast<int32_t>(RowHeight);
  RowFonts fonts;
  if (!UseFontDefinitions) fonts = SharedFonts(fontHeight);
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    const int32_t slot = ListRowSlot(row);
    // The selection font follows the row's own size here, 24 with a difference of 4 giving 28,
    // where the spaced rows use the list's height plus 2.
    if (UseFontDefinitions) fonts = DefinedFonts(slot, RowFontSizes[slot] + SelectionFontSizeDiff);
    const ListRowRect& at = RowPositions[slot];
    const DDRect text{at.x, at.y, at.x + at.width, at.y + at.height};
    const Sprite::Rect4 selection{at.x + SelectionOffsetX, at.y + SelectionOffsetY, at.width + SelectionOffsetWidth,
                                  at.height + SelectionOffsetHeight};
    DrawRow(i, row, text, selection, fonts);
  }
}
