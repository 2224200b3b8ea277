// The end of a session as Linux announces it: SIGTERM (shutdown, service stop) and SIGHUP
// (the terminal or the login session went away), in place of the end-of-session messages
// Windows sends to a program's window.
#pragma once

namespace ombrix::win {

// From now on SIGTERM and SIGHUP no longer end the program: each one calls `onEnd` on a
// watcher thread of its own (which must be quick and thread-safe, e.g. post a message).
// Call it once, early in main, before other libraries install their own handlers (a library
// that finds a handler in place leaves it). False when it could not be set up.
bool WatchSessionEnd(void (*onEnd)());

}  // namespace ombrix::win
