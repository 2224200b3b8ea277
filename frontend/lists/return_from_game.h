// The return from a game: ReturnFromGame (declared in lists_services.h) runs on each
// WM_ACTIVATEAPP the process layer posts around a launch (0 once the game or command has
// started, 1 once it has ended) and at the end of a piped run.
#pragma once

#include <cstdint>

// Deactivation: GameRunning set, in-game LED mode, music stopped, the display given up
// unless exclusive. Reactivation: post-run command (after a run), the wait for the process,
// the display, music, credits read back, GP-Wiz49 front-end mode, LED mode, list reload;
// GameRunning clear, FrontEndActive set. Both play LED event 3 after a run. Main thread.
void ReturnFromGame(int32_t active);
