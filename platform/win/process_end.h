// The end of the program as ExitProcess gives it: the process ends at once, its memory and
// handles taken back by the system whole, without destroying its long-lived objects one by
// one.
#pragma once

namespace ombrix::win {

// Flushes the standard streams, runs a sanitizer build's leak check (which reports and
// fails as at a normal exit), then ends the process with `exitCode`. Objects that live for
// the run are not destroyed: whatever must reach a file has to be written before.
[[noreturn]] void EndProcess(int exitCode);

}  // namespace ombrix::win
