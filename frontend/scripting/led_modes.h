// LED modes, LED events and the random light show.
//
// Modes (LEDWIZMODESELECT in the game list, LEDWIZMODEJEU in a game, LEDWIZMODESCREENSAVER
// in the screen saver): 1 all outputs on, 2 all off, 3 to 6 blink modes 1 to 4, 7 the
// current game's LED file (applied by the callers), 8 the random light show and 9 the
// script LEDWIZMODESCREENSAVERSCRIPT in a loop (screen saver only); others do nothing.
// Nothing here touches the boards unless LEDWIZENABLED is "YES".
#pragma once

// The game-list mode LEDWIZMODESELECT (1 to 6). Any thread (the LED worker at its end).
void ApplyLedBoardMode();
// The in-game mode LEDWIZMODEJEU (1 to 6). Any thread.
void ApplyLedBoardModeAlt();
// The screen-saver mode LEDWIZMODESCREENSAVER: 1 to 6, 8 starts the light show on the LED
// worker, 9 plays LEDWIZMODESCREENSAVERSCRIPT. Main thread, after AttractMode is set.
void ApplyEventLedMode();

// LED event 1 (a coin while a game runs), 2 (the loading screen), 3 (the activation
// changes around a game), 4 (the Escape exit) or 5 (a configuration's activation): when
// LEDWIZEVENTn is "YES", plays LEDWIZEVENTnSCRIPT (LoadLedAnimation) and returns true;
// otherwise, and for another number, false.
bool PlayLedEvent(int event);

// The light show on the calling thread, as the worker runs it: passes over the boards 1
// to 16, each after a random delay between LEDWIZSCREENSAVERDELAYLOW and ...HIGH ms, with
// random profiles and states, repeated while AttractMode is set; then APPLY. Returns at
// once while an LED worker runs.
void RandomLightShowThread();
