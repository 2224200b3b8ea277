// The screen saver: the picture slideshow and the three video screen savers.
#pragma once

#include <cstdint>
#include <string>

extern int32_t ScreenSaverIndex;  // index of the slideshow picture shown last

// One idle pass of the screen saver (ScreenSaverStep, app_actions.h): plug-in render,
// slideshow (a new picture every 5000 ms) or the video screen saver, music and play queue.

// The video screen saver of SCREENSAVERVIDEOMODE (1 bouncing zones, 2 grid, else full
// screen); returns when a DOWN, LEFT, RIGHT or UP key is down, or at once when there is no
// video to play (empty video list, no zone). Modal: takes the input events itself.
void StartScreenSaver();

// Draws folder + name over the back surface at (x, y, width, height) (centred in
// (0, 0, width, height) with SCREENSAVERKEEPRATIO "YES"), opaque at alpha 255 or more.
// Nothing happens when the file does not exist.
void DrawScreenSaverPicture(const std::string& name, const std::string& folder, int32_t x,
                            int32_t y, int32_t width, int32_t height, int32_t alpha);

// The video zones of modes 1 and 2; return when ended by a key (at once without videos).
void RunBouncingVideoZones();
void RunVideoZoneGrid();

// The zone move of mode 1 within a W x H screen: direction 0 right-down, 1 left-down,
// 2 right-up, 3 left-up; turns at the edges (the vertical turn is tested last).
void MoveBouncingZone(int32_t& x, int32_t& y, int32_t& direction, int32_t speedX, int32_t speedY,
                      int32_t size, int32_t width, int32_t height);
