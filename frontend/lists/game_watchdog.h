// The game watchdog: a worker thread that watches the keyboard hook while a launched game or
// command runs. A coin ends the attract mode and its demo timer and plays LED event 1;
// Escape ends the game when ESCAPEKILLPROCESS is "YES".
#pragma once

// Starts the watchdog of the launch under way on a thread of its own (RunGame, RunCommand;
// main thread). ESCAPEKILLPROCESS, LEDWIZEVENT1 and LEDWIZEVENT1SCRIPT are read here, once.
// The watchdog polls the hook every 100 ms until that launch is over: while the launch is
// being prepared (until EndGameWatchdogLaunch or the next StartGameWatchdog), and after that
// while GameRunning is set. A watchdog of an earlier launch that still runs goes on too.
void StartGameWatchdog();

// The launch of the last StartGameWatchdog has got as far as it goes: the game runs
// (GameRunning set) or the launch ended without one. Call it on every way out of the
// launch, after GameRunning is set. Main thread.
void EndGameWatchdogLaunch();

// Ends every watchdog thread and waits for them (program exit, tests). Runs by itself at a
// normal exit; WinMain calls it on its way out, as the front end's process end runs no exit
// handlers. Main thread.
void StopGameWatchdogs();
