// What the list builders, switches and filters call of the front-end application and the
// list widgets, where no header of theirs offers it yet. Main thread only.
#pragma once

#include <cstdint>

// Restores the list position saved for the active configuration.
void LoadListPos();
// Fills the main list widget from GameNames with the games' titles; the number added.
int32_t BuildDisplayNames();
// The list switches with extensions: GameNames and GameExtensions become copies of the
// user / custom / filtered pair, the main widget is reset and refilled. ShowUserList also
// saves the list position first and sets FavoritesShown.
void ShowUserList();
void ShowCustomList();
void ShowFilteredList();
// Empties the main list widget (the picture list when PictureListActive, else the text
// list), selects `row` and makes its first shown item 0.
void ResetMainListWidget(int32_t row);
// Removes the last character of FilterText (nothing when it is empty).
void RemoveLastInputChar();
// The filter dialog's cell under the cursor, stored each time the dialog is drawn.
extern uint8_t FilterCursorChar;
