// The built-in screens: game information list, please wait, device status, filter dialog,
// credits line.
#include "frontend/app/built_in_screens.h"

#include <cstdio>

#include "frontend/app/app_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/game_list_view.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/gpwiz_modes.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"

// Prepares or draws the built-in screens through the shared DisplayEngine and keeps the filter
// dialog's cursor. The cursor functions change just the row and column; ShowFilterDialog later
// turns that cell into FilterCursorChar and draws the dialog with the current filter text and
// match count. ShowGameInfoList works differently: it loads the shared ConfigSelectionList and
// issues no draw call itself. Positions are derived from the layout size, which falls back to the
// screen resolution when no layout size is set.
int32_t FilterCursorRow = 0;
// Valid columns depend on the row: 0 to 11 in rows 0 to 2, and 0 to 5 in row 3.
int32_t FilterCursorColumn = 0;
// Recomputed when the dialog is drawn, so after a cursor move it still holds the former cell's
// character until the next ShowFilterDialog.
uint8_t FilterCursorChar = '0';
Sprite PleaseWaitSprite;

namespace {

int32_t LayoutW() {
  const auto& c = FrontEndConfig;
  return c.LayoutWidth > 0 ? c.LayoutWidth : c.RESOLUTIONX;
}
int32_t LayoutH() {
  const auto& c = FrontEndConfig;
  return c.LayoutHeight > 0 ? c.LayoutHeight : c.RESOLUTIONY;
}

// Row 3 has six cells of double width, which span the same 324 pixels as twelve normal ones.
int32_t LastColumn(int32_t row) { return row == 3 ? 5 : 11; }

std::string Hex(int32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(id));
  return text;
}

std::string SystemLayout(const char* name) {
  return ombrix::fs::GetCurrentFolder() + "\\systemlayout\\" + name;
}

}  // namespace

uint8_t FilterCellChar(int32_t row, int32_t column) {
  // Rows 0 to 2 run through the 36 codes from 48, the digit 0, without a gap. Codes from 58 on
  // skip the seven characters between "9" and "A", so row 0, column 10 gives 58 + 7 = 65, "A". Row
  // 3 yields codes 91 to 96, just past "Z".
  uint8_t c = static_cast<uint8_t>((row + 4) * 12 + column);
  if (c >= 58) c = static_cast<uint8_t>(c + 7);
  return c;
}

void FilterCursorRight() {
  if (++FilterCursorColumn > LastColumn(FilterCursorRow)) {
    FilterCursorColumn = 0;
    // Leaving the last cell of row 3 returns to the first cell of row 0.
    FilterCursorRow = FilterCursorRow == 3 ? 0 : FilterCursorRow + 1;
  }
}

void FilterCursorLeft() {
  if (--FilterCursorColumn < 0) {
    // The column is chosen from the old row, so it must be set before the row changes: stepping
    // left from row 0 lands in row 3, whose last column is 5.
    FilterCursorColumn = FilterCursorRow == 0 ? 5 : 11;
    FilterCursorRow = FilterCursorRow == 0 ? 3 : FilterCursorRow - 1;
  }
}

void FilterCursorDown() {
  if (++FilterCursorRow > 3) {
    FilterCursorRow = 0;
    // Moving below row 3 continues at the top one column to the right, so row 3, column 5 leads to
    // row 0, column 6.
    FilterCursorColumn = FilterCursorColumn >= 11 ? 0 : FilterCursorColumn + 1;
  } else if (FilterCursorRow == 3 && FilterCursorColumn > 5) {
    // Row 3 is shorter, so coming down from column 9 stops at its last cell.
    FilterCursorColumn = 5;
  }
}

void FilterCursorUp() {
  if (--FilterCursorRow < 0) {
    FilterCursorRow = 3;
    // The mirror of moving down: from the top row the cursor goes to row 3 one column to the left.
    // Column 4 becomes 3, while column 0 and columns past 6 end at 5.
    --FilterCursorColumn;
    if (FilterCursorColumn < 0 || FilterCursorColumn > 5) FilterCursorColumn = 5;
  }
}

void RemoveLastInputChar() {
  // The test is needed because pop_back on an empty string is undefined.
  if (!FilterText.empty()) FilterText.pop_back();
}

void ShowGameInfoList(const std::string& game, const std::string& infoFile) {
  auto& c = FrontEndConfig;
  auto& list = ConfigSelectionList;
  list.SetDrawMode(c.LAYOUTORIENTATION);
  list.Configure(&DisplayEngine, 50, 50, LayoutW() - 100, LayoutH() - 100, 20, 4, 1, 4);
  // The list object is shared and reused, so former rows are removed before the new ones are
  // added.
  list.Items.RemoveAll();
  list.SetSelectionSprite("systemLayout\\ConfListSelection.png", c.TRANSPARENT_COLOR);
  list.SetBackground("systemLayout\\ConfListBkGround.png", c.TRANSPARENT_COLOR);
  list.SetAlpha(255, 255);
  list.SetFontFace("Courier");
  list.SetTextColour(0xFF0000);
  list.FirstShown = 0;
  list.SetSelectedRow(0);
  // Fills GameInfoLines, which the loop below reads, so it has to come first.
  c.ReadGameInfo(infoFile, game);
  for (const std::string& line : c.GameInfoLines) list.AddItem(line, line);
}

void ShowPleaseWait() {
  auto& d = DisplayEngine;
  PleaseWaitSprite.Init(d.DirectDraw7, SystemLayout("pleasewait.png"), d.BackSurface, false, true);
  PleaseWaitSprite.SetColorKey(0, 0, true);
  // The offsets 100 and 50 centre a picture of 200 by 100: a layout of 1024 by 768 puts it at 412,
  // 334.
  PleaseWaitSprite.SetPosition(static_cast<int32_t>(LayoutW() * 0.5 - 100),
                               static_cast<int32_t>(LayoutH() * 0.5 - 50));
  PleaseWaitSprite.Draw();
}

void ShowDeviceStatusScreen() {
  auto& d = DisplayEngine;
  int32_t y = 10;
  // Captures y by reference, so each call moves the next line down by 10; the calls must be made
  // in display order.
  const auto line = [&](const std::string& text, uint32_t colour) {
    d.DrawTextOnSurfaceRect({0, y, LayoutW(), y + 15}, text, 10, 10, colour);
    y += 10;
  };
  line("Screen has been activated :" + std::to_string(ActivationCount) + " times", 0x64FF64);
  for (int32_t i = 0; i < DeviceLog.Count(); ++i) line(DeviceLog.Get(i), 0xFFFFFF);
  // Two counters run together: device ids 7 to 10 are shown as boards 1 to 4. The id also indexes
  // the GpWizBoardStatus arrays, which must therefore reach index 10.
  for (int32_t id = 7, k = 1; id <= 10; ++id, ++k) {
    const std::string board = "GPWIZ49 #" + std::to_string(k);
    if (ombrix::devices::Wiz_GetDeviceStatus(static_cast<uint8_t>(id)))
      line(board + " Found! (0x" + Hex(id) + ")", 0x64FF64);
    else
      line(board + " NOT Found! (0x" + Hex(id) + ")", 0x3232FF);
    const size_t i = static_cast<size_t>(id);
    line(board + " previous command :" + GpWizBoardStatus.PreviousCommand[i], 0x00FFFF);
    line(board + " last command :" + GpWizBoardStatus.LastCommand[i], 0x00FFFF);
    line(board + " last status : " + GpWizBoardStatus.LastStatus[i], 0x00FFFF);
    line(GpWizBoardStatus.LastError[i], 0x00FFFF);
  }
  // Ids 240 to 255 appear as boards 1 to 16; the first is shown with the hexadecimal id 0xf0.
  for (int32_t id = 240, k = 1; id <= 255; ++id, ++k) {
    const std::string board = "LED-WIZ #" + std::to_string(k);
    if (ombrix::devices::Wiz_GetDeviceStatus(static_cast<uint8_t>(id)))
      line(board + " Found! (0x" + Hex(id) + ")", 0x64FF64);
    else
      line(board + " NOT Found! (0x" + Hex(id) + ")", 0x3232FF);
  }
}

void ShowFilterDialog() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  // The value -1 stands for the default place, flush with the right edge: a layout 1024 wide gives
  // x = 700. Other values, negative ones included, are used as given.
  const int32_t x = c.FILTERDIALOGX == -1 ? LayoutW() - 324 : c.FILTERDIALOGX;
  const int32_t y = c.FILTERDIALOGY == -1 ? LayoutH() - 200 : c.FILTERDIALOGY;
  {
    // The background is drawn before the cursor and the texts, which would otherwise be covered.
    // Its block ends the sprite's lifetime right after drawing.
    ListTextSprite background;
    background.SetTextMode(c.LAYOUTORIENTATION);
    background.Load(d.DirectDraw7, SystemLayout("filterdialog.png"), d.BackSurface);
    background.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
    background.SetRect(x, y, 324, 200);
    background.Draw();
  }
  {
    Sprite cursor;
    cursor.Init(d.DirectDraw7, SystemLayout("filterselection.png"), d.BackSurface, false, true);
    cursor.SetColorKey(0, 0, true);
    // Normal cells are 27 pixels square. In row 3 they are 54 wide, so column 5 starts at 270 and
    // ends at 324, the dialog's right edge.
    if (FilterCursorRow < 3)
      cursor.SetRect(x + FilterCursorColumn * 27, y + FilterCursorRow * 27, 27, 27);
    else
      cursor.SetRect(x + FilterCursorColumn * 54, y + 81, 54, 27);
    cursor.Draw();
  }
  FilterCursorChar = FilterCellChar(FilterCursorRow, FilterCursorColumn);
  // A fresh device context: its default font, black text on an opaque white background.
  const ombrix::video::FontSpec systemFont;
  constexpr uint32_t kFormat = ombrix::video::DT_VCENTER;
  d.DrawTextStyled({x + 85, y + 124, x + 315, y + 211}, FilterText, systemFont, kFormat, {0x000000, true, 0xFFFFFF});
  // No filtering happens here; the count reflects whatever names FilteredNames holds at the time
  // of drawing.
  const int32_t found = GameListStore.FilteredNames.Count();
  const std::string result =
      found == 0 ? std::string("NO GAME MATCHES!") : std::to_string(found) + " GAMES FOUND!";
  d.DrawTextStyled({x + 85, y + 149, x + 315, y + 211}, result, systemFont, kFormat, {0x0000FF, true, 0xFFFFFF});
}

std::string CreditsLineText(const std::string& count) {
  // The comparison is on text, so just "0" asks for a coin; "3" gives "Credits:3".
  return count == "0" ? "Insert Coin" : "Credits:" + count;
}

void DrawCreditsText(std::string count) {
  auto& c = FrontEndConfig;
  // A strip across the full width at the bottom, 20 pixels high to match the font height set
  // below.
  const ombrix::video::Rect rect{0, LayoutH() - 20, LayoutW(), LayoutH()};
  ombrix::video::FontSpec font;
  font.height = 20;
  font.width = 10;
  font.quality = ombrix::video::ANTIALIASED_QUALITY;
  font.pitchAndFamily = 0x22;
  font.face = c.CREDITSFONT;
  DisplayEngine.DrawTextStyled(rect, CreditsLineText(count), font, ombrix::video::DT_CENTER,
                               {static_cast<uint32_t>(c.CREDITSTEXTCOLOR), true, 0x000000});
}
