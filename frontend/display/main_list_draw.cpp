// The main list widgets as the compositor and the frame drawing use them: current item,
// alphas and draws of the text list and the picture list.
#include "frontend/app/app_actions.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"

// Passes calls on to the main text list and the main picture list. Here PictureListActive chooses
// the list; the other functions act on the list they name, whether or not it is the active one.
// The index is the first shown item plus the selected row, so 20 and 3 give 23, and it is not held
// to the item count.
MainListItem CurrentMainListItem() {
  MainListItem item;
  if (PictureListActive) {
    const MarqueeList& list = MainMarqueeList();
    item.name = list.GetCurrentName();
    item.text = list.GetCurrentText();
    item.index = list.GetSelection() + list.FirstShown;
  } else {
    const TextListView& list = MainTextList();
    item.name = list.GetCurrentName();
    item.text = list.GetCurrentText();
    item.index = list.GetSelectedRow() + list.FirstShown;
  }
  return item;
}

std::string TextListCurrentText() { return MainTextList().GetCurrentText(); }
std::string PictureListCurrentText() { return MainMarqueeList().GetCurrentText(); }

void DrawTextListZone(bool freeRows) {
  if (freeRows) {
    MainTextList().DrawFreeRows();
  } else {
    MainTextList().DrawLayout();
  }
}

// Only the free rows take missingName. Draw gets no fallback name, so the list uses its own
// default, and Draw also depends on the list's DrawMode, which DrawFree does not read.
void DrawPictureListZone(bool freeRows, const std::string& folder, const std::string& templateDir,
                         const std::string& missingName) {
  if (freeRows) {
    MainMarqueeList().DrawFree(folder, templateDir, missingName);
  } else {
    MainMarqueeList().Draw(folder, templateDir);
  }
}

void SetTextListAlpha(int32_t alpha, int32_t selectionAlpha) {
  MainTextList().SetAlpha(alpha, selectionAlpha);
}
void SetPictureListAlpha(int32_t alpha, int32_t selectionAlpha) {
  MainMarqueeList().SetAlpha(alpha, selectionAlpha);
}

void DrawPlainTextList() { MainTextList().Draw(); }
void DrawPlainPictureList(const std::string& folder, const std::string& templateDir) {
  MainMarqueeList().Draw(folder, templateDir);
}
