// The run and list-editing actions: RUNGAME on game lists, selection, jukebox and video
// screens, runs named by scripts, the favourites and the play queue. RunGameAction,
// AddToList, RemoveFromList and ApplySelectionLedAndReload are declared in app_actions.h.
// Main thread only.
#pragma once

#include <string>

// Runs `gameName`, or the command line the exception file gives for it, after the game's
// credit settings when CREDITS is "YES". No sound, list position or item configuration.
void RunGameByName(std::string gameName);


// The please-wait picture presented at once (turned for a vertical layout).
void PresentPleaseWait();
