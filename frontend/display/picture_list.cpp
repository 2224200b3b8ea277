// PictureList: set-up, items, the preload cache with its fallback pictures, the row and free draws.
#include "frontend/display/picture_list.h"

#include <algorithm>

#include "frontend/display/list_text_sprite.h"
#include "platform/fs/fs.h"
#include "platform/video/text.h"
#include "platform/win/debug_output.h"

namespace video = ombrix::video;

namespace {

// Shows a window of items as pictures, loading them on demand into a cache keyed by item key. A
// draw walks the visible rows, gets each picture from FindPicture, places it and draws it at its
// alpha, with the selection picture added at the selected row. A cache miss makes LoadWindow
// replace the whole cache. Configure comes first, since the loads and draws read the engine and
// row count it stores. This empty string is also what the getters return by reference outside the
// list.
const std::string kNoText;

constexpr uint32_t kVariablePitchSwiss = 0x22;

}  // namespace

// RowAlphas has no initialiser of its own, so every row starts opaque here.
PictureList::PictureList() { std::fill(std::begin(RowAlphas), std::end(RowAlphas), 255); }

PictureList::~PictureList() {
  PreloadCache.clear();
  Items.RemoveAll();
}

// The row sizes keep their fraction but the draws cut it off: a height of 500 over 3 rows gives
// 166 pixels each, leaving 2 unused at the bottom.
void PictureList::Configure(DisplayEngineType* engine, int32_t x, int32_t y, int32_t width, int32_t height,
                            int32_t visibleRows, bool addSpacing) {
  Engine = engine;
  X = x;
  Y = y;
  Width = width;
  Height = height;
  VisibleRows = visibleRows;
  AddSpacing = addSpacing;
  // No rows: no pitch (the draws then draw nothing).
  ColumnWidth = visibleRows != 0 ? static_cast<float>(width) / static_cast<float>(visibleRows) : 0.0f;
  RowHeight = visibleRows != 0 ? static_cast<float>(height) / static_cast<float>(visibleRows) : 0.0f;
}

void PictureList::SetAlpha(int32_t alpha, int32_t selectionAlpha) {
  Alpha = alpha;
  SelectionAlpha = selectionAlpha;
}

// Call after Configure and SetAlpha, as the engine and SelectionAlpha are read here. The colour
// key reaches item pictures when they are loaded, so those already cached keep their earlier one.
void PictureList::SetSelectionImage(const std::string& path, int32_t colourKey, const std::string& maskPath) {
  SelectionSprite.Init(Engine != nullptr ? Engine->DirectDraw7 : nullptr, path,
                       Engine != nullptr ? Engine->BackSurface : nullptr, false, true);
  if (!maskPath.empty()) SelectionSprite.LoadMask(maskPath);
  SelectionSprite.SetColorKey(colourKey, 0, true);
  ColourKey = colourKey;
  // A placeholder; the draws set the real rectangle when they reach the selected row.
  SelectionSprite.SetRect(0, 0, 320, 200);
  // A translucent selection gets its scratch surface at back surface size now, so that drawing it
  // at any size up to that needs no larger one.
  if (SelectionAlpha < 255 && Engine != nullptr && Engine->BackSurface != nullptr)
    SelectionSprite.CreateResizedSurface(Engine->BackSurface->Width(), Engine->BackSurface->Height());
  SelectionInitialised = true;
}

// The folder must end in a separator, because the file name is appended directly.
void PictureList::SetSelectionVideo(const std::string& layoutFolder) {
  LayoutFolder = layoutFolder;
  SelectionVideoOpen = false;
  const std::string path = layoutFolder + "selection.avi";
  if (Engine == nullptr || !ombrix::fs::IsFileReadable(path)) {
    SelectionVideo.Close();  // a video of an earlier set-up is no longer shown
    return;
  }
  SelectionVideoOpen = true;
  try {
    // The sound is switched off before the open, which is when the player reads it.
    SelectionVideo.SetAudio(false);
    // The flag stays set only after a successful open. A failure or an exception clears it, and
    // the selection picture is then shown without a video.
    if (!video::Succeeded(SelectionVideo.Open(path, Engine->DirectDraw, Engine->DirectDraw7)))
      SelectionVideoOpen = false;
  } catch (...) {
    SelectionVideoOpen = false;
  }
}

void PictureList::ParseRowOffsets(const std::string& definition) { ParseRowIntDefinition(definition, RowOffsets); }

void PictureList::ParseRowPositions(const std::string& definition) {
  ParseRowPositionDefinition(definition, RowPositions);
}

void PictureList::ParseRowAlphas(const std::string& definition) { ParseRowAlphaDefinition(definition, RowAlphas); }

int32_t PictureList::SelectPrevious() { return MoveSelectionPrevious(FirstShown, SelectedRow, FixedSelection); }

int32_t PictureList::SelectNext() {
  return MoveSelectionNext(FirstShown, SelectedRow, VisibleRows, GetCount(), FixedSelection);
}

const std::string& PictureList::GetCurrentName() const {
  const int32_t index = FirstShown + SelectedRow;
  if (index < 0 || index >= GetCount()) return kNoText;
  return Items.Keys[index];
}

const std::string& PictureList::GetCurrentText() const {
  const int32_t index = FirstShown + SelectedRow;
  if (index < 0 || index >= GetCount()) return kNoText;
  return Items.Texts[index];
}

void PictureList::WriteMissingText(Sprite& sprite, const std::string& text) const {
  if (!sprite.Surface) return;
  DDSurface& surface = *sprite.Surface;
  const int32_t width = surface.Width(), height = surface.Height();
  video::FontSpec spec;
  spec.height = height;
  // Two extra characters leave a margin and keep the divisor above zero for an empty text: 10
  // characters on 600 pixels get 600 / 12 = 50 each.
  spec.width = static_cast<int32_t>(width / (static_cast<int32_t>(text.size()) + 2));
  spec.quality = video::ANTIALIASED_QUALITY;
  spec.pitchAndFamily = kVariablePitchSwiss;
  spec.face = MissingTextFontName;
  const video::FontPtr font = video::CreateFont(spec);
  DDRect box{0, 0, width, height};
  video::DrawText(surface, *font, text, box, video::DT_CENTER,
                  video::TextStyle{static_cast<uint32_t>(MissingTextColour), false, 0});
}

void PictureList::LoadWindow(PictureKind kind, const std::string& pictureFolder, int32_t first, int32_t count,
                             const std::string& fallbackFolder, const std::string& fallbackName) {
  // The length is stored because FindPicture uses it again for the windows it loads on a miss.
  PreloadCount = WindowSize(count);
  // The end is counted from first before the loop raises a negative start to 0, so first -2 with a
  // window of 10 loads items 0 to 7.
  const int32_t end = std::min(first + PreloadCount, GetCount());
  // This destroys the cached sprites, so a pointer from FindPicture is valid only until the next
  // load.
  PreloadCache.clear();
  video::DirectDraw* directDraw = Engine != nullptr ? Engine->DirectDraw7 : nullptr;
  DDSurface* back = Engine != nullptr ? Engine->BackSurface : nullptr;
  auto make = [&](const std::string& path) {
    std::unique_ptr<Sprite> picture;
    if (kind == PictureKind::kSprite) {
      picture = std::make_unique<Sprite>();
      picture->Init(directDraw, path, back, false, true);
    } else {
      auto turned = std::make_unique<ListTextSprite>();
      // The mode has to be set before Load, which turns by it: 2 is clockwise, 1 upright, anything
      // else counter-clockwise.
      turned->SetTextMode(DrawMode);
      turned->Load(directDraw, path, back);
      picture = std::move(turned);
    }
    picture->SetColorKey(ColourKey, 0, true);
    if (!MaskName.empty()) picture->LoadMask(fallbackFolder + MaskName);
    picture->UseColorKey = true;
    return picture;
  };
  for (int32_t i = std::max(first, 0); i < end; ++i) {
    const std::string& key = Items.Keys[i];
    std::unique_ptr<Sprite> picture = make(pictureFolder + key);
    // Without a fallback folder the failed picture is cached as it is, so later frames find the
    // key and do not load the window again.
    if (picture->IsLoadFailed() && !fallbackFolder.empty()) {
      picture = make(fallbackFolder + fallbackName);
      if (DrawMissingText) WriteMissingText(*picture, Items.Texts[i]);
    }
    // Items with the same key share one entry, and the last one loaded replaces the others.
    PreloadCache.insert_or_assign(key, std::move(picture));
  }
}

void PictureList::PreloadSprites(const std::string& pictureFolder, int32_t first, int32_t count,
                                 const std::string& fallbackFolder, const std::string& fallbackName) {
  LoadWindow(PictureKind::kSprite, pictureFolder, first, count, fallbackFolder,
             fallbackName.empty() ? MissingPictureName : fallbackName);
  OutputDebugString("ok preload\r\n");
}

// The key alone decides a hit; kind and folder count only when loading. After a change of mode or
// folder, the cached pictures stay in use until a new preload.
Sprite* PictureList::FindPicture(PictureKind kind, int32_t index, const std::string& pictureFolder,
                                 const std::string& fallbackFolder, const std::string& fallbackName) {
  const std::string& key = Items.Keys[index];
  auto found = PreloadCache.find(key);
  if (found != PreloadCache.end()) return found->second.get();
  // Centred on the missing item, but kept over every visible row so that the next frame
  // finds them all (the window is at least as long as the rows).
  const int32_t window = WindowSize(PreloadCount);
  int32_t first = index - window / 2;
  // With a window of 10, 8 rows and FirstShown 20, a miss at 27 starts from 22 and is pulled back
  // to 20, loading 20 to 29. A miss at 20 starts from 15 and is raised to 18, loading 18 to 27.
  // Both cover rows 20 to 27.
  first = std::min(std::max(first, FirstShown + VisibleRows - window), FirstShown);
  first = std::max(first, 0);
  if (kind == PictureKind::kSprite) {
    PreloadSprites(pictureFolder, first, window, fallbackFolder, fallbackName);
  } else {
    LoadWindow(kind, pictureFolder, first, window, fallbackFolder,
               fallbackName.empty() ? std::string(kMissingMarqueeName) : fallbackName);
  }
  found = PreloadCache.find(key);
  return found != PreloadCache.end() ? found->second.get() : nullptr;
}

void PictureList::DrawPictureAtAlpha(Sprite& sprite, int32_t alpha) {
  if (alpha >= 255) {
    sprite.Draw();
    return;
  }
  if (Engine == nullptr) return;
  // The scratch surface is made once at the size shown (it only grows after that).
  sprite.CreateResizedSurface(sprite.ShownWidth, sprite.ShownHeight);
  sprite.DrawAlpha(Engine->BackSurface, alpha);
}

// The rectangle is stored even when no selection picture is set. The video frame is copied into
// the sprite's own surface before the draw, so it gets the same place and alpha as the picture.
void PictureList::ShowSelection(const Sprite::Rect4& rect, bool copyVideo) {
  SelectionSprite.SetRect(rect.x, rect.y, rect.width, rect.height);
  if (!SelectionInitialised) return;
  if (copyVideo && SelectionVideoOpen && SelectionSprite.Surface) {
    const DDRect picture{0, 0, SelectionSprite.ImageRect.width, SelectionSprite.ImageRect.height};
    SelectionVideo.BlitFrame(picture, SelectionSprite.Surface.get());
  }
  DrawPictureAtAlpha(SelectionSprite, SelectionAlpha);
}

void PictureList::DrawRows(const std::string& pictureFolder, const std::string& fallbackFolder) {
  // No rows: RowHeight has no meaning.
  if (Engine == nullptr || VisibleRows == 0) return;
  const int32_t count = GetCount();
  const int32_t end = std::min(FirstShown + VisibleRows, count);
  const int32_t rowHeight = static_cast<int32_t>(RowHeight);
  const int32_t spacing = RowSpacing;
  int32_t y = Y;
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    const int32_t slot = ListRowSlot(row);
    // FirstShown can be negative with a fixed selection. Such a row shows no picture but still
    // takes its height and can carry the selection.
    if (i >= 0 && i < count) {
      if (Sprite* picture = FindPicture(PictureKind::kSprite, i, pictureFolder, fallbackFolder, kNoText)) {
        // With a row height of 50 and spacing 10, pictures are 50 high and 60 apart when
        // AddSpacing is set, else 40 high and 50 apart.
        picture->SetRect(X + RowOffsets[slot], y, Width, AddSpacing ? rowHeight : rowHeight - spacing);
        DrawPictureAtAlpha(*picture, ItemAlpha(slot));
      }
    }
    if (row == SelectedRow) {
      Sprite::Rect4 selection{X, y, Width, rowHeight};
      // With the same 50 and 10, the height starts at 60. IncludeSpacing moves the top up by 5 and
      // makes it 70; without IncludeHorizontalOffset the row's offset is added to x and the height
      // returns to 60. With both in effect the selection reaches 5 pixels beyond the picture above
      // and below.
      if (AddSpacing) {
        selection.height = rowHeight + spacing;
        if (IncludeSpacing) {
          selection.y -= spacing / 2;
          selection.height += spacing;
        }
        if (!IncludeHorizontalOffset) {
          selection.x += RowOffsets[slot];
          selection.height -= spacing;
        }
      }
      // The layout's own corrections come last and apply with or without AddSpacing.
      selection.x += SelectionOffsetX;
      selection.y += SelectionOffsetY;
      selection.width += SelectionOffsetWidth;
      selection.height += SelectionOffsetHeight;
      ShowSelection(selection, true);
    }
    y += AddSpacing ? rowHeight + spacing : rowHeight;
  }
}

// Places come from the table, not from a row height, so zero rows need no separate check: the loop
// simply does not run. Rows beyond the table share its last rectangle.
void PictureList::DrawFree(const std::string& pictureFolder, const std::string& fallbackFolder,
                           const std::string& fallbackName) {
  if (Engine == nullptr) return;
  const int32_t count = GetCount();
  const int32_t end = std::min(FirstShown + VisibleRows, count);
  for (int32_t i = FirstShown; i < end; ++i) {
    const int32_t row = i - FirstShown;
    const int32_t slot = ListRowSlot(row);
    const ListRowRect& at = RowPositions[slot];
    if (i >= 0 && i < count) {
      if (Sprite* picture = FindPicture(PictureKind::kSprite, i, pictureFolder, fallbackFolder, fallbackName)) {
        picture->SetRect(at.x, at.y, at.width, at.height);
        DrawPictureAtAlpha(*picture, ItemAlpha(slot));
      }
    }
    // The selection is drawn right after its own item, so later items cover it where their
    // rectangles overlap.
    if (row == SelectedRow)
      ShowSelection(Sprite::Rect4{at.x + SelectionOffsetX, at.y + SelectionOffsetY, at.width + SelectionOffsetWidth,
                                  at.height + SelectionOffsetHeight},
                    true);
  }
}
