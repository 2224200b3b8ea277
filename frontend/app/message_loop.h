// The message loop and the window procedure of the front end's window.
#pragma once

#include <string>

#include "frontend/app/window_messages.h"

// Runs until WM_QUIT: dispatches messages; when none waits, draws the next frame, runs the
// screen saver or the attract mode, or, while another program has the focus, polls the
// keyboard hook and waits. Ends the program cleanly (as Escape) once OMBRIX_MAX_SECONDS
// seconds of the clock have passed. Returns the exit code of WM_QUIT.
int RunMessageLoop();

// The window procedure.
LRESULT MainWndProc(UINT message, WPARAM wParam, LPARAM lParam);

// The end of the front end on Escape without password: converted pictures deleted, lists
// cleared, music and video closed, list position saved to `listPositionPath`, power-off when
// configured, WM_CLOSE posted, greetings screen.
void EndFrontEnd(const std::string& listPositionPath);
