// The per-frame routine: one frame of the current screen mode.
#pragma once

class ListTextSprite;

// Throttles by SLOWDOWN, keeps the surfaces alive, polls joystick and mouse every
// REPEATKEYDELAY ms, draws the current screen mode, presents it in the layout's orientation,
// plays the jukebox / video queue and keeps the background music going. Main thread only.
void MainTick();

// Plays the newest entry of the jukebox or video queue when nothing plays (and marks the
// queue in the text list); clears PlayQueuePlaying when the queue is empty.
void PlayQueue();


// Makes `sprite` (the back surface turned, width and height exchanged) the present source of
// a vertical layout's frame; the caller presents and then restores the back surface.
void PrepareOrientedPresent(ListTextSprite& sprite);
