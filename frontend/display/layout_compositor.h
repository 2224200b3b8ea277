// The layout compositor: one frame of a list screen drawn from the layout's draw list, and
// the per-item rules it applies (display events, blinking, scroll and trajectory steps).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/config/layout_item.h"

class Sprite;

// Draws every entry of FrontEndConfig.LayoutDrawList in list order onto the back surface,
// then the credits line; never presents. Writes each entry's run-time fields (blink, scroll,
// trajectory stamps and cursors) back into the list, and sets ListMoveDirection to 3 or 4
// at the ends of the full game list and to 5 once the last input is over 500 ms old.
void DrawLayoutElements();

// Whether an item with `displayEvent` is shown while ListMoveDirection is `direction`.
bool DisplayEventShows(int32_t displayEvent, int32_t direction);

// True once more than `delay` ms have passed since `stamp`. Tick differences, so the test
// holds across the 32-bit wrap of the clock; a negative delay is always due.
inline bool TickDue(uint32_t now, uint32_t stamp, int32_t delay) {
  return delay < 0 || now - stamp > static_cast<uint32_t>(delay);
}

// The blink rule of one frame for an entry whose `blink` is set: starts the visible phase
// (entry's stamps and blinkShown written) or the hidden phase, or keeps the running one.
// `eventShown` is the display-event result. Returns whether the item is shown this frame.
bool StepBlink(LayoutItem& entry, bool eventShown, uint32_t now);

// The sprite shifts of a `scroll` code (0 up, 1 down, 2 left, 3 right, 4 to 7 diagonals):
// up to two ScrollWrap directions written into `shifts`; returns how many (0 for others).
int ScrollShifts(int32_t scroll, int32_t shifts[2]);

// Scroll step of a picture or image zone: when scrolldelay has passed, the entry's
// scrollLastStep := now and the sprite is shifted `speed` pixels per shift of its code.
void StepZoneScroll(LayoutItem& entry, Sprite& sprite, uint32_t now);

// Main trajectory step: when trajectorydelay has passed, trajectoryLastStep := now and the
// cursor steps (holding at the end when trajectoryonepass is set). Returns the cursor.
int32_t StepMainTrajectory(LayoutItem& entry, uint32_t now);

// Whether any contextual trajectory of the item is switched on: all four for the media
// zones (kinds 0, 3, 6, 7), the first pair for the other kinds.
bool HasContextualTrajectory(const LayoutItem& item, int kind);

// The media lookup of a media kind (0 snap, 3 marquee, 6 custom1, 7 custom2) with its
// folder, the item's missing picture and alpha, at (x, y, width, height); others: nothing.
void DrawMediaZone(int kind, const std::string& name, const LayoutItem& item, int32_t x, int32_t y,
                   int32_t width, int32_t height, bool setRect, int32_t angle);

// The text of a scroll-text zone after a move: the ".info" summary of the game (GAMEINFODIR
// + the name's stem + ".info") when it has at least 3 characters, else `currentValue`; without
// the file, `defaultText` when it has more than 2 characters, else `currentValue`.
std::string ScrollTextFor(const std::string& currentName, const std::string& currentValue,
                          const std::string& defaultText);
