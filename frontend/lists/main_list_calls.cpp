// The two main list widgets as the list builders and the list positions use them: the
// picture list (MainMarqueeList) and the text list (MainTextList).
#include "frontend/display/compositor_services.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/activation_calls.h"

#include <algorithm>

// Gives the list builders and the position code one set of calls for two different widgets, with
// `picture` choosing the picture list or the text list each time. Nothing is stored here; items,
// first shown item and selection live in the widgets. A refill clears, reserves room, adds items
// and then sets the position. Clearing resets the first shown item but does not set the selected
// row, so callers do that themselves.
void MainListClear(bool picture) {
  if (picture) {
    MainMarqueeList().ClearItems();
    MainMarqueeList().FirstShown = 0;
  } else {
    MainTextList().Items.RemoveAll();
    MainTextList().FirstShown = 0;
  }
}

// Both strings are taken by value and moved on, so a caller that passes temporaries pays for no
// extra copy.
void MainListAddItem(bool picture, std::string key, std::string text) {
  if (picture) {
    MainMarqueeList().AddItem(std::move(key), std::move(text));
  } else {
    MainTextList().AddItem(std::move(key), std::move(text));
  }
}

// Returns the widget's own map, not a copy: what FillMainListWidget adds through it is in the
// widget at once, without passing through AddItem.
ListItemMap& MainListItems(bool picture) { return picture ? MainMarqueeList().Items : MainTextList().Items; }

void MainListReserve(bool picture, int32_t count) {
  ListItemMap& items = MainListItems(picture);
  // The total is passed, not the increase: 10 items held and 50 to come reserve 60. A negative
  // count becomes 0, since cast to size_t it would turn into a huge number.
  items.Reserve(static_cast<size_t>(items.GetCount()) + static_cast<size_t>(std::max(count, 0)));
}

int32_t MainListCount(bool picture) {
  return picture ? MainMarqueeList().GetCount() : MainTextList().GetCount();
}

std::string MainListItemKey(bool picture, int32_t index) {
  const StringArray& keys = picture ? MainMarqueeList().Items.Keys : MainTextList().Items.Keys;
  // An index outside the list, including any index into an empty one, gives an empty string, so
  // callers need no check of their own.
  return index >= 0 && index < keys.Count() ? keys.Get(index) : std::string();
}

bool MainListFixedSelection(bool picture) {
  return picture ? MainMarqueeList().FixedSelection : MainTextList().FixedSelection;
}

void MainListSetFixedSelection(bool picture, bool fixed) {
  if (picture) {
    MainMarqueeList().FixedSelection = fixed;
  } else {
    MainTextList().FixedSelection = fixed;
  }
}

int32_t MainListFirstShown(bool picture) {
  return picture ? MainMarqueeList().FirstShown : MainTextList().FirstShown;
}

void MainListSetFirstShown(bool picture, int32_t first) {
  if (picture) {
    MainMarqueeList().FirstShown = first;
  } else {
    MainTextList().FirstShown = first;
  }
}

int32_t MainListSelectedRow(bool picture) {
  return picture ? MainMarqueeList().GetSelection() : MainTextList().GetSelectedRow();
}

void MainListSelectRow(bool picture, int32_t row) {
  if (picture) {
    MainMarqueeList().SetSelection(row);
  } else {
    MainTextList().SetSelectedRow(row);
  }
}
