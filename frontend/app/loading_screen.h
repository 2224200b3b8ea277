// The loading screen drawn while a launched emulator starts, and its optional video.
#pragma once

#include <memory>

#include "frontend/display/avi_player.h"
#include "frontend/display/sprite.h"

// The full-screen sprite of the loading and greetings screens.
extern Sprite LoadingSprite;
// The loading screen's video, made once at start-up by PrepareLoadingVideo; or none.
extern std::unique_ptr<AviPlayer> LoadingVideoPlayer;

// PrepareLoadingVideo and ShowLoadingScreen are declared in app_actions.h.
// PrepareLoadingVideo: true when LOADINGSCREEN names an existing ".avi"/".AVI" file whose
// video started. ShowLoadingScreen: draws the loading picture (or video frame) on the back
// surface, key input off; LOADINGSCREENMAXDELAY - 3000 ms after LaunchTick (at once with a
// shorter delay) keys come back and the emulator output is drawn and logged; after
// LOADINGSCREENMAXDELAY GameRunning is cleared. The caller presents. Main thread.
bool PrepareLoadingVideo();
void ShowLoadingScreen();
