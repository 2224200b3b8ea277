// EndProcess: flush, leak check of sanitizer builds, _exit.
#include "platform/win/process_end.h"

#include <unistd.h>

#include <cstdio>

// Present in builds with the leak sanitizer (alone or with the address sanitizer).
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace ombrix::win {

void EndProcess(int exitCode) {
  std::fflush(nullptr);
  if (__lsan_do_leak_check) __lsan_do_leak_check();
  ::_exit(exitCode);
}

}  // namespace ombrix::win
