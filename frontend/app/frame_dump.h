// Frame captures of the test aids: OMBRIX_FRAME_DUMP names the folder.
#pragma once

#include <string>

// Writes the last presented frame as NAME.png in the dump folder (nothing without one).
void SaveSnapFrame(const std::string& name);
// Writes the last presented frame as "last.png" in the dump folder (at exit), and the number
// of frames presented since the start as "presented.txt" (one decimal line).
void SaveLastFrame();
