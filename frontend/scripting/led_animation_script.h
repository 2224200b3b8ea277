// LED animation scripts: timed LED-Wiz commands (WAIT, FDEL, SBA, PBA, FAD) played on the
// LED worker thread, once, or over and over while the attract mode lasts.
#pragma once

#include <string>
#include <vector>

// The non-comment lines of the script last loaded, in file order. Written only while no
// LED worker runs.
extern std::vector<std::string> LedAnimationLines;

// Reads the script at `path` (lines beginning "//" dropped) and plays it on the LED worker
// thread. Nothing unless LEDWIZENABLED is "YES", no LED worker runs and the file exists
// (FileExists). Any thread (the main thread and the game watchdog).
void LoadLedAnimation(const std::string& path);

// Plays LedAnimationLines on the calling thread, as the worker does; returns at once while
// an LED worker runs. At the end the boards go back to the in-game mode while GameRunning
// is set, else to the game-list mode (not after a stop at the exit).
void LedAnimationThread();
