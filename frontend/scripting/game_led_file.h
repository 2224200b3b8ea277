// Per-game LED files: the ".led" file of a game (or "_Default.led") in LEDWIZDIR lights the
// LED-Wiz outputs of the game's controls.
#pragma once

#include <string>

// Turns every output off, then applies the game's file "LEDWIZDIR\<game>.led", or the
// folder's "_Default.led" when the game has none, as one batch (PBCLEAR, SBCLEAR, the
// file's PB / SB / PULSE lines in order, APPLY). Logs "LEDWIZ_GAME:" and every applied line
// in the run log. Does nothing unless LEDWIZENABLED is "YES" and no LED worker runs.
// Main thread.
void LoadGameLedFile(const std::string& gameBaseName);
