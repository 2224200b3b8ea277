// TextListView: the main text list of a layout's text-list zone: fixed selection, row spacing,
// per-row offsets, free positions, per-row fonts and colours, a selection font, smart text
// and a selection video inside the selection picture. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/display/game_list_view.h"
#include "frontend/display/list_definitions.h"
#include "frontend/display/stream_video_player.h"

class TextListView : public GameListView {
 public:
  // The GameListView part, then every field below at its default (all 255 rows included).
  TextListView();
  // Fonts deleted, background released, items emptied, selection video stopped and closed.
  ~TextListView();

  // Layout set-up: resets the per-row offsets, font sizes (24), faces ("Arial") and colours
  // (0xFFFFFF) but not the free positions; stores the geometry, RowHeight = the font height,
  // ColumnWidth 0, the selection row and flags; deletes the three fonts; opens the layout
  // folder's "selection.avi" without sound when that file is readable.
  void SetupListFonts(DisplayEngineType* engine, int32_t left, int32_t top, int32_t width, int32_t height,
                      int32_t fontHeight, int32_t visibleRows, bool selectionForeground, bool fixedSelection,
                      int32_t selectionRow, int32_t rowSpacing, bool includeSpacing, int32_t fontRatio,
                      int32_t fontHeightDivisor, int32_t textFormat, bool includeHorizontalOffset,
                      int32_t selectionOffsetX, int32_t selectionOffsetY, const std::string& layoutFolder,
                      int32_t selectionOffsetWidth, int32_t selectionOffsetHeight);
  // "listitemspositions" into RowPositions.
  void ParseListGroupsA(const std::string& definition);
  // "listfontdefinitions" into RowFontSizes, RowColours, RowFontNames.
  void ParseListGroupsB(const std::string& definition);
  // "dynamicoffset" into RowOffsets.
  void ParseListIntList(const std::string& definition);

  // DrawSpacedRows in draw mode 1; nothing otherwise.
  void DrawLayout();
  // Rows Y, Y + F + RowSpacing, ... (F the font height) with the background picture.
  void DrawSpacedRows();
  // Rows at RowPositions, whatever the draw mode.
  void DrawFreeRows();

  // Stores SelectedRow unless FixedSelection.
  void SelectRow(int32_t row);
  int32_t SelectPrevious();
  int32_t SelectNext();

  // Fields, in the order of the widget's data model.
  ombrix::video::FontPtr SmartFont;
  bool UseSmartText = false;
  bool UseSmartTextColour = false;
  ombrix::video::FontPtr SelectionFont;
  bool UseSelectionFont = false;
  int32_t SelectionTextColour = 0xFFFF;
  int32_t SelectionFontSizeDiff = 4;
  int32_t SmartTextFontSize = 0;
  int32_t SmartTextColour = 0;
  int32_t SmartTextOffsetY = 0;
  int32_t SmartTextOffsetX = 0;
  bool UseSmartTextFontName = false;
  std::string SmartTextFontName = "Arial";
  bool FixedSelection = false;
  bool SelectionForeground = false;
  int32_t RowSpacing = 0;
  int32_t HalfRowSpacing = 0;
  bool IncludeSpacing = false;
  bool IncludeHorizontalOffset = false;
  int32_t RowOffsets[kListRowTableSize] = {};
  ListRowRect RowPositions[kListRowTableSize] = {};
  int32_t RowFontSizes[kListRowTableSize];
  int32_t RowColours[kListRowTableSize];
  std::string RowFontNames[kListRowTableSize];
  bool UseFontDefinitions = false;
  int32_t SelectionOffsetX = 0, SelectionOffsetY = 0, SelectionOffsetWidth = 0, SelectionOffsetHeight = 0;
  StreamVideoPlayer SelectionVideo;
  bool SelectionVideoOpen = false;
  std::string LayoutFolder;

 private:
  // The three fonts of one row.
  struct RowFonts {
    const ombrix::video::Font* text = nullptr;
    const ombrix::video::Font* smart = nullptr;
    const ombrix::video::Font* selection = nullptr;
  };
  // The fonts without font definitions, made once per set-up.
  RowFonts SharedFonts(int32_t fontHeight);
  // The fonts of row k with font definitions (TextColour becomes the row's colour);
  // selectionHeight is the selection font's height.
  RowFonts DefinedFonts(int32_t row, int32_t selectionHeight);
  // A font of height and face at width 0, angle 0, quality 5, kept until the next set-up.
  const ombrix::video::Font* CachedFont(int32_t height, const std::string& face);
  // The text of item index in rect, whole or in two parts with smart text.
  void DrawRowText(int32_t index, const DDRect& rect, bool selected, const RowFonts& fonts);
  // The selection picture (with the video's current frame) on rect at alpha.
  void ShowSelection(const Sprite::Rect4& rect, int32_t alpha);
  // One row: text and pictures in the order SelectionForeground asks for.
  void DrawRow(int32_t index, int32_t row, const DDRect& text, const Sprite::Rect4& selection,
               const RowFonts& fonts);
  void DeleteFonts();

  struct CachedFontEntry {
    int32_t height;
    std::string face;
    ombrix::video::FontPtr font;
  };
  std::vector<CachedFontEntry> fontCache_;
};
