// Window messages of the front end's one window: a posted-message queue fed by the input
// layer (keys, mouse, focus, window close), window timers, and the calls of the message
// loop. Messages are handled on the main thread; PostMessage may be called from any thread.
#pragma once

#include <cstdint>
#include <vector>

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// The messages the front end handles.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;  // wParam WA_INACTIVE or WA_ACTIVE
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUERYENDSESSION = 0x0011;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ENDSESSION = 0x0016;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;  // wParam 0 when another program took over
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_KEYDOWN = 0x0100;  // wParam virtual-key code; lParam bit 30 = repeat
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;  // wParam timer id
inline constexpr UINT WM_MOUSEMOVE = 0x0200;  // lParam x in the low 16 bits, y in the high
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;

struct MSG {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The window procedure the messages are dispatched to.
using WindowProcedure = LRESULT (*)(UINT message, WPARAM wParam, LPARAM lParam);
void SetMainWindowProcedure(WindowProcedure procedure);

// Appends a message to the queue (any thread).
void PostMessage(UINT message, WPARAM wParam, LPARAM lParam);
// Makes the loop end with `exitCode` once the messages posted before it are handled.
void PostQuitMessage(int exitCode);

// True when a message waits (input is taken from the input layer first). Removes nothing.
bool PeekMessage();
// Takes the next message, waiting for one. False when it is WM_QUIT (msg.wParam = exit code).
bool GetMessage(MSG& msg);
// Moves the input waiting in the input layer into the queue, as PeekMessage does, for a loop
// that tests the keys itself and leaves their messages for later (the video screen savers):
// the virtual-key code of every key that went down is appended to `keysDown`. False when a
// quit (the window closed) was among it.
bool PumpInputMessages(std::vector<int>& keysDown);
// Waits until a message waits or the keyboard hook saw a key.
void WaitMessage();
// Hands the message to the window procedure; nothing once the window is destroyed.
LRESULT DispatchMessage(const MSG& msg);
// Nothing to translate here (keys arrive as virtual-key codes).
inline void TranslateMessage(const MSG&) {}

// The default handling: WM_CLOSE destroys the window; everything else gives 0.
LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_DESTROY to the window procedure (once).
void DestroyWindow();

// A window timer: WM_TIMER with `id` every `ms` milliseconds until killed.
void SetTimer(WPARAM id, uint32_t ms);
void KillTimer(WPARAM id);

// Drops every message, timer and the quit request (tests only).
void ResetWindowMessagesForTest();
