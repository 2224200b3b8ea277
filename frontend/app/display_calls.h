// Display work the front end asks of the list widgets and the frame drawing, in one place:
// the configuration-selection list, the list screen's frame and the loading backdrop.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The configuration-selection list over `entries` (kind 1 ".cfg", 2 ".dat"): draw mode, a
// quarter of the layout's design size, its fixed pictures with the transparent colour,
// alphas 200 and 150, font "Courier", colour 0xFF0000, first item selected.
void DisplayConfigureConfigSelectionList(int32_t drawMode, int32_t layoutWidth,
                                         int32_t layoutHeight, int32_t transparentColour,
                                         const std::vector<std::string>& entries, int kind);

// One frame of the list screen on the back surface (DrawFrame).
void DisplayDrawFrame();
// The backdrop behind the loading screen (RedrawBackdrop).
void DisplayRedrawBackdrop();

// The jukebox / video queue as the main text list's highlight list.
void DisplayHighlightPlayQueue();
