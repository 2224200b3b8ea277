// The keyboard hook: counts the two coin keys and notices Escape while another program has
// the focus. Fed with the keys the input layer sees as hook keys (the input script's "hook"
// lines) and, from InstallKBHook on, with the keys typed on the keyboards under /dev/input
// that the user may read while another program has the focus. Safe to call from any thread.
#pragma once

// Starts listening; `mode` is accepted as given (2 for the front end).
void InstallKBHook(int mode);
// Presses of the "5" and "6" keys since the last ResetKeyCount.
int GetKey5Count();
int GetKey6Count();
// True once for each coin key press counted since the last ResetKeyCount.
bool IsCreditKeyPressed();
// True once for each Escape press seen by the hook.
bool IsEscapePressed();
void ResetKeyCount();
